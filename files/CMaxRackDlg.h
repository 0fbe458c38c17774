// CMaxRackDlg.h: the rack-count dialog of the trace import. A trace names the units of an array
// but not its racks: the user enters the size of every rack of the imported model here, each
// checked by the model's own rule before the dialog closes with OK. Cancel asks first.
#pragma once

#include <array>
#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/Font.h"
#include "settings/CIniSetting.h"

class CConstCtrl_Base;

class CMaxRackDlg : public ui::Dialog {
  public:
    static constexpr int kMaxRacks = 10;

    explicit CMaxRackDlg(ui::Window* parent = nullptr);

    void SetLanguage(int language) { m_Language = language; }
    void SetModel(int modelCode) { m_Model = modelCode; }
    // The model's largest rack count, every shown rack preset to the largest size.
    void Initialize();

    int GetRackNum() const { return m_RackNum; }
    // The size entered for rack rackNo (0..9); 0 for any other number.
    int GetRackSize(int rackNo) const;

    // The imported model, not owned; set by the editor before Initialize.
    CConstCtrl_Base* m_cls_ConstCtrl = nullptr;
    // The editor's settings copy, with the language's block selected: the title's model name.
    CIniSetting m_IniSetting;

  protected:
    bool OnInitDialog() override;
    // Esc and the right mouse button are swallowed.
    bool PreTranslateMessage(const ui::Message& msg) override;

  private:
    void OnBnClickedOk();
    void OnBnClickedCancel();

    std::string Title() const;
    void SetTexts();
    void ShowRows();

    int m_Language = 0;
    int m_Model = 0;
    int m_RackNum = 0;
    std::array<int, kMaxRacks> m_RackSize{};
    ui::Font m_Font;
};
