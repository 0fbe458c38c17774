/*
 * Picks the view in two steps. TableChoice maps the rack count and model code to a view, then
 * Serves turns that into None when the code lies outside the view's model family.
 */
#include "cable/WiringViewChoice.h"

namespace {

// The model codes each view draws; a view picked for any other code shows another family.
bool Serves(WiringViewKind kind, int code) {
    switch (kind) {
        case WiringViewKind::PQ:
            return code == 4 || code == 6;
        case WiringViewKind::XS:
            return code == 0 || code == 1;
        default:
            return true;
    }
}

// Rack counts other than 2 to 9 fall through to the code checks. E.g. racks 1 with code 4 gives
// PQ, which Serves keeps, while racks 1 with code 2 gives PQ, which Serves turns into None.
WiringViewKind TableChoice(int racks, int code) {
    if (racks == 2) {
        if (code == 7 || code == 8) return WiringViewKind::PQ500S_S0;
        if (code == 9 || code == 10) return WiringViewKind::PQ500S_S1;
        return WiringViewKind::XS;
    }
    if (racks == 3) return code == 2 || code == 3 ? WiringViewKind::S : WiringViewKind::None;
    if (racks >= 4 && racks <= 9) return WiringViewKind::None;
    if (code == 5) return WiringViewKind::MH10;
    if (code == 11) return WiringViewKind::PQ500M_M2;
    if (code == 12) return WiringViewKind::PQ500M_M3;
    return WiringViewKind::PQ;
}

}  // namespace

WiringViewKind WiringViewFor(int racks, int modelCode) {
    const WiringViewKind kind = TableChoice(racks, modelCode);
    return Serves(kind, modelCode) ? kind : WiringViewKind::None;
}
