#include "model/CConstCtrl_PQ500H.h"

#include "model/BoxCountRules.h"
#include "model/CableCounts.h"
#include "model/LayoutBuilder.h"
#include "model/ModelRules.h"
#include "model/PositionConversion.h"
#include "model/ResultCodes.h"

CConstCtrl_PQ500H::CConstCtrl_PQ500H() = default;
CConstCtrl_PQ500H::~CConstCtrl_PQ500H() = default;

namespace {

cable_counts::CableCounter Cables(const CConstCtrl_PQ500H& model) {
    static constexpr cable_counts::CableRules kRules{
        .link = cable_counts::ControllerLink::OutsideGrid,
        .routeGroupPaths = 4,
        .qliPairs = false,
        .singleSavesOne = false,
    };
    return {model, CConstCtrl_PQ500H::Constants(), kRules, model.Get_Ctl_Name()};
}

const layout_build::BuildRules& Building() {
    static const layout_build::BuildRules kRules{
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
    };
    return kRules;
}

using conversion::ControllerDeal;
using conversion::EmptyCell;
using conversion::PhysicalIds;

constexpr conversion::ConversionTraits kConversion{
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
};

}  // namespace

int CConstCtrl_PQ500H::Create_Logical_Data() {
    return conversion::CreateLogicalData(*this, Constants(), kConversion, Get_Ctl_Name());
}

void CConstCtrl_PQ500H::Create_Physical_Data() {
    conversion::CreatePhysicalData(*this, Constants(), kConversion, Get_Ctl_Name());
}

void CConstCtrl_PQ500H::Create_UnitID_for_Logical_PQ() {
    conversion::CreateLogicalUnitIdsSplit(*this, Constants(), kConversion);
}

void CConstCtrl_PQ500H::Create_UnitID_for_Physical() {
    conversion::CreatePhysicalUnitIds(*this, Constants(), kConversion, Get_Ctl_Name());
}

