// CConstPhysiTenRackDlg.h: the physical diagram of ten racks of 21 heights, shared by the four
// model families that show it; each family's class gives its cell texts and marks.
#pragma once

#include "views/PhysicalRackView.h"

// What the four ten-rack classes differ in.
struct TenRackClass {
    PhysicalFamily family;
    int overLimitIds;    // entries of m_OverLimitID painted
    int overLimitMarks;  // entries of m_OverLimitMark taken over from the model
    bool blue;
    bool overLimitColor;  // SetOverLimitColor
    // A rack outside 0..9 asked of Get_RackUnitSize is a failure (else rack 9 is read).
    bool rackOutsideFails;
};

class CConstPhysiTenRackDlg : public PhysicalRackView {
  public:
    static constexpr int kRacks = 10;
    static constexpr int kHeights = 21;

    CConstPhysiTenRackDlg(int templateId, const TenRackClass& cls)
        : PhysicalRackView(templateId,
                           {.racks = kRacks,
                            .heights = kHeights,
                            .family = cls.family,
                            .overLimitIds = cls.overLimitIds,
                            .overLimitMarks = cls.overLimitMarks,
                            // the take-over empties all five of the model's marks
                            .modelMarksZeroed = 5,
                            .blue = cls.blue,
                            .overLimitColor = cls.overLimitColor,
                            .rackOutside = cls.rackOutsideFails ? RackOutside::Fails : RackOutside::LastRack,
                            .scrolls = true}) {}
};
