#include "model/CConstCtrl_KV420MH.h"

#include "model/BoxCountRules.h"
#include "model/CableCounts.h"
#include "model/DriveSlotRules.h"
#include "model/LayoutBuilder.h"
#include "model/ModelRules.h"
#include "model/PositionConversion.h"

namespace {

// The units the drive-slot walks count.
constexpr KindSet kCounted = KindBit(UnitKind::Qla) | KindBit(UnitKind::Qle) | KindBit(UnitKind::Qli) |
                             KindBit(UnitKind::Qlo) | KindBit(UnitKind::Qly);

}  // namespace

CConstCtrl_KV420MH::CConstCtrl_KV420MH() = default;
CConstCtrl_KV420MH::~CConstCtrl_KV420MH() = default;

namespace {

cable_counts::CableCounter Cables(const CConstCtrl_KV420MH& model) {
    static constexpr cable_counts::CableRules kRules{
        .link = cable_counts::ControllerLink::OutsideGrid,
        .routeGroupPaths = 0,
        .qliPairs = true,
        .singleSavesOne = false,
    };
    return {model, CConstCtrl_KV420MH::Constants(), kRules, model.ControllerName()};
}

const layout_build::BuildRules& Building() {
    static const layout_build::BuildRules kRules{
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
    };
    return kRules;
}

using conversion::ControllerDeal;
using conversion::EmptyCell;
using conversion::PhysicalIds;

constexpr conversion::ConversionTraits kConversion{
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
};

}  // namespace

int CConstCtrl_KV420MH::Create_Logical_Data() {
    return conversion::CreateLogicalData(*this, Constants(), kConversion, ControllerName());
}

void CConstCtrl_KV420MH::Create_Physical_Data() {
    conversion::CreatePhysicalData(*this, Constants(), kConversion, ControllerName());
}

void CConstCtrl_KV420MH::Create_UnitID_for_Physical() {
    conversion::CreatePhysicalUnitIds(*this, Constants(), kConversion, ControllerName());
}

