/*
 * Tests of the diagram views the editor builds for each model code: which classes it picks, what
 * their cells show, how selection and marks colour them, and which cells get repainted. They also
 * cover rack-size edits, scrolling during drags, view reuse on load, tab order and the eight-path
 * view that follows the TRZ setting. The EditorViews fixture opens a new editor and casts its
 * views to the ten-rack classes, which gives null for models with other views. Screenshots are
 * saved only when TARN_SHOT_DIR is set.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPalette>
#include <QWidget>
#include <array>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "editor/CConstitutionDlg.h"
#include "model/CConstCtrl_Base.h"
#include "platform/ui/detail/WindowImpl.h"
#include "platform/ui/testing/Testing.h"
#include "tests/editor/NewEditor.h"
#include "tests/platform/ui/CellColour.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestSettings.h"
#include "views/CConstLogiMHDlg.h"
#include "views/CConstPhysiTenRackDlg.h"

namespace {

namespace t = ui::test;

// The id the eight-path physical view's error message is expected to carry.
constexpr int kSystemErrorEn = 6699 + 1024;

using editor_test::SetUpNew;
using editor_test::SetUpNewWith;
using uitest::BackOf;

class EditorViews : public ::testing::Test {
  protected:
    // Resets the harness before setting up, so each test's Messages start empty. The casts are
    // null when the model's views are of other classes; tests that need them assert first.
    void Open(int code, int language = 1) {
        t::Reset();
        SetUpNew(d, code, language);
        ASSERT_TRUE(t::Open(d));
        logi = dynamic_cast<CConstLogiMHDlg*>(d.LogiView());
        physi = dynamic_cast<CConstPhysiTenRackDlg*>(d.PhysiView());
    }
    CConstitutionDlg d;
    CConstLogiMHDlg* logi = nullptr;
    CConstPhysiTenRackDlg* physi = nullptr;
};

// Cell texts are padded to a fixed width, as in "ORN250" followed by spaces. Edit 1006 shows the
// default rack size 42 and the view holds ten racks.
TEST_F(EditorViews, TheOrn250ShowsBothDiagramsOfItsDefaultLayout) {
    Open(5);
    ASSERT_NE(logi, nullptr);
    ASSERT_NE(physi, nullptr);
    EXPECT_EQ(logi->ItemText(4000), "QLA   #00  /        ");
    EXPECT_EQ(logi->ItemText(4001), "");
    EXPECT_EQ(physi->ItemText(5000), "ORN250     " + std::string(8, ' '));
    EXPECT_EQ(physi->ItemText(5001), "QLA     #00/" + std::string(8, ' '));
    EXPECT_EQ(logi->ItemText(1000), "Path0");
    EXPECT_EQ(physi->ItemText(1027), "Rack10");
    EXPECT_EQ(logi->ItemText(1032), "24");
    EXPECT_EQ(logi->ItemText(1034), "24");
    EXPECT_FALSE(logi->IsItemShown(1004));
    EXPECT_EQ(physi->ItemText(1006), "42");
    EXPECT_EQ(physi->RackCount(), 10);
    EXPECT_TRUE(t::Messages().empty());
    if (const char* dir = std::getenv("TARN_SHOT_DIR")) t::Grab(d, std::string(dir) + "/editor.png");
}

// Each code maps to a logical view class, and some to a physical one. A null physical entry means
// the physical class is not checked for that code.
TEST_F(EditorViews, TheViewClassFollowsTheModelCode) {
    const struct {
        int code;
        const char* logical;
        const char* physical;  // null: not asked here
    } kCases[] = {{0, "CConstLogiXSDlg", nullptr},
                  {1, "CConstLogiXSDlg", nullptr},
                  {2, "CConstLogiSDlg", nullptr},
                  {3, "CConstLogiSDlg", nullptr},
                  {4, "CConstLogiPQDlg", "CConstPhysiPQDlg"},
                  {6, "CConstLogiPQDlg", nullptr},
                  {7, "CConstLogiPQ500SDlg", nullptr},
                  {10, "CConstLogiPQ500SDlg", nullptr},
                  {11, "CConstLogiPQ500MDlg", "CConstPhysiPQ500MDlg"},
                  {12, "CConstLogiPQ500MDlg", nullptr},
                  {13, "CConstLogiPQ500HDlg", "CConstPhysiPQ500HDlg"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.code);
        CConstitutionDlg e;
        t::Reset();
        SetUpNew(e, c.code, 1);
        ASSERT_TRUE(t::Open(e));
        ASSERT_NE(e.LogiView(), nullptr);
        EXPECT_EQ(dynamic_cast<ui::Window*>(e.LogiView())->ClassName(), c.logical);
        // Each view keeps a back pointer to the editor that created it.
        EXPECT_EQ(e.LogiView()->m_cls_ConstitutionDlg, &e);
        if (c.physical) {
            ASSERT_NE(e.PhysiView(), nullptr);
            EXPECT_EQ(dynamic_cast<ui::Window*>(e.PhysiView())->ClassName(), c.physical);
        }
        EXPECT_TRUE(t::Messages().empty());
    }
}

// A new configuration's default layout in the logical view of its family.
TEST_F(EditorViews, EveryFamilyShowsItsDefaultLayoutInItsLogicalView) {
    const struct {
        int code;
        int cell;
        const char* text;
    } kCases[] = {{0, 4000, "ORN210 "},   {2, 4000, "ORN230 "},    {4, 4000, "QLA   #00/"},
                  {7, 4000, "OKT R210 "}, {11, 4000, "QLA  #00/"}, {13, 4000, "QLA  #00/"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.code);
        CConstitutionDlg e;
        t::Reset();
        SetUpNew(e, c.code, 1);
        ASSERT_TRUE(t::Open(e));
        auto* view = dynamic_cast<ui::Window*>(e.LogiView());
        ASSERT_NE(view, nullptr);
        // rfind(text, 0) == 0 is a prefix test; the full cell text is printed on failure.
        EXPECT_EQ(view->ItemText(c.cell).rfind(c.text, 0), 0u) << view->ItemText(c.cell);
        if (const char* dir = std::getenv("TARN_SHOT_DIR"))
            t::Grab(e, std::string(dir) + "/editor" + std::to_string(c.code) + ".png");
    }
}

// Only the first of the three over-limit marks gets the over-limit colour (4005 stays a plain
// cell), while the selection and the blue mark are both painted.
TEST_F(EditorViews, TheOrn230TakesTheBlueMarkAndOneOverLimitColour) {
    Open(2);
    auto* s = dynamic_cast<DiagramFormView*>(d.LogiView());
    ASSERT_NE(s, nullptr);
    s->m_OverLimitMark = {4003, 4005, 4007, 0, 0};
    s->m_BlueMark = 4009;
    d.SetSelectColor(4001, 0);
    EXPECT_EQ(BackOf(*s, 4001), DiagramFormView::kColorSelect);
    EXPECT_EQ(BackOf(*s, 4003), DiagramFormView::kColorOverLimit);
    EXPECT_EQ(BackOf(*s, 4005), DiagramFormView::kColorCell);
    EXPECT_EQ(BackOf(*s, 4009), DiagramFormView::kColorBlue);
}

TEST_F(EditorViews, TheOktR240SetsOnlyTheFirstOverLimitColour) {
    Open(11);
    auto* m = dynamic_cast<DiagramFormView*>(d.LogiView());
    ASSERT_NE(m, nullptr);
    m->m_OverLimitMark = {4003, 4005, 4007, 0, 0};
    d.SetSelectColor(0, 0);
    // For code 11 the view's own ids keep only the first mark; the rest are zeroed.
    EXPECT_EQ(m->m_OverLimitID, (std::array<int, 5>{4003, 0, 0, 0, 0}));
    EXPECT_EQ(BackOf(*m, 4003), DiagramFormView::kColorOverLimit);
    EXPECT_EQ(BackOf(*m, 4005), DiagramFormView::kColorCell);
}

// The over-limit colour wins over blue on 4004. Once the over-limit marks are cleared, the blue
// mark stays, and the drop id 4000 takes the selection colour. Captions stay the button face
// colour until the view's edit mode is 1 and it is repainted.
TEST_F(EditorViews, CellColoursFollowSelectionMarksAndTheEditedDiagram) {
    Open(5);
    d.SetSelectColor(4000, 0);
    EXPECT_EQ(BackOf(*logi, 4000), DiagramFormView::kColorSelect);
    logi->m_OverLimitMark = {4000, 4004, 0, 0, 0};
    logi->m_BlueMark = 4004;
    d.SetSelectColor(0, 0);
    EXPECT_EQ(BackOf(*logi, 4000), DiagramFormView::kColorOverLimit);
    EXPECT_EQ(BackOf(*logi, 4004), DiagramFormView::kColorOverLimit);
    logi->m_OverLimitMark = {};
    d.SetSelectColor(4001, 4000);
    EXPECT_EQ(BackOf(*logi, 4000), DiagramFormView::kColorSelect);
    EXPECT_EQ(BackOf(*logi, 4004), DiagramFormView::kColorBlue);
    EXPECT_EQ(BackOf(*logi, 4008), DiagramFormView::kColorCell);
    EXPECT_EQ(BackOf(*logi, 1000), ui::ButtonFaceColor());
    logi->m_Edit_Mode = 1;
    logi->Repaint();
    EXPECT_EQ(BackOf(*logi, 1000), DiagramFormView::kColorActive);
    EXPECT_EQ(BackOf(*logi, 1032), DiagramFormView::kColorActive);
}

// Counts the paints of every cell of a view.
class CellPaints : public QObject {
  public:
    // Filters only the widgets with ids 4000 to 5999, the diagram cells, and maps each one back to
    // its id.
    explicit CellPaints(ui::Window& view) : top(ui::detail::WindowAccess::Widget(view)->window()) {
        for (auto& [id, entry] : ui::detail::WindowAccess::Impl(view).controls)
            if (id >= 4000 && id < 6000) {
                entry.widget->installEventFilter(this);
                ids[entry.widget] = id;
            }
    }
    // The cells painted since the last call, once the window has painted what is pending, as it
    // does at the next screen refresh (a cell that takes a new colour asks for one paint more).
    std::set<int> Painted() {
        // Sending UpdateRequest to the top window flushes pending paints; it is sent twice because
        // a recoloured cell asks for a second paint. std::exchange returns the set and empties it
        // for the next call.
        for (int i = 0; i < 2; ++i) {
            QEvent refresh(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(top, &refresh);
        }
        return std::exchange(painted, {});
    }
    bool eventFilter(QObject* obj, QEvent* ev) override {
        // Returns false so the paint still reaches the widget.
        if (ev->type() == QEvent::Paint) painted.insert(ids[obj]);
        return false;
    }

  private:
    QWidget* top;
    std::map<QObject*, int> ids;
    std::set<int> painted;
};

// The first Painted() drops the paints of opening. A rewrite that changes nothing paints nothing,
// and a rewrite that restores cell 4005 from "x" to empty paints only that cell. A selection
// change paints the old and new cells but not untouched ones such as 4080.
TEST_F(EditorViews, OnlyTheCellsThatChangeArePaintedAgain) {
    Open(5);
    CellPaints paints(*logi);
    paints.Painted();
    logi->SetLogiWindowText();
    EXPECT_EQ(paints.Painted(), std::set<int>{}) << "a rewrite that changes no text";
    logi->SetItemText(4005, "x");
    logi->SetLogiWindowText();
    EXPECT_EQ(paints.Painted(), std::set<int>{4005});
    EXPECT_EQ(logi->ItemText(4005), "");
    d.SetSelectColor(4001, 4002);
    std::set<int> painted = paints.Painted();
    EXPECT_TRUE(painted.contains(4001) && painted.contains(4002));
    EXPECT_FALSE(painted.contains(4080));
    const QWidget* cell = ui::detail::WindowAccess::Impl(*logi).controls.at(4001).widget;
    EXPECT_EQ(cell->palette().color(QPalette::Base), QColor(255, 215, 0))
        << "painted gold without a full paint";
    d.SetSelectColor(4001, 0);
    painted = paints.Painted();
    EXPECT_TRUE(painted.contains(4002));
    EXPECT_FALSE(painted.contains(4080));
}

// A rewrite copies the model's marks into the view and zeroes them in the model. The second
// rewrite therefore copies zeros and clears the view's marks.
TEST_F(EditorViews, ARewriteTakesTheModelsMarksOverOnce) {
    Open(5);
    CConstCtrl_Base& model = *d.Model();
    model.m_OverLimitMark_Logi[0] = 4005;
    model.m_BlueMark_Logi = 4006;
    model.m_OverLimitMark_Physi[1] = 5003;
    model.m_BlueMark_Physi = 5004;
    logi->SetLogiWindowText();
    physi->SetPhysiWindowText();
    EXPECT_EQ(logi->m_OverLimitMark[0], 4005);
    EXPECT_EQ(logi->m_BlueMark, 4006);
    EXPECT_EQ(physi->m_OverLimitMark[1], 5003);
    EXPECT_EQ(physi->m_BlueMark, 5004);
    EXPECT_EQ(model.m_OverLimitMark_Logi[0], 0);
    EXPECT_EQ(model.m_BlueMark_Physi, 0);
    logi->SetLogiWindowText();
    EXPECT_EQ(logi->m_OverLimitMark[0], 0);
    EXPECT_EQ(logi->m_BlueMark, 0);
}

// Rack 4 is read from edit 1013 and an empty edit reads as 0. Both 10 and -1 read edit 1028.
// Init_RackUnitSize puts 42 back, and typing "x" into 1006 leaves "42".
TEST_F(EditorViews, RackSizesReadFromTheEdits) {
    Open(5);
    physi->SetItemText(1013, "17");
    EXPECT_EQ(physi->Get_RackUnitSize(4), 17);
    physi->SetItemText(1013, "");
    EXPECT_EQ(physi->Get_RackUnitSize(4), 0);
    physi->SetItemText(1028, "30");
    EXPECT_EQ(physi->Get_RackUnitSize(10), 30);
    EXPECT_EQ(physi->Get_RackUnitSize(-1), 30);
    physi->Init_RackUnitSize();
    EXPECT_EQ(physi->ItemText(1028), "42");
    t::Type(*physi, 1006, "x");
    EXPECT_EQ(physi->ItemText(1006), "42");
    EXPECT_TRUE(t::Messages().empty());
}

// Rack 10 lies outside the view's ten racks, so it reads 0 and shows one system error.
TEST_F(EditorViews, TheEightPathViewFailsForARackOutsideItsTen) {
    Open(13);
    ASSERT_NE(physi, nullptr);
    EXPECT_EQ(physi->Get_RackUnitSize(10), 0);
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].id, kSystemErrorEn);
}

// The logical form's client area equals its frame 1012. The physical view, which scrolls, has a
// client height below its frame 1015.
TEST_F(EditorViews, TheLogicalFormShowsWithoutScrollBarsAndThePhysicalScrolls) {
    Open(5);
    const ui::Rect frame = d.ItemRect(1012);
    EXPECT_EQ(logi->ClientRect().Width(), frame.Width());
    EXPECT_EQ(logi->ClientRect().Height(), frame.Height());
    EXPECT_LT(physi->ClientRect().Height(), d.ItemRect(1015).Height());
}

// The drags probe the auto-scroll edges in view coordinates: x 381 scrolls right, 380 and 75 leave
// the position, and 74 scrolls back left. Edit mode 2 is set before dragging.
TEST_F(EditorViews, ADragNearAnEdgeScrollsThePhysicalView) {
    Open(5);
    d.Set_Edit_Mode(2);
    // A row above the source cell, whose own target takes no drag.
    const int y = physi->ItemRect(5005).top + 4;
    auto scrollX = [this] { return physi->GetScrollPosition().x; };
    t::DragTo(*physi, 5001, *physi, {381, y});
    const int right = scrollX();
    EXPECT_GT(right, 0);
    t::DragTo(*physi, 5001, *physi, {380, y}, 2);
    EXPECT_EQ(scrollX(), right);
    t::DragTo(*physi, 5001, *physi, {75, y}, 2);
    EXPECT_EQ(scrollX(), right);
    t::DragTo(*physi, 5001, *physi, {74, y});
    EXPECT_LT(scrollX(), right);
    EXPECT_TRUE(t::Messages().empty());
}

// Load puts the views of the file's model in place of the old ones, drawn from the new model.
TEST_F(EditorViews, ALoadedFileOfAnotherModelGetsItsOwnViews) {
    // Saves from a code-5 editor, then loads that file into a code-4 editor. The old PQ views must
    // be replaced by the MH views, including CConstPhysiMH10Dlg, showing the same cells as the
    // saving editor and pointing to the new model.
    constexpr int kLoad = 1001, kSave = 1007;
    testing_support::TempDir dir;
    const std::string path = dir.File("orn250.csv");
    Open(5);
    t::AnswerNextFileDialog(path);
    t::Click(d, kSave);
    ASSERT_TRUE(t::Messages().empty());

    CConstitutionDlg e;
    SetUpNew(e, 4, 1);
    ASSERT_TRUE(t::Open(e));
    EXPECT_EQ(dynamic_cast<ui::Window*>(e.LogiView())->ClassName(), "CConstLogiPQDlg");
    t::AnswerNextFileDialog(path);
    t::Click(e, kLoad);
    EXPECT_TRUE(t::Messages().empty());
    auto* loadedLogi = dynamic_cast<CConstLogiMHDlg*>(e.LogiView());
    auto* loadedPhysi = dynamic_cast<CConstPhysiTenRackDlg*>(e.PhysiView());
    ASSERT_NE(loadedLogi, nullptr);
    ASSERT_NE(loadedPhysi, nullptr);
    EXPECT_EQ(loadedPhysi->ClassName(), "CConstPhysiMH10Dlg");
    EXPECT_EQ(loadedLogi->ItemText(4000), logi->ItemText(4000));
    EXPECT_EQ(loadedPhysi->ItemText(5001), physi->ItemText(5001));
    EXPECT_EQ(loadedLogi->m_cls_ConstCtrl, e.Model());
}

// What a view shows and holds: the text and colour of every cell and its marks.
struct Shown {
    std::vector<std::string> texts;
    std::vector<ui::Color> colours;
    std::array<int, 5> overLimitIds, overLimitMarks;
    int blueId, blueMark;
    bool operator==(const Shown&) const = default;
};

// Paints first so each palette holds the current colour. It then walks the grid column by column
// and height by height, skipping id 0 and ids the window lacks, and takes each background from the
// palette's Base role.
Shown ShownBy(DiagramView& view) {
    auto& w = dynamic_cast<ui::Window&>(view);
    t::Paint(w);
    Shown shown{{}, {}, view.m_OverLimitID, view.m_OverLimitMark, view.m_BlueID, view.m_BlueMark};
    const CellGrid grid = view.Grid();
    for (int c = 0; c < grid.Columns(); ++c)
        for (int h = 0; h < grid.HeightsPerColumn(); ++h) {
            const int id = grid.IdAt({c, h});
            if (id == 0 || !w.HasItem(id)) continue;
            shown.texts.push_back(w.ItemText(id));
            const QColor back =
                ui::detail::WindowAccess::Impl(w).controls.at(id).widget->palette().color(QPalette::Base);
            shown.colours.push_back(ui::RGB(back.red(), back.green(), back.blue()));
        }
    return shown;
}

// A file of the same model keeps both views; they point to the new model and show and hold what
// new views of the file show, whatever was selected, marked, emptied or scrolled before.
TEST_F(EditorViews, ALoadedFileOfTheSameModelKeepsTheViewsAsNewOnes) {
    // Saves a code-2 plan, records the physical texts, then switches to logical editing (its
    // question answered OK), marks, selects and scrolls before loading the file back. A second
    // editor starting at code 5 loads the same file to supply the fresh views for comparison.
    constexpr int kLoad = 1001, kSave = 1007, kEditLogical = 1016;
    testing_support::TempDir dir;
    const std::string path = dir.File("orn230.csv");
    Open(2);
    t::AnswerNextFileDialog(path);
    t::Click(d, kSave);
    DiagramView* keptLogi = d.LogiView();
    DiagramView* keptPhysi = d.PhysiView();
    const std::vector<std::string> saved = ShownBy(*keptPhysi).texts;
    t::AnswerNextMessageBox(ui::kIdOk);
    t::Click(d, kEditLogical);
    keptLogi->m_OverLimitMark = {4003, 4005, 0, 0, 0};
    keptLogi->m_BlueMark = 4007;
    d.SetSelectColor(4001, 4002);
    dynamic_cast<ui::FormView*>(keptPhysi)->ScrollToPosition({100, 0});
    t::AnswerNextFileDialog(path);
    t::Click(d, kLoad);

    CConstitutionDlg made;
    SetUpNew(made, 5, 1);
    ASSERT_TRUE(t::Open(made));
    t::AnswerNextFileDialog(path);
    t::Click(made, kLoad);
    // Only Edit's question was shown; neither load added a message.
    EXPECT_EQ(t::Messages().size(), 1u);  // the question of Edit
    ASSERT_EQ(d.LogiView(), keptLogi);
    ASSERT_EQ(d.PhysiView(), keptPhysi);
    EXPECT_EQ(keptLogi->m_cls_ConstCtrl, d.Model());
    EXPECT_EQ(keptPhysi->m_cls_ConstCtrl, d.Model());
    EXPECT_EQ(dynamic_cast<ui::FormView*>(keptPhysi)->GetScrollPosition().x, 0);
    EXPECT_EQ(ShownBy(*keptLogi), ShownBy(*made.LogiView()));
    EXPECT_EQ(ShownBy(*keptPhysi), ShownBy(*made.PhysiView()));
    EXPECT_EQ(ShownBy(*keptPhysi).texts, saved);
}

// Language 0 gives Japanese captions on both views.
TEST_F(EditorViews, JapaneseCellsUseTheFractionalFont) {
    Open(5, 0);
    EXPECT_EQ(logi->ItemText(1000), "ﾊﾟｽ0");
    EXPECT_EQ(physi->ItemText(1000), "ﾗｯｸ1");
    EXPECT_EQ(logi->ItemText(1005), "ﾊﾟｽﾄﾞﾗｲﾌﾞｽﾛｯﾄ数");
}

// Code 13 in Japanese captions the upper paths through controls 1044 and 1047 as well as the lower
// ones.
TEST_F(EditorViews, TheJapaneseEightPathViewCaptionsItsUpperPaths) {
    Open(13, 0);
    auto* h = dynamic_cast<ui::Window*>(d.LogiView());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->ItemText(1003), "ﾊﾟｽ3");
    EXPECT_EQ(h->ItemText(1044), "ﾊﾟｽ4");
    EXPECT_EQ(h->ItemText(1047), "ﾊﾟｽ7");
}

}  // namespace
namespace {
// Steps backwards along the focus chain from the top window, skipping widgets that take no tab
// focus. The first one found must be control 1011, End.
TEST(EditorTabOrder, ShiftTabFromTheFirstControlReachesEnd) {
    t::Reset();
    CConstitutionDlg d;
    SetUpNew(d, 5, 1);
    ASSERT_TRUE(t::Open(d));
    // The views' controls come before End in the tab order, so End stays the last control.
    QWidget* top = ui::detail::WindowAccess::Widget(d)->window();
    QWidget* last = top->previousInFocusChain();
    while (last != top && !(last->focusPolicy() & Qt::TabFocus)) last = last->previousInFocusChain();
    EXPECT_EQ(last, ui::detail::WindowAccess::Impl(d).controls.at(1011).widget.data());
}
}  // namespace

namespace {

// The OKT R280 editor with the settings' TRZ value trz.
class EightPathView : public ::testing::Test {
  protected:
    void Open(const char* trz) {
        t::Reset();
        CIniSetting settings = testing_support::TestSettings();
        settings.m_TRZJ = settings.m_TRZE = trz;
        SetUpNewWith(d, 13, settings);
        ASSERT_TRUE(t::Open(d));
        view = dynamic_cast<DiagramFormView*>(d.LogiView());
        ASSERT_NE(view, nullptr);
        d.Set_Edit_Mode(1);
    }
    int ScrollX() const { return view->GetScrollPosition().x; }
    // A row above the source cell 4000, whose own target takes no drag.
    int DragY() const { return view->ItemRect(4020).top + 4; }

    CConstitutionDlg d;
    DiagramFormView* view = nullptr;
};

// With TRZ on, path 7's caption and cell 4084 are shown, and the content is wider than the client
// area. A drag scrolls at x 381 and 74 but not at 380 or 75.
TEST_F(EightPathView, WithTrzItShowsEightPathsAndScrollsNearTheEdgesDuringADrag) {
    Open("on");
    EXPECT_TRUE(view->IsItemShown(4084));
    EXPECT_TRUE(view->IsItemShown(1047));
    EXPECT_GT(view->GetTotalSize().cx, view->ClientRect().Width());
    t::DragTo(*view, 4000, *view, {381, DragY()});
    const int right = ScrollX();
    EXPECT_GT(right, 0);
    t::DragTo(*view, 4000, *view, {380, DragY()}, 2);
    EXPECT_EQ(ScrollX(), right);
    t::DragTo(*view, 4000, *view, {75, DragY()}, 2);
    EXPECT_EQ(ScrollX(), right);
    t::DragTo(*view, 4000, *view, {74, DragY()});
    EXPECT_LT(ScrollX(), right);
    EXPECT_TRUE(t::Messages().empty());
}

// With TRZ off, 4084 and caption 1044 are hidden while 4083 stays. The total size is zero, so even
// a drag at x 381 leaves the scroll at 0.
TEST_F(EightPathView, WithoutTrzItShowsFourPathsAndNeverScrolls) {
    Open("off");
    EXPECT_FALSE(view->IsItemShown(4084));
    EXPECT_FALSE(view->IsItemShown(1044));
    EXPECT_TRUE(view->IsItemShown(4083));
    EXPECT_EQ(view->GetTotalSize(), (ui::Size{0, 0}));
    t::DragTo(*view, 4000, *view, {381, DragY()}, 2);
    EXPECT_EQ(ScrollX(), 0);
    EXPECT_TRUE(t::Messages().empty());
}

// The paths shown follow the settings the view was built with; the editor's TRZ off option and a
// full rewrite leave them shown.
TEST_F(EightPathView, TheEditorsTrzOptionLeavesThePathsShown) {
    constexpr int kTrzOff = 1032;
    Open("on");
    t::Click(d, kTrzOff);
    d.WindowTextAll();
    EXPECT_TRUE(view->IsItemShown(4084));
    EXPECT_TRUE(view->IsItemShown(1044));
}

}  // namespace
