/*
 * Turns a WiringLayout into what is drawn over its boxes. PortFigures walks the boxes once and
 * emits port rectangles by each box's kind. RouteCables asks NextUnit which box each box's cable
 * on each path reaches. AddCable then emits one segment per controller side, with its ends from
 * OutPoint and InPoint and its pen from Highlighted and PenOf. A QLI box holds two halves whose
 * paths can differ, so ServingHalf picks which half's ports a path uses, and a side with no half
 * on the path is left out.
 */
#include "cable/WiringRouting.h"

#include <optional>
#include <span>

#include "cable/LineMode.h"

namespace {

constexpr int kPortSize = 10;

// Port symbols relative to a unit's point.
constexpr Offset kQliSquares[] = {{18, 12}, {46, 12}, {258, 18}, {286, 18}};
constexpr Offset kQliCircles[] = {{4, 12}, {32, 12}, {244, 18}, {272, 18}};
constexpr Offset kUnitSquares[] = {{45, 2}, {270, 8}};
constexpr Offset kUnitCircles[] = {{20, 2}, {245, 8}};

// A controller cable leaves its port square this far below the square's top.
constexpr int kControllerOutDrop = 5;

// Cable ends relative to a unit's point, [side]: controller 0, controller 1.
constexpr Offset kUnitOut[2] = {{45, 7}, {270, 13}};
constexpr Offset kUnitIn[2] = {{20, 7}, {245, 13}};
// QLI half A uses the ports at entries 2 and 3 of kQliSquares and kQliCircles, half B those at
// entries 0 and 1. Each end lies at its symbol's x, 5 below its top, as the kUnitOut and kUnitIn
// ends do for the unit symbols.
constexpr Offset kQliAOut[2] = {{258, 23}, {286, 23}};
constexpr Offset kQliAIn[2] = {{244, 23}, {272, 23}};
constexpr Offset kQliBOut[2] = {{18, 17}, {46, 17}};
constexpr Offset kQliBIn[2] = {{4, 17}, {32, 17}};

// Offsets count from the box's drawn top-left corner, the same point as UnitBox::Point.
ui::Point At(const UnitBox& b, Offset o) {
    return {b.rect.left + o.x, b.rect.top + o.y};
}

void AddPorts(std::vector<PortFigure>& out, const UnitBox& b, std::span<const Offset> offsets, bool square) {
    for (Offset o : offsets) {
        const ui::Point p = At(b, o);
        out.push_back({{p.x, p.y, p.x + kPortSize, p.y + kPortSize}, square});
    }
}

bool IsQliBox(const UnitBox& b) {
    return b.kind == UnitKind::QliFirst || b.kind == UnitKind::QliSecond;
}

bool IsFirstHalf(const UnitRecord& r) {
    return r.QLI_ID == kQliHalfA || r.QLI_ID == kQliLoneA;
}

enum class Half { None, A, B };

// Which half of QLI box b serves path: the half on that path.
Half ServingHalf(const WiringLayout& layout, const UnitBox& b, int path) {
    const UnitRecord& u = b.unit;
    if (u.L_PathNo == path) return IsFirstHalf(u) ? Half::A : Half::B;
    // The unit is on another path, so the other half's cell is looked up. Half A's partner is in
    // the next cell and any other half's in the previous one. A lone A keeps its own cell, whose
    // path already differs, so it gives None, as does an empty partner cell.
    int p = u.L_PathNo, h = u.L_Height;
    if (u.QLI_ID == kQliHalfA) {
        layout.NextCell(p, h);
    } else if (u.QLI_ID != kQliLoneA) {
        layout.PrevCell(p, h);
    }
    UnitRecord other;
    if (p != path || !layout.ReadCell(p, h, other)) return Half::None;
    return IsFirstHalf(other) ? Half::A : Half::B;
}

std::optional<ui::Point> OutPoint(const WiringLayout& layout, const UnitBox& b, int path, int side) {
    if (b.controller) {
        // Only the first cabledPaths paths have a controller port, so later paths draw no
        // controller cable.
        if (path >= layout.Row().cabledPaths) return std::nullopt;
        const Offset square = layout.Row().controllerPorts[path][side];
        return At(b, {square.x, square.y + kControllerOutDrop});
    }
    if (IsQliBox(b)) {
        const Half h = ServingHalf(layout, b, path);
        if (h == Half::None) return std::nullopt;
        return At(b, h == Half::A ? kQliAOut[side] : kQliBOut[side]);
    }
    return At(b, b.kind == UnitKind::Ql72 ? layout.Row().tallOut[side] : kUnitOut[side]);
}

std::optional<ui::Point> InPoint(const WiringLayout& layout, const UnitBox& b, int path, int side) {
    if (IsQliBox(b)) {
        const Half h = ServingHalf(layout, b, path);
        if (h == Half::None) return std::nullopt;
        return At(b, h == Half::A ? kQliAIn[side] : kQliBIn[side]);
    }
    return At(b, b.kind == UnitKind::Ql72 ? layout.Row().tallIn[side] : kUnitIn[side]);
}

// Whether the mode highlights side (0, 1) of a cable on path from f to t.
bool Highlighted(int mode, int side, int path, const UnitBox& f, const UnitBox& t, int selectUnit) {
    // Paths 0 to 3 and paths from 4 on have separate mode ranges, so the per-path mode is offset
    // from Path0 or from Path4. A mode equal to it highlights both sides.
    const int pathMode = path < 4 ? LineMode::Path0 + path : LineMode::Path4 + (path - 4);
    if (mode == pathMode) return true;
    switch (mode) {
        case LineMode::Route0:
            return side == 0;
        case LineMode::Route1:
            return side == 1;
        case LineMode::AllPath:
            return true;
        case LineMode::RackToRack:
            return f.rack != t.rack;
        case LineMode::SelectUnit:
            return t.id == selectUnit || f.id == selectUnit;
        default:
            return false;
    }
}

// Controller 0's cables of paths 0 and 1 are red, of paths 2 and 3 green; controller 1's blue
// and purple; paths 4 to 7 again as 0 to 3.
int PenOf(int side, int path, bool highlighted) {
    // E.g. path 2, side 1, highlighted: 4*((2/2)%2)+2*1 = 6, plus 1 gives 7. Path 5, side 0, not
    // highlighted: 4*(2%2)+0 = 0.
    const int base = 4 * ((path / 2) % 2) + 2 * side;
    return base + (highlighted ? 1 : 0);
}

void AddCable(std::vector<Cable>& out, const WiringLayout& layout, const UnitBox& f, const UnitBox& t,
              int path, int mode, int selectUnit) {
    // In RackToRack mode, a row with rackToRackForwardOnly drops a cable within one rack or back
    // to a lower rack entirely, not just its highlight.
    if (mode == LineMode::RackToRack && layout.Row().rackToRackForwardOnly && f.rack >= t.rack) return;
    // Only the controller can have a single side. A side whose end is missing skips that side
    // alone.
    const int sides = f.controller ? layout.ControllerSides() : 2;
    for (int side = 0; side < sides; ++side) {
        const auto from = OutPoint(layout, f, path, side);
        const auto to = InPoint(layout, t, path, side);
        if (!from || !to) continue;
        out.push_back({*from, *to, PenOf(side, path, Highlighted(mode, side, path, f, t, selectUnit))});
    }
}

}  // namespace

