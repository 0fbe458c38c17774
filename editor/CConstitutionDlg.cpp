/*
 * Runs the configuration editor's modal dialog around a model that it owns. The caller sets the
 * model code, language, box code and settings. Initialize then either creates a new model or
 * imports one from the trace, and marks an import in m_FromTrace. OnInitDialog needs that model:
 * it sets up fonts, captions and option radios, builds the logical and physical views, and carries
 * imported over-limit and blue marks into the views for model codes that have them. It then shows
 * the slot counters. After that, every message passes through PreTranslateMessage, which keeps
 * both views' edit mode in step with m_Edit_Mode, while OnCtlColor paints the statics of the
 * active diagram.
 */
#include "editor/CConstitutionDlg.h"

#include <algorithm>
#include <initializer_list>

#include "editor/EditorMessages.h"
#include "editor/EditorSetup.h"
#include "editor/ResultMessage.h"
#include "model/CConstCtrl_Base.h"
#include "model/ModelFactory.h"
#include "model/ResultCodes.h"
#include "platform/core/TraceLog.h"
#include "platform/ui/Color.h"
#include "platform/ui/MessageBox.h"
#include "resources/StringTable.h"
#include "settings/BoxCode.h"
#include "views/DiagramView.h"

namespace {

constexpr int kTemplate = 104;

constexpr int kCreate = 1010;
constexpr int kEnd = 1011;
constexpr int kNote = 1006;
constexpr int kUsable = 1023, kOver = 1024, kTotal = 1025;
constexpr int kSingle = 1003, kDual = 1004;
constexpr int kHddOff = 1030, kHddOn = 1029;
constexpr int kTrzOff = 1032, kTrzOn = 1033;
constexpr int kAdd = 1017, kDel = 1018;

// These values match m_Edit_Mode and SideOf's result; 0 means no diagram is being edited.
constexpr int kEditLogical = 1;
constexpr int kEditPhysical = 2;

// Result codes of the import that Initialize turns into messages.
constexpr int kImportUnreadable = 2;
// Initialize shows import result 2 as code 20 and result 3 as code 21; a system error is shown
// under its own code.
constexpr int kImportRefused = 3;
constexpr int kCodeLogLoadFailed = 20;
constexpr int kCodeLogInaccurate = 21;

constexpr int kCloseQuestion = 6504;

// The background of the active side's statics; the other side gets the normal button face colour.
constexpr ui::Color kEditColor = ui::RGB(200, 250, 200);

struct Caption {
    int id;
    int stringId;
};
// Each pair is a control id and its string id, looked up in the dialog's language. Two controls
// may share one string, as 1016 and 1019 do.
constexpr Caption kCaptions[] = {
    {1000, 6033}, {1002, 6038}, {1005, 6039}, {1001, 6056}, {1007, 6057}, {1008, 6058}, {1009, 6059},
    {1010, 6060}, {1011, 6061}, {1016, 6052}, {1019, 6052}, {1020, 6053}, {1017, 6054}, {1018, 6055},
    {1003, 6050}, {1004, 6051}, {1030, 6097}, {1029, 6096}, {1032, 6131}, {1033, 6132}, {1021, 6094},
    {1022, 6095}, {1026, 6098}, {1027, 6100}, {1028, 6101}, {1031, 6102},
};

// SetCaptions applies these fonts after the captions, so the 9-point and 8-point lists decide each
// control's size.
constexpr int kFont9Controls[] = {1000, 1002, 1005, 1003, 1004, 1029, 1030, 1032, 1033, 1001, 1007, 1008,
                                  1009, 1010, 1011, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1026};
constexpr int kFont8Controls[] = {1006, 1023, 1024, 1025, 1027, 1028, 1031};

// The drive slot counters and their captions.
constexpr int kCounterControls[] = {1023, 1024, 1025, 1026, 1027, 1028, 1031};

// The statics of each half, painted light green while their diagram is the active one.
constexpr int kLogicalSide[] = {1000, 1006, 1013, 1023, 1024, 1025, 1026, 1027, 1028, 1031};
constexpr int kPhysicalSide[] = {1002, 1003, 1004, 1005, 1014, 1029, 1030, 1032, 1033};

template <std::size_t N>
bool Contains(const int (&ids)[N], int id) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// The active diagram a static belongs to; 0 for the other controls.
int SideOf(int id) {
    // The logical list is checked first. Because the two lists share no id, SideOf(1029) gives 2
    // and SideOf(1010) gives 0.
    if (Contains(kLogicalSide, id)) return kEditLogical;
    if (Contains(kPhysicalSide, id)) return kEditPhysical;
    return 0;
}

// Every code with a blue mark (2, 3, 5) is also accepted by HasImportedMarks, so blue marks are
// only moved together with over-limit marks.
bool HasBlueMark(int modelCode) {
    return modelCode == 2 || modelCode == 3 || modelCode == 5;
}

bool HasImportedMarks(int modelCode) {
    return (modelCode >= 0 && modelCode <= 3) || modelCode == 5;
}

std::string FaceFor(int language) {
    return language == 1 ? "Courier New" : "ＭＳ ゴシック";
}

}  // namespace