const ModelConstants& CConstCtrl_KV420MH::Constants() {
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

const std::string& CConstCtrl_KV420MH::ControllerName() const {
    return m_IniSetting.*Constants().controllerName;
}

void CConstCtrl_KV420MH::AddRackDefault() {
    model_rules::AddRackDefault(*this, Constants());
}

void CConstCtrl_KV420MH::Create_LP_Data_Default(const std::string& serialNo) {
    model_rules::CreateDefaultUnits(*this, Constants(), m_IniSetting, ControllerName(), serialNo);
}

void CConstCtrl_KV420MH::Get_Rack_Limit(int& maxRackNum, int& maxRackSize) const {
    model_rules::GetRackLimit(*this, Constants(), maxRackNum, maxRackSize);
}

int CConstCtrl_KV420MH::Check_RackUnitSize(int rackIndex, int size) const {
    return model_rules::CheckRackUnitSize(*this, Constants(), rackIndex, size);
}

int CConstCtrl_KV420MH::AddRack(int rackNo, int size) {
    return model_rules::AddRack(*this, Constants(), rackNo, size);
}

int CConstCtrl_KV420MH::Get_Path_Num() const {
    return Constants().pathNum;
}

int CConstCtrl_KV420MH::Get_BaseDrive_Layout() const {
    return Constants().layoutCode;
}

int CConstCtrl_KV420MH::Get_SelectDrive_Menu(int pathOrRack, int rowOrPosition, int kind,
                                             const std::string&) const {
    return model_rules::SelectDriveMenu(*this, Constants(), ControllerName(), Constants().boxMenu, pathOrRack,
                                        rowOrPosition, kind);
}

void CConstCtrl_KV420MH::Set_IniSetting(const CIniSetting& setting) {
    m_IniSetting = setting;
}

std::string CConstCtrl_KV420MH::Get_BaseUnit_SerialNo() const {
    return model_rules::BaseUnitSerialNo(*this, Constants(), ControllerName());
}

void CConstCtrl_KV420MH::Backup_BaseUnit(std::vector<UnitRecord>& backup) const {
    model_rules::BackupBaseUnit(*this, Constants(), backup);
}

int CConstCtrl_KV420MH::GetENC_CableNum(int path) const {
    return Cables(*this).PathCables(path);
}

int CConstCtrl_KV420MH::GetENC_CableNum_CTL(int route) const {
    return Cables(*this).RouteCables(route);
}

int CConstCtrl_KV420MH::GetENC_BetweenRack(int) const {
    return Cables(*this).BetweenRack();
}

int CConstCtrl_KV420MH::GetENC_SelectDrive_Cable_Rack(int rack, int position, int) const {
    return Cables(*this).SelectedRack(rack, position);
}

int CConstCtrl_KV420MH::GetENC_SelectDrive_Cable_Path(int rack, int position, int) const {
    return Cables(*this).SelectedPath(rack, position);
}

int CConstCtrl_KV420MH::Get_SelDrive_CableRack_Sub(int path, int row, int rack) const {
    return Cables(*this).CellRack(path, row, rack);
}

int CConstCtrl_KV420MH::Get_SelDrive_CablePath_Sub(int path, int row) const {
    return Cables(*this).CellPath(path, row);
}

int CConstCtrl_KV420MH::Check_Box_Num(int qla, int qle, int qli, int qlo, int qly, int ql72,
                                      int loneQliHalves) const {
    return count_rules::CheckBoxNum(BoxCountLimits(), {qla, qle, qli, qlo, qly, ql72}, loneQliHalves);
}

int CConstCtrl_KV420MH::Check_1Path_Box_Max() const {
    return count_rules::Check1PathBoxMax(*this, Constants(), m_IniSetting, ControllerName());
}

int CConstCtrl_KV420MH::Check_Exist_BaseUnit() {
    return count_rules::CheckExistBaseUnit(*this, Constants(), ControllerName());
}

BoxLimits CConstCtrl_KV420MH::BoxCountLimits() const {
    static constexpr BoxLimits kLimits{
        .qle = 40, .qla = 40, .qli = 20, .qlo = 12, .qly = 40, .total = 40, .needsDriveBox = true};
    return kLimits;
}

int CConstCtrl_KV420MH::Check_Drive_Num_Path_slot() {
    return slot_rules::PathSlotWalk(*this, Constants(), slot_rules::Names{m_IniSetting, ControllerName()});
}

int CConstCtrl_KV420MH::Check_Drive_Num_Array_slot() {
    return slot_rules::ArraySlotWalk(*this, Constants(), slot_rules::Names{m_IniSetting, ControllerName()});
}

void CConstCtrl_KV420MH::Clear_Over_Limit_Mark() {
    slot_rules::ClearOverLimitMark(*this, Constants());
}

int CConstCtrl_KV420MH::Create_LP_Data_Base(int qla, int qle, int qli, int qlo, int qly, int ql72) {
    return layout_build::CreateLayout(
        *this, Constants(), [&] { return Create_LP_Data_Base_Normal(qla, qle, qli, qlo, qly, ql72); },
        [this] { Create_UnitID_for_Logical(); });
}

int CConstCtrl_KV420MH::Create_LP_Data_Base_Normal(int qla, int qle, int qli, int qlo, int qly, int ql72) {
    return layout_build::Build(*this, Constants(), Building(), m_IniSetting, ControllerName(),
                               {qla, qle, qli, qlo, qly, ql72},
                               [this](int& path, int& row) { NextCell(path, row); });
}

int CConstCtrl_KV420MH::Get_Enable_RackPoint(int& rack, int& position, int& usedHeight, int boxKind) const {
    return layout_build::EnableRackPoint(*this, Constants(), Building(), rack, position, usedHeight, boxKind);
}

int CConstCtrl_KV420MH::Check_Enable_Set_Rack(int qla, int qle, int qli, int qlo, int qly, int ql72) const {
    return layout_build::CheckEnableSetRack(*this, Constants(), Building(), {qla, qle, qli, qlo, qly, ql72});
}

int CConstCtrl_KV420MH::Check_LP_Data_Base(int qla, int qle, int qli, int qlo, int qly, int ql72) {
    const count_rules::BoxCounts c = layout_build::UsedCounts(Building(), {qla, qle, qli, qlo, qly, ql72});
    const layout_build::CheckStep steps[] = {
        [&] { return Check_Box_Num(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72); },
        [&] { return Check_Enable_Set_Rack(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72); },
        [&] { return Create_LP_Data_Base(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72); },
    };
    return layout_build::CheckSteps(Constants(), steps);
}
