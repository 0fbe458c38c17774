// CellText.h: the texts the diagram views write into their cells, as plain functions of a unit
// and the settings. Texts are bytes of code page 932 (a serial from a trace may hold double-byte
// characters); lengths and cuts count bytes and never split a double-byte character.
#pragma once

#include <optional>
#include <string>

#include "model/UnitRecord.h"
#include "settings/CIniSetting.h"

// The first n bytes of text, one byte fewer where byte n would split a double-byte character.
std::string CutCp932(const std::string& text, std::size_t n);

// The serial as a cell shows it: eight blanks when it is empty.
std::string SerialOrBlanks(const std::string& serial);

// The short serial of a QLO box: the first 5 bytes and "---" when the serial without its
// trailing blanks is longer than 8 bytes, else its first 8 bytes.
std::string ShortSerial(const std::string& serial);

// The texts of a unit of the four-path ORN250 logical view: the text of its own cell, and for a
// lone "a" QLI half also the B text of the next cell in fill order.
struct LogicalTexts {
    std::string own;
    std::optional<std::string> next;
};
LogicalTexts LogicalCellText(const UnitRecord& unit, const CIniSetting& settings);

// The physical views by the texts they write: the ten-rack views by family, the two-rack views of
// the ORN210 and of the OKT R210/R220, the ORN230 three-rack view, and the views of three to nine
// racks of 20 heights (whatever the model).
enum class PhysicalFamily { Orn250, OrnQx, OktR240, OktR280, Orn210, OktR210, Orn230, TwentyHeights };

// The text of a unit of a physical view; unit.P_RackNo is its rack. partner: for a QLI box of the
// ORN QX view, its other half at the same position (none: the cell stays empty). model: the model
// code (ORN QX controller).
std::string PhysicalCellText(PhysicalFamily family, const UnitRecord& unit,
                             const std::optional<UnitRecord>& partner, const CIniSetting& settings,
                             int model);
