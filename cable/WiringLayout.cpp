/*
 * Turns the model's unit records into the boxes of a cable figure and answers what the views ask
 * of them: which box lies under a point, what text a box shows and which boxes a unit is cabled
 * to. The constructor walks each rack once and places its boxes either on the slot grid or stacked
 * by unit height, as the figure row says. It keeps the boxes in m_Boxes in rack order, then row
 * order. Cable neighbours are found by reading logical cells (path, height) from the model and
 * mapping each one back to its box through the rack and row the model reports.
 */
#include "cable/WiringLayout.h"

#include <algorithm>

#include "model/CConstCtrl_Base.h"

namespace {

const std::string kFourBlanks(4, ' ');
const std::string kEightBlanks(8, ' ');

std::string Blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

bool IsFirstHalf(const UnitRecord& r) {
    return r.QLI_ID == kQliHalfA || r.QLI_ID == kQliLoneA;
}

}  // namespace

// The controller and tall-box names are read from the settings through the row's member pointers,
// so each row can pick which setting names its units.
WiringLayout::WiringLayout(const CConstCtrl_Base& model, const CIniSetting& names, const FigureRow& row)
    : m_Model(model),
      m_Row(row),
      m_ControllerName(names.*row.controllerName),
      m_QliName(names.m_DRIVE_BOX3),
      m_TallName(names.*row.tallName),
      m_Names(names) {
    // The figure has only one controller side when the row sets secondControllerByDual and the SD
    // control value is 0; in every other case it has two.
    m_ControllerSides = row.secondControllerByDual && model.Get_SD_Control() == 0 ? 1 : 2;
    // Set by rack 0's controller box and passed by reference into LayOutRack. Until it is set,
    // rack 0's ordinary boxes are lowered by rack0Raise.
    bool controllerSeen = false;
    for (int rack = 0; rack < m_Row.racks; ++rack) {
        if (m_Row.stacked) {
            StackRack(rack);
        } else {
            LayOutRack(rack, controllerSeen);
        }
    }
}

// A position with no unit has empty UnitData and is never taken for the controller.
bool WiringLayout::IsController(const UnitRecord& r) const {
    return !r.UnitData.empty() && r.UnitData == m_ControllerName;
}

bool WiringLayout::IsQli(const UnitRecord& r) const {
    return m_Row.hasQli && !r.UnitData.empty() && r.UnitData == m_QliName;
}

bool WiringLayout::IsTall(const UnitRecord& r) const {
    return m_Row.hasTall && !r.UnitData.empty() && r.UnitData == m_TallName;
}

// Slots rise from originY, and rack 0 stands higher by rack0Raise. With the default row, rack 1
// slot 2 is at (310, 454) and rack 0 slot 0 is at (5, 467).
ui::Point WiringLayout::SlotPoint(int rack, int slot) const {
    const int raise = rack == 0 ? m_Row.rack0Raise : 0;
    return {m_Row.originX + m_Row.rackPitch * rack, m_Row.originY - raise - m_Row.slotPitch * slot};
}

// The box of a rack position with the unit there; empty texts when there is none.
UnitBox WiringLayout::ReadBox(int rack, int row) const {
    // The rack and row are written into the record as the keys that Get_Physical_Data looks up;
    // the model fills in the rest.
    UnitBox box;
    box.id = IdOf(rack, row);
    box.rack = rack;
    box.row = row;
    box.unit.P_RackNo = rack;
    box.unit.P_Height = row;
    m_Model.Get_Physical_Data(&box.unit);
    return box;
}