// The command and Base routes live in the editor's other files; this constructor only wires End
// directly.
CConstitutionDlg::CConstitutionDlg(ui::Window* parent) : ui::Dialog(kTemplate, parent) {
    UI_ROUTE(kEnd, ui::Notify::Clicked, CConstitutionDlg::OnBnClickedEnd);
    RouteCommands();
    RouteBaseCommand();
    EndOnInitDialogError();
}

CConstitutionDlg::~CConstitutionDlg() = default;

void CConstitutionDlg::Set_Model(int modelCode) {
    m_Model = modelCode;
}

void CConstitutionDlg::Set_Language(int language) {
    m_Language = language;
}

void CConstitutionDlg::Set_BaseUnit_SN(const std::string& boxCode) {
    m_BaseUnit_SN = PadBoxCode(boxCode, m_Model);
}

void CConstitutionDlg::Set_TraceFilePath(const std::string& path) {
    m_TraceFilePath = path;
}

void CConstitutionDlg::Set_Edit_Mode(int editMode) {
    m_Edit_Mode = editMode;
}

void CConstitutionDlg::AdoptModel(std::unique_ptr<CConstCtrl_Base> model) {
    m_cls_ConstCtrl = std::move(model);
}

void CConstitutionDlg::AttachViews(DiagramView* logical, DiagramView* physical) {
    m_cls_LogiView = logical;
    m_cls_PhysiView = physical;
}

int CConstitutionDlg::Initialize(int fileInput) {
    TraceLog("CConstitutionDlg::Initialize, FUNC_IN");
    int result = 0;
    try {
        // The old model is dropped first. If creation or import fails or throws, m_cls_ConstCtrl
        // stays null, and OnInitDialog then ends the dialog.
        m_cls_ConstCtrl.reset();
        if (fileInput == 0) {
            m_cls_ConstCtrl = CreateNewConfiguration(m_Model, m_IniSetting, m_BaseUnit_SN);
        } else {
            result = Initialize_FileInput();
            if (result == kImportUnreadable) ErrorMassage(kCodeLogLoadFailed);
            if (result == kImportRefused) ErrorMassage(kCodeLogInaccurate);
            if (result == rc::kSystemError) ErrorMassage(rc::kSystemError);
            // Default info is built only for a successful import that left a model. m_FromTrace
            // tells the next OnInitDialog to move the imported marks.
            if (result == 0 && m_cls_ConstCtrl) {
                m_cls_ConstCtrl->Create_Default_Info();
                m_FromTrace = 1;
            }
        }
    } catch (...) {
        TraceLog("CConstitutionDlg::Initialize, SYSTEM_ERR");
        ErrorMassage(rc::kSystemError);
    }
    TraceLog("CConstitutionDlg::Initialize, FUNC_OUT, result:" + std::to_string(result));
    return result;
}

void CConstitutionDlg::ErrorMassage(int code) {
    TraceLog("CConstitutionDlg::ErrorMassage, FUNC_IN");
    ShowResultMessage(code, m_Language, m_IniSetting);
    TraceLog("CConstitutionDlg::ErrorMassage, FUNC_OUT, errnum:" + std::to_string(code));
}

bool CConstitutionDlg::OnInitDialog() {
    TraceLog("CConstitutionDlg::OnInitDialog, FUNC_IN");
    ui::Dialog::OnInitDialog();
    if (!m_cls_ConstCtrl) {
        // A set-up that made no model leaves nothing to edit.
        ErrorMassage(rc::kSystemError);
        EndDialog(ui::kIdCancel);
        return true;
    }
    SetUpForModel();
    // The flag is cleared before both screens run, so a failure from either view is caught by the
    // single check below.
    m_ViewFailed = 0;
    LogicalScreen(m_cls_ConstCtrl->Get_Path_Num());
    PhysicalScreen(m_cls_ConstCtrl->GetRackNum());
    if (m_ViewFailed == 1) {
        EndForFailedViews();
        return true;
    }
    // The flag is consumed here, so a later OnInitDialog does not move marks again unless
    // Initialize imports anew.
    if (m_FromTrace == 1 && HasImportedMarks(m_Model)) MoveImportedMarksIntoViews();
    m_FromTrace = 0;
    Get_Array_Slot_Disp();
    ShowRadioValues();
    // This starts the painted-mode record at the current mode, so the first FollowEditMode
    // invalidates only after a real change.
    m_Shown_Edit_Mode = m_Edit_Mode;
    TraceLog("CConstitutionDlg::OnInitDialog, FUNC_OUT");
    return true;
}

