// The editor's commands on whole diagrams: the two Edit buttons, Reset, Create and Cable Figure.
#include <algorithm>
#include <initializer_list>

#include "cable/CWiring8PathDlg.h"
#include "cable/CWiringDlg.h"
#include "editor/CConstitutionDlg.h"
#include "editor/CreateSteps.h"
#include "editor/EditorMessages.h"
#include "model/CConstCtrl_Base.h"
#include "model/ResultCodes.h"
#include "platform/ui/Ids.h"
#include "views/DiagramSwitch.h"
#include "views/DiagramView.h"

namespace {

constexpr int kReset = 1009, kCreate = 1010, kEditLogicalButton = 1016, kEditPhysicalButton = 1019,
              kCableFigure = 1020;
constexpr int kSingle = 1003, kDual = 1004;
constexpr int kHddOff = 1030, kHddOn = 1029;
constexpr int kTrzOff = 1032, kTrzOn = 1033;

constexpr int kEditNone = 0, kEditLogical = 1, kEditPhysical = 2;

constexpr int kResetQuestion = 6503;
constexpr int kEightPathModel = 13;

bool KnownModelCode(int modelCode) {
    return modelCode >= 0 && modelCode <= 13;
}

// The over-limit marks of the family the view keeps.
int CarriedMarks(const MarkFamily& family, const DiagramView& view) {
    return std::min(family.overLimitMarks, view.OverLimitMarkCount());
}

}  // namespace

void CConstitutionDlg::RouteCommands() {
    RouteFileCommands();
    UI_ROUTE(kReset, ui::Notify::Clicked, CConstitutionDlg::OnBnClickedClear);
    UI_ROUTE(kCreate, ui::Notify::Clicked, CConstitutionDlg::OnBnClickedCreate);
    UI_ROUTE(kEditLogicalButton, ui::Notify::Clicked, CConstitutionDlg::OnBnClicked_L_Edit);
    UI_ROUTE(kEditPhysicalButton, ui::Notify::Clicked, CConstitutionDlg::OnBnClicked_P_Edit);
    UI_ROUTE(kCableFigure, ui::Notify::Clicked, CConstitutionDlg::OnBnClickedWiring);
    UI_ROUTE(kSingle, ui::Notify::Clicked, CConstitutionDlg::OnBnClickedSingle);
    UI_ROUTE(kDual, ui::Notify::Clicked, CConstitutionDlg::OnBnClickedDual);
    UI_ROUTE(kHddOff, ui::Notify::Clicked, CConstitutionDlg::OnBnClickedHddOff);
    UI_ROUTE(kHddOn, ui::Notify::Clicked, CConstitutionDlg::OnBnClickedHddOn);
    UI_ROUTE(kTrzOff, ui::Notify::Clicked, CConstitutionDlg::OnBnClickedTrzOff);
    UI_ROUTE(kTrzOn, ui::Notify::Clicked, CConstitutionDlg::OnBnClickedTrzOn);
}

void CConstitutionDlg::OnBnClicked_L_Edit() {
    SwitchEditedDiagram(kEditLogical);
}

void CConstitutionDlg::OnBnClicked_P_Edit() {
    SwitchEditedDiagram(kEditPhysical);
}

// Makes the diagram of editMode the edited one after the question, and clears the other.
void CConstitutionDlg::SwitchEditedDiagram(int editMode) {
    if (m_Edit_Mode == editMode) return;
    int controllerResult = 0;
    if (!::SwitchEditedDiagram(*this, *m_cls_ConstCtrl, m_Model, m_Language, editMode, controllerResult))
        return;
    if (controllerResult != 0) ErrorMassage(controllerResult);
    Invalidate();
}

void CConstitutionDlg::OnBnClickedClear() {
    // Cancel changes nothing, not even the radios (a 360HDD radio may be ahead of its member).
    if (!AskQuestion(kResetQuestion, m_Language)) return;
    m_Edit_Mode = m_Load_Edit_Mode;
    m_Radio_SD_Control = m_Load_SD_Control;
    m_Radio_ONOFF_HDD = m_Load_ONOFF_HDD;
    m_Radio_ONOFF_TRZ = m_Load_ONOFF_TRZ;
    CConstCtrl_Base& model = *m_cls_ConstCtrl;
    if (RestoreSnapshot(model) != 0) {
        SetSelectColor(0, 0);
        ErrorMassage(rc::kSystemError);
        ShowRadioValues();
        return;
    }
    // The modes follow the radios, so that what is saved next is what the radios show.
    if (m_Model == 2 || m_Model == 3) model.m_360HDD_Mode = m_Radio_ONOFF_HDD;
    model.m_TRZ_Mode = m_Radio_ONOFF_TRZ;
    WindowTextAll();
    if (m_cls_PhysiView) m_cls_PhysiView->Init_RackUnitSize();
    if (m_Edit_Mode == kEditNone) {
        if (Check_Drive_Num_Reset() != 0) {
            SetSelectColor(0, 0);
            ErrorMassage(rc::kSystemError);
            return;
        }
    } else {
        ZeroSlotCounters(model);
    }
    if (const MarkFamily family = MarkFamilyOf(m_Model); family.carries()) {
        if (m_cls_LogiView) m_cls_LogiView->Get_Path_Slot_Disp();
        Get_Array_Slot_Disp();
        const std::pair<DiagramView*, const std::array<int, 5>*> kept[] = {
            {m_cls_LogiView, &m_Save_OverLimitMark_Logi}, {m_cls_PhysiView, &m_Save_OverLimitMark_Physi}};
        for (auto [view, marks] : kept) {
            if (!view) continue;
            for (int i = 0; i < CarriedMarks(family, *view); ++i) view->m_OverLimitMark[i] = (*marks)[i];
        }
        if (family.blue && m_cls_LogiView && m_cls_LogiView->HasBlue())
            m_cls_LogiView->m_BlueMark = m_Save_BlueMark_Logi;
        if (family.blue && m_cls_PhysiView && m_cls_PhysiView->HasBlue())
            m_cls_PhysiView->m_BlueMark = m_Save_BlueMark_Physi;
    }
    EnableItem(kCreate, !(m_Save_BlueMark_Physi > 0 || m_Save_BlueMark_Logi > 0));
    SetSelectColor(0, 0);
    Invalidate();
    ShowRadioValues();
}

