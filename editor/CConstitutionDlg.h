// CConstitutionDlg.h: the configuration editor: the modal dialog in which the user edits the
// configuration of one array. It owns the model while it is open, hosts the logical and the
// physical diagram view, and turns result codes into messages. It closes only through End or the
// window's close command, both after a question.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/ControlHandle.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Font.h"
#include "settings/CIniSetting.h"
#include "views/DiagramEditor.h"

class CBaseDriveDlg;
class CConstCtrl_Base;
class CFileOperation;
class DiagramView;
struct MarkFamily;
namespace ui {
class Frame;
}

class CConstitutionDlg : public ui::Dialog, public DiagramEditor {
  public:
    explicit CConstitutionDlg(ui::Window* parent = nullptr);
    ~CConstitutionDlg() override;

    // Set-up by the main dialog, in this order for a new configuration: Set_Model, Set_Language,
    // Set_BaseUnit_SN, m_IniSetting, Initialize (0), DoModal.
    void Set_Model(int modelCode);
    void Set_Language(int language);
    // Pads the box code for the model code set before.
    void Set_BaseUnit_SN(const std::string& boxCode);
    void Set_TraceFilePath(const std::string& path);
    // 0: a new configuration of the model code (always 0); 1: the configuration imported from
    // the trace, with the result of the import (0 imported, 1 cancelled, 2, 3 or 99 after the
    // message). Any model of an earlier call is deleted first.
    int Initialize(int fileInput);

    // A click on a cell of the other diagram makes it the active one (1 logical, 2 physical).
    void Set_Edit_Mode(int editMode) override;
    // The cell colours of both views: the selection (selectID, and dropID, the target of an
    // accepted move; 0 none) and the marks each view holds, through the setters the view has.
    void SetSelectColor(int selectID, int dropID) override;
    DiagramView* LogiView() const override { return m_cls_LogiView; }
    DiagramView* PhysiView() const override { return m_cls_PhysiView; }
    int RunSelectDrive(CConstCtrl_Base& model, const CIniSetting& settings, int language,
                       const SelectDriveRequest& request) override;
    // Both views rewrite every cell from the model.
    void WindowTextAll();
    // Empties the logical (non-zero) or the physical (0) diagram in the model and its view, and
    // the marks of both views.
    void WindowTextClearAll(int logical);
    // Shows the message of a result code in the editor's language.
    void ErrorMassage(int code);

    // The rack sizes typed into the physical view go into the model, rack by rack while the model
    // accepts them: 0, or 1 after message 26 or 27 (the earlier racks keep their new sizes).
    int UpdateRackUnitSize();
    // The model's drive slot checks after a load and after a reset: 0, or the first failure.
    int Check_Drive_Num_Load();
    int Check_Drive_Num_Reset();

    CConstCtrl_Base* Model() const { return m_cls_ConstCtrl.get(); }
    int Get_Model() const { return m_Model; }
    int Get_Language() const { return m_Language; }
    int Get_Edit_Mode() const override { return m_Edit_Mode; }
    const std::string& Get_BaseUnit_SN() const { return m_BaseUnit_SN; }

    // The editor's own copy of the settings, with the language's block selected.
    CIniSetting m_IniSetting;

  protected:
    bool OnInitDialog() override;
    // Enter and Cancel do not close the editor.
    void OnOK() override;
    void OnCancel() override;
    // The window's close command: closes after question 6504.
    void OnClose() override;
    bool PreTranslateMessage(const ui::Message& msg) override;
    void OnCtlColor(int id, ui::CtlType type, ui::CtlColor& colors) override;

    // Reads the configuration of an installed array from the trace at m_TraceFilePath and makes
    // its model: 0 imported, 1 cancelled by the user, 2 the trace cannot be read, 3 its contents
    // are refused, 99 a system error.
    virtual int Initialize_FileInput();
    // The editor takes over model (null: none).
    void AdoptModel(std::unique_ptr<CConstCtrl_Base> model);
    const std::string& Get_TraceFilePath() const { return m_TraceFilePath; }
    // The views the editor's commands work on (null: none).
    void AttachViews(DiagramView* logical, DiagramView* physical);
    // The views for the current model after a load: a view of the class the model needs, made
    // for the same model code, stays and shows the new model; any other is made anew.
    virtual void MakeViews();

  private:
    // The import itself; the model it makes goes into model.
    int ImportTrace(std::unique_ptr<CConstCtrl_Base>& model);

    void OnBnClickedEnd();
    void CloseAfterQuestion();

