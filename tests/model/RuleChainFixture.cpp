/*
 * Builds the model for one chain case. It starts from a rule model with the case's modes. When
 * asked, it switches the 360HDD entries of the standard settings to "off". It then adds one rack
 * per listed size and places the case's units, read with those same settings.
 */
#include "tests/model/RuleChainFixture.h"

#include "tests/model/ModelFixture.h"
#include "tests/model/RuleFixture.h"

namespace model_test {

std::unique_ptr<CConstCtrl_Base> ChainModel(const ChainCase& c) {
    auto model = RuleModel(c.code, {.hdd360 = c.options.hdd360Mode, .trz = c.options.trz});
    CIniSetting settings = StandardSettings();
    if (c.options.hdd360Off) {
        settings.m_360J = settings.m_360E = "off";
        // The changed settings go into both settings copies, as RuleModel does for the standard
        // ones.
        settings.SelectLanguage(1);
        model->Set_IniSetting(settings);
        model->Set_Base_IniSetting(settings);
    }
    for (int size : c.racks) model->m_RackData.push_back({model->GetRackNum(), size});
    Place(*model, UnitText(settings), c.units);
    return model;
}

std::vector<std::string> Boxes(const std::string& type, int n, int paths, int firstCell) {
    return InFillOrder(paths, firstCell, Times(n, type));
}

}  // namespace model_test
