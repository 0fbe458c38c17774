#include "tests/cable/WindowFixture.h"

#include "platform/ui/testing/Testing.h"

namespace cable_test {

std::unique_ptr<CountingModel> CountingModelWith(int racks, const std::vector<std::string>& units) {
    auto model = std::make_unique<CountingModel>();
    for (int rack = 0; rack < racks; ++rack) model->m_RackData.push_back({rack, 42});
    model_test::Place(*model, model_test::UnitText(model_test::StandardSettings()), units);
    return model;
}

bool OpenFigure(CWiringDlg& dlg, CConstCtrl_Base* model, int modelCode, int language) {
    dlg.Set_Language(language);
    dlg.Set_Model(modelCode);
    dlg.m_cls_ConstCtrl = model;
    dlg.m_IniSetting = model_test::StandardSettings();
    return ui::test::Open(dlg);
}

CWiringPQDlg* ViewOf(CWiringDlg& dlg) {
    return dynamic_cast<CWiringPQDlg*>(dlg.m_cls_View);
}

ui::Point MiddleOf(const CWiringPQDlg& view, int id) {
    const ui::Rect r = view.ItemRect(id);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace cable_test
