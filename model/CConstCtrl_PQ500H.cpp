/*
 * Serves as the shared base of a model family whose variants supply the controller name and limits
 * through virtual getters; each getter here returns 0. Constants() and Rows() are function-local
 * statics for eight paths, a controller outside the grid and QL72 boxes. Path filling, the
 * per-path cap and the box limits all read those getters. When Get_ONOFF_TRZ returns 1, walks
 * cover 8 paths instead of 4 and a QL72 box counts twice in the total. Check_LP_Data_Base maps the
 * raw counts through the building rows, then checks box counts, racks and path fill.
 */
#include "model/CConstCtrl_PQ500H.h"

#include "model/BoxCountRules.h"
#include "model/CableCounts.h"
#include "model/LayoutBuilder.h"
#include "model/PositionConversion.h"
#include "model/ResultCodes.h"

CConstCtrl_PQ500H::CConstCtrl_PQ500H() = default;
CConstCtrl_PQ500H::~CConstCtrl_PQ500H() = default;

void CConstCtrl_PQ500H::Create_UnitID_for_Logical_PQ() {
    conversion::CreateLogicalUnitIdsSplit(*this, Constants(), Rows().conversion);
}

const ModelConstants& CConstCtrl_PQ500H::Constants() {
    // controllerName is null, so the name comes from the variant through Get_Ctl_Name. Qle, Qla,
    // Qly and Ql72 each weigh 1 against a path.
    static constexpr ModelConstants kRow{
        .className = "CConstCtrl_PQ500H",
        .maxRackNum = 10,
        .controllerHeight = 4,
        .pathNum = 8,
        .controllerPath = kControllerSpot,
        .controllerRow = kControllerSpot,
        .controllerName = nullptr,
        .layoutCode = 5,
        .boxMenu = 8,
        .defaultBox = DefaultDriveBox::DefaultType,
        .qliHalfBUnitId = "",
        .pathBox = {.weights = {.qle = 1, .qla = 1, .qly = 1, .ql72 = 1}},
    };
    return kRow;
}

const ModelRows& CConstCtrl_PQ500H::Rows() {
    using conversion::ControllerDeal;
    using conversion::EmptyCell;
    using conversion::PhysicalIds;
    // Empty cells are passed over rather than stopping the walk. A second counter starts at path
    // 4, and the deal paths are 4, or 8 under TRZ.
    static const ModelRows kRows{
        .cabling =
            {
                .link = cable_counts::ControllerLink::OutsideGrid,
                .routeGroupPaths = 4,
                .qliPairs = false,
                .singleSavesOne = false,
            },
        .conversion =
            {
                .qliSize = 2,
                .qloSize = 2,
                .ql72Size = 4,
                .qliPairs = false,
                .emptyCell = EmptyCell::PassedOver,
                .physicalIds = PhysicalIds::Plain,
                .secondCounterPath = 4,
                .overLimitMarks = false,
                .controllerDeal = ControllerDeal::OutsideGrid,
                .dealPaths = 4,
                .dealPathsTrz = 8,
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

int CConstCtrl_PQ500H::Is_TRZ_Enable() const {
    // Only the exact string "on" gives 1, and any other value gives 0. This reads the setting
    // directly rather than through Get_ONOFF_TRZ.
    return m_IniSetting.m_TRZ == "on" ? 1 : 0;
}

int CConstCtrl_PQ500H::Get_Box_Max() const {
    return 0;
}

int CConstCtrl_PQ500H::Get_Path_Box_Max() const {
    return 0;
}

int CConstCtrl_PQ500H::Get_QLA_Max() const {
    return 0;
}

int CConstCtrl_PQ500H::Get_QLE_Max() const {
    return 0;
}

int CConstCtrl_PQ500H::Get_QLY_Max() const {
    return 0;
}

int CConstCtrl_PQ500H::Get_QL72_Max() const {
    return 0;
}

int CConstCtrl_PQ500H::Check_1Path_Box_Max() const {
    // The lambda ignores its path argument, so every path gets the same cap from Get_Path_Box_Max.
    return count_rules::Check1PathBoxMax(*this, Constants(), m_IniSetting, Get_Ctl_Name(),
                                         [this](int) { return Get_Path_Box_Max(); });
}

BoxLimits CConstCtrl_PQ500H::BoxCountLimits() const {
    // Built fresh on each call, so the variant's getters and the current TRZ state are always read
    // anew.
    return {.qle = Get_QLE_Max(),
            .qla = Get_QLA_Max(),
            .qly = Get_QLY_Max(),
            .ql72 = Get_QL72_Max(),
            .total = Get_Box_Max(),
            // With the TRZ option a QL72 box counts twice.
            .ql72InTotal = Get_ONOFF_TRZ() == 1 ? 2 : 1,
            .needsDriveBox = true};
}

int CConstCtrl_PQ500H::Check_Enable_Set_Path(int qla, int qle, int qli, int qlo, int qly, int ql72) {
    // Starts at path 0, row 0 and steps with Get_Next_PathPoint, so the number of paths walked
    // follows TRZ; every path has the same cap.
    return layout_build::CheckEnableSetPath(
        *this, Constants(), Rows().building, {qla, qle, qli, qlo, qly, ql72}, {0, 0},
        [this](int& path, int& row) { Get_Next_PathPoint(path, row); },
        [this](int) { return Get_Path_Box_Max(); });
}

void CConstCtrl_PQ500H::Get_Next_PathPoint(int& path, int& row) const {
    // For example, without TRZ, path 3 row 0 becomes path 0 row 1. With TRZ it becomes path 4 row
    // 0, and path 7 row 0 becomes path 0 row 1.
    const int paths = Get_ONOFF_TRZ() == 1 ? 8 : 4;
    if (++path < paths) return;
    path = 0;
    ++row;
}

int CConstCtrl_PQ500H::Check_LP_Data_Base(int qla, int qle, int qli, int qlo, int qly, int ql72) {
    const count_rules::BoxCounts c =
        layout_build::UsedCounts(Rows().building, {qla, qle, qli, qlo, qly, ql72});
    const layout_build::CheckStep steps[] = {
        [&] { return Check_Box_Num(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72); },
        [&] { return Check_Enable_Set_Rack(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72); },
        // A path that the counts overfill is reported as too many boxes in all.
        [&] {
            const int code = Check_Enable_Set_Path(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72);
            // Any other code from the path step, 0 included, is passed on unchanged.
            return code == rc::kPathBoxesOver ? rc::kBoxTotalOver : code;
        },
    };
    return layout_build::CheckSteps(Constants(), steps);
}
