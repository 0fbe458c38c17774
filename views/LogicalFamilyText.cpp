/*
 * Picks the text of a logical cell by family. A controller is recognised by comparing the unit
 * type with the settings' controller names. Other units take the shared name/id/serial shape with
 * a family-specific gap, or LogicalCellText for the ORN250 and ORN230. Only that LogicalCellText
 * path can give a text for the next cell.
 */
#include "views/LogicalFamilyText.h"

namespace {

// Shape: padded display name, gap, unit id, afterId, "/", then the serial or blanks. For example,
// ORN210 boxes get two blanks on each side of the unit id.
std::string Text(const UnitRecord& unit, const CIniSetting& settings, const std::string& gap,
                 const std::string& afterId) {
    return settings.PadDisplayName(unit.UnitData) + gap + unit.UnitID + afterId + "/" +
           SerialOrBlanks(unit.SerialNo);
}

// The controller of the ORN210, ORN230 and OKT R210/R220: one blank before its unit id.
LogicalTexts ControllerText(const UnitRecord& unit, const CIniSetting& settings) {
    return {Text(unit, settings, " ", ""), std::nullopt};
}

}  // namespace

LogicalTexts LogicalFamilyCellText(LogicalFamily family, const UnitRecord& unit,
                                   const CIniSetting& settings) {
    const std::string& type = unit.UnitData;
    switch (family) {
        case LogicalFamily::Orn250:
            return LogicalCellText(unit, settings);
        case LogicalFamily::Orn230:
            // Only the ORN230 compares the type with m_CTL2; the ORN250 has no controller case.
            if (type == settings.m_CTL2) return ControllerText(unit, settings);
            return LogicalCellText(unit, settings);
        case LogicalFamily::Orn210:
            if (type == settings.m_CTL1) return ControllerText(unit, settings);
            return {Text(unit, settings, "  ", "  "), std::nullopt};
        case LogicalFamily::OrnQx:
            return {Text(unit, settings, "  ", ""), std::nullopt};
        case LogicalFamily::OktSmall:
            if (type == settings.m_CTL5 || type == settings.m_CTL6) return ControllerText(unit, settings);
            return {Text(unit, settings, "     ", ""), std::nullopt};
        case LogicalFamily::OktLarge:
            return {Text(unit, settings, " ", ""), std::nullopt};
    }
    // Reached only for a value outside the enum: both texts are empty and there is no next-cell
    // text.
    return {};
}
