/*
 * Supplies the fixed data of a one-path controller model that builds only QLA and QLE boxes and
 * whose box limits change with drive size. Constants() and Rows() are static tables read by the
 * shared rule code. Check_LP_Data_Base runs the count check, the rack fit and then the build, on
 * counts reduced through the building rows.
 */
#include "model/CConstCtrl_KV420XS.h"

#include "model/BoxCountRules.h"
#include "model/CableCounts.h"
#include "model/LayoutBuilder.h"
#include "model/PositionConversion.h"

CConstCtrl_KV420XS::CConstCtrl_KV420XS() = default;
CConstCtrl_KV420XS::~CConstCtrl_KV420XS() = default;

const ModelConstants& CConstCtrl_KV420XS::Constants() {
    // One path and at most two racks. The array walk counts QLA, QLE and the controller box
    // against 120, with booksPathShare off and mirrorsPathSlot on.
    static constexpr ModelConstants kRow{
        .className = "CConstCtrl_KV420XS",
        .maxRackNum = 2,
        .controllerHeight = 2,
        .pathNum = 1,
        .controllerPath = 0,
        .controllerRow = 0,
        .controllerName = &CIniSetting::m_CTL1,
        .layoutCode = 0,
        .boxMenu = 1,
        .defaultBox = DefaultDriveBox::None,
        .qliHalfBUnitId = "",
        .pathBox = {.weights = {.qle = 1, .qla = 1, .controller = 1}, .pathMax = 10},
        .slots =
            {
                .overLimitEntries = 2,
                .arrayWalk = {.limit = 120,
                              .counted = KindBit(UnitKind::Qla) | KindBit(UnitKind::Qle) |
                                         KindBit(UnitKind::Controller),
                              .booksPathShare = false,
                              .mirrorsPathSlot = true},
            },
    };
    return kRow;
}

const ModelRows& CConstCtrl_KV420XS::Rows() {
    using conversion::ControllerDeal;
    using conversion::EmptyCell;
    using conversion::PhysicalIds;
    // QLI and QLO take two units here, like every other kind. Only QLA and QLE appear in the
    // building order, each as a two-unit box starting from cell {0, 1}.
    static const ModelRows kRows{
        .cabling =
            {
                .link = cable_counts::ControllerLink::OnePath,
                .routeGroupPaths = 0,
                .qliPairs = false,
                .singleSavesOne = true,
            },
        .conversion =
            {
                .qliSize = 2,
                .qloSize = 2,
                .ql72Size = 2,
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
                    {UnitKind::Qla, layout_build::kTwoUnitBox},
                    {UnitKind::Qle, layout_build::kTwoUnitBox},
                }},
                .typeCount = 2,
                .fourUnitHeight = 2,
                .fiveUnitHeight = 2,
                .otherHeight = 2,
                .firstBoxCell = {0, 1},
            },
        .numbersLogicalPq = false,
    };
    return kRows;
}

int CConstCtrl_KV420XS::Is_Dual_Enable() const {
    // Any setting other than "off" enables dual mode.
    return m_IniSetting.m_DUAL != "off" ? 1 : 0;
}

int CConstCtrl_KV420XS::Check_1Path_Box_Max() const {
    return count_rules::Check1PathBoxMax(*this, Constants(), m_IniSetting, ControllerName());
}

BoxLimits CConstCtrl_KV420XS::BoxCountLimits() const {
    // By drive size; the total limit is the QLE limit.
    static constexpr BoxLimits kLimits[2] = {{.qle = 8, .qla = 4, .total = 8},
                                             {.qle = 9, .qla = 5, .total = 9}};
    // Drive size 0 gives QLE 8, QLA 4 and total 8, and any nonzero size gives 9, 5 and 9. In both
    // cases the total equals the QLE limit.
    return kLimits[m_Drive_Size != 0 ? 1 : 0];
}

int CConstCtrl_KV420XS::Check_LP_Data_Base(int qla, int qle, int qli, int qlo, int qly, int ql72) {
    // The three steps read these reduced counts through the captured reference, and the build runs
    // last.
    const count_rules::BoxCounts c =
        layout_build::UsedCounts(Rows().building, {qla, qle, qli, qlo, qly, ql72});
    const layout_build::CheckStep steps[] = {
        [&] { return Check_Box_Num(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72); },
        [&] { return Check_Enable_Set_Rack(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72); },
        [&] { return Create_LP_Data_Base(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72); },
    };
    return layout_build::CheckSteps(Constants(), steps);
}
