// Plans.h: the plans the file and model benchmarks work on: the default layout of a model
// family, its largest layout built from box counts, and a plan grown by units appended raw.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/CConstCtrl_Base.h"

namespace bench {

// One model code of each model family, and its name in the figures.
struct Family {
    int code;
    const char* name;
};
const std::vector<Family>& Families();

const CIniSetting& Settings();
// A new configuration of the code with its default racks and layout.
std::unique_ptr<CConstCtrl_Base> DefaultPlan(int code);
// The same with the most units that building from the count of one box type gives.
std::unique_ptr<CConstCtrl_Base> LargestPlan(int code);

}  // namespace bench
