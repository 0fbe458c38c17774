#include "model/CConstCtrl_KV420MH.h"

#include "model/BoxCountRules.h"
#include "model/DriveSlotRules.h"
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
