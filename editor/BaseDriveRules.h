// BaseDriveRules.h: what the drive box count dialog and the Base command decide without a window:
// the count fields of a layout code and its preset, how a typed count reads, and how backed-up
// units are put back.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/UnitRecord.h"

class CConstCtrl_Base;
class CIniSetting;

// The six drive box types in the order of their display names m_DRIVE_BOX1 .. m_DRIVE_BOX6.
enum class BoxType { Qle, Qla, Qli, Qlo, Qly, Ql72 };
inline constexpr std::size_t kBoxTypeCount = 6;

struct CountFields {
    std::array<bool, kBoxTypeCount> shown{};  // by BoxType
    std::optional<BoxType> preset;            // the type whose count starts at 1
};

// The count fields of layoutCode that names (the current-language block) switch on, and its
// preset. A type named "off" is hidden whatever the code; the preset's last choice holds even
// then, as its count is still passed on. A code outside 0..7 shows the fields of code 0.
CountFields FieldsOfLayout(int layoutCode, const CIniSetting& names);

// A typed count: its value when the text is one or more decimal digits, else 0, so that a pasted
// sign, blank or letter never gives a negative or partial count.
int ReadCount(std::string_view text);

// Puts the backup of Backup_ConstData (editMode its mode) back as the model's only units, in the
// backup's order: logically placed for edit modes 0 and 1, else physically, where each half of a
// QLI box (qliName) is appended as it is. The list is emptied first, so units still present are
// never doubled.
void RestoreBackup(CConstCtrl_Base& model, const std::vector<UnitRecord>& backup, int editMode,
                   const std::string& qliName);
