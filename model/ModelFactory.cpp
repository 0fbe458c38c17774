/*
 * Turns a model code into a rule class, using one table row per code. A row holds the class's
 * factory, the drive size to set, which option mode starts at 0, the start slot counters and the
 * settings member naming the controller. Codes outside the table fall back to row kOrnQxCode.
 * CreateNewConfiguration chains the steps in a fixed order: settings, start counters, default
 * racks, default units, then the default snapshot of racks and units.
 */
#include "model/ModelFactory.h"

#include <array>

#include "model/CConstCtrl_KV420MH.h"
#include "model/CConstCtrl_KV420S.h"
#include "model/CConstCtrl_KV420XS.h"
#include "model/CConstCtrl_PQ300.h"
#include "model/CConstCtrl_PQ310.h"
#include "model/CConstCtrl_PQ500H_H.h"
#include "model/CConstCtrl_PQ500M_M2.h"
#include "model/CConstCtrl_PQ500M_M3.h"
#include "model/CConstCtrl_PQ500S_S0.h"
#include "model/CConstCtrl_PQ500S_S1.h"

namespace {

// A template instance per class lets every table row hold a plain function pointer, which keeps
// kCodes constexpr.
template <class Model>
std::unique_ptr<CConstCtrl_Base> Make() {
    return std::make_unique<Model>();
}

// The mode member that a new configuration of the code starts at 0.
enum class StartMode { None, Hdd360, Trz };

constexpr int kDriveSizeNotSet = -1;

// One row of kCodes; the row's index in kCodes is its model code.
struct CodeRow {
    std::unique_ptr<CConstCtrl_Base> (*make)();
    int driveSize;  // kDriveSizeNotSet: the model keeps its own (0)
    StartMode startMode;
    int arrayUsable;
    std::array<int, 2> pathUsable;  // Usable of paths 0 and 1
    std::string CIniSetting::*controllerName;
};

// Row index used for every code outside 0..kModelCodeCount-1.
constexpr int kOrnQxCode = 4;

// Codes 0 to 3 come in pairs of one class: drive size 0 starts with 24 usable slots and drive size
// 1 with 12. For example, code 3 gives KV420S with drive size 1, m_360HDD_Mode 0, an array usable
// count of 12, path 0 at 0 and path 1 at 12.
constexpr std::array<CodeRow, kModelCodeCount> kCodes{{
    {Make<CConstCtrl_KV420XS>, 0, StartMode::None, 24, {24, 0}, &CIniSetting::m_CTL1},
    {Make<CConstCtrl_KV420XS>, 1, StartMode::None, 12, {12, 0}, &CIniSetting::m_CTL1},
    {Make<CConstCtrl_KV420S>, 0, StartMode::Hdd360, 24, {0, 24}, &CIniSetting::m_CTL2},
    {Make<CConstCtrl_KV420S>, 1, StartMode::Hdd360, 12, {0, 12}, &CIniSetting::m_CTL2},
    {Make<CConstCtrl_PQ300>, kDriveSizeNotSet, StartMode::None, 0, {0, 0}, &CIniSetting::m_CTL4},
    {Make<CConstCtrl_KV420MH>, kDriveSizeNotSet, StartMode::None, 24, {24, 0}, &CIniSetting::m_CTL3},
    {Make<CConstCtrl_PQ310>, kDriveSizeNotSet, StartMode::None, 24, {24, 0}, &CIniSetting::m_CTL4},
    {Make<CConstCtrl_PQ500S_S0>, 0, StartMode::None, 0, {0, 0}, &CIniSetting::m_CTL5},
    {Make<CConstCtrl_PQ500S_S0>, 1, StartMode::None, 0, {0, 0}, &CIniSetting::m_CTL5},
    {Make<CConstCtrl_PQ500S_S1>, 0, StartMode::None, 0, {0, 0}, &CIniSetting::m_CTL6},
    {Make<CConstCtrl_PQ500S_S1>, 1, StartMode::None, 0, {0, 0}, &CIniSetting::m_CTL6},
    {Make<CConstCtrl_PQ500M_M2>, kDriveSizeNotSet, StartMode::None, 0, {0, 0}, &CIniSetting::m_CTL7},
    {Make<CConstCtrl_PQ500M_M3>, kDriveSizeNotSet, StartMode::None, 0, {0, 0}, &CIniSetting::m_CTL8},
    {Make<CConstCtrl_PQ500H_H>, kDriveSizeNotSet, StartMode::Trz, 0, {0, 0}, &CIniSetting::m_CTL9},
}};

// For example, codes -1 and 14 both resolve to kCodes[4].
const CodeRow& RowOf(int modelCode) {
    const bool known = modelCode >= 0 && modelCode < kModelCodeCount;
    return kCodes[known ? modelCode : kOrnQxCode];
}

}  // namespace

std::unique_ptr<CConstCtrl_Base> CreateModel(int modelCode) {
    const CodeRow& row = RowOf(modelCode);
    std::unique_ptr<CConstCtrl_Base> model = row.make();
    if (row.driveSize != kDriveSizeNotSet) model->Set_Drive_Size(row.driveSize);
    return model;
}

const std::string& ControllerDisplayName(int modelCode, const CIniSetting& names) {
    return names.*RowOf(modelCode).controllerName;
}

// All over-counters and path slots are cleared before Usable is set, and only paths 0 and 1 get a
// start value.
void SetStartSlotCounters(CConstCtrl_Base& model, int modelCode) {
    const CodeRow& row = RowOf(modelCode);
    model.m_Array_Slot_Usable = row.arrayUsable;
    model.m_Array_Slot_Over = 0;
    model.m_Array_Slot_Over_Path = {};
    model.m_Path_Slot = {};
    for (std::size_t path = 0; path < row.pathUsable.size(); ++path)
        model.m_Path_Slot[path].Usable = row.pathUsable[path];
}

std::unique_ptr<CConstCtrl_Base> CreateModelWithSettings(int modelCode, const CIniSetting& setting) {
    std::unique_ptr<CConstCtrl_Base> model = CreateModel(modelCode);
    model->Set_IniSetting(setting);
    model->Set_Base_IniSetting(setting);
    const StartMode startMode = RowOf(modelCode).startMode;
    // Codes with StartMode::None leave both mode members as the class constructed them.
    if (startMode == StartMode::Hdd360) model->m_360HDD_Mode = 0;
    if (startMode == StartMode::Trz) model->m_TRZ_Mode = 0;
    return model;
}

std::unique_ptr<CConstCtrl_Base> CreateNewConfiguration(int modelCode, const CIniSetting& setting,
                                                        const std::string& serialNo) {
    std::unique_ptr<CConstCtrl_Base> model = CreateModelWithSettings(modelCode, setting);
    SetStartSlotCounters(*model, modelCode);
    model->AddRackDefault();
    // Units are created after AddRackDefault, and Create_Default_Info runs last, so the default
    // snapshot holds both racks and units.
    model->Create_LP_Data_Default(serialNo);
    model->Create_Default_Info();
    return model;
}
