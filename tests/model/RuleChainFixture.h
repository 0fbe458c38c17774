// RuleChainFixture.h: a model of a code with the standard names, racks and units given as short
// texts and the option modes set, for the tables over the rule chains and the physical checks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/CConstCtrl_Base.h"

namespace model_test {

// The options a case sets on the model.
struct ChainOptions {
    int hdd360Mode = 0;      // m_360HDD_Mode
    int trz = 0;             // Get_ONOFF_TRZ
    bool hdd360Off = false;  // the settings' 360HDD switch is "off"
};

inline const std::vector<int> kTenRacks(10, 42);

// One case: a model code, its units, the expected result, the rack sizes and the options.
struct ChainCase {
    const char* name;
    int code;
    std::vector<std::string> units;
    int result;
    std::vector<int> racks = kTenRacks;
    ChainOptions options = {};
};

std::unique_ptr<CConstCtrl_Base> ChainModel(const ChainCase& c);

// n boxes of one type in consecutive logical cells in fill order from cell index firstCell on.
std::vector<std::string> Boxes(const std::string& type, int n, int paths, int firstCell = 0);

}  // namespace model_test
