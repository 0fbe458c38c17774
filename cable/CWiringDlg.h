// CWiringDlg.h: the cable figure dialog: the cable figure view that fits the model and its rack
// count in a frame over placeholder 1017, the model's cable counts of the whole array, buttons
// that choose the highlight mode, the counts of a unit clicked in the figure, and two toggles for
// the unit ids and box codes in the labels. Every way of closing it ends it as Cancel.
#pragma once

#include "platform/ui/Dialog.h"
#include "platform/ui/Font.h"
#include "settings/CIniSetting.h"

class CConstCtrl_Base;
class WiringView;
namespace ui {
class FormView;
}

class CWiringDlg : public ui::Dialog {
  public:
    explicit CWiringDlg(ui::Window* parent = nullptr);
    ~CWiringDlg() override;

    void Set_Language(int language);
    void Set_Model(int modelCode);
    // The view's click on the unit at (rack, row): the Partial counts of that unit.
    void SetSelectCable(int rack, int row);

    CConstCtrl_Base* m_cls_ConstCtrl = nullptr;  // written by the editor; not owned
    CIniSetting m_IniSetting;
    int m_Language = 0;
    int m_Model = 0;
    WiringView* m_cls_View = nullptr;  // null when no view fits; the frame owns it
    int m_Rack_Num = 0;
    int m_PushBTN_UnitID = 0;
    int m_PushBTN_Serial = 0;

  protected:
    bool OnInitDialog() override;
    // Enter does not close the dialog.
    void OnOK() override;
    bool PreTranslateMessage(const ui::Message& msg) override;
    void OnPaint() override;

  private:
    void OnBnClickedStandard();
    void OnBnClickedRoute0();
    void OnBnClickedRoute1();
    void OnBnClickedPath0();
    void OnBnClickedPath1();
    void OnBnClickedPath2();
    void OnBnClickedPath3();
    void OnBnClickedPath02();
    void OnBnClickedPath13();
    void OnBnClickedEnd();
    void OnBnClickedUnitID();
    void OnBnClickedSerial();

    void SetCaptions();
    void CreateView();
    void HidePaths();
    void Get_Path_Route_Disp();
    void ButtonLineColor(int mode);
    void InvSetPaint(unsigned flag);
    void SetWindowView();
    void ReadToggles();

    ui::FormView* m_ViewWindow = nullptr;  // m_cls_View as a window
    ui::Font m_Font;
};
