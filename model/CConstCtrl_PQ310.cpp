/*
 * Holds the fixed tables of a four-path model with QL72 boxes and a controller outside the rack
 * grid, plus its limit queries and box-count check. Constants() and Rows() return function-local
 * statics built once on the first call. Check_1Path_Box_Max, Check_Drive_Num and
 * Check_LP_Data_Base all read Constants(). Check_LP_Data_Base first maps the raw counts through
 * Rows().building.
 */
#include "model/CConstCtrl_PQ310.h"

#include "model/BoxCountRules.h"
#include "model/CableCounts.h"
#include "model/DriveSlotRules.h"
#include "model/LayoutBuilder.h"
#include "model/PositionConversion.h"

namespace {

// The units of the drive-slot walks, of the per-path totals, and the box counts tested one by one.
constexpr KindSet kWalked = KindBit(UnitKind::Qla) | KindBit(UnitKind::Qle) | KindBit(UnitKind::Qli) |
                            KindBit(UnitKind::Qlo) | KindBit(UnitKind::Qly) | KindBit(UnitKind::Ql72);
// kTotalled is kWalked without Qlo. kBoxes also drops Ql72, so the drive-number rule tests four
// kinds while the walks see all six.
constexpr KindSet kTotalled = KindBit(UnitKind::Qla) | KindBit(UnitKind::Qle) | KindBit(UnitKind::Qli) |
                              KindBit(UnitKind::Qly) | KindBit(UnitKind::Ql72);
constexpr KindSet kBoxes =
    KindBit(UnitKind::Qla) | KindBit(UnitKind::Qle) | KindBit(UnitKind::Qli) | KindBit(UnitKind::Qly);

}  // namespace

CConstCtrl_PQ310::CConstCtrl_PQ310() = default;
CConstCtrl_PQ310::~CConstCtrl_PQ310() = default;

const ModelConstants& CConstCtrl_PQ310::Constants() {
    // Each of the five weighted kinds counts 1 toward a path cap of 12, and Ql72 has no weight
    // entry. The walks and totals pair 288 per path with 1152 across the array, 4 paths times 288.
    static constexpr ModelConstants kRow{
        .className = "CConstCtrl_PQ310",
        .maxRackNum = 10,
        .controllerHeight = 5,
        .pathNum = 4,
        .controllerPath = kControllerSpot,
        .controllerRow = kControllerSpot,
        .controllerName = &CIniSetting::m_CTL4,
        .layoutCode = 5,
        .boxMenu = 8,
        .defaultBox = DefaultDriveBox::DefaultTypeOrQliPair,
        .qliHalfBUnitId = "#01",
        .pathBox = {.weights = {.qle = 1, .qla = 1, .qli = 1, .qlo = 1, .qly = 1}, .pathMax = 12},
        .slots =
            {
                .overLimitEntries = 5,
                .arrayWalk = {.limit = 1152, .counted = kWalked, .marksCell = false, .booksPathShare = false},
                .pathWalk = {.limit = 288, .counted = kWalked},
                .pathTotal = {.limit = 288, .counted = kTotalled},
                .driveNum = {.limit = 1152, .counted = kBoxes},
            },
    };
    return kRow;
}

const ModelRows& CConstCtrl_PQ310::Rows() {
    using conversion::ControllerDeal;
    using conversion::EmptyCell;
    using conversion::PhysicalIds;
    // Five building entries match typeCount 5. Ql72 and Qli both take the four-unit box, matching
    // their conversion size 4. Unlike the PQ300 tables, checkPathDrives and numbersLogicalPq are
    // both false.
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
                .ql72Size = 4,
                .qliPairs = true,
                .emptyCell = EmptyCell::Stops,
                .physicalIds = PhysicalIds::PairTwoIds,
                .secondCounterPath = 0,
                .overLimitMarks = false,
                .controllerDeal = ControllerDeal::OutsideGrid,
                .dealPaths = 0,
                .dealPathsTrz = 0,
                .checkPathDrives = false,
            },
        .building =
            {
                .order = {{
                    {UnitKind::Qly, layout_build::kTwoUnitBox},
                    {UnitKind::Ql72, layout_build::kFourUnitBox},
                    {UnitKind::Qli, layout_build::kFourUnitBox},
                    {UnitKind::Qla, layout_build::kTwoUnitBox},
                    {UnitKind::Qle, layout_build::kTwoUnitBox},
                }},
                .typeCount = 5,
                .fourUnitHeight = 4,
                .fiveUnitHeight = 2,
                .otherHeight = 2,
                .firstBoxCell = {0, 0},
            },
        .numbersLogicalPq = false,
    };
    return kRows;
}

int CConstCtrl_PQ310::Check_1Path_Box_Max() const {
    // Applies the path cap of Constants() to the controller named by ControllerName().
    return count_rules::Check1PathBoxMax(*this, Constants(), m_IniSetting, ControllerName());
}

BoxLimits CConstCtrl_PQ310::BoxCountLimits() const {
    // Ql72 gets its own cap of 20 beside the total of 48; Qlo has no cap.
    static constexpr BoxLimits kLimits{
        .qle = 48, .qla = 48, .qli = 24, .qly = 48, .ql72 = 20, .total = 48, .needsDriveBox = true};
    return kLimits;
}

int CConstCtrl_PQ310::Check_Drive_Num(int qla, int qle, int qli, int qlo, int qly, int ql72) const {
    return slot_rules::CheckDriveNum(Constants(), m_Drive_Size, {qla, qle, qli, qlo, qly, ql72});
}

int CConstCtrl_PQ310::Check_LP_Data_Base(int qla, int qle, int qli, int qlo, int qly, int ql72) {
    const count_rules::BoxCounts c =
        layout_build::UsedCounts(Rows().building, {qla, qle, qli, qlo, qly, ql72});
    // Only the box-count and rack steps run here. The drive-number rule is reached through the
    // extra step of Check_Physical_Data instead.
    const layout_build::CheckStep steps[] = {
        [&] { return Check_Box_Num(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72); },
        [&] { return Check_Enable_Set_Rack(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72); },
    };
    return layout_build::CheckSteps(Constants(), steps);
}
