#include "model/CConstCtrl_KV420S.h"

#include "model/ModelRules.h"
#include "model/PositionConversion.h"

namespace {

// In 360HDD mode the count dialog also offers QLO boxes, and so does the box menu, which offers
// them as well at a position that holds a QLO box.
constexpr int kLayout360Hdd = 3;
constexpr int kBoxMenuWithQlo = 4;

}  // namespace

CConstCtrl_KV420S::CConstCtrl_KV420S() = default;
CConstCtrl_KV420S::~CConstCtrl_KV420S() = default;

namespace {

using conversion::ControllerDeal;
using conversion::EmptyCell;
using conversion::PhysicalIds;

constexpr conversion::ConversionTraits kConversion{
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
};

}  // namespace

int CConstCtrl_KV420S::Create_Logical_Data() {
    return conversion::CreateLogicalData(*this, Constants(), kConversion, ControllerName());
}

void CConstCtrl_KV420S::Create_Physical_Data() {
    conversion::CreatePhysicalData(*this, Constants(), kConversion, ControllerName());
}

const ModelConstants& CConstCtrl_KV420S::Constants() {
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
    };
    return kRow;
}

const std::string& CConstCtrl_KV420S::ControllerName() const {
    return m_IniSetting.*Constants().controllerName;
}

void CConstCtrl_KV420S::AddRackDefault() {
    model_rules::AddRackDefault(*this, Constants());
}

void CConstCtrl_KV420S::Create_LP_Data_Default(const std::string& serialNo) {
    model_rules::CreateDefaultUnits(*this, Constants(), m_IniSetting, ControllerName(), serialNo);
}

void CConstCtrl_KV420S::Get_Rack_Limit(int& maxRackNum, int& maxRackSize) const {
    model_rules::GetRackLimit(*this, Constants(), maxRackNum, maxRackSize);
}

int CConstCtrl_KV420S::AddRack(int rackNo, int size) {
    return model_rules::AddRack(*this, Constants(), rackNo, size);
}

int CConstCtrl_KV420S::Is_360HDD_Enable() const {
    return m_IniSetting.m_360HDD != "off" ? 1 : 0;
}

int CConstCtrl_KV420S::Get_Path_Num() const {
    return Constants().pathNum;
}

int CConstCtrl_KV420S::Get_BaseDrive_Layout() const {
    return m_360HDD_Mode == 1 ? kLayout360Hdd : Constants().layoutCode;
}

int CConstCtrl_KV420S::Get_SelectDrive_Menu(int pathOrRack, int rowOrPosition, int kind,
                                            const std::string& unitType) const {
    const bool withQlo = m_360HDD_Mode == 1 || unitType == m_IniSetting.m_DRIVE_BOX4;
    const int boxMenu = withQlo ? kBoxMenuWithQlo : Constants().boxMenu;
    return model_rules::SelectDriveMenu(*this, Constants(), ControllerName(), boxMenu, pathOrRack,
                                        rowOrPosition, kind);
}

void CConstCtrl_KV420S::Set_IniSetting(const CIniSetting& setting) {
    m_IniSetting = setting;
}

std::string CConstCtrl_KV420S::Get_BaseUnit_SerialNo() const {
    return model_rules::BaseUnitSerialNo(*this, Constants(), ControllerName());
}