// Rows are walked from the bottom; a box over two slots pushes the boxes above it up by one slot.
// Below the controller, rack 0's boxes stand where an ordinary rack's slots are.
void WiringLayout::LayOutRack(int rack, bool& controllerSeen) {
    // Rack 0 and the other racks may have different slot counts; a box whose slot reaches the
    // limit ends the rack.
    const int slotLimit = rack == 0 ? m_Row.rack0Slots : m_Row.rackSlots;
    // Counts the boxes so far that span two slots. Each one pushes every later box up by one slot.
    int tallBelow = 0;
    for (int row = 0; row < kRows; ++row) {
        // Rack 0 stops once row plus pushed slots reaches rack0Rows. With 19 rows and one tall box
        // below, row 18 gives 19 and ends the walk.
        if (rack == 0 && row + tallBelow >= m_Row.rack0Rows) return;
        UnitBox box = ReadBox(rack, row);
        const bool occupied = !box.unit.UnitData.empty();
        int height = m_Row.slotHeight;
        int hitHeight = m_Row.slotHeight;
        int offset = 0;
        if (IsQli(box.unit)) {
            box.partner = box.unit;
            // A QLI whose partner half cannot be read is skipped: it gets no box and takes no
            // slot.
            if (m_Model.Get_Physical_Data_QLI(&box.partner) == 0) continue;
            ++tallBelow;
            height = hitHeight = m_Row.tallHeight;
            // The half whose QLI_ID is the A or lone-A value is the first half; any other is the
            // second.
            box.kind = IsFirstHalf(box.unit) ? UnitKind::QliFirst : UnitKind::QliSecond;
        } else if (IsTall(box.unit)) {
            ++tallBelow;
            // A tall box may have a hit area that differs from its drawn height; the default row
            // draws it at 43 pixels and hit-tests 40.
            height = m_Row.tallHeight;
            hitHeight = m_Row.tallHitHeight;
            box.kind = UnitKind::Ql72;
        } else if (IsController(box.unit)) {
            box.controller = true;
            height = hitHeight = m_Row.controllerHeight;
            box.kind = UnitKind::Unit;
        } else {
            // SlotPoint raises rack 0, so ordinary boxes below its controller are lowered back by
            // the same amount. With a 33-pixel raise, slot 0 lands at y 500, level with rack 1's
            // slot 0.
            if (rack == 0 && !controllerSeen) offset = m_Row.rack0Raise;
            box.kind = occupied ? UnitKind::Unit : UnitKind::None;
        }
        // For a two-slot box, tallBelow already counts the box itself, so its top sits one slot
        // higher. A tall box at row 0 gets slot 1, top 477 and bottom 520, which covers slot 0 as
        // well.
        box.slot = row + tallBelow;
        // Boxes in rows above the slot limit are not laid out at all.
        if (box.slot >= slotLimit) return;
        // Set only after the box is placed, so the controller itself is never lowered by
        // rack0Raise.
        if (box.controller) controllerSeen = true;
        const ui::Point p = SlotPoint(rack, box.slot);
        box.rect = {p.x, p.y + offset, p.x + m_Row.boxWidth, p.y + offset + height};
        // The hit area starts at the box top and runs hitHeight down. It can be shorter than the
        // drawn box.
        box.hit = {box.rect.left, box.rect.top, box.rect.right, box.rect.top + hitHeight};
        m_Boxes.push_back(box);
    }
}

// Every rack stands on the bottom edge of slot 0; its boxes rise 3 pixels apart in row order
// until the rack's units are used up.
void WiringLayout::StackRack(int rack) {
    int units = 0;
    // Starts at the bottom edge of slot 0, which is y 520 with the default row.
    int bottom = m_Row.originY + m_Row.slotHeight;
    const int left = m_Row.originX + m_Row.rackPitch * rack;
    for (int row = 0; row < kRows; ++row) {
        UnitBox box = ReadBox(rack, row);
        const bool occupied = !box.unit.UnitData.empty();
        // An ordinary box, and also an empty position, takes 2 units.
        int height = m_Row.slotHeight, hitHeight = m_Row.slotHeight, size = 2;
        box.kind = occupied ? UnitKind::Unit : UnitKind::None;
        if (IsTall(box.unit)) {
            height = hitHeight = m_Row.tallHeight;
            size = 5;
            box.kind = UnitKind::Ql72;
        } else if (IsQli(box.unit)) {
            // Two slots plus one gap: 20 + 23 = 43 pixels with the default row.
            height = m_Row.slotHeight + m_Row.slotPitch;  // two slots and the gap between
            hitHeight = m_Row.qliHitHeight;
            size = 4;
            box.kind = IsFirstHalf(box.unit) ? UnitKind::QliFirst : UnitKind::QliSecond;
            box.partner = box.unit;
            // Unlike the grid layout, the box is kept whatever this call returns.
            m_Model.Get_Physical_Data_QLI(&box.partner);
        } else if (IsController(box.unit)) {
            box.controller = true;
            height = hitHeight = m_Row.controllerHeight;
            size = m_Row.controllerUnits;
        }
        units += size;
        // The units of the box are added before the check, so a box that would pass rackUnits ends
        // the rack. With 42 units, 21 two-unit boxes fill the rack exactly and a 22nd is dropped.
        if (units > m_Row.rackUnits) return;
        box.rect = {left, bottom - height, left + m_Row.boxWidth, bottom};
        box.hit = {box.rect.left, box.rect.top, box.rect.right, box.rect.top + hitHeight};
        // The next box's bottom is one gap of slotPitch minus slotHeight above this box's top. A
        // box from 500 to 520 leaves the next bottom at 497.
        bottom = box.rect.top - (m_Row.slotPitch - m_Row.slotHeight);
        m_Boxes.push_back(box);
    }
}