void CConstitutionDlg::EndForFailedViews() {
    ErrorMassage(rc::kSystemError);
    DestroyViews();
    EndDialog(ui::kIdCancel);
}

void CConstitutionDlg::SetUpForModel() {
    const std::string face = FaceFor(m_Language);
    m_Font9pt = ui::Font{face, 9};
    m_Font8pt = ui::Font{face, 8};
    SetWindowText(EditorTitle(m_Model, m_Language, m_IniSetting));
    SetFont(m_Font9pt);
    SetCaptions();
    // Create starts disabled while the model's m_Exist_QLI_a is 1. The Base command clears that
    // flag and re-enables the button afterwards.
    EnableItem(kCreate, m_cls_ConstCtrl->m_Exist_QLI_a != 1);
    // The model keeps a pointer to this member and uses it to enable Create; the pointer is valid
    // only while the dialog lives.
    m_CreateButton = ui::ControlHandle(*this, kCreate);
    m_cls_ConstCtrl->m_pCreateButton = &m_CreateButton;
    SetMountingNote();
    const bool counters = ShowsSlotCounters(m_Model);
    for (int id : kCounterControls) ShowItem(id, counters);
    SetOptionRadios();
}

void CConstitutionDlg::SetCaptions() {
    for (const Caption& c : kCaptions)
        SetItemText(c.id, std::string(res::StringText(res::LanguageId(c.stringId, m_Language))));
    for (int id : kFont9Controls) SetItemFont(id, m_Font9pt);
    for (int id : kFont8Controls) SetItemFont(id, m_Font8pt);
}

void CConstitutionDlg::SetMountingNote() {
    const int noteId = MountingNoteId(m_Model, m_IniSetting);
    ShowItem(kNote, noteId != 0);
    if (noteId != 0) SetItemText(kNote, std::string(res::StringText(res::LanguageId(noteId, m_Language))));
}

void CConstitutionDlg::SetOptionRadios() {
    const CConstCtrl_Base& model = *m_cls_ConstCtrl;
    const bool dual = model.Is_Dual_Enable() != 0;
    ShowItem(kSingle, dual);
    ShowItem(kDual, dual);
    // The Single/Dual radio value restarts from the loaded value (1, Dual, by default), while the
    // HDD and TRZ values keep theirs.
    m_Radio_SD_Control = m_Load_SD_Control;
    const bool hdd = model.Is_360HDD_Enable() != 0;
    ShowItem(kHddOff, hdd);
    ShowItem(kHddOn, hdd);
    // Add and Delete stay hidden whatever the model offers.
    ShowItem(kAdd, false);
    ShowItem(kDel, false);
    const bool trz = model.Is_TRZ_Enable() != 0;
    ShowItem(kTrzOff, trz);
    ShowItem(kTrzOn, trz);
}

void CConstitutionDlg::ShowRadioValues() {
    // Only 0 checks Single; any other value checks Dual. The HDD pair is passed in id order (1029
    // before 1030), with On first.
    CheckRadioButton(kSingle, kDual, m_Radio_SD_Control == 0 ? kSingle : kDual);
    CheckRadioButton(kHddOn, kHddOff, m_Radio_ONOFF_HDD == 1 ? kHddOn : kHddOff);
    CheckRadioButton(kTrzOff, kTrzOn, m_Radio_ONOFF_TRZ == 1 ? kTrzOn : kTrzOff);
}

