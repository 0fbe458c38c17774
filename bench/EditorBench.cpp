// The editor's commands, offscreen, driven as the window tests drive it, on the default layout and
// on the largest plan of each model family: each figure is the processor time of this thread (the
// window thread) from the input event until the changed windows have been painted, and each
// stands beside one full paint of the same idle editor. The figures of the largest plan are
// compared with those of the default layout, those of the default layout with its idle paint.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/Plans.h"
#include "editor/CBaseDriveDlg.h"
#include "editor/CConstitutionDlg.h"
#include "model/CConstCtrl_Base.h"
#include "platform/ui/FormView.h"
#include "platform/ui/testing/Testing.h"
#include "tests/support/TestSettings.h"
#include "views/DiagramView.h"

namespace {

namespace t = ui::test;

constexpr int kEnglish = 1;
constexpr int kLoad = 1001, kSave = 1007, kBase = 1008, kReset = 1009, kCreate = 1010, kEditLogical = 1016,
              kEditPhysical = 1019, kCableFigure = 1020;

// The editor as the main dialog opens it: a new configuration of the default layout, or the
// largest plan handed over as an imported one.
class BenchEditor : public CConstitutionDlg {
  public:
    BenchEditor(int code, bool largest) : m_Code(code), m_Largest(largest) {
        Set_Model(code);
        Set_Language(kEnglish);
        Set_BaseUnit_SN("SER00001");
        m_IniSetting = testing_support::TestSettings();
        m_IniSetting.SelectLanguage(kEnglish);
    }
    // Initialize and the editor's window, until it is painted.
    bool Open() {
        Initialize(m_Largest ? 1 : 0);
        if (!t::Open(*this)) return false;
        t::ProcessPending();
        return true;
    }

  protected:
    int Initialize_FileInput() override {
        AdoptModel(bench::LargestPlan(m_Code));
        return 0;
    }

  private:
    int m_Code;
    bool m_Largest;
};

// The open editor of one plan, with the file its plan was saved to for Load.
struct Session {
    const bench::Family* family = nullptr;
    bool largest = false;
    std::unique_ptr<BenchEditor> editor;
    std::string planFile;