const ModelConstants& CConstCtrl_PQ500H::Constants() {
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

void CConstCtrl_PQ500H::AddRackDefault() {
    model_rules::AddRackDefault(*this, Constants());
}

void CConstCtrl_PQ500H::Create_LP_Data_Default(const std::string& serialNo) {
    model_rules::CreateDefaultUnits(*this, Constants(), m_IniSetting, Get_Ctl_Name(), serialNo);
}

void CConstCtrl_PQ500H::Get_Rack_Limit(int& maxRackNum, int& maxRackSize) const {
    model_rules::GetRackLimit(*this, Constants(), maxRackNum, maxRackSize);
}

int CConstCtrl_PQ500H::Check_RackUnitSize(int rackIndex, int size) const {
    return model_rules::CheckRackUnitSize(*this, Constants(), rackIndex, size);
}

int CConstCtrl_PQ500H::AddRack(int rackNo, int size) {
    return model_rules::AddRack(*this, Constants(), rackNo, size);
}

int CConstCtrl_PQ500H::Is_TRZ_Enable() const {
    return m_IniSetting.m_TRZ == "on" ? 1 : 0;
}

int CConstCtrl_PQ500H::Get_Path_Num() const {
    return Constants().pathNum;
}

int CConstCtrl_PQ500H::Get_BaseDrive_Layout() const {
    return Constants().layoutCode;
}

int CConstCtrl_PQ500H::Get_SelectDrive_Menu(int pathOrRack, int rowOrPosition, int kind,
                                            const std::string&) const {
    return model_rules::SelectDriveMenu(*this, Constants(), Get_Ctl_Name(), Constants().boxMenu, pathOrRack,
                                        rowOrPosition, kind);
}

void CConstCtrl_PQ500H::Set_IniSetting(const CIniSetting& setting) {
    m_IniSetting = setting;
}

std::string CConstCtrl_PQ500H::Get_BaseUnit_SerialNo() const {
    return model_rules::BaseUnitSerialNo(*this, Constants(), Get_Ctl_Name());
}

void CConstCtrl_PQ500H::Backup_BaseUnit(std::vector<UnitRecord>& backup) const {
    model_rules::BackupBaseUnit(*this, Constants(), backup);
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

int CConstCtrl_PQ500H::GetENC_CableNum(int path) const {
    return Cables(*this).PathCables(path);
}

int CConstCtrl_PQ500H::GetENC_CableNum_CTL(int route) const {
    return Cables(*this).RouteCables(route);
}

int CConstCtrl_PQ500H::GetENC_BetweenRack(int) const {
    return Cables(*this).BetweenRack();
}

int CConstCtrl_PQ500H::GetENC_SelectDrive_Cable_Rack(int rack, int position, int) const {
    return Cables(*this).SelectedRack(rack, position);
}

int CConstCtrl_PQ500H::GetENC_SelectDrive_Cable_Path(int rack, int position, int) const {
    return Cables(*this).SelectedPath(rack, position);
}

int CConstCtrl_PQ500H::Get_SelDrive_CableRack_Sub(int path, int row, int rack) const {
    return Cables(*this).CellRack(path, row, rack);
}

int CConstCtrl_PQ500H::Get_SelDrive_CablePath_Sub(int path, int row) const {
    return Cables(*this).CellPath(path, row);
}

int CConstCtrl_PQ500H::Check_Box_Num(int qla, int qle, int qli, int qlo, int qly, int ql72,
                                     int loneQliHalves) const {
    return count_rules::CheckBoxNum(BoxCountLimits(), {qla, qle, qli, qlo, qly, ql72}, loneQliHalves);
}

int CConstCtrl_PQ500H::Check_1Path_Box_Max() const {
    return count_rules::Check1PathBoxMax(*this, Constants(), m_IniSetting, Get_Ctl_Name(),
                                         [this](int) { return Get_Path_Box_Max(); });
}

int CConstCtrl_PQ500H::Check_Exist_BaseUnit() {
    return count_rules::CheckExistBaseUnit(*this, Constants(), Get_Ctl_Name());
}

BoxLimits CConstCtrl_PQ500H::BoxCountLimits() const {
    return {.qle = Get_QLE_Max(),
            .qla = Get_QLA_Max(),
            .qly = Get_QLY_Max(),
            .ql72 = Get_QL72_Max(),
            .total = Get_Box_Max(),
            // With the TRZ option a QL72 box counts twice.
            .ql72InTotal = Get_ONOFF_TRZ() == 1 ? 2 : 1,
            .needsDriveBox = true};
}

int CConstCtrl_PQ500H::Create_LP_Data_Base(int qla, int qle, int qli, int qlo, int qly, int ql72) {
    return layout_build::CreateLayout(
        *this, Constants(), [&] { return Create_LP_Data_Base_Normal(qla, qle, qli, qlo, qly, ql72); },
        [this] { Create_UnitID_for_Logical_PQ(); });
}

int CConstCtrl_PQ500H::Create_LP_Data_Base_Normal(int qla, int qle, int qli, int qlo, int qly, int ql72) {
    return layout_build::Build(*this, Constants(), Building(), m_IniSetting, Get_Ctl_Name(),
                               {qla, qle, qli, qlo, qly, ql72},
                               [this](int& path, int& row) { Get_Next_PathPoint(path, row); });
}

int CConstCtrl_PQ500H::Get_Enable_RackPoint(int& rack, int& position, int& usedHeight, int boxKind) const {
    return layout_build::EnableRackPoint(*this, Constants(), Building(), rack, position, usedHeight, boxKind);
}

int CConstCtrl_PQ500H::Check_Enable_Set_Rack(int qla, int qle, int qli, int qlo, int qly, int ql72) const {
    return layout_build::CheckEnableSetRack(*this, Constants(), Building(), {qla, qle, qli, qlo, qly, ql72});
}

int CConstCtrl_PQ500H::Check_Enable_Set_Path(int qla, int qle, int qli, int qlo, int qly, int ql72) {
    return layout_build::CheckEnableSetPath(
        *this, Constants(), Building(), {qla, qle, qli, qlo, qly, ql72}, {0, 0},
        [this](int& path, int& row) { Get_Next_PathPoint(path, row); },
        [this](int) { return Get_Path_Box_Max(); });
}

void CConstCtrl_PQ500H::Get_Next_PathPoint(int& path, int& row) const {
    const int paths = Get_ONOFF_TRZ() == 1 ? 8 : 4;
    if (++path < paths) return;
    path = 0;
    ++row;
}

int CConstCtrl_PQ500H::Check_LP_Data_Base(int qla, int qle, int qli, int qlo, int qly, int ql72) {
    const count_rules::BoxCounts c = layout_build::UsedCounts(Building(), {qla, qle, qli, qlo, qly, ql72});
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
