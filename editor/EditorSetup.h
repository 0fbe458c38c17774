// EditorSetup.h: what the editor shows for a model code, decided without a window: the title,
// the mounting note, whether the drive slot counters are shown, and the counter values.
#pragma once

#include <string>

class CConstCtrl_Base;
class CIniSetting;

// The dialog title: the model's display name and the suffix strings of the code, UTF-8. settings
// must have its current-language block selected for language.
std::string EditorTitle(int modelCode, int language, const CIniSetting& settings);

// The Japanese string id of the mounting note, or 0 when the note is hidden.
int MountingNoteId(int modelCode, const CIniSetting& settings);

// Whether the drive slot counters and their captions are shown (codes 0 to 3, 5 and 6).
bool ShowsSlotCounters(int modelCode);

struct SlotCounters {
    int usable = 0;
    int over = 0;
    int total = 0;
    friend bool operator==(const SlotCounters&, const SlotCounters&) = default;
};

// The array drive slot counters of the model as the editor shows them.
SlotCounters ArraySlotCounters(const CConstCtrl_Base& model, int modelCode);