    // The command buttons and option radios (editor/CConstitutionDlgCommands.cpp,
    // editor/CConstitutionDlgOptions.cpp).
    void RouteCommands();
    void OnBnClickedSingle();
    void OnBnClickedDual();
    void OnBnClickedHddOff();
    void OnBnClickedHddOn();
    void OnBnClickedTrzOff();
    void OnBnClickedTrzOn();
    void OnBnClicked_L_Edit();
    void OnBnClicked_P_Edit();
    void OnBnClickedClear();
    void OnBnClickedCreate();
    void OnBnClickedWiring();
    void RunCableFigure();
    void SwitchEditedDiagram(int editMode);
    int Generate();
    int Create_Logical();
    int Create_Physical();
    int ShowGeneration(int result);
    void MoveMarksToPhysicalView();
    void ReadRadios();
    // Load and Save (editor/CConstitutionDlgFile.cpp).
    void RouteFileCommands();
    void OnBnClickedLoad();
    void OnBnClickedSave();
    int Excute_ConstChange(CFileOperation& file);
    void ShowLoadedConfiguration();
    void KeepViewMarks(const MarkFamily& family);
    // The Base command (editor/CConstitutionDlgBase.cpp).
    void RouteBaseCommand();
    void OnBnClickedBase();
    // Runs the count dialog and builds both diagrams from its counts: 0, or the code to show.
    int RunBaseDrive(CBaseDriveDlg& dlg);

    // The dialog's own controls for the model: fonts, title, captions, Create button, note,
    // counters and option radios.
    void SetUpForModel();
    // A view could not be made: the system-error message, then the editor ends as Cancel.
    void EndForFailedViews();
    void SetCaptions();
    void SetMountingNote();
    void SetOptionRadios();
    void MoveImportedMarksIntoViews();
    void Get_Array_Slot_Disp();
    void ShowRadioValues();
    void FollowEditMode();

    // The diagram views: made anew for the model's path or rack count in frames over the hosts
    // 1012 and 1015 (m_ViewFailed set when a view cannot be made), rewritten from the model, and
    // one diagram cleared (non-zero: the logical one) with the marks of both views.
    void LogicalScreen(int paths);
    void PhysicalScreen(int racks);
    void MakeView(std::string_view className, int host, ui::Frame*& frame, DiagramView*& view,
                  const std::array<int, 5>& savedIds, int savedBlue);
    bool KeepView(std::string_view className, ui::Frame* frame, DiagramView*& view,
                  const std::array<int, 5>& savedIds, int savedBlue);
    // Both views hold what new ones made with the kept ids hold after OnInitialUpdate.
    void ShowViewsAsNew();
    void DestroyViews();

    // The Create button as the model holds it; declared before the model, which points to it.
    ui::ControlHandle m_CreateButton;
    std::unique_ptr<CConstCtrl_Base> m_cls_ConstCtrl;
    std::array<int, 5> m_Save_OverLimitID_Logi{};
    std::array<int, 5> m_Save_OverLimitID_Physi{};
    std::array<int, 5> m_Save_OverLimitMark_Logi{};
    std::array<int, 5> m_Save_OverLimitMark_Physi{};
    int m_Save_BlueID_Logi = 0;
    int m_Save_BlueID_Physi = 0;
    int m_Save_BlueMark_Logi = 0;
    int m_Save_BlueMark_Physi = 0;
    // The selected cells, and the marks as last handed to each view's colour setters.
    int m_SelectID1 = 0;
    int m_SelectID2 = 0;
    std::array<int, 5> m_Disp_OverLimitMark_Logi{};
    std::array<int, 5> m_Disp_OverLimitMark_Physi{};
    int m_Disp_BlueMark_Logi = 0;
    int m_Disp_BlueMark_Physi = 0;
    int m_Model = 0;
    int m_Language = 0;
    std::string m_TraceFilePath;
    int m_Edit_Mode = 0;
    // The diagram views over the host statics 1012 and 1015; not owned, none until made.
    DiagramView* m_cls_LogiView = nullptr;
    DiagramView* m_cls_PhysiView = nullptr;
    ui::Frame* m_LogiFrame = nullptr;  // owned by the window
    ui::Frame* m_PhysiFrame = nullptr;
    int m_ViewFailed = 0;
    int m_Radio_SD_Control = 0;
    int m_Radio_ONOFF_HDD = 0;
    int m_Radio_ONOFF_TRZ = 0;
    std::string m_BaseUnit_SN;
    ui::Font m_Font9pt;
    ui::Font m_Font8pt;
    // The edit mode and options of the configuration as created, loaded or imported, which Reset
    // restores: no diagram edited, Dual, 360HDD and TRZ off.
    int m_Load_Edit_Mode = 0;
    int m_Load_SD_Control = 1;
    int m_Load_ONOFF_HDD = 0;
    int m_Load_ONOFF_TRZ = 0;
    int m_FromTrace = 0;
    // The active diagram the statics were last painted for.
    int m_Shown_Edit_Mode = 0;
    // A failure while painting is reported once, not at every repaint.
    bool m_PaintErrorShown = false;
};
