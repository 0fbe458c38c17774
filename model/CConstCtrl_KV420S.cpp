/*
 * Supplies the fixed data of a two-path controller model whose rules change with 360HDD mode and
 * drive size. Constants() and Rows() are the static tables the shared rule code reads. The mode,
 * held in m_360HDD_Mode, selects the layout code, the drive-box menu and the row of box limits,
 * while m_Drive_Size picks the column. Check_LP_Data_Base runs, in order, the count check, the
 * rack fit, a drive-slot check that applies only outside 360HDD mode, and the build.
 */
#include "model/CConstCtrl_KV420S.h"

#include "model/BoxCountRules.h"
#include "model/CableCounts.h"
#include "model/DriveSlotRules.h"
#include "model/LayoutBuilder.h"
#include "model/ModelRules.h"
#include "model/PositionConversion.h"
#include "model/ResultCodes.h"

namespace {

// The units of the drive-slot walks, of the per-path totals, and the box counts tested one by one.
constexpr KindSet kWalked = KindBit(UnitKind::Qla) | KindBit(UnitKind::Qle) | KindBit(UnitKind::Qli) |
                            KindBit(UnitKind::Qlo) | KindBit(UnitKind::Controller);
// Per-path totals add the controller box but, unlike the walks, leave out QLO.
constexpr KindSet kTotalled =
    KindBit(UnitKind::Qla) | KindBit(UnitKind::Qle) | KindBit(UnitKind::Qli) | KindBit(UnitKind::Controller);
constexpr KindSet kBoxes = KindBit(UnitKind::Qla) | KindBit(UnitKind::Qle) | KindBit(UnitKind::Qli);

// In 360HDD mode the count dialog also offers QLO boxes, and so does the box menu, which offers
// them as well at a position that holds a QLO box.
constexpr int kLayout360Hdd = 3;
constexpr int kBoxMenuWithQlo = 4;

}  // namespace

CConstCtrl_KV420S::CConstCtrl_KV420S() = default;
CConstCtrl_KV420S::~CConstCtrl_KV420S() = default;

const ModelConstants& CConstCtrl_KV420S::Constants() {
    // The pathBox weights give a QLO box four times the share of any other box against pathMax 10,
    // so two QLO boxes alone weigh 8.
    static constexpr ModelConstants kRow{
        .className = "CConstCtrl_KV420S",
        .maxRackNum = 3,
        .controllerHeight = 2,
        .pathNum = 2,
        .controllerPath = 1,
        .controllerRow = 0,
        .controllerName = &CIniSetting::m_CTL2,
        .layoutCode = 1,
        .boxMenu = 0,
        .defaultBox = DefaultDriveBox::None,
        .qliHalfBUnitId = "",
        .pathBox = {.weights = {.qle = 1, .qla = 1, .qli = 1, .qlo = 4, .controller = 1}, .pathMax = 10},
        .slots =
            {
                .logicalCellBase = 3999,
                .overLimitEntries = 3,
                .arrayWalk = {.limit = 360, .counted = kWalked},
                .pathWalk = {.limit = 240, .counted = kWalked},
                .pathTotal = {.limit = 120, .counted = kTotalled, .raised = {5, {144, 132}}},
                .driveNum = {.limit = 240, .counted = kBoxes, .testsSum = true, .raised = {5, {264, 252}}},
            },
    };
    return kRow;
}

const ModelRows& CConstCtrl_KV420S::Rows() {
    using conversion::ControllerDeal;
    using conversion::EmptyCell;
    using conversion::PhysicalIds;
    // Building places QLO, QLI, QLA and then QLE boxes and has no QLY entry. The first box cell is
    // {0, 1} rather than {0, 0}.
    static const ModelRows kRows{
        .cabling =
            {
                .link = cable_counts::ControllerLink::BesideBlankCell,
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
                .emptyCell = EmptyCell::PassedOverAtOrigin,
                .physicalIds = PhysicalIds::Base,
                .secondCounterPath = 0,
                .overLimitMarks = false,
                .controllerDeal = ControllerDeal::NextCell,
                .dealPaths = 0,
                .dealPathsTrz = 0,
                .checkPathDrives = false,
            },
        .building =
            {
                .order = {{
                    {UnitKind::Qlo, layout_build::kFiveUnitBox},
                    {UnitKind::Qli, layout_build::kFourUnitBox},
                    {UnitKind::Qla, layout_build::kTwoUnitBox},
                    {UnitKind::Qle, layout_build::kTwoUnitBox},
                }},
                .typeCount = 4,
                .fourUnitHeight = 4,
                .fiveUnitHeight = 5,
                .otherHeight = 2,
                .firstBoxCell = {0, 1},
            },
        .numbersLogicalPq = false,
    };
    return kRows;
}

int CConstCtrl_KV420S::Is_360HDD_Enable() const {
    // Any setting other than "off" counts as enabled; for example "on" gives 1.
    return m_IniSetting.m_360HDD != "off" ? 1 : 0;
}

