// CBaseDriveDlg.h: the drive box count dialog: the user types how many drive boxes of each type
// the array gets. It offers the count fields of the model's layout code that the settings switch
// on, checks the counts with the model's base-data check, and when they fail shows the message
// and puts the model's units back as they were. It works on the editor's model directly.
#pragma once

#include "platform/ui/Dialog.h"
#include "platform/ui/Font.h"
#include "settings/CIniSetting.h"

class CConstCtrl_Base;

class CBaseDriveDlg : public ui::Dialog {
  public:
    explicit CBaseDriveDlg(ui::Window* parent = nullptr);
    ~CBaseDriveDlg() override;

    void SetLanguage(int language);
    // The accepted counts, in the order of the model's count operations.
    void GetBaseDriveNum(int* qla, int* qle, int* qli, int* qlo, int* qly, int* ql72) const;
    // Shows the message of a result code in the dialog's language, with its own settings' names.
    void ErrorMassage(int errnum);

    // Written by the editor before DoModal.
    CConstCtrl_Base* m_cls_ConstCtrl = nullptr;  // not owned
    // The editor's active diagram: how the units are backed up and put back.
    int m_Edit_Mode = 0;

    // The counts shown when the dialog opens, replaced by the typed ones when they pass.
    int m_QLA_Num = 0;
    int m_QLE_Num = 0;
    int m_QLI_Num = 0;
    int m_QLO_Num = 0;
    int m_QLY_Num = 0;
    int m_QL72_Num = 0;

    CIniSetting m_IniSetting;

  protected:
    bool OnInitDialog() override;
    // Esc and the right mouse button are swallowed.
    bool PreTranslateMessage(const ui::Message& msg) override;

  private:
    void OnBnClickedOk();
    void OnBnClickedCancel();

    // The editor's model; a dialog opened without one fails as a system error.
    CConstCtrl_Base& Model() const;
    void SetCaptions();
    void ShowLayout();

    int m_Language = 0;
    ui::Font m_Font;
};