// Linear search by id. The pointer points into m_Boxes; null means no box was laid out with that
// id.
const UnitBox* WiringLayout::BoxOf(int id) const {
    auto it = std::find_if(m_Boxes.begin(), m_Boxes.end(), [id](const UnitBox& b) { return b.id == id; });
    return it == m_Boxes.end() ? nullptr : &*it;
}

// Positions outside the figure give null instead of an id lookup.
const UnitBox* WiringLayout::BoxAt(int rack, int row) const {
    if (rack < 0 || rack >= m_Row.racks || row < 0 || row >= kRows) return nullptr;
    return BoxOf(IdOf(rack, row));
}

// Only a controller box in rack 0 counts.
const UnitBox* WiringLayout::Controller() const {
    auto it = std::find_if(m_Boxes.begin(), m_Boxes.end(),
                           [](const UnitBox& b) { return b.controller && b.rack == 0; });
    return it == m_Boxes.end() ? nullptr : &*it;
}

int WiringLayout::ControllerId() const {
    const UnitBox* c = Controller();
    return c ? c->id : 0;
}

// The first box in rack and row order whose hit area holds the point wins, edges included. Empty
// positions are ignored; 0 means no unit was hit.
int WiringLayout::HitTest(ui::Point p) const {
    for (const UnitBox& b : m_Boxes) {
        if (b.kind == UnitKind::None) continue;
        if (p.x >= b.hit.left && p.x <= b.hit.right && p.y >= b.hit.top && p.y <= b.hit.bottom) return b.id;
    }
    return 0;
}

// Rules other than FourPath are handed to their own builders; the rest of this method is the
// FourPath rule.
std::string WiringLayout::Label(const UnitBox& box, bool unitId, bool serial, int modelCode) const {
    if (m_Row.labels == LabelRule::FiveBlank) return FiveBlankLabel(box, unitId, serial);
    if (m_Row.labels == LabelRule::Stacked) return StackedLabel(box, unitId, serial);
    if (m_Row.labels == LabelRule::Separated) return SeparatedLabel(box, unitId, serial);
    const UnitRecord& u = box.unit;
    const std::string pad = m_Names.PadDisplayName(u.UnitData);
    // An empty position shows the padded name followed by four blanks.
    if (box.kind == UnitKind::None) return pad + kFourBlanks;
    if (!unitId && !serial) return pad;
    if (box.controller) {
        // An empty code is shown as eight blanks, which keeps the columns aligned.
        const std::string s = u.SerialNo.empty() ? kEightBlanks : u.SerialNo;
        // A six-character code gets two trailing blanks, which makes up the width of an
        // eight-character one.
        const bool six = u.SerialNo.size() == 6;
        if (!serial) return pad;
        if (!unitId) return pad + " " + s + (six ? "  " : "");
        if (six) return pad + Blanks(9) + s + "  ";
        // With model code 6 and a code present, the controller gets one more leading blank: 10
        // instead of 9.
        if (!u.SerialNo.empty() && modelCode == 6) return pad + Blanks(10) + s;
        return pad + Blanks(9) + s;
    }
    if (box.kind == UnitKind::QliFirst || box.kind == UnitKind::QliSecond) {
        const UnitRecord& second = box.partner;
        const bool secondIsB = second.QLI_ID == kQliHalfB;
        // The A half's id always comes first, whichever half this box holds; the code comes from
        // the partner record.
        const std::string& idA = secondIsB ? u.UnitID : second.UnitID;
        const std::string& idB = secondIsB ? second.UnitID : u.UnitID;
        const std::string s = second.SerialNo.empty() ? kEightBlanks : second.SerialNo;
        const std::string ids = idA + "&&" + idB;
        if (!serial) return pad + kFourBlanks + ids;
        if (!unitId) return pad + kFourBlanks + s;
        return pad + kFourBlanks + ids + "/" + s;
    }
    const std::string s = u.SerialNo.empty() ? kEightBlanks : u.SerialNo;
    if (!serial) return pad + kFourBlanks + u.UnitID;
    if (!unitId) return pad + kFourBlanks + s;
    // The unit id and code are separated by four blanks and a slash.
    return pad + kFourBlanks + u.UnitID + kFourBlanks + "/" + s;
}

