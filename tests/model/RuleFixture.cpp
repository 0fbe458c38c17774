/*
 * Makes models and unit texts for the rule-check tables. RuleModel creates the model of a code and
 * gives it the standard settings and the given modes. Times, Join, InFillOrder and OnPath build
 * unit texts that end in "Lpath,row". RunLayoutCases places each table case's units on a fresh
 * model and compares a check's result with the expected one.
 */
#include "tests/model/RuleFixture.h"

#include <gtest/gtest.h>

#include "model/ModelFactory.h"

namespace model_test {

std::unique_ptr<CConstCtrl_Base> RuleModel(int modelCode, Modes modes) {
    std::unique_ptr<CConstCtrl_Base> m = CreateModel(modelCode);
    // Both settings copies get the standard names, so a check reads the same names from either.
    m->Set_IniSetting(StandardSettings());
    m->Set_Base_IniSetting(StandardSettings());
    m->m_360HDD_Mode = modes.hdd360;
    m->Set_ONOFF_TRZ(modes.trz);
    return m;
}

std::vector<std::string> Times(int n, const std::string& text) {
    return std::vector<std::string>(n, text);
}

std::vector<std::string> Join(const std::vector<std::vector<std::string>>& parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<std::string> InFillOrder(int paths, int firstCell, const std::vector<std::string>& types) {
    std::vector<std::string> texts;
    // Cell indices run row by row: cell = row × paths + path.
    int cell = firstCell;
    for (const std::string& type : types) {
        // With paths 2 and firstCell 3, the first type becomes "L1,1" (3 % 2, 3 / 2) and the next
        // "L0,2".
        texts.push_back(type + " L" + std::to_string(cell % paths) + "," + std::to_string(cell / paths));
        ++cell;
    }
    return texts;
}

std::vector<std::string> OnPath(int path, int firstRow, const std::vector<std::string>& types) {
    std::vector<std::string> texts;
    int row = firstRow;
    for (const std::string& type : types)
        texts.push_back(type + " L" + std::to_string(path) + "," + std::to_string(row++));
    return texts;
}

void RunLayoutCases(const std::vector<LayoutCase>& cases, const std::function<int(CConstCtrl_Base&)>& check) {
    const UnitText t(StandardSettings());
    for (const LayoutCase& c : cases) {
        // Names the failing case in the output of any failed expectation below.
        SCOPED_TRACE(c.name);
        // A new model per case keeps units from earlier cases out of this one.
        auto m = RuleModel(c.code);
        Place(*m, t, c.units);
        EXPECT_EQ(check(*m), c.result);
    }
}

}  // namespace model_test
