/*
 * Holds the fixed tables of a four-path model whose controller box stands outside the rack grid,
 * and the box-count check built on them. Constants() and Rows() each return one function-local
 * static table, built on the first call and shared by every later caller. Check_Drive_Num reads
 * the slot limits of Constants(). Check_LP_Data_Base first turns the raw counts into the counts
 * the building rows use, then hands the same derived counts to the box-count, rack and
 * drive-number steps through layout_build::CheckSteps.
 */
#include "model/CConstCtrl_PQ300.h"

#include "model/BoxCountRules.h"
#include "model/CableCounts.h"
#include "model/DriveSlotRules.h"
#include "model/LayoutBuilder.h"
#include "model/PositionConversion.h"

namespace {

// The units of the per-path totals and the box counts tested one by one.
constexpr KindSet kCounted =
    KindBit(UnitKind::Qla) | KindBit(UnitKind::Qle) | KindBit(UnitKind::Qli) | KindBit(UnitKind::Qly);

}  // namespace

CConstCtrl_PQ300::CConstCtrl_PQ300() = default;
CConstCtrl_PQ300::~CConstCtrl_PQ300() = default;

const ModelConstants& CConstCtrl_PQ300::Constants() {
    // The per-path total allows 288 drive slots and the drive-number limit is 1152, which is
    // pathNum 4 times 288. Qlo and Ql72 are left out of both counted sets.
    static constexpr ModelConstants kRow{
        .className = "CConstCtrl_PQ300",
        .maxRackNum = 10,
        .controllerHeight = 5,
        .pathNum = 4,
        .controllerPath = kControllerSpot,
        .controllerRow = kControllerSpot,
        .controllerName = &CIniSetting::m_CTL4,
        .layoutCode = 2,
        .boxMenu = 6,
        .defaultBox = DefaultDriveBox::DefaultTypeOrQliPair,
        .qliHalfBUnitId = "#01",
        .slots =
            {
                .pathTotal = {.limit = 288, .counted = kCounted},
                .driveNum = {.limit = 1152, .counted = kCounted, .testsSum = true},
            },
    };
    return kRow;
}

const ModelRows& CConstCtrl_PQ300::Rows() {
    using conversion::ControllerDeal;
    using conversion::EmptyCell;
    using conversion::PhysicalIds;
    // Four entries in the building order match typeCount 4; only Qli takes the four-unit box, in
    // line with its conversion size 4 and qliPairs. checkPathDrives is on for this model.
    static const ModelRows kRows{
        .cabling =
            {
                .link = cable_counts::ControllerLink::OutsideGrid,
                .routeGroupPaths = 0,
                .qliPairs = true,
                .singleSavesOne = false,
            },
        .conversion =
            {
                .qliSize = 4,
                .qloSize = 2,
                .ql72Size = 2,
                .qliPairs = true,
                .emptyCell = EmptyCell::Stops,
                .physicalIds = PhysicalIds::PairTwoIds,
                .secondCounterPath = 0,
                .overLimitMarks = false,
                .controllerDeal = ControllerDeal::OutsideGrid,
                .dealPaths = 0,
                .dealPathsTrz = 0,
                .checkPathDrives = true,
            },
        .building =
            {
                .order = {{
                    {UnitKind::Qly, layout_build::kTwoUnitBox},
                    {UnitKind::Qli, layout_build::kFourUnitBox},
                    {UnitKind::Qla, layout_build::kTwoUnitBox},
                    {UnitKind::Qle, layout_build::kTwoUnitBox},
                }},
                .typeCount = 4,
                .fourUnitHeight = 4,
                .fiveUnitHeight = 2,
                .otherHeight = 2,
                .firstBoxCell = {0, 0},
            },
        .numbersLogicalPq = true,
    };
    return kRows;
}

BoxLimits CConstCtrl_PQ300::BoxCountLimits() const {
    // Qli is held to 24, half the 48 allowed for Qle, Qla, Qly and the total; Qlo and Ql72 get no
    // cap here.
    static constexpr BoxLimits kLimits{
        .qle = 48, .qla = 48, .qli = 24, .qly = 48, .total = 48, .needsDriveBox = true};
    return kLimits;
}

int CConstCtrl_PQ300::Check_Drive_Num(int qla, int qle, int qli, int qlo, int qly, int ql72) const {
    // Forwards the six counts and m_Drive_Size to the shared slot rule, together with the limits
    // of Constants().
    return slot_rules::CheckDriveNum(Constants(), m_Drive_Size, {qla, qle, qli, qlo, qly, ql72});
}

int CConstCtrl_PQ300::Check_LP_Data_Base(int qla, int qle, int qli, int qlo, int qly, int ql72) {
    // All three steps judge these mapped counts, never the raw arguments, so they agree on what is
    // being checked.
    const count_rules::BoxCounts c =
        layout_build::UsedCounts(Rows().building, {qla, qle, qli, qlo, qly, ql72});
    const layout_build::CheckStep steps[] = {
        [&] { return Check_Box_Num(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72); },
        [&] { return Check_Enable_Set_Rack(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72); },
        [&] { return Check_Drive_Num(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72); },
    };
    return layout_build::CheckSteps(Constants(), steps);
}