std::vector<PortFigure> PortFigures(const WiringLayout& layout, int controllerPaths) {
    std::vector<PortFigure> out;
    for (const UnitBox& b : layout.Boxes()) {
        if (b.kind == UnitKind::None) continue;
        if (b.controller) {
            // Each controller port comes from the row table by path and side, so all of side 0's
            // ports precede side 1's.
            for (int side = 0; side < layout.ControllerSides(); ++side)
                for (int path = 0; path < controllerPaths; ++path)
                    AddPorts(out, b, std::span(&layout.Row().controllerPorts[path][side], 1), true);
        } else if (IsQliBox(b)) {
            AddPorts(out, b, kQliSquares, true);
            AddPorts(out, b, kQliCircles, false);
        } else if (b.kind == UnitKind::Ql72) {
            AddPorts(out, b, layout.Row().tallSquares, true);
            AddPorts(out, b, layout.Row().tallCircles, false);
            if (layout.Row().tallHasNa) {
                // Records where the N/A squares start, so that only those just appended are marked
                // filled.
                const std::size_t first = out.size();
                AddPorts(out, b, layout.Row().tallNa, true);
                for (std::size_t i = first; i < out.size(); ++i) out[i].filled = true;
            }
        } else {
            AddPorts(out, b, kUnitSquares, true);
            AddPorts(out, b, kUnitCircles, false);
        }
    }
    return out;
}

int NextUnit(const WiringLayout& layout, int id, int path) {
    const UnitBox* b = layout.BoxOf(id);
    if (!b || b->kind == UnitKind::None) return 0;
    const UnitRecord& u = b->unit;
    int p = u.L_PathNo, h = u.L_Height;
    // A controller, flagged on its box or standing at kControllerSpot, starts the given path: at
    // height 0 from the spot, else one past its own height.
    if (b->controller || u.L_PathNo == kControllerSpot) {
        // The controller stands outside the grid, or in row 0 of every path.
        p = path;
        h = u.L_Height == kControllerSpot ? 0 : u.L_Height + 1;
    } else if (u.L_PathNo == path) {
        // E.g. a unit at path 1, height 3, asked about path 1, looks up cell (1, 4).
        ++h;
    } else {
        // A unit on another path continues only as a QLI half whose partner is on this path, after
        // the partner's cell. A non-QLI unit or a lone A keeps its own path and gives 0.
        if (layout.IsQli(u) && u.QLI_ID == kQliHalfA) layout.NextCell(p, h);
        if (layout.IsQli(u) && u.QLI_ID != kQliHalfA && u.QLI_ID != kQliLoneA) layout.PrevCell(p, h);
        if (p != path) return 0;
        ++h;
    }
    // An empty cell, or one whose unit has no box, ends the chain with 0.
    const UnitBox* next = layout.BoxOfCell(p, h);
    return next ? next->id : 0;
}

std::vector<Cable> RouteCables(const WiringLayout& layout, int mode, int selectUnit) {
    if (mode < LineMode::Standard || mode > layout.Row().maxMode) mode = LineMode::Standard;
    std::vector<Cable> out;
    const int paths = layout.Row().paths;
    const UnitBox* controller = layout.Controller();
    if (controller) {
        for (int path = 0; path < paths; ++path)
            if (const UnitBox* t = layout.BoxOf(NextUnit(layout, controller->id, path)))
                AddCable(out, layout, *controller, *t, path, mode, selectUnit);
    }
    for (const UnitBox& f : layout.Boxes()) {
        // The controller is skipped because its cables were added above.
        if (f.kind == UnitKind::None || f.controller) continue;
        for (int path = 0; path < paths; ++path)
            if (const UnitBox* t = layout.BoxOf(NextUnit(layout, f.id, path)))
                AddCable(out, layout, f, *t, path, mode, selectUnit);
    }
    return out;
}
