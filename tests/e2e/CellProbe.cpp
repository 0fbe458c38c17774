// Finds where the cells of the real program stand: builds the editor of a model in English as the
// main dialog does, from the same templates and fonts on the same display, and writes the
// rectangles of a few of its logical cells and its Save button, in the editor's client
// coordinates, into "cells.txt" of its working folder ("id left top right bottom" a line), then
// ends. A "probe.txt" there names the model code and the cells ("code id id ..."); without it,
// the ORN250 and its cells 4000, 4001 and 4006.
#include <fstream>
#include <utility>
#include <vector>

#include "editor/CConstitutionDlg.h"
#include "platform/ui/Application.h"
#include "tests/support/TestSettings.h"
#include "views/DiagramView.h"

namespace {

constexpr int kEnglish = 1;
constexpr int kSave = 1007;

class ProbeEditor : public CConstitutionDlg {
  public:
    explicit ProbeEditor(std::vector<int> cells) : m_Cells(std::move(cells)) {}

  protected:
    bool OnInitDialog() override {
        const bool result = CConstitutionDlg::OnInitDialog();
        std::ofstream out("cells.txt");
        auto* logi = dynamic_cast<ui::Window*>(LogiView());
        for (int id : m_Cells) {
            const ui::Rect r = logi->ItemRect(id);
            const ui::Point tl = ScreenToClient(logi->ClientToScreen({r.left, r.top}));
            out << id << ' ' << tl.x << ' ' << tl.y << ' ' << tl.x + r.Width() << ' ' << tl.y + r.Height()
                << '\n';
        }
        const ui::Rect r = ItemRect(kSave);
        out << kSave << ' ' << r.left << ' ' << r.top << ' ' << r.right << ' ' << r.bottom << '\n';
        EndDialog(ui::kIdOk);
        return result;
    }

  private:
    std::vector<int> m_Cells;
};

}  // namespace

int main(int argc, char** argv) {
    ui::Application app(argc, argv);
    int model = 5;
    std::vector<int> cells = {4000, 4001, 4006};
    if (std::ifstream request("probe.txt"); request >> model) {
        cells.clear();
        for (int id = 0; request >> id;) cells.push_back(id);
    }
    ProbeEditor editor(cells);
    editor.Set_Model(model);
    editor.Set_Language(kEnglish);
    editor.Set_BaseUnit_SN("");
    editor.m_IniSetting = testing_support::TestSettings();
    editor.m_IniSetting.SelectLanguage(kEnglish);
    editor.Initialize(0);
    return editor.DoModal() == ui::kIdOk ? 0 : 1;
}
