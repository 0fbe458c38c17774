// ModelFactory.h: makes the model rule class that a ModelCode selects, and a new configuration
// of it with its default racks and layout, without any window.
#pragma once

#include <memory>
#include <string>

#include "model/CConstCtrl_Base.h"
#include "settings/CIniSetting.h"

// Model codes 0..13; any other code makes the ORN QX class (code 4).
inline constexpr int kModelCodeCount = 14;

// The class of the code with the drive size of the code set; nothing else is set up.
std::unique_ptr<CConstCtrl_Base> CreateModel(int modelCode);

// The class of the code as the editor makes it: the drive size, a copy of setting as the model's
// settings and as its base settings, and the option mode of the code at 0.
std::unique_ptr<CConstCtrl_Base> CreateModelWithSettings(int modelCode, const CIniSetting& setting);

// The display name of the code's controller box in names (the current-language block).
const std::string& ControllerDisplayName(int modelCode, const CIniSetting& names);

// The start values of the drive slot counters that the editor shows for a new configuration;
// every other counter stays 0.
void SetStartSlotCounters(CConstCtrl_Base& model, int modelCode);

// A new configuration: the model of the code, both settings copies, the option modes and start
// counters of the code, the default racks, the default units with the controller's serial number
// (the padded box code), and the default snapshot of both.
std::unique_ptr<CConstCtrl_Base> CreateNewConfiguration(int modelCode, const CIniSetting& setting,
                                                        const std::string& serialNo);