// The model first makes the unit ids and marks, then the physical view receives the marks and
// SetSelectColor paints them. The ids the views then hold are saved both as ids and as marks,
// which Reset later puts back.
void CConstitutionDlg::MoveImportedMarksIntoViews() {
    CConstCtrl_Base& model = *m_cls_ConstCtrl;
    const bool blue = HasBlueMark(m_Model);
    model.Create_UnitID_for_OverLimit();
    model.Create_PhysiMark_for_OverLimit();
    if (blue) {
        model.Create_UnitID_for_Blue();
        model.Create_PhysiMark_for_Blue();
    }
    if (DiagramView* physi = m_cls_PhysiView) {
        // The copy stops at the view's own mark count, whatever the model holds.
        for (int i = 0; i < physi->OverLimitMarkCount(); ++i)
            physi->m_OverLimitMark[i] = model.m_OverLimitMark_Physi[i];
        if (blue && physi->HasBlue()) physi->m_BlueMark = model.m_BlueMark_Physi;
    }
    // The views paint the marks they were just given.
    SetSelectColor(0, 0);
    if (DiagramView* physi = m_cls_PhysiView) {
        // The same id fills both the saved id and the saved mark of each slot.
        for (int i = 0; i < physi->OverLimitIdCount(); ++i)
            m_Save_OverLimitID_Physi[i] = m_Save_OverLimitMark_Physi[i] = physi->m_OverLimitID[i];
        if (blue && physi->HasBlue()) m_Save_BlueID_Physi = m_Save_BlueMark_Physi = physi->m_BlueID;
    }
    if (DiagramView* logi = m_cls_LogiView) {
        for (int i = 0; i < logi->OverLimitIdCount(); ++i)
            m_Save_OverLimitID_Logi[i] = m_Save_OverLimitMark_Logi[i] = logi->m_OverLimitID[i];
        if (blue && logi->HasBlue()) m_Save_BlueID_Logi = m_Save_BlueMark_Logi = logi->m_BlueID;
        if (logi->HasPathSlotDisp()) logi->Get_Path_Slot_Disp();
    }
}

void CConstitutionDlg::Get_Array_Slot_Disp() {
    const SlotCounters c = ArraySlotCounters(*m_cls_ConstCtrl, m_Model);
    SetItemText(kUsable, std::to_string(c.usable));
    SetItemText(kOver, std::to_string(c.over));
    SetItemText(kTotal, std::to_string(c.total));
}

void CConstitutionDlg::OnOK() {}

void CConstitutionDlg::OnCancel() {}

void CConstitutionDlg::OnClose() {
    CloseAfterQuestion();
}

void CConstitutionDlg::OnBnClickedEnd() {
    CloseAfterQuestion();
}

void CConstitutionDlg::CloseAfterQuestion() {
    // Nothing is saved on close; the question says so.
    if (AskQuestion(kCloseQuestion, m_Language)) EndDialog(ui::kIdCancel);
}

bool CConstitutionDlg::PreTranslateMessage(const ui::Message& msg) {
    // Esc is swallowed. F5 only forces a repaint and does not stop the message.
    if (msg.IsKeyDown(ui::vk::kEscape)) return true;
    if (msg.IsKeyDown(ui::vk::kF5)) Invalidate();
    // This runs on every message that reaches the dialog, so a mode set by a click in a view shows
    // at the next message.
    FollowEditMode();
    return false;
}

void CConstitutionDlg::FollowEditMode() {
    // For example, with the shown mode 1, m_Edit_Mode 2 and the logical view still at 1, that view
    // is set to 2 and repainted, a physical view already at 2 is skipped, and the dialog is
    // invalidated once.
    bool changed = m_Shown_Edit_Mode != m_Edit_Mode;
    for (DiagramView* view : {m_cls_LogiView, m_cls_PhysiView}) {
        if (!view || view->m_Edit_Mode == m_Edit_Mode) continue;
        view->m_Edit_Mode = m_Edit_Mode;
        view->Repaint();
        changed = true;
    }
    m_Shown_Edit_Mode = m_Edit_Mode;
    if (changed) Invalidate();
}

void CConstitutionDlg::OnCtlColor(int id, ui::CtlType type, ui::CtlColor& colors) {
    // Other control types keep their colours.
    if (type != ui::CtlType::Static && type != ui::CtlType::Button) return;
    try {
        const int side = SideOf(id);
        // Controls outside both sides (side 0) are left unchanged, and the inactive side is set
        // back to the button face colour.
        if (side != 0) colors.back = m_Edit_Mode == side ? kEditColor : ui::ButtonFaceColor();
    } catch (...) {
        // Painting asks again at every repaint: the message is shown once only.
        if (m_PaintErrorShown) return;
        m_PaintErrorShown = true;
        TraceLog("CConstitutionDlg::OnCtlColor, SYSTEM_ERR");
        ui::MessageBox(res::LanguageId(kSystemErrorMessage, m_Language), ui::Icon::Stop);
    }
}
