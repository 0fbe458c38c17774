// The trace import of the editor: the trace is read, the model of its code is made and given the
// trace's options, the user enters the rack sizes, and the imported units must pass the model's
// logical rule check before both diagrams are derived.
#include <memory>
#include <string>
#include <vector>

#include "editor/CConstitutionDlg.h"
#include "files/CFileOperation.h"
#include "files/CMaxRackDlg.h"
#include "files/TraceResultCodes.h"
#include "model/CConstCtrl_Base.h"
#include "model/ModelFactory.h"
#include "model/ResultCodes.h"
#include "platform/core/TraceLog.h"
#include "platform/ui/Ids.h"

namespace {

// Results of Initialize_FileInput.
constexpr int kImported = 0;
constexpr int kCancelled = 1;
constexpr int kUnreadable = 2;
constexpr int kRefused = 3;

constexpr int kCodeRackHeightShort = 29;
// A trace gives the codes 0 to 3 and 5; the other ORN codes are taken as well.
constexpr int kLastImportedModel = 6;

bool HasHdd360Mode(int modelCode) {
    return modelCode == 2 || modelCode == 3;
}

bool UsesLogicalNumberingPQ(int modelCode) {
    return modelCode == 4 || modelCode == 6;
}

// Removes the imported units and the racks 0..rackNum-1 again; false when a rack was missing.
bool UndoPlacement(CConstCtrl_Base& model, int rackNum) {
    model.Delete_Logical_Data();
    for (int i = 0; i < rackNum; ++i) {
        if (model.DeleteRack(i) != 0) {
            TraceLog("CConstitutionDlg::Initialize_FileInput, DeleteRack fail rackno=" + std::to_string(i));
            return false;
        }
    }
    return true;
}

// Asks the rack sizes until the imported units fit: kImported with both diagrams made, or the
// result that ends the import.
int PlaceImportedUnits(CMaxRackDlg& rackDlg, CConstCtrl_Base& model, const CFileOperation& file,
                       int modelCode, CConstitutionDlg& editor) {
    for (;;) {
        if (rackDlg.DoModal() != ui::kIdOk) return kCancelled;
        const int rackNum = rackDlg.GetRackNum();
        for (int i = 0; i < rackNum; ++i) {
            if (model.AddRack(i, rackDlg.GetRackSize(i)) != 0) {
                TraceLog("CConstitutionDlg::Initialize_FileInput, AddRack fail rackno=" + std::to_string(i));
                return rc::kSystemError;
            }
        }
        std::vector<UnitRecord> units;
        file.Get_Const_Data_Array(units);
        for (const UnitRecord& unit : units) model.Set_Logical_Data(unit);
        const int check = model.Check_Logical_Data();
        if (check == rc::kOk) {
            if (UsesLogicalNumberingPQ(modelCode))
                model.Create_UnitID_for_Logical_PQ();
            else
                model.Create_UnitID_for_Logical();
            model.Create_Physical_Data();
            return kImported;
        }
        if (check == rc::kRackOver) editor.ErrorMassage(kCodeRackHeightShort);
        if (!UndoPlacement(model, rackNum)) return rc::kSystemError;
        if (check != rc::kRackOver) return kRefused;
    }
}

}  // namespace

int CConstitutionDlg::Initialize_FileInput() {
    TraceLog("CConstitutionDlg::Initialize_FileInput, FUNC_IN");
    // Every import starts from the state of a new editor, also after a failed attempt.
    m_Load_Edit_Mode = 0;
    m_Load_SD_Control = 1;
    m_Load_ONOFF_HDD = 0;
    m_Load_ONOFF_TRZ = 0;
    m_Radio_ONOFF_HDD = 0;
    m_Radio_ONOFF_TRZ = 0;
    std::unique_ptr<CConstCtrl_Base> model;
    int result = rc::kSystemError;
    try {
        result = ImportTrace(model);
    } catch (...) {
        // A half-made import is never shown: the result is a failure, whose message Initialize shows.
        TraceLog("CConstitutionDlg::Initialize_FileInput, SYSTEM_ERR");
        result = rc::kSystemError;
    }
    if (result == kImported) AdoptModel(std::move(model));
    TraceLog("CConstitutionDlg::Initialize_FileInput, FUNC_OUT, result:" + std::to_string(result));
    return result;
}

int CConstitutionDlg::ImportTrace(std::unique_ptr<CConstCtrl_Base>& model) {
    CMaxRackDlg rackDlg;
    rackDlg.SetLanguage(m_Language);
    CFileOperation file;
    file.m_IniSetting = m_IniSetting;
    if (const int read = file.TraceFile_Load(m_TraceFilePath); read != trace_rc::kOk)
        return read == trace_rc::kOpenFailed ? kUnreadable : kRefused;
    m_Model = file.Get_Model();
    rackDlg.SetModel(m_Model);
    rackDlg.m_IniSetting = m_IniSetting;
    if (m_Model < 0 || m_Model > kLastImportedModel) {
        TraceLog("CConstitutionDlg::Initialize_FileInput, model invalid. model=" + std::to_string(m_Model));
        return rc::kSystemError;
    }
    model = CreateModelWithSettings(m_Model, m_IniSetting);
    // The trace's controller flag is set for a single-controller array.
    m_Load_SD_Control = file.Get_SD_Control() == 1 ? 0 : 1;
    model->Set_SD_Control(m_Load_SD_Control);
    if (m_IniSetting.m_DUAL == "off" && m_Load_SD_Control == 0) return kUnreadable;
    const int hdd = file.Get_ONOFF_HDD();
    model->Set_ONOFF_HDD(hdd);
    m_Load_ONOFF_HDD = m_Radio_ONOFF_HDD = hdd;
    if (HasHdd360Mode(m_Model)) model->m_360HDD_Mode = hdd;
    m_Load_ONOFF_TRZ = m_Radio_ONOFF_TRZ = file.Get_ONOFF_TRZ();
    rackDlg.m_cls_ConstCtrl = model.get();
    rackDlg.Initialize();
    return PlaceImportedUnits(rackDlg, *model, file, m_Model, *this);
}