    ui::Window& View(bool logical) const {
        return dynamic_cast<ui::Window&>(logical ? *editor->LogiView() : *editor->PhysiView());
    }
};

struct Move {
    int from = 0, to = 0;
};

// The last cell of a view in fill order that shows a unit, and the empty cell after it; in a
// full diagram the cell of the unit before it.
Move FindMove(const Session& s, bool logical) {
    const ui::Window& view = s.View(logical);
    const CellGrid grid = (logical ? s.editor->LogiView() : s.editor->PhysiView())->Grid();
    int before = 0, from = 0, to = 0;
    for (int h = 0; h < grid.HeightsPerColumn(); ++h)
        for (int c = 0; c < grid.Columns(); ++c) {
            const int id = grid.IdAt({c, h});
            if (id == 0 || !view.HasItem(id) || !view.IsItemShown(id)) continue;
            if (!view.ItemText(id).empty()) {
                before = from;
                from = id;
                to = 0;
            } else if (from != 0 && to == 0) {
                to = id;
            }
        }
    return {from, to != 0 ? to : before};
}

void Click(BenchEditor& e, int id, int answer = ui::kIdOk) {
    t::AnswerNextMessageBox(answer);
    t::Click(e, id);
}

// Back to the plan as opened, not editing; then the diagram to edit (0: none).
void Prepare(Session& s, int edit) {
    t::Reset();
    Click(*s.editor, kReset);
    if (edit != 0) Click(*s.editor, edit);
    t::ProcessPending();
}

// The plan saved by the editor, once for the session.
const std::string& PlanFile(Session& s) {
    if (!s.planFile.empty()) return s.planFile;
    const std::string folder = bench::DataFolder() + "/editor";
    std::filesystem::create_directories(folder);
    s.planFile = std::filesystem::absolute(folder + "/" + s.family->name +
                                           (s.largest ? "-largest" : "-default") + ".csv")
                     .string();
    std::filesystem::remove(s.planFile);
    Prepare(s, 0);
    t::AnswerNextFileDialog(s.planFile);
    t::Click(*s.editor, kSave);
    return s.planFile;
}

// A command: puts the editor in the state it starts from (not timed), then runs it and gives its
// processor time.
struct Command {
    const char* name;
    std::function<double(Session&)> run;
};

// The time from now until what pending waits for has been painted.
double Painted(double start) {
    t::ProcessPending();
    return bench::ThreadSeconds() - start;
}

double ClickFigure(Session& s, int edit, int button) {
    Prepare(s, edit);
    t::AnswerNextMessageBox(ui::kIdOk);
    const double start = bench::ThreadSeconds();
    t::Click(*s.editor, button);
    return Painted(start);
}

// A modal dialog opened by input, timed until the dialog has been painted; it is then cancelled.
double UntilDialogPainted(const std::function<void()>& input) {
    double end = 0;
    t::AnswerNextDialog([&end](ui::Dialog& d) {
        t::ProcessPending();
        end = bench::ThreadSeconds();
        d.EndDialog(ui::kIdCancel);
    });
    const double start = bench::ThreadSeconds();
    input();
    return end > 0 ? end - start : 0;
}

// A command that did nothing is measured all the same, and what it missed is said under the
// figures.
void NoteOnce(const Session& s, const std::string& command, const std::string& missed) {
    static std::set<std::string> noted;
    const std::string name =
        "editor/" + command + "/" + s.family->name + (s.largest ? "/largest" : "/default");
    if (noted.insert(name).second) bench::AddNote(name + ": " + missed);
}

bool Inside(const ui::Rect& outer, const ui::Rect& r) {
    return r.left >= outer.left && r.top >= outer.top && r.right <= outer.right && r.bottom <= outer.bottom;
}

// Scrolls the view so that the cell lies in its visible part, where a click on it lands; false
// when it cannot be brought there.
bool ScrollToCell(ui::Window& view, int id) {
    if (Inside(view.ClientRect(), view.ItemRect(id))) return true;
    auto* form = dynamic_cast<ui::FormView*>(&view);
    if (!form) return false;
    const ui::Point at = form->GetScrollPosition();
    const ui::Rect r = view.ItemRect(id);
    form->ScrollToPosition({at.x + r.left, at.y + r.top});
    t::ProcessPending();
    return Inside(view.ClientRect(), view.ItemRect(id));
}

double DragFigure(Session& s, bool logical) {
    Prepare(s, logical ? kEditLogical : kEditPhysical);
    ui::Window& view = s.View(logical);
    const Move move = FindMove(s, logical);
    const std::vector<UnitRecord> before = s.editor->Model()->m_ConstData;
    const double start = bench::ThreadSeconds();
    t::Drag(view, move.from, view, move.to);
    const double seconds = Painted(start);
    if (s.editor->Model()->m_ConstData == before)
        NoteOnce(s, logical ? "drag_logical" : "drag_physical", "the drop moved nothing");
    return seconds;
}

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands{
        {"idle_paint",
         [](Session& s) {
             const double start = bench::ThreadSeconds();
             t::PaintWhole(*s.editor);
             return Painted(start);
         }},
        {"open",
         [](Session& s) {
             t::Reset();
             BenchEditor e(s.family->code, s.largest);
             const double start = bench::ThreadSeconds();
             e.Open();
             return bench::ThreadSeconds() - start;
         }},
        {"edit_logical", [](Session& s) { return ClickFigure(s, 0, kEditLogical); }},
        {"edit_physical", [](Session& s) { return ClickFigure(s, 0, kEditPhysical); }},
        {"create", [](Session& s) { return ClickFigure(s, kEditLogical, kCreate); }},
        {"reset", [](Session& s) { return ClickFigure(s, kEditLogical, kReset); }},
        {"base",
         [](Session& s) {
             Prepare(s, 0);
             double start = 0;
             // The counts of the plan shown, as the dialog proposes them.
             t::AnswerNextDialogOf<CBaseDriveDlg>([&start](CBaseDriveDlg& d) {
                 start = bench::ThreadSeconds();
                 t::Click(d, ui::kIdOk);
                 if (!t::Result(d)) d.EndDialog(ui::kIdCancel);
             });
             t::Click(*s.editor, kBase);
             return Painted(start);
         }},
        {"drag_logical", [](Session& s) { return DragFigure(s, true); }},
        {"drag_physical", [](Session& s) { return DragFigure(s, false); }},
        {"right_click",
         [](Session& s) {
             Prepare(s, kEditLogical);
             const int cell = FindMove(s, true).to;
             // A cell scrolled out of the view's visible part would take no click.
             if (!ScrollToCell(s.View(true), cell))
                 NoteOnce(s, "right_click", "the cell lies outside the view");
             const double seconds = UntilDialogPainted([&s, cell] { t::RightClick(s.View(true), cell); });
             if (seconds == 0) NoteOnce(s, "right_click", "no selection dialog opened");
             return seconds;
         }},
        {"load",
         [](Session& s) {
             const std::string& file = PlanFile(s);
             Prepare(s, 0);
             t::AnswerNextFileDialog(file);
             const double start = bench::ThreadSeconds();
             t::Click(*s.editor, kLoad);
             return Painted(start);
         }},
        {"cable_figure",
         [](Session& s) {
             Prepare(s, 0);
             return UntilDialogPainted([&s] { t::Click(*s.editor, kCableFigure); });
         }},
    };
    return commands;
}

struct Args {
    const bench::Family* family;
    bool largest;
    const Command* command;
};

// Each run opens its own editor (not timed) and ends it before the next.
void Measure(benchmark::State& state, Args args) {
    t::Reset();
    Session s{args.family, args.largest, std::make_unique<BenchEditor>(args.family->code, args.largest), ""};
    if (!s.editor->Open() || !s.editor->LogiView() || !s.editor->PhysiView()) {
        state.SkipWithError("the editor did not open");
        return;
    }
    bench::ResetPeakMemory();
    for (auto _ : state) state.SetIterationTime(args.command->run(s));
    bench::ReportPeakMemory(state);
}

// The application ends before the program's static objects, which Qt still uses then.
const bool kEndsApplication = [] {
    bench::AtEnd(t::EndApplication);
    return true;
}();

std::string Name(const Command& command, const bench::Family& family, bool largest) {
    return std::string("editor/") + command.name + "/" + family.name + (largest ? "/largest" : "/default");
}

const bool kRegistered = [] {
    for (const bench::Family& family : bench::Families())
        for (bool largest : {false, true})
            for (const Command& command : Commands()) {
                const std::string name = Name(command, family, largest);
                benchmark::RegisterBenchmark(name.c_str(), Measure, Args{&family, largest, &command})
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(1);
                // The largest plan against the default layout, the default layout against its
                // idle paint.
                const Command& idle = Commands().front();
                const std::string floor = largest             ? Name(command, family, false)
                                          : &command == &idle ? ""
                                                              : Name(idle, family, false);
                bench::AddFigure(name, floor);
            }
    return true;
}();

}  // namespace
