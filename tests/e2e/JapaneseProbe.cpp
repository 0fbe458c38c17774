// A window that shows Japanese text of the string table in the system's Japanese face, and writes
// where the text stands into "probe.txt" of its working folder, so that a screenshot can tell
// real glyphs from empty boxes.
#include <fstream>

#include "platform/ui/Application.h"
#include "platform/ui/Dialog.h"
#include "resources/DialogTemplate.h"
#include "resources/StringTable.h"

namespace {

constexpr int kText = 1000;
constexpr int kMsgSystemError = 6699;

res::DialogTemplate ProbeTemplate() {
    using enum res::ControlKind;
    return {
        .id = 0,
        .cx = 250,
        .cy = 60,
        .caption = "Probe",
        .fontFace = "ＭＳ ゴシック",
        .fontPoints = 9,
        .controls = {{kText, Static, 10, 10, 230, 20, 0, ""}, {1, DefPushButton, 100, 38, 50, 16, 0, "OK"}}};
}

class ProbeDlg : public ui::Dialog {
  public:
    ProbeDlg() : ui::Dialog(ProbeTemplate()) {}

  protected:
    bool OnInitDialog() override {
        SetItemText(kText, std::string(res::StringText(kMsgSystemError)));
        const ui::Rect r = ItemRect(kText);
        std::ofstream("probe.txt") << r.left << ' ' << r.top << ' ' << r.right << ' ' << r.bottom << '\n';
        return true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    ui::Application app(argc, argv);
    ProbeDlg dlg;
    return dlg.DoModal() == ui::kIdOk ? 0 : 1;
}
