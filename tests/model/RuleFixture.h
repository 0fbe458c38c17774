// RuleFixture.h: test helpers for the rule checks of the model classes: a model of a model code
// with the standard names, a call through the class that holds the non-virtual checks, and units
// laid out in fill order.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/CConstCtrl_KV420MH.h"
#include "model/CConstCtrl_KV420S.h"
#include "model/CConstCtrl_KV420XS.h"
#include "model/CConstCtrl_PQ300.h"
#include "model/CConstCtrl_PQ310.h"
#include "model/CConstCtrl_PQ500H.h"
#include "model/CConstCtrl_PQ500M.h"
#include "model/CConstCtrl_PQ500S.h"
#include "tests/model/ModelFixture.h"

namespace model_test {

struct Modes {
    int hdd360 = 0;
    int trz = 0;
};

// The model of a code, with its drive size, the standard names in both settings copies and the
// given modes; no racks and no units.
std::unique_ptr<CConstCtrl_Base> RuleModel(int modelCode, Modes modes = {});

// Calls f with the model as the class that holds its non-virtual checks.
template <class F>
decltype(auto) AsRuleClass(CConstCtrl_Base& m, F&& f) {
    if (auto* p = dynamic_cast<CConstCtrl_KV420MH*>(&m)) return f(*p);
    if (auto* p = dynamic_cast<CConstCtrl_KV420S*>(&m)) return f(*p);
    if (auto* p = dynamic_cast<CConstCtrl_KV420XS*>(&m)) return f(*p);
    if (auto* p = dynamic_cast<CConstCtrl_PQ300*>(&m)) return f(*p);
    if (auto* p = dynamic_cast<CConstCtrl_PQ310*>(&m)) return f(*p);
    if (auto* p = dynamic_cast<CConstCtrl_PQ500H*>(&m)) return f(*p);
    if (auto* p = dynamic_cast<CConstCtrl_PQ500M*>(&m)) return f(*p);
    if (auto* p = dynamic_cast<CConstCtrl_PQ500S*>(&m)) return f(*p);
    throw std::logic_error("not a model rule class");
}

// n copies of a unit text.
std::vector<std::string> Times(int n, const std::string& text);
// The texts one after the other.
std::vector<std::string> Join(const std::vector<std::vector<std::string>>& parts);
// Unit types (with their half marks) put in consecutive logical cells in fill order, from cell
// index firstCell (row × paths + path) on: "QLA" becomes "QLA L1,0" and so on.
std::vector<std::string> InFillOrder(int paths, int firstCell, const std::vector<std::string>& types);
// Unit types put on one path from a row upwards.
std::vector<std::string> OnPath(int path, int firstRow, const std::vector<std::string>& types);

// One case of a table over a check of a layout: the units, the check's result.
struct LayoutCase {
    const char* name;
    int code;
    std::vector<std::string> units;
    int result;
};

// Runs every case on a fresh model of its code.
void RunLayoutCases(const std::vector<LayoutCase>& cases, const std::function<int(CConstCtrl_Base&)>& check);

}  // namespace model_test
