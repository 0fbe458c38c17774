/*
 * Decides, per model code, what the editor displays. EditorTitle joins a settings name with suffix
 * strings taken from a fixed table. MountingNoteId chooses a note by code and by whether a box
 * type is set to "off". ArraySlotCounters reduces the model's array and per-path counters to
 * usable, over and total figures. Codes outside 0..13 fall to a default branch.
 */
#include "editor/EditorSetup.h"

#include <array>

#include "model/CConstCtrl_Base.h"
#include "resources/StringTable.h"
#include "settings/CIniSetting.h"

namespace {

// An id of 0 means no string: a title row skips it, and MountingNoteId returns it for a hidden
// note.
constexpr int kNoString = 0;
constexpr int kQl72Suffix = 6110;
constexpr int kConfiguration = 6031;
constexpr int kNoteQli = 6642;
constexpr int kNoteQl72 = 6649;
constexpr int kNoteQliQlo = 6103;
constexpr int kModelCodeCount = 14;

// Holds a settings member for the display name, plus up to two suffix string ids that are appended
// in order.
struct TitleRow {
    std::string CIniSetting::*name;
    int first;
    int second;
};

// Codes outside 0..13 take the title of code 5.
constexpr TitleRow kOtherTitle = {&CIniSetting::m_CTL3, 6032, kNoString};
// Indexed by model code. Row 6 appends two suffixes, and every other row appends one.
constexpr std::array<TitleRow, kModelCodeCount> kTitles{{
    {&CIniSetting::m_CTL1, 6027, kNoString},
    {&CIniSetting::m_CTL1, 6028, kNoString},
    {&CIniSetting::m_CTL2, 6029, kNoString},
    {&CIniSetting::m_CTL2, 6030, kNoString},
    {&CIniSetting::m_CTL4, kConfiguration, kNoString},
    {&CIniSetting::m_CTL3, 6032, kNoString},
    {&CIniSetting::m_CTL4, kQl72Suffix, kConfiguration},
    {&CIniSetting::m_CTL5, 6027, kNoString},
    {&CIniSetting::m_CTL5, 6028, kNoString},
    {&CIniSetting::m_CTL6, 6027, kNoString},
    {&CIniSetting::m_CTL6, 6028, kNoString},
    {&CIniSetting::m_CTL7, kConfiguration, kNoString},
    {&CIniSetting::m_CTL8, kConfiguration, kNoString},
    {&CIniSetting::m_CTL9, kConfiguration, kNoString},
}};

bool IsKnownCode(int modelCode) {
    return modelCode >= 0 && modelCode < kModelCodeCount;
}

// A box type whose setting is exactly "off" counts as not installed. The comparison is
// case-sensitive.
bool IsOff(const std::string& name) {
    return name == "off";
}

}  // namespace

std::string EditorTitle(int modelCode, int language, const CIniSetting& settings) {
    const TitleRow& row = IsKnownCode(modelCode) ? kTitles[modelCode] : kOtherTitle;
    // For example, code 6 gives m_CTL4 followed by the texts of 6110 and then 6031 in the chosen
    // language.
    std::string title = settings.*row.name;
    for (int id : {row.first, row.second})
        if (id != kNoString) title += res::StringText(res::LanguageId(id, language));
    return title;
}

int MountingNoteId(int modelCode, const CIniSetting& settings) {
    switch (modelCode) {
        case 0:
        case 1:
            return kNoString;
        case 2:
        case 3:
        case 5:
            return IsOff(settings.m_DRIVE_BOX4) ? kNoteQli : kNoteQliQlo;
        case 6:
            return IsOff(settings.m_DRIVE_BOX4) ? kNoteQli : kNoteQl72;
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
            // Codes 7 to 13 show the QL72 note only when box 6 is not "off"; otherwise the note is
            // hidden.
            return IsOff(settings.m_DRIVE_BOX6) ? kNoString : kNoteQl72;
        default:
            // Code 4, and any code outside 0..13, which gets the model class of code 4.
            return kNoteQli;
    }
}

// These are the same codes ArraySlotCounters computes; for other codes it returns zeros.
bool ShowsSlotCounters(int modelCode) {
    return (modelCode >= 0 && modelCode <= 3) || modelCode == 5 || modelCode == 6;
}

namespace {

// Over of ORN230: five rules in order, a later match replacing an earlier one.
int Orn230Over(const CConstCtrl_Base& m) {
    const auto& a = m.m_Array_Slot_Over_Path;
    const int po0 = m.m_Path_Slot[0].Over;
    const int po1 = m.m_Path_Slot[1].Over;
    int over = 0;
    // For example, with a = {3, 0}, po0 = 2 and po1 = 1, rules one and two fail and rule four sets
    // over to 3. Rule five does not match because a[1] is 0.
    if (a[0] == 0 && a[1] == 0) over = po0 + po1;
    if (a[0] != 0 && po0 == 0 && po1 == 0) over = a[0];
    if (a[1] != 0 && po0 == 0 && po1 == 0) over = a[1];
    if (a[0] != 0 && po0 != 0) over = po0 + po1;
    if (a[1] != 0 && po1 != 0) over = po0 + po1;
    return over;
}

SlotCounters Orn250Counters(const CConstCtrl_Base& m) {
    SlotCounters c{m.m_Array_Slot_Usable, 0, 0};
    for (std::size_t p = 0; p < m.m_Path_Slot.size(); ++p) {
        // A path with an array share counts that share as over and leaves usable alone. A path
        // without one counts its own over and subtracts it from usable. For example, usable 10,
        // shares {0, 4} and path overs {2, 5} give usable 8 and over 6.
        const int share = m.m_Array_Slot_Over_Path[p];
        if (share == 0) c.usable -= m.m_Path_Slot[p].Over;
        c.over += share != 0 ? share : m.m_Path_Slot[p].Over;
    }
    return c;
}

SlotCounters OrnQxQl72Counters(const CConstCtrl_Base& m) {
    SlotCounters c;
    for (const SlotCount& path : m.m_Path_Slot) {
        c.usable += path.Usable;
        c.over += path.Over;
    }
    return c;
}

}  // namespace

SlotCounters ArraySlotCounters(const CConstCtrl_Base& model, int modelCode) {
    SlotCounters c;
    switch (modelCode) {
        case 0:
        case 1:
            // Codes 0 and 1 take their over count from path 0 alone.
            c = {model.m_Array_Slot_Usable, model.m_Path_Slot[0].Over, 0};
            break;
        case 2:
        case 3:
            c = {model.m_Array_Slot_Usable, Orn230Over(model), 0};
            break;
        case 5:
            c = Orn250Counters(model);
            break;
        case 6:
            c = OrnQxQl72Counters(model);
            break;
        default:
            // Unlisted codes return all zeros without reaching the total.
            return {};
    }
    // The total is always the sum of the two figures shown.
    c.total = c.usable + c.over;
    return c;
}
