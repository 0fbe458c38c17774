/*
 * Builds the texts diagram cells show from a unit record and the settings. The byte helpers pad
 * with blanks, trim, and cut code page 932 text without splitting a double-byte character.
 * LogicalCellText gives a logical cell's text, plus the next cell's text for a lone QLI half.
 * PhysicalCellText chooses a layout by view family and by comparing the unit's type name with the
 * controller and box names in the settings.
 */
#include "views/CellText.h"

namespace {

constexpr int kOrnQxWithQl72 = 6;

bool IsLeadByte(unsigned char c) {
    // A byte in these ranges starts a two-byte character.
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

std::string Blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

std::size_t TrimmedLength(const std::string& s) {
    // Only trailing blanks are dropped; an empty or all-blank string has length 0.
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? 0 : end + 1;
}

// P(T) + blanks + I + "/" + S, the shape most texts have.
std::string IdText(const std::string& name, int blanks, const std::string& id, const std::string& serial) {
    return name + Blanks(blanks) + id + "/" + serial;
}

std::string OrnQxQliText(const std::string& name, const UnitRecord& found, const UnitRecord& partner) {
    const std::string serial = SerialOrBlanks(partner.SerialNo);
    // When neither half has an id, the cell shows the name, eight blanks, "/" and the partner's
    // serial.
    if (found.UnitID.empty() && partner.UnitID.empty()) return name + Blanks(8) + "/" + serial;
    // The id of the "A" half stands first.
    const bool foundIsA = partner.QLI_ID == kQliHalfB;
    const std::string& first = foundIsA ? found.UnitID : partner.UnitID;
    const std::string& second = foundIsA ? partner.UnitID : found.UnitID;
    return name + Blanks(4) + first + "&" + second + "/" + serial;
}

std::string OrnQxControllerText(const std::string& name, const std::string& serial, int model) {
    // An empty serial gives 9 blanks followed by 8 more.
    if (serial.empty()) return name + Blanks(9) + SerialOrBlanks(serial);
    // A 6-byte serial is padded with two blanks after it; any other length gets 10 leading blanks
    // in model 6 and 9 elsewhere.
    if (serial.size() == 6) return name + Blanks(9) + serial + Blanks(2);
    return name + Blanks(model == kOrnQxWithQl72 ? 10 : 9) + serial;
}

}  // namespace

std::string CutCp932(const std::string& text, std::size_t n) {
    std::size_t i = 0;
    // For example, with n = 3 and a lead byte at index 2, the pair would end at byte 4, so only 2
    // bytes are kept.
    while (i < text.size() && i < n) {
        const std::size_t width = IsLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
        if (i + width > n) break;
        i += width;
    }
    return text.substr(0, i);
}

std::string SerialOrBlanks(const std::string& serial) {
    return serial.empty() ? Blanks(8) : serial;
}

std::string ShortSerial(const std::string& serial) {
    // For example, "ABCDEFGHIJ" has 10 bytes and gives "ABCDE---"; "ABCD    " trims to 4 bytes and
    // is kept as its first 8 bytes.
    if (TrimmedLength(serial) > 8) return CutCp932(serial, 5) + "---";
    return CutCp932(serial, 8);
}

LogicalTexts LogicalCellText(const UnitRecord& unit, const CIniSetting& settings) {
    const std::string name = settings.PadDisplayName(unit.UnitData);
    const std::string serial = SerialOrBlanks(unit.SerialNo);
    if (unit.UnitData == settings.m_DRIVE_BOX3) {
        // A lone A half fills two cells, its own with "-A" and the next with "-B"; any other half
        // appends its QLI_ID after "-".
        if (unit.QLI_ID == kQliLoneA)
            return {name + "  " + unit.UnitID + "-A/" + serial, name + "  " + unit.UnitID + "-B/" + serial};
        return {name + "  " + unit.UnitID + "-" + unit.QLI_ID + "/" + serial, std::nullopt};
    }
    if (unit.UnitData == settings.m_DRIVE_BOX4)
        return {name + "  " + unit.UnitID + "  /" + ShortSerial(SerialOrBlanks(unit.SerialNo)), std::nullopt};
    return {name + "  " + unit.UnitID + "  /" + serial, std::nullopt};
}

std::string PhysicalCellText(PhysicalFamily family, const UnitRecord& unit,
                             const std::optional<UnitRecord>& partner, const CIniSetting& settings,
                             int model) {
    const std::string& t = unit.UnitData;
    const std::string name = settings.PadDisplayName(t);
    const std::string serial = SerialOrBlanks(unit.SerialNo);
    switch (family) {
        case PhysicalFamily::OktR280:
            if (t == settings.m_CTL9) return name + Blanks(5) + serial;
            return IdText(name, 5, unit.UnitID, serial);
        case PhysicalFamily::OktR240:
            if (t == settings.m_CTL7 || t == settings.m_CTL8) return name + Blanks(5) + serial;
            return IdText(name, 5, unit.UnitID, serial);
        case PhysicalFamily::Orn250:
            if (t == settings.m_CTL3) return name + Blanks(5) + serial;
            if (t == settings.m_DRIVE_BOX4) return IdText(name, 4, unit.UnitID, ShortSerial(serial));
            return IdText(name, 4, unit.UnitID, serial);
        case PhysicalFamily::OrnQx:
            if (t == settings.m_CTL4) return OrnQxControllerText(name, unit.SerialNo, model);
            // The pair rule compares with the standard type name itself.
            if (t == "QLI") return partner ? OrnQxQliText(name, unit, *partner) : std::string();
            return name + Blanks(4) + unit.UnitID + Blanks(4) + "/" + serial;
        // The controller of the two- and three-rack views shows its id after one blank.
        case PhysicalFamily::Orn210:
            // Only a controller in rack 0 gets the single blank; any other unit gets 4.
            return IdText(name, unit.P_RackNo == 0 && t == settings.m_CTL1 ? 1 : 4, unit.UnitID, serial);
        case PhysicalFamily::OktR210: {
            const bool controller = unit.P_RackNo == 0 && (t == settings.m_CTL5 || t == settings.m_CTL6);
            return IdText(name, controller ? 1 : 5, unit.UnitID, serial);
        }
        case PhysicalFamily::Orn230:
            if (t == settings.m_CTL2) return IdText(name, 1, unit.UnitID, serial);
            if (t == settings.m_DRIVE_BOX4) return IdText(name, 4, unit.UnitID, ShortSerial(serial));
            return IdText(name, 4, unit.UnitID, serial);
        case PhysicalFamily::TwentyHeights:
            if (t == settings.m_CTL3) return name + Blanks(5) + serial;
            return IdText(name, 5, unit.UnitID, serial);
    }
    // Reached only for a value outside the listed families, which gives an empty text.
    return {};
}
