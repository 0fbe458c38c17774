// Opens the cable figure dialog on a new configuration with a few drive boxes, as the editor's
// Cable Figure command does: of the model code and the six box counts that "model.txt" of its
// working folder gives, else of an ORN QX with 2 QLA, 4 QLE and 2 QLI boxes. It writes into "layout.txt" of
// its working folder where a unit box and the End button stand in the dialog's client area, and when the
// dialog has closed, the selected box and the Partial count of the last message before it closed into
// "result.txt".
#include <fstream>
#include <string>

#include "cable/CWiringDlg.h"
#include "cable/CWiringPQDlg.h"
#include "model/ModelFactory.h"
#include "platform/core/Folder.h"
#include "platform/ui/Application.h"

namespace {

struct Plan {
    int modelCode = 4;
    int counts[6] = {2, 4, 2, 0, 0, 0};
};

Plan ReadPlan() {
    Plan plan;
    std::ifstream in("model.txt");
    if (in >> plan.modelCode)
        for (int& count : plan.counts) in >> count;
    return plan;
}
constexpr int kEnd = 1024, kPartialAll = 1014;
constexpr int kChosenBox = 3001 + 1;  // rack 0, row 1: the first drive box

class ProbeDlg : public CWiringDlg {
  public:
    int selected = 0;
    std::string partial;

  protected:
    // Notes the selection at every message, so it is known once the dialog has ended.
    bool PreTranslateMessage(const ui::Message& msg) override {
        if (const auto* view = dynamic_cast<const CWiringPQDlg*>(m_cls_View)) selected = view->m_SelectUnit;
        partial = ItemText(kPartialAll);
        return CWiringDlg::PreTranslateMessage(msg);
    }

    bool OnInitDialog() override {
        CWiringDlg::OnInitDialog();
        auto* view = dynamic_cast<CWiringPQDlg*>(m_cls_View);
        if (!view || !view->HasItem(kChosenBox)) return true;
        std::ofstream layout("layout.txt");
        const ui::Rect box = view->ItemRect(kChosenBox);
        const ui::Point inBox = ScreenToClient(view->ClientToScreen({box.left + 150, box.top + 10}));
        const ui::Rect end = ItemRect(kEnd);
        layout << inBox.x << ' ' << inBox.y << '\n'
               << (end.left + end.right) / 2 << ' ' << (end.top + end.bottom) / 2 << '\n';
        return true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    ui::Application app(argc, argv);
    CIniSetting settings;
    if (!settings.LoadIniFile(core::ProgramFolder(), [](int) {})) return 2;
    settings.SelectLanguage(1);
    const Plan plan = ReadPlan();
    auto model = CreateNewConfiguration(plan.modelCode, settings, "ABC123");
    const int* c = plan.counts;
    model->Create_LP_Data_Base(c[0], c[1], c[2], c[3], c[4], c[5]);
    model->Create_Physical_Data();
    ProbeDlg dlg;
    dlg.Set_Language(1);
    dlg.Set_Model(plan.modelCode);
    dlg.m_cls_ConstCtrl = model.get();
    dlg.m_IniSetting = settings;
    const int result = dlg.DoModal();
    std::ofstream("result.txt") << dlg.selected << ' ' << dlg.partial << '\n';
    return result == 2 ? 0 : 1;
}
