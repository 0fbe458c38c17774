// Finds where the cells of the real program stand: builds the ORN250 editor in English as the
// main dialog does, from the same templates and fonts on the same display, and writes the
// rectangles of a few of its cells and buttons, in the editor's client coordinates, into
// "cells.txt" of its working folder ("id left top right bottom" a line), then ends.
#include <fstream>

#include "editor/CConstitutionDlg.h"
#include "platform/ui/Application.h"
#include "tests/support/TestSettings.h"
#include "views/DiagramView.h"

namespace {

constexpr int kModel = 5, kEnglish = 1;
constexpr int kLogicalCells[] = {4000, 4001, 4006};
constexpr int kButtons[] = {1007};

class ProbeEditor : public CConstitutionDlg {
  protected:
    bool OnInitDialog() override {
        const bool result = CConstitutionDlg::OnInitDialog();
        std::ofstream out("cells.txt");
        auto* logi = dynamic_cast<ui::Window*>(LogiView());
        for (int id : kLogicalCells) {
            const ui::Rect r = logi->ItemRect(id);
            const ui::Point tl = ScreenToClient(logi->ClientToScreen({r.left, r.top}));
            out << id << ' ' << tl.x << ' ' << tl.y << ' ' << tl.x + r.Width() << ' ' << tl.y + r.Height()
                << '\n';
        }
        for (int id : kButtons) {
            const ui::Rect r = ItemRect(id);
            out << id << ' ' << r.left << ' ' << r.top << ' ' << r.right << ' ' << r.bottom << '\n';
        }
        EndDialog(ui::kIdOk);
        return result;
    }
};

}  // namespace

int main(int argc, char** argv) {
    ui::Application app(argc, argv);
    ProbeEditor editor;
    editor.Set_Model(kModel);
    editor.Set_Language(kEnglish);
    editor.Set_BaseUnit_SN("");
    editor.m_IniSetting = testing_support::TestSettings();
    editor.m_IniSetting.SelectLanguage(kEnglish);
    editor.Initialize(0);
    return editor.DoModal() == ui::kIdOk ? 0 : 1;
}
