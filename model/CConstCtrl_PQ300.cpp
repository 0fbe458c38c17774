#include "model/CConstCtrl_PQ300.h"

#include "model/BoxCountRules.h"
#include "model/CableCounts.h"
#include "model/DriveSlotRules.h"
#include "model/LayoutBuilder.h"
#include "model/ModelRules.h"
#include "model/PositionConversion.h"

namespace {

// The units of the per-path totals and the box counts tested one by one.
constexpr KindSet kCounted =
    KindBit(UnitKind::Qla) | KindBit(UnitKind::Qle) | KindBit(UnitKind::Qli) | KindBit(UnitKind::Qly);

}  // namespace

CConstCtrl_PQ300::CConstCtrl_PQ300() = default;
CConstCtrl_PQ300::~CConstCtrl_PQ300() = default;

namespace {

cable_counts::CableCounter Cables(const CConstCtrl_PQ300& model) {
    static constexpr cable_counts::CableRules kRules{
        .link = cable_counts::ControllerLink::OutsideGrid,
        .routeGroupPaths = 0,
        .qliPairs = true,
        .singleSavesOne = false,
    };
    return {model, CConstCtrl_PQ300::Constants(), kRules, model.ControllerName()};
}

const layout_build::BuildRules& Building() {
    static const layout_build::BuildRules kRules{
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
    };
    return kRules;
}

using conversion::ControllerDeal;
using conversion::EmptyCell;
using conversion::PhysicalIds;

constexpr conversion::ConversionTraits kConversion{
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
};

}  // namespace

int CConstCtrl_PQ300::Create_Logical_Data() {
    return conversion::CreateLogicalData(*this, Constants(), kConversion, ControllerName());
}

void CConstCtrl_PQ300::Create_Physical_Data() {
    conversion::CreatePhysicalData(*this, Constants(), kConversion, ControllerName());
}

void CConstCtrl_PQ300::Create_UnitID_for_Physical() {
    conversion::CreatePhysicalUnitIds(*this, Constants(), kConversion, ControllerName());
}

