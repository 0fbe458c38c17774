// ConversionFixture.h: a model of a chosen model code with the standard names and chosen racks,
// and a run of one operation over a table of unit lists, for the diagram conversion tests.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/CConstCtrl_Base.h"

namespace model_test {

// The model of the code with the standard settings in both copies; racks of the given sizes,
// or the model's default racks when none are given.
std::unique_ptr<CConstCtrl_Base> ModelOf(int modelCode, const std::vector<int>& racks = {});

// One case: a model code, its racks, the unit list before, and the exact unit list after the
// operation (order included).
struct ConversionCase {
    const char* name;
    int code;
    std::vector<int> racks;
    std::vector<std::string> start;
    std::vector<std::string> after;
    int result = 0;
};

using ConversionOp = std::function<int(CConstCtrl_Base&)>;

void RunConversionCases(const std::vector<ConversionCase>& cases, const ConversionOp& op);

}  // namespace model_test
