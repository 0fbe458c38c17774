// Fuzz target: the configuration file. Whatever the file holds, the reader answers 0 or 1. A file
// that loads is put into a model of its model code the way the editor's Load does; when that plan
// is saved with result 0, the saved file loads again with the same basic values, the same racks
// and the same units (in any order: the writer walks the diagram). Both language blocks are run.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "files/CFileOperation.h"
#include "model/ModelConsistencyError.h"
#include "model/ModelFactory.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using fuzz::Require;

struct Loaded {
    int model, editMode, sdControl, hdd, trz;
    std::vector<int> rackSizes;
    std::vector<UnitRecord> units;
};

Loaded Read(const CFileOperation& op) {
    Loaded l{op.Get_Model(),
             op.Get_Edit_Mode(),
             op.Get_SD_Control(),
             op.Get_ONOFF_HDD(),
             op.Get_ONOFF_TRZ(),
             {},
             {}};
    for (int i = 0; i < op.Get_Rack_Num(); ++i) l.rackSizes.push_back(op.Get_Rack_Unitsize(i));
    op.Get_Const_Data_Array(l.units);
    return l;
}

std::vector<UnitRecord> Sorted(std::vector<UnitRecord> units) {
    auto key = [](const UnitRecord& u) {
        return std::tie(u.L_PathNo, u.L_Height, u.P_RackNo, u.P_Height, u.UnitData, u.UnitID, u.SerialNo,
                        u.QLI_ID);
    };
    std::sort(units.begin(), units.end(),
              [&](const UnitRecord& a, const UnitRecord& b) { return key(a) < key(b); });
    return units;
}

// The units and racks of a loaded file put into a model of its code as the editor's Load does;
// null when a rack is refused.
std::unique_ptr<CConstCtrl_Base> PlaceUnits(const Loaded& file, const CIniSetting& settings) {
    std::unique_ptr<CConstCtrl_Base> model = CreateModel(file.model);
    model->Set_IniSetting(settings);
    model->Set_Base_IniSetting(settings);
    if (file.model == 2 || file.model == 3) model->m_360HDD_Mode = file.hdd;
    if (file.model == 13) {
        model->m_TRZ_Mode = file.trz;
        model->Set_ONOFF_TRZ(file.trz);
    }
    for (const UnitRecord& unit : file.units) {
        if (file.editMode != 2)
            model->Set_Logical_Data(unit);
        else if (unit.UnitData == settings.m_DRIVE_BOX3)
            model->Set_P_Data_QLI_Array(unit);
        else
            model->Set_Physical_Data(unit);
    }
    for (int i = 0; i < static_cast<int>(file.rackSizes.size()); ++i)
        if (model->AddRack(i, file.rackSizes[i]) != 0) return nullptr;
    // The options the editor's Save hands to the file.
    model->Set_SD_Control(file.sdControl);
    model->Set_ONOFF_HDD(file.model == 2 || file.model == 3 ? file.hdd : 0);
    model->Set_ONOFF_TRZ(file.model == 13 ? file.trz : 0);
    return model;
}

// The model the editor makes from a loaded file; null when a rack is refused or the placement
// raises the model's own error (a QLI half without its partner): the editor refuses such a file.
std::unique_ptr<CConstCtrl_Base> MakePlan(const Loaded& file, const CIniSetting& settings) {
    try {
        return PlaceUnits(file, settings);
    } catch (const ModelConsistencyError&) {
    } catch (const std::out_of_range&) {
    }
    return nullptr;
}

void RoundTrip(const std::string& path, int language) {
    const CIniSetting settings = fuzz::Settings(language);
    std::unique_ptr<CConstCtrl_Base> current = CreateModel(0);
    CFileOperation load;
    load.m_cls_ConstCtrl = current.get();
    load.m_IniSetting = settings;
    const int loadResult = load.ConstFile_Load(path);
    Require(loadResult == 0 || loadResult == 1, "a load answers 0 or 1");
    if (loadResult != 0) return;
    const Loaded file = Read(load);
    std::unique_ptr<CConstCtrl_Base> plan = MakePlan(file, settings);
    if (!plan) return;

    CFileOperation save;
    save.m_cls_ConstCtrl = plan.get();
    save.Set_Model(file.model);
    save.Set_Edit_Mode(file.editMode);
    save.Set_SD_Control(plan->Get_SD_Control());
    save.Set_ONOFF_HDD(plan->Get_ONOFF_HDD());
    save.Set_ONOFF_TRZ(plan->Get_ONOFF_TRZ());
    save.m_IniSetting = settings;
    const std::string saved = fuzz::WorkFolder() + "/saved.csv";
    const int saveResult = save.ConstFile_Save(saved);
    Require(saveResult == 0 || saveResult == 1, "a save answers 0 or 1");
    if (saveResult != 0) return;

    CFileOperation again;
    again.m_cls_ConstCtrl = current.get();
    again.m_IniSetting = settings;
    Require(again.ConstFile_Load(saved) == 0, "a saved plan loads again");
    const Loaded back = Read(again);
    Require(back.model == file.model && back.editMode == file.editMode && back.sdControl == file.sdControl,
            "a saved plan keeps its model code, edit mode and Single/Dual value");
    Require(back.hdd == plan->Get_ONOFF_HDD() && back.trz == plan->Get_ONOFF_TRZ(),
            "a saved plan keeps its options");
    std::vector<int> racks;
    for (int i = 0; i < plan->GetRackNum(); ++i) racks.push_back(plan->GetRackUnitSize(i));
    Require(back.rackSizes == racks, "a saved plan keeps its racks");
    Require(Sorted(back.units) == Sorted(plan->m_ConstData), "a saved plan keeps every unit");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::WriteWorkFile("plan.csv", fuzz::AsText(data, size));
    for (int language : {0, 1}) RoundTrip(path, language);
    return 0;
}
