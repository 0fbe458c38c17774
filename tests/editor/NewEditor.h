// NewEditor.h: the editor set up for a new configuration as the main dialog sets it up, with the
// test settings in the chosen language.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "editor/CConstitutionDlg.h"
#include "tests/support/TestSettings.h"

namespace editor_test {

// The test settings in language (0 Japanese, 1 English).
inline CIniSetting SettingsIn(int language) {
    CIniSetting s = testing_support::TestSettings();
    s.SelectLanguage(language);
    return s;
}

// Sets d up for a new configuration of code in language, with settings (whose language it
// selects) and the box code boxCode.
inline void SetUpNewWith(CConstitutionDlg& d, int code, CIniSetting settings, int language = 1,
                         const std::string& boxCode = "") {
    settings.SelectLanguage(language);
    d.Set_Model(code);
    d.Set_Language(language);
    d.Set_BaseUnit_SN(boxCode);
    d.m_IniSetting = settings;
    ASSERT_EQ(d.Initialize(0), 0);
}

// The same with the test settings.
inline void SetUpNew(CConstitutionDlg& d, int code, int language = 1, const std::string& boxCode = "") {
    SetUpNewWith(d, code, testing_support::TestSettings(), language, boxCode);
}

}  // namespace editor_test