int CConstCtrl_KV420S::Get_BaseDrive_Layout() const {
    // Reads the mode member, not the setting, so the two can disagree. Mode 1 gives 3, and any
    // other value gives the constant layout code 1.
    return m_360HDD_Mode == 1 ? kLayout360Hdd : Constants().layoutCode;
}

int CConstCtrl_KV420S::Get_SelectDrive_Menu(int pathOrRack, int rowOrPosition, int kind,
                                            const std::string& unitType) const {
    // QLO entries appear in 360HDD mode, or at any position whose current unit is the DRIVE_BOX4
    // box, so an existing QLO box can still be offered there outside that mode.
    const bool withQlo = m_360HDD_Mode == 1 || unitType == m_IniSetting.m_DRIVE_BOX4;
    const int boxMenu = withQlo ? kBoxMenuWithQlo : Constants().boxMenu;
    return model_rules::SelectDriveMenu(*this, Constants(), ControllerName(), boxMenu, pathOrRack,
                                        rowOrPosition, kind);
}

int CConstCtrl_KV420S::Check_1Path_Box_Max() const {
    return count_rules::Check1PathBoxMax(*this, Constants(), m_IniSetting, ControllerName());
}

BoxLimits CConstCtrl_KV420S::BoxCountLimits() const {
    // By 360HDD mode, then by drive size; the total limit is the QLE limit.
    static constexpr BoxLimits kLimits[2][2] = {
        {{.qle = 17, .qla = 9, .qli = 5, .qlo = 4, .total = 17},
         {.qle = 19, .qla = 9, .qli = 5, .qlo = 4, .total = 19}},
        {{.qle = 19, .qla = 14, .qli = 7, .qlo = 4, .total = 19},
         {.qle = 19, .qla = 15, .qli = 7, .qlo = 4, .total = 19}},
    };
    // Rows follow the mode and columns the drive size. For example, mode 0 with drive size 0 gives
    // QLE 17, QLA 9 and QLI 5, while mode 1 with any nonzero size gives QLE 19, QLA 15 and QLI 7.
    return kLimits[m_360HDD_Mode == 1 ? 1 : 0][m_Drive_Size != 0 ? 1 : 0];
}

int CConstCtrl_KV420S::Check_Drive_Num(int qla, int qle, int qli, int qlo, int qly, int ql72) const {
    // Only the counts, the drive size and the driveNum entry of Constants() (limit 240 over QLA,
    // QLE and QLI) reach the shared rule.
    return slot_rules::CheckDriveNum(Constants(), m_Drive_Size, {qla, qle, qli, qlo, qly, ql72});
}

int CConstCtrl_KV420S::Check_Drive_Num_1Path_OFFHDD() {
    // Only displays the per-path counters. Any failure comes from Check_Drive_Num_1Path, which
    // PathSlotRules calls first.
    slot_rules::PathSlotDisplay(*this, Constants(), slot_rules::Names{m_IniSetting, ControllerName()});
    return 0;
}

int CConstCtrl_KV420S::Check_Drive_Num_OFFHDD(int, int, int) {
    // Displays the array counters and always returns 0, so in ArraySlotRules only Check_Drive_Num
    // can fail.
    slot_rules::ArraySlotDisplay(*this, Constants(), slot_rules::Names{m_IniSetting, ControllerName()});
    return 0;
}

int CConstCtrl_KV420S::Check_Drive_Num_For_Save() {
    return slot_rules::CheckDriveNumForSave(*this, Constants(),
                                            slot_rules::Names{m_IniSetting, ControllerName()});
}

int CConstCtrl_KV420S::Check_LP_Data_Base(int qla, int qle, int qli, int qlo, int qly, int ql72) {
    const count_rules::BoxCounts c =
        layout_build::UsedCounts(Rows().building, {qla, qle, qli, qlo, qly, ql72});
    const layout_build::CheckStep steps[] = {
        [&] { return Check_Box_Num(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72); },
        [&] { return Check_Enable_Set_Rack(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72); },
        // Outside 360HDD mode the controller's own drives count as one more QLA box (2.5-inch
        // drives) or QLE box (3.5-inch drives).
        [&] {
            if (m_360HDD_Mode == 1) return rc::kOk;
            // Drive size 0 adds the controller's drives as a QLA box, and any other size adds them
            // as a QLE box. For example, qla 3 and qle 2 are checked as (4, 2) with size 0 and as
            // (3, 3) with size 1. ArraySlotRules makes the same adjustment.
            const int qlaBay = m_Drive_Size == 0 ? 1 : 0;
            return Check_Drive_Num(c.qla + qlaBay, c.qle + 1 - qlaBay, c.qli, c.qlo, c.qly, c.ql72);
        },
        [&] { return Create_LP_Data_Base(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72); },
    };
    // The build is listed last, after the three checks, and all four read the reduced counts
    // through the captured reference.
    return layout_build::CheckSteps(Constants(), steps);
}
