// CLanguageDlg.h: the language dialog, asked once at every start before anything else is shown;
// the dialog itself is always in English.
#pragma once

#include "platform/ui/Dialog.h"

class CLanguageDlg : public ui::Dialog {
  public:
    explicit CLanguageDlg(ui::Window* parent = nullptr);

    // 0 Japanese, 1 English.
    int GetLanguage() const { return m_Language; }

    int m_Language = 0;

  protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool PreTranslateMessage(const ui::Message& msg) override;

  private:
    void OnBnClickedEnglish();
    void OnBnClickedJapanese();
};
