/*
 * Holds the shared rules of a one-path model family whose controller sits at row 0 of path 0.
 * Constants and Rows are static tables that the model_rules, count_rules and layout_build helpers
 * read. Every limit getter here returns 0, so only a variant that overrides them allows any boxes.
 * Check_Enable_Set_Path and Check_1Path_Box_Max reach the variant's limits through lambdas that
 * call the virtual Get_Path_Box_Max. Check_LP_Data_Base first turns the raw counts into used
 * counts, then runs the box-number, rack and path checks in that order.
 */
#include "model/CConstCtrl_PQ500S.h"

#include "model/BoxCountRules.h"
#include "model/CableCounts.h"
#include "model/LayoutBuilder.h"
#include "model/ModelRules.h"
#include "model/PositionConversion.h"
#include "model/ResultCodes.h"

CConstCtrl_PQ500S::CConstCtrl_PQ500S() = default;
CConstCtrl_PQ500S::~CConstCtrl_PQ500S() = default;

const ModelConstants& CConstCtrl_PQ500S::Constants() {
    // One path over at most two racks. The controller takes a 2-unit cell at path 0, row 0. The
    // path-box weights give a QL72 box twice the weight of each other kind and of the controller.
    static constexpr ModelConstants kRow{
        .className = "CConstCtrl_PQ500S",
        .maxRackNum = 2,
        .controllerHeight = 2,
        .pathNum = 1,
        .controllerPath = 0,
        .controllerRow = 0,
        .controllerName = nullptr,
        .layoutCode = 6,
        .boxMenu = 0,
        .defaultBox = DefaultDriveBox::None,
        .qliHalfBUnitId = "",
        .pathBox = {.weights = {.qle = 1, .qla = 1, .qly = 1, .ql72 = 2, .controller = 1}},
    };
    return kRow;
}

const ModelRows& CConstCtrl_PQ500S::Rows() {
    using conversion::ControllerDeal;
    using conversion::EmptyCell;
    using conversion::PhysicalIds;
    // Built once, on the first call. The build order places QLY, then QL72, then QLA, then QLE
    // boxes, starting at cell {0, 1}, the cell just above the controller's cell {0, 0}.
    static const ModelRows kRows{
        .cabling =
            {
                .link = cable_counts::ControllerLink::OnePath,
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
                .physicalIds = PhysicalIds::Base,
                .secondCounterPath = 0,
                .overLimitMarks = false,
                .controllerDeal = ControllerDeal::Ordinary,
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
                .firstBoxCell = {0, 1},
            },
        .numbersLogicalPq = true,
    };
    return kRows;
}

int CConstCtrl_PQ500S::Get_SelectDrive_Menu(int pathOrRack, int rowOrPosition, int kind,
                                            const std::string&) const {
    // The unit type is ignored. The virtual Get_Ctl_Name and Get_SelectDrive_Box_Menu let the
    // variant choose the controller name and the box menu.
    return model_rules::SelectDriveMenu(*this, Constants(), Get_Ctl_Name(), Get_SelectDrive_Box_Menu(),
                                        pathOrRack, rowOrPosition, kind);
}

// These defaults of 0 stand until a variant overrides them.
int CConstCtrl_PQ500S::Get_Box_Max() const {
    return 0;
}

int CConstCtrl_PQ500S::Get_Path_Box_Max(int) const {
    return 0;
}

int CConstCtrl_PQ500S::Get_QLA_Max() const {
    return 0;
}

int CConstCtrl_PQ500S::Get_QLE_Max() const {
    return 0;
}

int CConstCtrl_PQ500S::Get_QLY_Max() const {
    return 0;
}

int CConstCtrl_PQ500S::Get_QL72_Max() const {
    return 0;
}

int CConstCtrl_PQ500S::Get_SelectDrive_Box_Menu() const {
    return 0;
}

int CConstCtrl_PQ500S::Check_1Path_Box_Max() const {
    // The lambda calls the virtual overload, so a variant's path limit that depends on the QL72
    // count is the one checked.
    return count_rules::Check1PathBoxMax(*this, Constants(), m_IniSetting, Get_Ctl_Name(),
                                         [this](int ql72OnPath) { return Get_Path_Box_Max(ql72OnPath); });
}

BoxLimits CConstCtrl_PQ500S::BoxCountLimits() const {
    // Each limit comes from the virtual getters, so the values depend on the concrete variant; the
    // controller is marked as counted in the total.
    return {.qle = Get_QLE_Max(),
            .qla = Get_QLA_Max(),
            .qly = Get_QLY_Max(),
            .ql72 = Get_QL72_Max(),
            .total = Get_Box_Max(),
            .controllerInTotal = 1};
}

int CConstCtrl_PQ500S::Check_Enable_Set_Path(int qla, int qle, int qli, int qlo, int qly, int ql72) {
    // The layout walk starts at cell {0, 0} and steps with NextCell.
    return layout_build::CheckEnableSetPath(
        *this, Constants(), Rows().building, {qla, qle, qli, qlo, qly, ql72}, {0, 0},
        [this](int& path, int& row) { NextCell(path, row); },
        [this](int ql72OnPath) { return Get_Path_Box_Max(ql72OnPath); });
}

int CConstCtrl_PQ500S::Check_LP_Data_Base(int qla, int qle, int qli, int qlo, int qly, int ql72) {
    // The checks below all see the counts after UsedCounts applies the building rules.
    const count_rules::BoxCounts c =
        layout_build::UsedCounts(Rows().building, {qla, qle, qli, qlo, qly, ql72});
    // The steps are handed to CheckSteps in this order: box numbers, then racks, then the path.
    const layout_build::CheckStep steps[] = {
        [&] { return Check_Box_Num(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72); },
        [&] { return Check_Enable_Set_Rack(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72); },
        // A path that the counts overfill is reported as too many boxes in all.
        [&] {
            const int code = Check_Enable_Set_Path(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72);
            return code == rc::kPathBoxesOver ? rc::kBoxTotalOver : code;
        },
    };
    return layout_build::CheckSteps(Constants(), steps);
}
