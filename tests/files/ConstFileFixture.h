// ConstFileFixture.h: settings and plans for the tests of the configuration file.
#pragma once

#include <string>

#include "model/CConstCtrl_Base.h"
#include "settings/CIniSetting.h"

namespace const_file_test {

// The current-language block with the standard names and every option offered.
CIniSetting StandardSettings();
// Display names that differ from the standard names, so the file carries the file codes.
CIniSetting RenamedSettings();

// A model with four logical paths whose units and racks the tests set directly.
class FourPathModel : public CConstCtrl_Base {
  public:
    int Get_Path_Num() const override { return 4; }
};

UnitRecord Unit(std::string type, int lPath, int lHeight, int pRack, int pHeight, std::string id,
                std::string serial = "", std::string half = "");

}  // namespace const_file_test
