// CSelectDriveDlg.h: the box selection dialog: the user decides what stands at one position of a
// diagram (a box type, the controller, or no box) and its optional box code. It lists what the
// model allows there, checks the code, and places the unit into the model; the mounting rules are
// left to the editor's Create command.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/Font.h"
#include "settings/CIniSetting.h"

class CConstCtrl_Base;

class CSelectDriveDlg : public ui::Dialog {
  public:
    explicit CSelectDriveDlg(ui::Window* parent = nullptr);
    ~CSelectDriveDlg() override;

    // The position (path and row for constKind 0, rack and position for 1) and the unit there;
    // the serial number is kept without its trailing white space.
    void Initalize(int width, int height, int constKind, std::string unitData, std::string qliId,
                   std::string serialNo);
    void Set_Language(int language);

    // Written by the caller before DoModal.
    CConstCtrl_Base* m_cls_ConstCtrl = nullptr;  // not owned
    CIniSetting m_IniSetting;

  protected:
    bool OnInitDialog() override;
    // Esc and the right mouse button are swallowed.
    bool PreTranslateMessage(const ui::Message& msg) override;

  private:
    void OnBnClickedOk();
    void OnBnClickedCancel();
    void OnCbnSelchangeBoxType();

    // The model; a dialog opened without one fails as a system error.
    CConstCtrl_Base& Model() const;
    void SetCaptions();
    void FillBoxTypes();
    // The box kind of the selected entry; -1 with no selection.
    int KindOfSelection() const;

    int m_SelectKind = 0;
    int m_Language = 0;
    int m_Width = 0;
    int m_Height = 0;
    int m_ConstKind = 0;
    std::string m_UnitData;
    std::string m_QLI_id;
    int m_MenuCode = 0;
    ui::Font m_Font;
    std::string m_AUT_EDTInputUnitNum;
    // The box kind of each entry of the list, by entry index.
    std::vector<int> m_BoxKinds;
};
