// TestSettings.h: settings records for window and editor tests: every model and box type
// offered, with Japanese names that differ from the English ones, so a test sees which
// language's names were used.
#pragma once

#include <initializer_list>

#include "settings/CIniSetting.h"

namespace testing_support {

// English names as the bundled settings file has them ("ORN210", "QLE", ...); the Japanese
// names are the English ones with a leading "j" and without blanks ("jORNQX"). No block is
// selected yet.
CIniSetting TestSettings();

// The same with the models of the given numbers (1..9, m_CTL1..m_CTL9) set to "off" in both
// languages.
CIniSetting TestSettingsWithout(std::initializer_list<int> models);

}  // namespace testing_support
