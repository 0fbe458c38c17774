/*
 * Supplies the fixed data of one controller model as function-local statics and hands its
 * box-count checks to the shared rule helpers. Constants() and Rows() hold the tables that the
 * shared count, cabling, conversion and layout code read. Check_LP_Data_Base takes the six box
 * counts from the count dialog and first reduces them through the building rows. It then runs the
 * count check, the rack-fit check and the build, in that listed order.
 */
#include "model/CConstCtrl_KV420MH.h"

#include "model/BoxCountRules.h"
#include "model/CableCounts.h"
#include "model/LayoutBuilder.h"
#include "model/PositionConversion.h"

namespace {

// The units the drive-slot walks count.
constexpr KindSet kCounted = KindBit(UnitKind::Qla) | KindBit(UnitKind::Qle) | KindBit(UnitKind::Qli) |
                             KindBit(UnitKind::Qlo) | KindBit(UnitKind::Qly);

}  // namespace

CConstCtrl_KV420MH::CConstCtrl_KV420MH() = default;
CConstCtrl_KV420MH::~CConstCtrl_KV420MH() = default;

const ModelConstants& CConstCtrl_KV420MH::Constants() {
    // Built once at compile time. The walks count QLA, QLE, QLI, QLO and QLY units, and the array
    // limit of 960 is four times the path limit of 240, matching pathNum 4. Each box kind weighs
    // one against the per-path maximum of 10.
    static constexpr ModelConstants kRow{
        .className = "CConstCtrl_KV420MH",
        .maxRackNum = 10,
        .controllerHeight = 3,
        .pathNum = 4,
        .controllerPath = kControllerSpot,
        .controllerRow = kControllerSpot,
        .controllerName = &CIniSetting::m_CTL3,
        .layoutCode = 4,
        .boxMenu = 7,
        .defaultBox = DefaultDriveBox::DefaultTypeOrQliPair,
        .qliHalfBUnitId = "#00",
        .pathBox = {.weights = {.qle = 1, .qla = 1, .qli = 1, .qlo = 1, .qly = 1}, .pathMax = 10},
        .slots =
            {
                .overLimitEntries = 5,
                .arrayWalk = {.limit = 960, .counted = kCounted, .allQloBoxes = 12},
                .pathWalk = {.limit = 240, .counted = kCounted, .allQloBoxes = 3},
            },
    };
    return kRow;
}

const ModelRows& CConstCtrl_KV420MH::Rows() {
    using conversion::ControllerDeal;
    using conversion::EmptyCell;
    using conversion::PhysicalIds;
    // Building places QLY, QLO, QLI, QLA and then QLE boxes, starting from cell {0, 0}. The QLI
    // and QLO heights of 4 and 5 match the conversion sizes, and every other kind takes 2.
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
                .qloSize = 5,
                .ql72Size = 2,
                .qliPairs = true,
                .emptyCell = EmptyCell::Stops,
                .physicalIds = PhysicalIds::PairOneId,
                .secondCounterPath = 0,
                .overLimitMarks = true,
                .controllerDeal = ControllerDeal::OutsideGrid,
                .dealPaths = 0,
                .dealPathsTrz = 0,
                .checkPathDrives = false,
            },
        .building =
            {
                .order = {{
                    {UnitKind::Qly, layout_build::kTwoUnitBox},
                    {UnitKind::Qlo, layout_build::kFiveUnitBox},
                    {UnitKind::Qli, layout_build::kFourUnitBox},
                    {UnitKind::Qla, layout_build::kTwoUnitBox},
                    {UnitKind::Qle, layout_build::kTwoUnitBox},
                }},
                .typeCount = 5,
                .fourUnitHeight = 4,
                .fiveUnitHeight = 5,
                .otherHeight = 2,
                .firstBoxCell = {0, 0},
            },
        .numbersLogicalPq = false,
    };
    return kRows;
}

int CConstCtrl_KV420MH::Check_1Path_Box_Max() const {
    // The shared rule receives this object, the constant row, the settings and the controller
    // name; nothing model-specific is decided here.
    return count_rules::Check1PathBoxMax(*this, Constants(), m_IniSetting, ControllerName());
}

BoxLimits CConstCtrl_KV420MH::BoxCountLimits() const {
    // The same limits hold in every mode and drive size, since nothing here reads m_Drive_Size or
    // a mode. QLI is capped at 20 and QLO at 12, while the total cap of 40 equals the QLA, QLE and
    // QLY caps.
    static constexpr BoxLimits kLimits{
        .qle = 40, .qla = 40, .qli = 20, .qlo = 12, .qly = 40, .total = 40, .needsDriveBox = true};
    return kLimits;
}

int CConstCtrl_KV420MH::Check_LP_Data_Base(int qla, int qle, int qli, int qlo, int qly, int ql72) {
    // Every later step sees these reduced counts rather than the raw arguments, because the
    // lambdas capture c by reference.
    const count_rules::BoxCounts c =
        layout_build::UsedCounts(Rows().building, {qla, qle, qli, qlo, qly, ql72});
    const layout_build::CheckStep steps[] = {
        [&] { return Check_Box_Num(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72); },
        [&] { return Check_Enable_Set_Rack(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72); },
        [&] { return Create_LP_Data_Base(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72); },
    };
    // The build is listed last, after both checks.
    return layout_build::CheckSteps(Constants(), steps);
}
