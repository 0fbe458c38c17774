// The editor's Load and Save commands: a configuration file read into a model of its own that
// replaces the editor's only when everything passed, and the editor's plan written to a file.
#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>

#include "editor/CConstitutionDlg.h"
#include "editor/ConfigurationFromFile.h"
#include "editor/CreateSteps.h"
#include "editor/EditorMessages.h"
#include "editor/SaveName.h"
#include "files/CFileOperation.h"
#include "model/CConstCtrl_Base.h"
#include "platform/core/Folder.h"
#include "platform/core/TextCodec.h"
#include "platform/core/TraceLog.h"
#include "platform/ui/FileDialog.h"
#include "views/DiagramView.h"

namespace {

constexpr int kLoad = 1001, kSave = 1007;
constexpr int kEditNone = 0;
constexpr int kCodeLoadFailed = 22;
constexpr int kCodeSaveFailed = 23;
constexpr int kOverwriteQuestion = 6506;

constexpr char kFilter[] = "Constitution File(*.csv)|*.csv|";
constexpr char kExtension[] = "csv";

bool KnownModelCode(int modelCode) {
    return modelCode >= 0 && modelCode <= 13;
}

bool IsFolder(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// A name in code page 932 bytes as the file dialog shows it; bytes without a counterpart stay.
std::string ForDialog(const std::string& name) {
    return core::Cp932ToUtf8(name).value_or(name);
}

}  // namespace

void CConstitutionDlg::RouteFileCommands() {
    UI_ROUTE(kLoad, ui::Notify::Clicked, CConstitutionDlg::OnBnClickedLoad);
    UI_ROUTE(kSave, ui::Notify::Clicked, CConstitutionDlg::OnBnClickedSave);
}

void CConstitutionDlg::OnBnClickedLoad() {
    TraceLog("CConstitutionDlg::OnBnClickedLoad, FUNC_IN");
    if (!KnownModelCode(m_Model)) return;
    ui::FileDialog dialog(true, kExtension, "", kFilter);
    // The open dialog starts in the program's folder, or in the working folder without one.
    const std::string folder = core::ProgramFolder();
    if (IsFolder(folder)) dialog.SetInitialDir(folder);
    for (;;) {
        if (dialog.DoModal() != ui::kIdOk) return;
        CFileOperation file;
        file.m_cls_ConstCtrl = m_cls_ConstCtrl.get();
        file.m_IniSetting = m_IniSetting;
        if (file.ConstFile_Load(dialog.GetPathName()) == 0 && Excute_ConstChange(file) == 0) break;
        ErrorMassage(kCodeLoadFailed);
    }
    ShowLoadedConfiguration();
    TraceLog("CConstitutionDlg::OnBnClickedLoad, FUNC_OUT");
}

// The file's configuration becomes the editor's: 0; 1 when it is refused, with the editor's
// model, edit mode and radios untouched.
int CConstitutionDlg::Excute_ConstChange(CFileOperation& file) {
    TraceLog("CConstitutionDlg::Excute_ConstChange, FUNC_IN");
    std::unique_ptr<CConstCtrl_Base> next;
    const int result = ModelFromFile(file, m_IniSetting, next);
    if (result == 0) {
        // The views hold the old model until they are made again for the new one.
        AttachViews(nullptr, nullptr);
        m_cls_ConstCtrl = std::move(next);
        m_Model = file.Get_Model();
        m_Edit_Mode = file.Get_Edit_Mode();
        m_Radio_SD_Control = file.Get_SD_Control();
        m_Radio_ONOFF_HDD = file.Get_ONOFF_HDD();
        m_Radio_ONOFF_TRZ = file.Get_ONOFF_TRZ();
    }
    TraceLog("CConstitutionDlg::Excute_ConstChange, FUNC_OUT, return:" + std::to_string(result));
    return result;
}

// After a load: the reset snapshot and the loaded values, the views of the new model with the
// marks of the mark families, and the dialog set up again for the new model. The views are built
// once: where the dialog's set-up would make them again, they take the kept ids and marks as new
// ones would.
void CConstitutionDlg::ShowLoadedConfiguration() {
    CConstCtrl_Base& model = *m_cls_ConstCtrl;
    model.Create_Default_Info();
    m_Load_Edit_Mode = m_Edit_Mode;
    m_Load_SD_Control = m_Radio_SD_Control;
    m_Load_ONOFF_HDD = m_Radio_ONOFF_HDD;
    m_Load_ONOFF_TRZ = m_Radio_ONOFF_TRZ;
    MakeViews();
    if (const MarkFamily family = MarkFamilyOf(m_Model); family.carries()) {
        if (m_Edit_Mode != kEditNone) {
            model.m_OverLimitMark_Logi = {};
            model.m_OverLimit_Pos = {};
            model.m_BlueMark_Logi = 0;
            model.m_Blue_Pos = {};
            for (DiagramView* view : {m_cls_LogiView, m_cls_PhysiView}) {
                if (!view) continue;
                view->m_OverLimitID[0] = 0;
                view->m_OverLimitMark = {};
                if (family.blue) view->m_BlueID = 0;
            }
            if (family.blue && m_cls_LogiView) m_cls_LogiView->m_BlueMark = 0;
            if (m_cls_LogiView) m_cls_LogiView->Get_Path_Slot_Disp();
            Get_Array_Slot_Disp();
        } else {
            MoveMarksToPhysicalView();
        }
        SetSelectColor(0, 0);
        KeepViewMarks(family);
    }
    SetUpForModel();
    if (m_ViewFailed == 1) {
        EndForFailedViews();
        return;
    }
    ShowViewsAsNew();
    Get_Array_Slot_Disp();
    ShowRadioValues();
    m_Shown_Edit_Mode = m_Edit_Mode;
    Invalidate();
}

// The ids the views paint become the ids and marks the editor keeps for the next views.
void CConstitutionDlg::KeepViewMarks(const MarkFamily& family) {
    if (DiagramView* logi = m_cls_LogiView) {
        for (int i = 0; i < std::min(family.overLimitMarks, logi->OverLimitIdCount()); ++i)
            m_Save_OverLimitID_Logi[i] = m_Save_OverLimitMark_Logi[i] = logi->m_OverLimitID[i];
        if (family.blue && logi->HasBlue()) m_Save_BlueID_Logi = m_Save_BlueMark_Logi = logi->m_BlueID;
    }
    if (DiagramView* physi = m_cls_PhysiView) {
        for (int i = 0; i < std::min(family.overLimitMarks, physi->OverLimitIdCount()); ++i)
            m_Save_OverLimitID_Physi[i] = m_Save_OverLimitMark_Physi[i] = physi->m_OverLimitID[i];
        if (family.blue && physi->HasBlue()) m_Save_BlueID_Physi = m_Save_BlueMark_Physi = physi->m_BlueID;
    }
}

void CConstitutionDlg::OnBnClickedSave() {
    TraceLog("CConstitutionDlg::OnBnClickedSave, FUNC_IN");
    // A refused rack size stops Save as it stops every other command.
    if (UpdateRackUnitSize() != 0) return;
    CConstCtrl_Base& model = *m_cls_ConstCtrl;
    ReadRadios();
    model.m_TRZ_Mode = m_Radio_ONOFF_TRZ;
    model.Set_ONOFF_TRZ(m_Radio_ONOFF_TRZ);
    if (m_Edit_Mode == kEditNone && model.Check_Logical_Data() != 0) {
        ErrorMassage(kCodeSaveFailed);
        return;
    }
    const std::string proposed = ProposedFileName(m_Model, m_IniSetting, model.Get_BaseUnit_SerialNo());
    model.Set_SD_Control(m_Radio_SD_Control);
    // The file carries the 360HDD mode of the ORN230 and the TRZ mode of the OKT R280 only.
    const bool orn230 = m_Model == 2 || m_Model == 3;
    model.Set_ONOFF_HDD(orn230 ? model.m_360HDD_Mode : 0);
    model.Set_ONOFF_TRZ(m_Model == 13 ? model.m_TRZ_Mode : 0);
    if (orn230 && model.m_360HDD_Mode == 0 && m_Edit_Mode == kEditNone &&
        model.Check_Drive_Num_For_Save() != 0) {
        ErrorMassage(kCodeSaveFailed);
        return;
    }
    const std::string folder = core::ProgramFolder();
    if (!IsFolder(folder)) {
        ErrorMassage(kCodeSaveFailed);
        return;
    }
    ui::FileDialog dialog(false, kExtension, ForDialog(proposed), kFilter);
    dialog.SetInitialDir(folder);
    for (;;) {
        if (dialog.DoModal() != ui::kIdOk) return;
        const std::string path = dialog.GetPathName();
        if (Exists(path) && !AskQuestion(kOverwriteQuestion, m_Language)) continue;
        CFileOperation file;
        file.m_cls_ConstCtrl = &model;
        file.Set_Model(m_Model);
        file.Set_Edit_Mode(m_Edit_Mode);
        file.Set_SD_Control(model.Get_SD_Control());
        file.Set_ONOFF_HDD(model.Get_ONOFF_HDD());
        file.Set_ONOFF_TRZ(model.Get_ONOFF_TRZ());
        file.m_IniSetting = m_IniSetting;
        if (file.ConstFile_Save(path) == 0) break;
        ErrorMassage(kCodeSaveFailed);
    }
    TraceLog("CConstitutionDlg::OnBnClickedSave, FUNC_OUT");
}
