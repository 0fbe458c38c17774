/*
 * Builds a model for a model code with the standard settings in both of its settings copies, and
 * with either its default racks or racks of the given sizes. It then runs one operation over a
 * table of cases. Each case places the start units on a fresh model and compares the operation's
 * result and the exact unit list after it, order included.
 */
#include "tests/model/ConversionFixture.h"

#include <gtest/gtest.h>

#include "model/ModelFactory.h"
#include "tests/model/ModelFixture.h"

namespace model_test {

std::unique_ptr<CConstCtrl_Base> ModelOf(int modelCode, const std::vector<int>& racks) {
    auto model = CreateModel(modelCode);
    model->Set_IniSetting(StandardSettings());
    model->Set_Base_IniSetting(StandardSettings());
    // No sizes means the model's own default racks. Otherwise each size becomes a rack numbered by
    // the current count, so {42, 30} gives racks 0 and 1.
    if (racks.empty())
        model->AddRackDefault();
    else
        for (int size : racks) model->m_RackData.push_back({model->GetRackNum(), size});
    return model;
}

void RunConversionCases(const std::vector<ConversionCase>& cases, const ConversionOp& op) {
    const UnitText t(StandardSettings());
    for (const ConversionCase& c : cases) {
        // The trace names both the case and the model code, since several cases can share a name
        // across codes.
        SCOPED_TRACE(std::string(c.name) + " (model code " + std::to_string(c.code) + ")");
        auto model = ModelOf(c.code, c.racks);
        Place(*model, t, c.start);
        EXPECT_EQ(op(*model), c.result);
        EXPECT_EQ(t.Describe(model->m_ConstData), c.after);
    }
}

}  // namespace model_test
