// A window with two cells: a press on the source cell drags its text, the target cell's drop
// target takes it. It writes where the cells stand into "layout.txt" of its working folder and,
// once a drop arrived, the text and the cell that took it into "drop.txt", then ends.
#include <fstream>
#include <string>

#include "platform/ui/Application.h"
#include "platform/ui/Control.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DragDrop.h"
#include "resources/DialogTemplate.h"

namespace {

constexpr int kSource = 5000, kTarget = 5001;

res::DialogTemplate ProbeTemplate() {
    using enum res::ControlKind;
    using namespace res::style;
    constexpr unsigned kCell = kBorder | kReadOnly | kCenter | kMultiLine;
    return {.id = 0,
            .cx = 200,
            .cy = 60,
            .caption = "Drag probe",
            .fontFace = "Courier New",
            .fontPoints = 9,
            .controls = {{kSource, Edit, 10, 10, 60, 12, kCell, "Source"},
                         {kTarget, Edit, 120, 30, 60, 12, kCell, "Target"}}};
}

const unsigned kFormat = ui::RegisterClipboardFormat("TextTest.Format");

class SourceCell : public ui::Control {
  protected:
    bool OnLButtonDown(ui::Point) override {
        ui::DataObject data;
        const std::string text = GetWindowText();
        data.SetData(kFormat, {text.begin(), text.end()});
        ui::DoDragDrop(*GetParent(), GetDlgCtrlID(), data, ui::DropEffect::Copy);
        return true;
    }
};

class ProbeDlg : public ui::Dialog, private ui::DropTarget {
  public:
    ProbeDlg() : ui::Dialog(ProbeTemplate()) {}

  protected:
    bool OnInitDialog() override {
        SubclassDlgItem(kSource, m_Source);
        Register(*this, kTarget);
        std::ofstream layout("layout.txt");
        for (int id : {kSource, kTarget}) {
            const ui::Rect r = ItemRect(id);
            layout << (r.left + r.right) / 2 << ' ' << (r.top + r.bottom) / 2 << '\n';
        }
        return true;
    }

  private:
    ui::DropEffect OnDragOver(ui::Window&, int, const ui::DataObject& data, ui::Point) override {
        return data.IsDataAvailable(kFormat) ? ui::DropEffect::Copy : ui::DropEffect::None;
    }
    bool OnDrop(ui::Window&, int id, const ui::DataObject& data, ui::DropEffect, ui::Point) override {
        const auto* bytes = data.GetData(kFormat);
        std::ofstream("drop.txt") << std::string(bytes->begin(), bytes->end()) << ' ' << id << '\n';
        EndDialog(ui::kIdOk);
        return true;
    }

    SourceCell m_Source;
};

}  // namespace

int main(int argc, char** argv) {
    ui::Application app(argc, argv);
    ProbeDlg dlg;
    return dlg.DoModal() == ui::kIdOk ? 0 : 1;
}
