// CTARNToolDlg.h: the main dialog: asks for the language, lists the models the settings offer,
// takes an optional box code, and opens the configuration editor. It stays open while and after
// the editor runs; only Cancel (or its close box) ends it and with it the program.
#pragma once

#include <vector>

#include "settings/CIniSetting.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Font.h"

class CTARNToolDlg : public ui::Dialog {
  public:
    CTARNToolDlg();

    int Get_Language() const { return m_Language; }
    int Get_Model() const { return m_Model; }
    // The ModelCode of each entry of the model list, by position.
    const std::vector<int>& PositionTable() const { return m_PositionTable; }

    // The dialog's own settings record, copied in by the start-up.
    CIniSetting m_IniSetting;

  protected:
    bool OnInitDialog() override;
    // Esc and the right mouse button are swallowed.
    bool PreTranslateMessage(const ui::Message& msg) override;

  private:
    void OnBnClickedOk();
    void OnBnClickedCancel();
    void OnCbnSelchangeModel();

    void SetCaptions();
    void FillModelList();
    // The model code of the selected entry into m_Model; false with no selection.
    bool ReadSelectedModel();

    int m_Language = 0;
    int m_Model = 0;
    ui::Font m_Font;
    std::vector<int> m_PositionTable;
};
