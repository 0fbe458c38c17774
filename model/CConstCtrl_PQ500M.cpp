/*
 * Holds the tables and checks of a two-path model with QL72 boxes and a controller outside the
 * grid; its limit getters return 0 here. Constants() and Rows() are function-local statics built
 * once. Check_Enable_Set_Path fills cells from path 0, row 0 in NextCell order under one cap for
 * every path. Check_LP_Data_Base runs the box-count, rack and path checks on the counts mapped
 * through the building rows. Unlike the TRZ family, these tables set no second counter, and
 * BoxCountLimits sets no QL72 weight in the total.
 */
#include "model/CConstCtrl_PQ500M.h"

#include "model/BoxCountRules.h"
#include "model/CableCounts.h"
#include "model/LayoutBuilder.h"
#include "model/PositionConversion.h"
#include "model/ResultCodes.h"

CConstCtrl_PQ500M::CConstCtrl_PQ500M() = default;
CConstCtrl_PQ500M::~CConstCtrl_PQ500M() = default;

const ModelConstants& CConstCtrl_PQ500M::Constants() {
    // A QL72 box weighs 2 against a path, while Qle, Qla and Qly weigh 1. For example, two QL72
    // boxes and one Qla on a path count 5. controllerName is null, so the name comes from
    // Get_Ctl_Name.
    static constexpr ModelConstants kRow{
        .className = "CConstCtrl_PQ500M",
        .maxRackNum = 10,
        .controllerHeight = 4,
        .pathNum = 2,
        .controllerPath = kControllerSpot,
        .controllerRow = kControllerSpot,
        .controllerName = nullptr,
        .layoutCode = 5,
        .boxMenu = 8,
        .defaultBox = DefaultDriveBox::DefaultType,
        .qliHalfBUnitId = "",
        .pathBox = {.weights = {.qle = 1, .qla = 1, .qly = 1, .ql72 = 2}},
    };
    return kRow;
}

const ModelRows& CConstCtrl_PQ500M::Rows() {
    using conversion::ControllerDeal;
    using conversion::EmptyCell;
    using conversion::PhysicalIds;
    // Empty cells stop the walk here, and no route group, second counter or deal paths are set.
    static const ModelRows kRows{
        .cabling =
            {
                .link = cable_counts::ControllerLink::OutsideGrid,
                .routeGroupPaths = 0,
                .qliPairs = false,
                .singleSavesOne = false,
            },
        .conversion =
            {
                .qliSize = 2,
                .qloSize = 2,
                .ql72Size = 4,
                .qliPairs = false,
                .emptyCell = EmptyCell::Stops,
                .physicalIds = PhysicalIds::Plain,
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

// These getters return 0, and BoxCountLimits and the path checks take their limits only through
// them.
int CConstCtrl_PQ500M::Get_Box_Max() const {
    return 0;
}

int CConstCtrl_PQ500M::Get_Path_Box_Max() const {
    return 0;
}

int CConstCtrl_PQ500M::Get_QLA_Max() const {
    return 0;
}

int CConstCtrl_PQ500M::Get_QLE_Max() const {
    return 0;
}

int CConstCtrl_PQ500M::Get_QLY_Max() const {
    return 0;
}

int CConstCtrl_PQ500M::Get_QL72_Max() const {
    return 0;
}

int CConstCtrl_PQ500M::Check_1Path_Box_Max() const {
    // The path argument is ignored, so every path gets the same cap.
    return count_rules::Check1PathBoxMax(*this, Constants(), m_IniSetting, Get_Ctl_Name(),
                                         [this](int) { return Get_Path_Box_Max(); });
}

BoxLimits CConstCtrl_PQ500M::BoxCountLimits() const {
    // Unlike the TRZ family, ql72InTotal is not set and Qli gets no limit.
    return {.qle = Get_QLE_Max(),
            .qla = Get_QLA_Max(),
            .qly = Get_QLY_Max(),
            .ql72 = Get_QL72_Max(),
            .total = Get_Box_Max(),
            .needsDriveBox = true};
}

int CConstCtrl_PQ500M::Check_Enable_Set_Path(int qla, int qle, int qli, int qlo, int qly, int ql72) {
    // Walks from cell {0, 0} with NextCell and applies one cap to all paths.
    return layout_build::CheckEnableSetPath(
        *this, Constants(), Rows().building, {qla, qle, qli, qlo, qly, ql72}, {0, 0},
        [this](int& path, int& row) { NextCell(path, row); }, [this](int) { return Get_Path_Box_Max(); });
}

int CConstCtrl_PQ500M::Check_LP_Data_Base(int qla, int qle, int qli, int qlo, int qly, int ql72) {
    const count_rules::BoxCounts c =
        layout_build::UsedCounts(Rows().building, {qla, qle, qli, qlo, qly, ql72});
    const layout_build::CheckStep steps[] = {
        [&] { return Check_Box_Num(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72); },
        [&] { return Check_Enable_Set_Rack(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72); },
        // A path that the counts overfill is reported as too many boxes in all.
        [&] {
            const int code = Check_Enable_Set_Path(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72);
            // Only kPathBoxesOver from the path step is renamed; any other code, 0 included,
            // passes on unchanged.
            return code == rc::kPathBoxesOver ? rc::kBoxTotalOver : code;
        },
    };
    return layout_build::CheckSteps(Constants(), steps);
}
