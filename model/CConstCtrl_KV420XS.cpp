#include "model/CConstCtrl_KV420XS.h"

#include "model/BoxCountRules.h"
#include "model/CableCounts.h"
#include "model/DriveSlotRules.h"
#include "model/LayoutBuilder.h"
#include "model/ModelRules.h"
#include "model/PositionConversion.h"

CConstCtrl_KV420XS::CConstCtrl_KV420XS() = default;
CConstCtrl_KV420XS::~CConstCtrl_KV420XS() = default;

namespace {

cable_counts::CableCounter Cables(const CConstCtrl_KV420XS& model) {
    static constexpr cable_counts::CableRules kRules{
        .link = cable_counts::ControllerLink::OnePath,
        .routeGroupPaths = 0,
        .qliPairs = false,
        .singleSavesOne = true,
    };
    return {model, CConstCtrl_KV420XS::Constants(), kRules, model.ControllerName()};
}

const layout_build::BuildRules& Building() {
    static const layout_build::BuildRules kRules{
        .order = {{
            {UnitKind::Qla, layout_build::kTwoUnitBox},
            {UnitKind::Qle, layout_build::kTwoUnitBox},
        }},
        .typeCount = 2,
        .fourUnitHeight = 2,
        .fiveUnitHeight = 2,
        .otherHeight = 2,
        .firstBoxCell = {0, 1},
    };
    return kRules;
}

using conversion::ControllerDeal;
using conversion::EmptyCell;
using conversion::PhysicalIds;

constexpr conversion::ConversionTraits kConversion{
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
};

}  // namespace

int CConstCtrl_KV420XS::Create_Logical_Data() {
    return conversion::CreateLogicalData(*this, Constants(), kConversion, ControllerName());
}

void CConstCtrl_KV420XS::Create_Physical_Data() {
    conversion::CreatePhysicalData(*this, Constants(), kConversion, ControllerName());
}

const ModelConstants& CConstCtrl_KV420XS::Constants() {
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

const std::string& CConstCtrl_KV420XS::ControllerName() const {
    return m_IniSetting.*Constants().controllerName;
}

void CConstCtrl_KV420XS::AddRackDefault() {
    model_rules::AddRackDefault(*this, Constants());
}

void CConstCtrl_KV420XS::Create_LP_Data_Default(const std::string& serialNo) {
    model_rules::CreateDefaultUnits(*this, Constants(), m_IniSetting, ControllerName(), serialNo);
}

void CConstCtrl_KV420XS::Get_Rack_Limit(int& maxRackNum, int& maxRackSize) const {
    model_rules::GetRackLimit(*this, Constants(), maxRackNum, maxRackSize);
}

int CConstCtrl_KV420XS::AddRack(int rackNo, int size) {
    return model_rules::AddRack(*this, Constants(), rackNo, size);
}

int CConstCtrl_KV420XS::Is_Dual_Enable() const {
    return m_IniSetting.m_DUAL != "off" ? 1 : 0;
}

int CConstCtrl_KV420XS::Get_Path_Num() const {
    return Constants().pathNum;
}

int CConstCtrl_KV420XS::Get_BaseDrive_Layout() const {
    return Constants().layoutCode;
}

int CConstCtrl_KV420XS::Get_SelectDrive_Menu(int pathOrRack, int rowOrPosition, int kind,
                                             const std::string&) const {
    return model_rules::SelectDriveMenu(*this, Constants(), ControllerName(), Constants().boxMenu, pathOrRack,
                                        rowOrPosition, kind);
}

void CConstCtrl_KV420XS::Set_IniSetting(const CIniSetting& setting) {
    m_IniSetting = setting;
}

std::string CConstCtrl_KV420XS::Get_BaseUnit_SerialNo() const {
    return model_rules::BaseUnitSerialNo(*this, Constants(), ControllerName());
}

int CConstCtrl_KV420XS::GetENC_CableNum(int path) const {
    return Cables(*this).PathCables(path);
}

int CConstCtrl_KV420XS::GetENC_CableNum_CTL(int route) const {
    return Cables(*this).RouteCables(route);
}

int CConstCtrl_KV420XS::GetENC_BetweenRack(int) const {
    return Cables(*this).BetweenRack();
}

int CConstCtrl_KV420XS::GetENC_SelectDrive_Cable_Rack(int rack, int position, int) const {
    return Cables(*this).SelectedRack(rack, position);
}

int CConstCtrl_KV420XS::GetENC_SelectDrive_Cable_Path(int rack, int position, int) const {
    return Cables(*this).SelectedPath(rack, position);
}

int CConstCtrl_KV420XS::Check_Box_Num(int qla, int qle, int qli, int qlo, int qly, int ql72,
                                      int loneQliHalves) const {
    return count_rules::CheckBoxNum(BoxCountLimits(), {qla, qle, qli, qlo, qly, ql72}, loneQliHalves);
}

int CConstCtrl_KV420XS::Check_1Path_Box_Max() const {
    return count_rules::Check1PathBoxMax(*this, Constants(), m_IniSetting, ControllerName());
}

int CConstCtrl_KV420XS::Check_Exist_BaseUnit() {
    return count_rules::CheckExistBaseUnit(*this, Constants(), ControllerName());
}

BoxLimits CConstCtrl_KV420XS::BoxCountLimits() const {
    // By drive size; the total limit is the QLE limit.
    static constexpr BoxLimits kLimits[2] = {{.qle = 8, .qla = 4, .total = 8},
                                             {.qle = 9, .qla = 5, .total = 9}};
    return kLimits[m_Drive_Size != 0 ? 1 : 0];
}

int CConstCtrl_KV420XS::Check_Drive_Num_Array_slot() {
    return slot_rules::ArraySlotWalk(*this, Constants(), slot_rules::Names{m_IniSetting, ControllerName()});
}

void CConstCtrl_KV420XS::Clear_Over_Limit_Mark() {
    slot_rules::ClearOverLimitMark(*this, Constants());
}

int CConstCtrl_KV420XS::Create_LP_Data_Base(int qla, int qle, int qli, int qlo, int qly, int ql72) {
    return layout_build::CreateLayout(
        *this, Constants(),
        [&] {
            return layout_build::Build(*this, Constants(), Building(), m_IniSetting, ControllerName(),
                                       {qla, qle, qli, qlo, qly, ql72},
                                       [this](int& path, int& row) { NextCell(path, row); });
        },
        [this] { Create_UnitID_for_Logical(); });
}

int CConstCtrl_KV420XS::Get_Enable_RackPoint(int& rack, int& position, int& usedHeight, int boxKind) const {
    return layout_build::EnableRackPoint(*this, Constants(), Building(), rack, position, usedHeight, boxKind);
}

int CConstCtrl_KV420XS::Check_Enable_Set_Rack(int qla, int qle, int qli, int qlo, int qly, int ql72) const {
    return layout_build::CheckEnableSetRack(*this, Constants(), Building(), {qla, qle, qli, qlo, qly, ql72});
}

int CConstCtrl_KV420XS::Check_LP_Data_Base(int qla, int qle, int qli, int qlo, int qly, int ql72) {
    const count_rules::BoxCounts c = layout_build::UsedCounts(Building(), {qla, qle, qli, qlo, qly, ql72});
    const layout_build::CheckStep steps[] = {
        [&] { return Check_Box_Num(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72); },
        [&] { return Check_Enable_Set_Rack(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72); },
        [&] { return Create_LP_Data_Base(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72); },
    };
    return layout_build::CheckSteps(Constants(), steps);
}