std::string WiringLayout::FiveBlankLabel(const UnitBox& box, bool unitId, bool serial) const {
    const UnitRecord& u = box.unit;
    // When the row says so, empty positions get no text at all.
    if (box.kind == UnitKind::None && !m_Row.emptyLabeled) return {};
    const std::string pad = m_Names.PadDisplayName(u.UnitData);
    const std::string s = u.SerialNo.empty() ? kEightBlanks : u.SerialNo;
    if (!unitId && !serial) return pad;
    if (box.controller) {
        // Without the unit id, the controller's code follows two blanks, against six for other
        // units.
        if (!unitId) return pad + Blanks(2) + s;
        // Rows with controllerUnitId show the controller's id after one blank. Otherwise the
        // controller never shows its id, and its code follows five blanks.
        if (m_Row.controllerUnitId) return pad + " " + u.UnitID + (serial ? "/" + s : "");
        return serial ? pad + Blanks(5) + s : pad;
    }
    // Without the unit id, the code follows six blanks; with it, the id follows five blanks.
    if (!unitId) return pad + Blanks(6) + s;
    return pad + Blanks(5) + u.UnitID + (serial ? "/" + s : "");
}

// Where the QLO type is offered, box codes are padded to 15 characters.
std::string WiringLayout::PaddedCode(const std::string& serial) const {
    // When m_DRIVE_BOX4 is anything but "off", the code is padded. Otherwise only an empty code
    // changes, to eight blanks.
    std::string s = serial;
    if (m_Names.m_DRIVE_BOX4 != "off") {
        // find_last_not_of gives npos on an empty or all-blank code, and npos + 1 wraps to 0,
        // which erases the whole string. Such a code becomes 15 blanks.
        s.erase(s.find_last_not_of(" \t\r\n") + 1);
        if (s.size() < 15) s.append(15 - s.size(), ' ');
    } else if (s.empty()) {
        s = kEightBlanks;
    }
    return s;
}

std::string WiringLayout::StackedLabel(const UnitBox& box, bool unitId, bool serial) const {
    const UnitRecord& u = box.unit;
    const std::string pad = m_Names.PadDisplayName(u.UnitData);
    const std::string s = PaddedCode(u.SerialNo);
    if (!unitId && !serial) return pad;
    // The controller never shows its unit id. With the id toggle on, its code follows five blanks;
    // otherwise it follows one.
    if (box.controller) return serial ? pad + Blanks(unitId ? 5 : 1) + s : pad;
    if (!serial) return pad + kFourBlanks + u.UnitID;
    return unitId ? pad + kFourBlanks + u.UnitID + "/" + s : pad + kFourBlanks + s;
}

// The controller's parts are one blank apart, every other unit's four.
std::string WiringLayout::SeparatedLabel(const UnitBox& box, bool unitId, bool serial) const {
    const UnitRecord& u = box.unit;
    const std::string pad = m_Names.PadDisplayName(u.UnitData);
    // Padded per PaddedCode when the row asks for it; otherwise an empty code becomes eight
    // blanks.
    const std::string code = m_Row.padCodes       ? PaddedCode(u.SerialNo)
                             : u.SerialNo.empty() ? kEightBlanks
                                                  : u.SerialNo;
    // For example, the controller with both toggles gives the name, a blank, the id, "/" and the
    // code.
    const std::string separator = box.controller ? " " : kFourBlanks;
    if (unitId && serial) return pad + separator + u.UnitID + "/" + code;
    if (unitId) return pad + separator + u.UnitID;
    if (serial) return pad + separator + code;
    return pad;
}

// The separated rule always starts from the unit id, after 2 blanks for the controller and 5 for
// other units. Other rules follow the toggles only when the row says so; otherwise they show the
// unit id without the code.
std::string WiringLayout::InitialLabel(const UnitBox& box, bool unitId, bool serial, int modelCode) const {
    if (m_Row.labels == LabelRule::Separated)
        return m_Names.PadDisplayName(box.unit.UnitData) + Blanks(box.controller ? 2 : 5) + box.unit.UnitID;
    if (m_Row.initialFromToggles) return Label(box, unitId, serial, modelCode);
    return Label(box, true, false, modelCode);
}

