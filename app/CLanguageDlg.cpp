/*
 * A modal dialog with two radio buttons that records the chosen language in m_Language, 0 for
 * Japanese and 1 for English. The constructor routes each button's click to a handler that
 * overwrites m_Language. OnInitDialog checks English and sets m_Language to match, so OK with no
 * click yields 1. The caller reads GetLanguage after DoModal returns.
 */
#include "app/CLanguageDlg.h"

#include <string>

#include "platform/core/TraceLog.h"

namespace {

constexpr int kTemplate = 103;
constexpr int kRadioEnglish = 1002;
constexpr int kRadioJapanese = 1003;
constexpr int kJapanese = 0;
constexpr int kEnglish = 1;

}  // namespace

CLanguageDlg::CLanguageDlg(ui::Window* parent) : ui::Dialog(kTemplate, parent) {
    UI_ROUTE(kRadioEnglish, ui::Notify::Clicked, CLanguageDlg::OnBnClickedEnglish);
    UI_ROUTE(kRadioJapanese, ui::Notify::Clicked, CLanguageDlg::OnBnClickedJapanese);
}

bool CLanguageDlg::OnInitDialog() {
    TraceLog("CLanguageDlg::OnInitDialog, FUNC_IN");
    ui::Dialog::OnInitDialog();
    // The first two ids bound the radio group; the last one, English, is the button checked.
    CheckRadioButton(kRadioEnglish, kRadioJapanese, kRadioEnglish);
    m_Language = kEnglish;
    TraceLog("CLanguageDlg::OnInitDialog, FUNC_OUT");
    return true;
}

void CLanguageDlg::OnBnClickedEnglish() {
    m_Language = kEnglish;
}

void CLanguageDlg::OnBnClickedJapanese() {
    m_Language = kJapanese;
}

void CLanguageDlg::OnOK() {
    TraceLog("CLanguageDlg::OnOK, FUNC_IN");
    ui::Dialog::OnOK();
    TraceLog("CLanguageDlg::OnOK, FUNC_OUT, Language:" + std::to_string(m_Language));
}

bool CLanguageDlg::PreTranslateMessage(const ui::Message& msg) {
    // Esc neither closes the dialog nor counts as Cancel.
    return msg.IsKeyDown(ui::vk::kEscape);
}