const ModelConstants& CConstCtrl_PQ300::Constants() {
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

const std::string& CConstCtrl_PQ300::ControllerName() const {
    return m_IniSetting.*Constants().controllerName;
}

void CConstCtrl_PQ300::AddRackDefault() {
    model_rules::AddRackDefault(*this, Constants());
}

void CConstCtrl_PQ300::Create_LP_Data_Default(const std::string& serialNo) {
    model_rules::CreateDefaultUnits(*this, Constants(), m_IniSetting, ControllerName(), serialNo);
}

void CConstCtrl_PQ300::Get_Rack_Limit(int& maxRackNum, int& maxRackSize) const {
    model_rules::GetRackLimit(*this, Constants(), maxRackNum, maxRackSize);
}

int CConstCtrl_PQ300::Check_RackUnitSize(int rackIndex, int size) const {
    return model_rules::CheckRackUnitSize(*this, Constants(), rackIndex, size);
}

int CConstCtrl_PQ300::AddRack(int rackNo, int size) {
    return model_rules::AddRack(*this, Constants(), rackNo, size);
}

int CConstCtrl_PQ300::Get_Path_Num() const {
    return Constants().pathNum;
}

int CConstCtrl_PQ300::Get_BaseDrive_Layout() const {
    return Constants().layoutCode;
}

int CConstCtrl_PQ300::Get_SelectDrive_Menu(int pathOrRack, int rowOrPosition, int kind,
                                           const std::string&) const {
    return model_rules::SelectDriveMenu(*this, Constants(), ControllerName(), Constants().boxMenu, pathOrRack,
                                        rowOrPosition, kind);
}

void CConstCtrl_PQ300::Set_IniSetting(const CIniSetting& setting) {
    m_IniSetting = setting;
}

std::string CConstCtrl_PQ300::Get_BaseUnit_SerialNo() const {
    return model_rules::BaseUnitSerialNo(*this, Constants(), ControllerName());
}

void CConstCtrl_PQ300::Backup_BaseUnit(std::vector<UnitRecord>& backup) const {
    model_rules::BackupBaseUnit(*this, Constants(), backup);
}

int CConstCtrl_PQ300::GetENC_CableNum(int path) const {
    return Cables(*this).PathCables(path);
}

int CConstCtrl_PQ300::GetENC_CableNum_CTL(int route) const {
    return Cables(*this).RouteCables(route);
}

int CConstCtrl_PQ300::GetENC_BetweenRack(int) const {
    return Cables(*this).BetweenRack();
}

int CConstCtrl_PQ300::GetENC_SelectDrive_Cable_Rack(int rack, int position, int) const {
    return Cables(*this).SelectedRack(rack, position);
}

int CConstCtrl_PQ300::GetENC_SelectDrive_Cable_Path(int rack, int position, int) const {
    return Cables(*this).SelectedPath(rack, position);
}

int CConstCtrl_PQ300::Get_SelDrive_CableRack_Sub(int path, int row, int rack) const {
    return Cables(*this).CellRack(path, row, rack);
}

int CConstCtrl_PQ300::Get_SelDrive_CablePath_Sub(int path, int row) const {
    return Cables(*this).CellPath(path, row);
}

int CConstCtrl_PQ300::Check_Box_Num(int qla, int qle, int qli, int qlo, int qly, int ql72,
                                    int loneQliHalves) const {
    return count_rules::CheckBoxNum(BoxCountLimits(), {qla, qle, qli, qlo, qly, ql72}, loneQliHalves);
}

int CConstCtrl_PQ300::Check_Exist_BaseUnit() {
    return count_rules::CheckExistBaseUnit(*this, Constants(), ControllerName());
}

BoxLimits CConstCtrl_PQ300::BoxCountLimits() const {
    static constexpr BoxLimits kLimits{
        .qle = 48, .qla = 48, .qli = 24, .qly = 48, .total = 48, .needsDriveBox = true};
    return kLimits;
}

int CConstCtrl_PQ300::Check_Drive_Num(int qla, int qle, int qli, int qlo, int qly, int ql72) const {
    return slot_rules::CheckDriveNum(Constants(), m_Drive_Size, {qla, qle, qli, qlo, qly, ql72});
}

int CConstCtrl_PQ300::Check_Drive_Num_1Path() {
    return slot_rules::PathSlotTotals(*this, Constants(), slot_rules::Names{m_IniSetting, ControllerName()});
}

int CConstCtrl_PQ300::Create_LP_Data_Base(int qla, int qle, int qli, int qlo, int qly, int ql72) {
    return layout_build::CreateLayout(
        *this, Constants(), [&] { return Create_LP_Data_Base_Normal(qla, qle, qli, qlo, qly, ql72); },
        [this] { Create_UnitID_for_Logical_PQ(); });
}

int CConstCtrl_PQ300::Create_LP_Data_Base_Normal(int qla, int qle, int qli, int qlo, int qly, int ql72) {
    return layout_build::Build(*this, Constants(), Building(), m_IniSetting, ControllerName(),
                               {qla, qle, qli, qlo, qly, ql72},
                               [this](int& path, int& row) { NextCell(path, row); });
}

int CConstCtrl_PQ300::Get_Enable_RackPoint(int& rack, int& position, int& usedHeight, int boxKind) const {
    return layout_build::EnableRackPoint(*this, Constants(), Building(), rack, position, usedHeight, boxKind);
}

int CConstCtrl_PQ300::Check_Enable_Set_Rack(int qla, int qle, int qli, int qlo, int qly, int ql72) const {
    return layout_build::CheckEnableSetRack(*this, Constants(), Building(), {qla, qle, qli, qlo, qly, ql72});
}

int CConstCtrl_PQ300::Check_LP_Data_Base(int qla, int qle, int qli, int qlo, int qly, int ql72) {
    const count_rules::BoxCounts c = layout_build::UsedCounts(Building(), {qla, qle, qli, qlo, qly, ql72});
    const layout_build::CheckStep steps[] = {
        [&] { return Check_Box_Num(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72); },
        [&] { return Check_Enable_Set_Rack(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72); },
        [&] { return Check_Drive_Num(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72); },
    };
    return layout_build::CheckSteps(Constants(), steps);
}