void CConstitutionDlg::OnBnClickedCreate() {
    if (!KnownModelCode(m_Model) || UpdateRackUnitSize() != 0) return;
    CConstCtrl_Base& model = *m_cls_ConstCtrl;
    model.Check_Logical_Data_QLI_a();
    ReadRadios();
    model.m_360HDD_Mode = m_Radio_ONOFF_HDD;
    model.Set_ONOFF_HDD(m_Radio_ONOFF_HDD);
    model.m_TRZ_Mode = m_Radio_ONOFF_TRZ;
    model.Set_ONOFF_TRZ(m_Radio_ONOFF_TRZ);
    if (Generate() != 0) return;
    MoveMarksToPhysicalView();
    SetSelectColor(0, 0);
    ReadRadios();
    Get_Array_Slot_Disp();
    ShowRadioValues();
}

void CConstitutionDlg::OnBnClickedWiring() {
    if (!KnownModelCode(m_Model) || UpdateRackUnitSize() != 0) return;
    CConstCtrl_Base& model = *m_cls_ConstCtrl;
    ReadRadios();
    model.m_TRZ_Mode = m_Radio_ONOFF_TRZ;
    model.Set_ONOFF_TRZ(m_Radio_ONOFF_TRZ);
    if (Generate() != 0) return;
    // The ORN210 cable counts depend on the Single/Dual choice.
    if (m_Model == 0 || m_Model == 1) model.Set_SD_Control(m_Radio_SD_Control);
    Get_Array_Slot_Disp();
    MoveMarksToPhysicalView();
    SetSelectColor(0, 0);
    RunCableFigure();
}

// The cable figure dialog of the model: the eight-path dialog, with the TRZ choice, for the
// OKT R280, the ordinary one for every other model.
void CConstitutionDlg::RunCableFigure() {
    CWiring8PathDlg eightPath;
    CWiringDlg ordinary;
    CWiringDlg& dialog = m_Model == kEightPathModel ? eightPath : ordinary;
    if (m_Model == kEightPathModel) eightPath.Set_ONOFF_TRZ(m_Radio_ONOFF_TRZ);
    dialog.Set_Language(m_Language);
    dialog.Set_Model(m_Model);
    dialog.m_cls_ConstCtrl = m_cls_ConstCtrl.get();
    dialog.m_IniSetting = m_IniSetting;
    if (dialog.DoModal() == ui::kModalFailed) ErrorMassage(rc::kSystemError);
}

// Generates the other diagram from the edited one, or only checks; 0, or the code shown.
int CConstitutionDlg::Generate() {
    switch (GenerationFor(m_Edit_Mode, m_Model)) {
        case Generation::FromLogical:
            return Create_Logical();
        case Generation::FromPhysical:
            return Create_Physical();
        case Generation::CheckOnly:
            break;
    }
    const int result = CheckBothDiagrams(*m_cls_ConstCtrl);
    if (result != 0) ErrorMassage(result);
    return result;
}

int CConstitutionDlg::Create_Logical() {
    return ShowGeneration(GenerateFromLogical(*m_cls_ConstCtrl, m_Model));
}

int CConstitutionDlg::Create_Physical() {
    return ShowGeneration(GenerateFromPhysical(*m_cls_ConstCtrl, m_Model, m_Edit_Mode));
}

// A generated diagram is shown in both views and no diagram is edited any more; a refused one
// shows its message.
int CConstitutionDlg::ShowGeneration(int result) {
    if (result != 0) {
        ErrorMassage(result);
        return result;
    }
    WindowTextAll();
    m_Edit_Mode = kEditNone;
    return 0;
}

// The over-limit and blue marks of the mark families follow the units into the physical diagram.
void CConstitutionDlg::MoveMarksToPhysicalView() {
    const MarkFamily family = MarkFamilyOf(m_Model);
    if (!family.carries()) return;
    CConstCtrl_Base& model = *m_cls_ConstCtrl;
    if (m_cls_LogiView) m_cls_LogiView->Get_Path_Slot_Disp();
    Get_Array_Slot_Disp();
    model.Create_UnitID_for_OverLimit();
    model.Create_PhysiMark_for_OverLimit();
    DiagramView* physi = m_cls_PhysiView;
    if (physi)
        for (int i = 0; i < CarriedMarks(family, *physi); ++i)
            physi->m_OverLimitMark[i] = model.m_OverLimitMark_Physi[i];
    if (!family.blue) return;
    model.Create_UnitID_for_Blue();
    model.Create_PhysiMark_for_Blue();
    if (physi && physi->HasBlue()) physi->m_BlueMark = model.m_BlueMark_Physi;
}
