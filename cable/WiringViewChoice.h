// WiringViewChoice.h: which cable figure view the cable figure dialog shows, by the configuration's
// rack count and the model code.
#pragma once

enum class WiringViewKind {
    None,       // an empty frame
    PQ,         // CWiringPQDlg, the ten-rack figure of the ORN QX models
    PQ500S_S0,  // two racks, OKT R210
    PQ500S_S1,  // two racks, OKT R220
    PQ500M_M2,  // OKT R240
    PQ500M_M3,  // OKT R260
    MH10,       // ORN250
    S,          // three racks, ORN230
    XS,         // two racks, ORN210
};

// The view of the table, except that a rack count at which the table would pick a view of another
// model family gives no view.
WiringViewKind WiringViewFor(int racks, int modelCode);