// Cells run through every path of one height before the next height. With 4 paths, (3, h) is
// followed by (0, h + 1).
void WiringLayout::NextCell(int& path, int& height) const {
    if (++path >= m_Row.paths) {
        path = 0;
        ++height;
    }
}

// The reverse of NextCell: with 4 paths, (0, h) steps back to (3, h - 1).
void WiringLayout::PrevCell(int& path, int& height) const {
    if (--path < 0) {
        path = m_Row.paths - 1;
        --height;
    }
}

// A negative height fails without asking the model. The record is cleared so that no field is left
// over from an earlier read, and a nonzero return means the cell holds a unit.
bool WiringLayout::ReadCell(int path, int height, UnitRecord& out) const {
    if (height < 0) return false;
    out = UnitRecord{};
    out.L_PathNo = path;
    out.L_Height = height;
    return m_Model.Get_Logical_Data(&out) != 0;
}

// Maps a logical cell to its physical box. The result is null when the cell is empty, when no box
// was laid out there, or when the box is empty.
const UnitBox* WiringLayout::BoxOfCell(int path, int height) const {
    UnitRecord r;
    if (!ReadCell(path, height, r)) return nullptr;
    const UnitBox* b = BoxAt(r.P_RackNo, r.P_Height);
    return b && b->kind != UnitKind::None ? b : nullptr;
}

namespace {

int IdOrZero(const UnitBox* b) {
    return b ? b->id : 0;
}

}  // namespace

// Directions 0 and 1 give the unit above and below on the same path. For the controller, the
// direction is a path number and the answer is that path's first box. Any other case gives 0.
int WiringLayout::Neighbour(int selected, int direction) const {
    const UnitBox* box = BoxOf(selected);
    if (!box || box->kind == UnitKind::None) return 0;
    const UnitRecord& r = box->unit;
    if (IsQli(r)) return NeighbourOfQli(r, direction);
    // The first box of a path is at firstRow, which is 1 where the controller holds row 0 of the
    // grid.
    if (box->controller) return direction < m_Row.paths ? IdOrZero(BoxOfCell(direction, m_Row.firstRow)) : 0;
    // Direction 0 looks at the next height on the same path.
    if (direction == 0) return IdOrZero(BoxOfCell(r.L_PathNo, r.L_Height + 1));
    // Below the first row the cable runs to the controller. With firstRow 1, a unit at height 1
    // gives the controller's id for direction 1.
    if (direction == 1)
        return r.L_Height - 1 < m_Row.firstRow ? ControllerId()
                                               : IdOrZero(BoxOfCell(r.L_PathNo, r.L_Height - 1));
    return 0;
}

// Counts only the units above and below. For the controller, directions 0 and 1 are the first
// boxes of paths 0 and 1.
bool WiringLayout::IsCabled(int id) const {
    return Neighbour(id, 0) != 0 || Neighbour(id, 1) != 0;
}

// The two halves sit in consecutive cells: directions 0 and 1 look along the first half's path,
// 2 and 3 along the second half's.
int WiringLayout::NeighbourOfQli(UnitRecord r, int direction) const {
    // The record is a copy, so path and height can be stepped freely.
    int path = r.L_PathNo, height = r.L_Height;
    // The B half steps back to the A half's cell. If that cell cannot be read, there is no
    // neighbour.
    if (r.QLI_ID == kQliHalfB) {
        PrevCell(path, height);
        UnitRecord a;
        if (!ReadCell(path, height, a)) return 0;
    }
    if (direction == 0) return IdOrZero(BoxOfCell(path, height + 1));
    if (direction == 1) return height - 1 < 0 ? ControllerId() : IdOrZero(BoxOfCell(path, height - 1));
    // Steps forward to the B half's cell. With 4 paths, A at (3, 2) puts B at (0, 3), so direction
    // 2 reads (0, 4) and direction 3 reads (0, 2).
    NextCell(path, height);
    UnitRecord b;
    if (!ReadCell(path, height, b)) return 0;
    // Direction 2 looks above the B half; direction 3, and any higher direction, looks below it.
    return IdOrZero(BoxOfCell(path, direction == 2 ? height + 1 : height - 1));
}
