/*
 * Builds each logical diagram view class over a model from CreateModelWithSettings, inside a host
 * the size of the editor's logical placeholder. The tests check the texts each family writes into
 * its cells and when the path drive slot count block is shown or hidden. They also check which
 * over-limit and blue marks each class takes from the model, the cell and caption colours, the
 * eight-path view's TRZ option, and scrolling during a drag. Show and ShowFor read the model made
 * last by MakeModel, and the views keep a pointer to it through MakeViewOf.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/CConstCtrl_Base.h"
#include "model/ModelFactory.h"
#include "platform/ui/testing/Testing.h"
#include "tests/platform/ui/CellColour.h"
#include "tests/support/TestSettings.h"
#include "tests/views/CellViews.h"
#include "views/CConstLogiPQ500HDlg.h"
#include "views/CConstLogiPQ500MDlg.h"
#include "views/CConstLogiPQ500SDlg.h"
#include "views/CConstLogiPQDlg.h"
#include "views/CConstLogiSDlg.h"
#include "views/CConstLogiXSDlg.h"

namespace {

namespace t = ui::test;
using namespace viewtest;
using uitest::BackOf;

// Eight blanks, the text of an empty serial.
const std::string k8(8, ' ');

// One unit placed at a logical path and height; serial and QLI mark default to empty.
struct Unit {
    int path, height;
    const char* type;
    const char* id;
    const char* serial = "";
    const char* qli = "";
};

// A host with the editor's logical placeholder, 264 x 318 dialog units.
class LogicalHostDlg : public ui::Dialog {
  public:
    // The placeholder is 264 x 318 dialog units at (3,3), inside a dialog just large enough to
    // hold it.
    LogicalHostDlg()
        : ui::Dialog(res::DialogTemplate{
              .id = 0,
              .cx = 270,
              .cy = 324,
              .caption = "Host",
              .fontFace = "ＭＳ Ｐゴシック",
              .fontPoints = 9,
              .controls = {{kLogiHost, res::ControlKind::Static, 3, 3, 264, 318, 0, ""}}}) {}
};

class LogicalViews : public ::testing::Test {
  protected:
    // The harness is reset and the host opened before each test. If the host cannot be opened the
    // test stops here, because every view is created inside it.
    void SetUp() override {
        t::Reset();
        settings = testing_support::TestSettings();
        settings.SelectLanguage(1);
        ASSERT_TRUE(t::Open(host));
    }

    // Replaces the model on every call and appends the units with only their logical path and
    // height. A view made before a later call still holds a pointer to the replaced model, so it
    // must not be used afterwards.
    void MakeModel(int code, const std::vector<Unit>& units) {
        model = CreateModelWithSettings(code, settings);
        for (const Unit& u : units)
            model->m_ConstData.push_back({.UnitData = u.type,
                                          .UnitID = u.id,
                                          .SerialNo = u.serial,
                                          .QLI_ID = u.qli,
                                          .L_PathNo = u.path,
                                          .L_Height = u.height});
    }

    // Makes the model and then a view of class V over the logical placeholder.
    template <class V>
    V* Show(int code, const std::vector<Unit>& units) {
        MakeModel(code, units);
        return MakeCellView<V>(host, kLogiHost, *model, code, settings, editor);
    }

    // A view of class V over the model made last.
    template <class V>
    DiagramView* ShowFor(int code) {
        // Takes only the code so that its instantiations fit one member-pointer type in a table of
        // classes.
        return MakeCellView<V>(host, kLogiHost, *model, code, settings, editor);
    }

    // The ids of the cells that show a text with needle.
    static std::vector<int> CellsWith(const DiagramFormView& v, int first, int last,
                                      const std::string& needle) {
        // Scans first to last inclusive and skips ids the view has no item for.
        std::vector<int> ids;
        for (int id = first; id <= last; ++id)
            if (v.HasItem(id) && v.ItemText(id).find(needle) != std::string::npos) ids.push_back(id);
        return ids;
    }

    CIniSetting settings;
    // Owned here; replaced by each MakeModel call.
    std::unique_ptr<CConstCtrl_Base> model;
    LogicalHostDlg host;
    // Receives what the cells ask of the editor, since each view made here reaches it.
    FakeEditor editor;
};

// Code 0 over CConstLogiXSDlg gives the one-path view; cells 4000 to 4020 are heights 0 to 20 of
// path 0.
TEST_F(LogicalViews, TheOrn210ShowsOnePathWithTheControllerAndItsCounts) {
    MakeModel(0, {{0, 0, "ORN210", "#00", "SN0001"}, {0, 1, "QLA", "#01"}, {0, 20, "QLE", "#02", "E2"}});
    model->m_Path_Slot[0] = {.Usable = 30, .Over = -2};
    model->m_Array_Slot_Over_Path[0] = 4;
    auto* v = MakeCellView<CConstLogiXSDlg>(host, kLogiHost, *model, 0, settings, editor);
    EXPECT_EQ(v->ItemText(4000), "ORN210 #00/SN0001");
    EXPECT_EQ(v->ItemText(4001), "QLA   #01  /" + k8);
    EXPECT_EQ(v->ItemText(4020), "QLE   #02  /E2");
    EXPECT_EQ(v->ItemText(4002), "");
    EXPECT_EQ(v->ItemText(1000), "Path0");
    EXPECT_EQ(v->ItemText(1026), "Path drive slot count");
    EXPECT_EQ(v->ItemText(1027), "Usable");
    EXPECT_EQ(v->ItemText(1031), "Total");
    // The array excess is not used; a negative count shows as it is.
    EXPECT_EQ(v->ItemText(1025), "30");
    EXPECT_EQ(v->ItemText(1033), "-2");
    EXPECT_EQ(v->ItemText(1034), "28");
    EXPECT_TRUE(v->IsItemShown(1025));
    EXPECT_TRUE(t::Messages().empty());
}

// Code 7 over the OKT R210 class; a second controller type such as R220 is also written with the
// controller spacing.
TEST_F(LogicalViews, TheOktR210HidesTheCountBlockOfItsTemplate) {
    auto* v = Show<CConstLogiPQ500SDlg>(
        7, {{0, 0, "OKT R210", "#00", "C1"}, {0, 1, "QLA", "#01", "D1"}, {0, 2, "OKT R220", "#09", "C2"}});
    EXPECT_EQ(v->ItemText(4000), "OKT R210 #00/C1");
    EXPECT_EQ(v->ItemText(4001), "QLA      #01/D1");
    EXPECT_EQ(v->ItemText(4002), "OKT R220 #09/C2");
    // Every id of the count block is both hidden and left empty.
    for (int id : {1026, 1027, 1028, 1031, 1025, 1033, 1034}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(v->IsItemShown(id));
        EXPECT_EQ(v->ItemText(id), "");
    }
    EXPECT_FALSE(v->HasPathSlotDisp());
}

// The wide-base grid has no cell at {0,0}, so the QLA at path 0, height 0 appears nowhere. The QLI
// at {1,3} fills 4006 and its half B the following id 4007. The one at {1,20} lands on 4040, the
// grid's last id, so its half B has no cell.
TEST_F(LogicalViews, TheOrn230FillsTheWideBottomCellAndBooksTheArrayExcess) {
    MakeModel(2, {{1, 0, "ORN230", "#00"},
                  {0, 0, "QLA", "#09"},
                  {1, 3, "QLI", "#02", "S2", "a"},
                  {1, 20, "QLI", "#03", "S3", "a"},
                  {0, 1, "QLE", "#04", "E4"}});
    model->m_Path_Slot[0] = {.Usable = 120, .Over = 2};
    model->m_Array_Slot_Over_Path[0] = 4;
    model->m_Path_Slot[1] = {.Usable = 10, .Over = 3};
    auto* v = MakeCellView<CConstLogiSDlg>(host, kLogiHost, *model, 2, settings, editor);
    EXPECT_EQ(v->ItemText(4000), "ORN230 #00/" + k8);
    EXPECT_EQ(v->ItemText(4001), "QLE   #04  /E4");
    EXPECT_EQ(v->ItemText(4006), "QLI   #02-A/S2");
    EXPECT_EQ(v->ItemText(4007), "QLI   #02-B/S2");
    // The last cell's lone half has no next cell.
    EXPECT_EQ(v->ItemText(4040), "QLI   #03-A/S3");
    EXPECT_TRUE(CellsWith(*v, 4000, 4041, "#09").empty());
    EXPECT_TRUE(CellsWith(*v, 4000, 4041, "#03-B").empty());
    EXPECT_FALSE(v->HasItem(4041));
    EXPECT_EQ(v->ItemText(1001), "Path1");
    EXPECT_EQ(v->ItemText(1029), "Usable");
    EXPECT_EQ(v->ItemText(1032), "Total");
    const std::vector<std::string> counts = {v->ItemText(1025), v->ItemText(1033), v->ItemText(1034),
                                             v->ItemText(1035), v->ItemText(1036), v->ItemText(1037)};
    // Path 0 shows 120 - 4 = 116 usable and the excess 4 where the over count 2 would go, with
    // total 116 + 4 = 120. Path 1, with no excess, shows 10, 3 and 10 + 3 = 13.
    EXPECT_EQ(counts, (std::vector<std::string>{"116", "4", "120", "10", "3", "13"}));
    EXPECT_EQ(v->ItemText(1002), "");
    EXPECT_TRUE(t::Messages().empty());
}

// Code 3 uses the same class. Path 1 with over 0 and excess -3 shows 50 - (-3) = 53, then -3, then
// total 53 - 3 = 50.
TEST_F(LogicalViews, TheOrn230BooksTheExcessWhateverTheOverCount) {
    MakeModel(3, {});
    model->m_Path_Slot[1] = {.Usable = 50, .Over = 0};
    model->m_Array_Slot_Over_Path[1] = -3;
    auto* v = MakeCellView<CConstLogiSDlg>(host, kLogiHost, *model, 3, settings, editor);
    EXPECT_EQ(v->ItemText(1035), "53");
    EXPECT_EQ(v->ItemText(1036), "-3");
    EXPECT_EQ(v->ItemText(1037), "50");
}

// Code 4 reads both an "A" and an "a" half as plain box text and writes nothing into the following
// cell. It keeps a nine-character QLO serial at {3,20} = 4083 whole.
TEST_F(LogicalViews, TheOrnQxReadsAQliHalfLikeAnyBox) {
    auto* v = Show<CConstLogiPQDlg>(4, {{0, 0, "QLI", "#01", "S1", "A"},
                                        {1, 0, "QLI", "#01", "S1", "a"},
                                        {3, 20, "QLO", "#05", "123456789"}});
    EXPECT_EQ(v->ItemText(4000), "QLI   #01/S1");
    EXPECT_EQ(v->ItemText(4001), "QLI   #01/S1");
    EXPECT_EQ(v->ItemText(4002), "");
    EXPECT_EQ(v->ItemText(4083), "QLO   #05/123456789");
    // 1004 is hidden yet still carries text.
    EXPECT_FALSE(v->IsItemShown(1004));
    EXPECT_NE(v->ItemText(1004), "");
}

// Codes 4 and 6 share CConstLogiPQDlg; only code 6 shows the count block and presets five
// over-limit ids.
TEST_F(LogicalViews, TheOrnQxShowsCountsOnlyForTheModelWithQl72) {
    const int kBlock[] = {1005, 1006, 1008, 1010, 1020, 1021, 1022, 1023,
                          1024, 1025, 1029, 1030, 1031, 1032, 1043};
    for (int code : {4, 6}) {
        SCOPED_TRACE(code);
        MakeModel(code, {});
        model->m_Path_Slot[3] = {.Usable = 7, .Over = 1};
        auto* v = MakeCellView<CConstLogiPQDlg>(host, kLogiHost, *model, code, settings, editor);
        for (int id : kBlock) EXPECT_EQ(v->IsItemShown(id), code == 6) << id;
        EXPECT_EQ(v->HasPathSlotDisp(), code == 6);
        EXPECT_EQ(v->PresetOverLimitIdCount(), code == 6 ? 5 : 0);
        // The editor's own calls write nothing into the hidden block either.
        v->Get_Path_Slot_Disp();
        EXPECT_EQ(v->ItemText(1041), code == 6 ? "7" : "");
        // With code 6 the total 8 is usable 7 plus over 1 of path 3.
        EXPECT_EQ(v->ItemText(1043), code == 6 ? "8" : "");
        EXPECT_EQ(v->ItemText(1005), code == 6 ? "Path drive slot count" : "");
    }
}

// Code 11 has two paths: {1,2} = 4000 + 2*2 + 1 = 4005 and {0,20} = 4040. The unit on path 2 has
// no cell, and the class has no count items at all.
TEST_F(LogicalViews, TheOktR240ShowsTwoPathsWithoutCounts) {
    auto* v = Show<CConstLogiPQ500MDlg>(
        11, {{1, 2, "QLA", "#01", "A1"}, {0, 20, "QLE", "#02"}, {2, 0, "QLE", "#03"}});
    EXPECT_EQ(v->ItemText(4005), "QLA  #01/A1");
    EXPECT_EQ(v->ItemText(4040), "QLE  #02/" + k8);
    EXPECT_TRUE(CellsWith(*v, 4000, 4041, "#03").empty());
    EXPECT_EQ(v->ItemText(1001), "Path1");
    EXPECT_FALSE(v->HasItem(1025));
    EXPECT_FALSE(v->HasPathSlotDisp());
}

// The marks each class takes over from the model: no more entries than it owns.
TEST_F(LogicalViews, EachClassTakesOverOnlyTheMarksItOwns) {
    // make points at the ShowFor instantiation of the class under test; kept lists the marks the
    // view should hold and blue the blue mark.
    struct Row {
        const char* name;
        int code;
        DiagramView* (LogicalViews::*make)(int code);
        std::array<int, 5> kept;
        int blue;
    };
    // Orn210 and OktR210 take two over-limit marks, Orn230 three and the blue mark, OrnQx all
    // five, OktR260 three, and OktR280 none.
    const Row kRows[] = {
        {"Orn210", 0, &LogicalViews::ShowFor<CConstLogiXSDlg>, {4001, 4002, 0, 0, 0}, 0},
        {"OktR210", 8, &LogicalViews::ShowFor<CConstLogiPQ500SDlg>, {4001, 4002, 0, 0, 0}, 0},
        {"Orn230", 2, &LogicalViews::ShowFor<CConstLogiSDlg>, {4001, 4002, 4003, 0, 0}, 4009},
        {"OrnQx", 6, &LogicalViews::ShowFor<CConstLogiPQDlg>, {4001, 4002, 4003, 4004, 4005}, 0},
        {"OktR260", 12, &LogicalViews::ShowFor<CConstLogiPQ500MDlg>, {4001, 4002, 4003, 0, 0}, 0},
        {"OktR280", 13, &LogicalViews::ShowFor<CConstLogiPQ500HDlg>, {0, 0, 0, 0, 0}, 0},
    };
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.name);
        MakeModel(r.code, {});
        // All five marks and a blue mark are set so that each class's limit shows in what it
        // leaves behind.
        model->m_OverLimitMark_Logi = {4001, 4002, 4003, 4004, 4005};
        model->m_BlueMark_Logi = 4009;
        DiagramView* v = (this->*r.make)(r.code);
        EXPECT_EQ(v->m_OverLimitMark, r.kept);
        EXPECT_EQ(v->m_BlueMark, r.blue);
        // A mark the view took is zeroed in the model; a mark it did not take stays, such as 4001
        // + i in slot i.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(model->m_OverLimitMark_Logi[i], r.kept[i] ? 0 : 4001 + i) << i;
        EXPECT_EQ(model->m_BlueMark_Logi, r.blue ? 0 : 4009);
        // A second rewrite without a new rule check leaves the view's marks at 0.
        v->SetLogiWindowText();
        EXPECT_EQ(v->m_OverLimitMark, (std::array<int, 5>{}));
        EXPECT_EQ(v->m_BlueMark, 0);
    }
}

// Over-limit beats blue, since 4003 as both blue id and over-limit shows the over-limit colour.
// Selection beats over-limit, since 4003 dropped on and over-limit shows the select colour.
TEST_F(LogicalViews, CellColoursTakeSelectionBeforeOverLimitBeforeBlue) {
    auto* s = Show<CConstLogiSDlg>(2, {});
    s->m_BlueID = 4003;
    s->SetSelectColor(0, 0, 4003);
    EXPECT_EQ(BackOf(*s, 4003), DiagramFormView::kColorOverLimit);
    s->SetBlueColor(4004);
    // Slot 1 is not painted, so 4004 keeps the blue colour.
    s->m_OverLimitID[1] = 4004;  // the class paints one over-limit id only
    EXPECT_EQ(BackOf(*s, 4004), DiagramFormView::kColorBlue);
    s->SetSelectColor(4002, 4003, 4003);
    EXPECT_EQ(BackOf(*s, 4002), DiagramFormView::kColorSelect);
    EXPECT_EQ(BackOf(*s, 4003), DiagramFormView::kColorSelect);
    EXPECT_EQ(BackOf(*s, 4005), DiagramFormView::kColorCell);
}

// This class paints the over-limit id passed to the call and slot 2 of m_OverLimitID, leaves slot
// 3 plain and has no blue colour.
TEST_F(LogicalViews, ClassesWithoutBlueOrOverLimitColoursLeaveThoseCellsPlain) {
    auto* m = Show<CConstLogiPQ500MDlg>(11, {});
    m->m_OverLimitID = {0, 4006, 4007, 4008, 0};
    m->m_BlueID = 4009;
    m->SetSelectColor(4001, 0, 4005);
    EXPECT_EQ(BackOf(*m, 4001), DiagramFormView::kColorSelect);
    EXPECT_EQ(BackOf(*m, 4005), DiagramFormView::kColorOverLimit);
    EXPECT_EQ(BackOf(*m, 4007), DiagramFormView::kColorOverLimit);
    EXPECT_EQ(BackOf(*m, 4008), DiagramFormView::kColorCell);
    EXPECT_EQ(BackOf(*m, 4009), DiagramFormView::kColorCell);
    // The eight-path class has no over-limit colour: its over-limit ids stay as set, yet 4002 and
    // 4003 show plain while selected and dropped cells still get the select colour.
    auto* h = Show<CConstLogiPQ500HDlg>(13, {});
    h->m_OverLimitID = {4002, 0, 0, 0, 0};
    h->SetSelectColor(4001, 4084, 4003);
    EXPECT_EQ(h->m_OverLimitID[0], 4002);
    EXPECT_EQ(BackOf(*h, 4001), DiagramFormView::kColorSelect);
    EXPECT_EQ(BackOf(*h, 4084), DiagramFormView::kColorSelect);
    EXPECT_EQ(BackOf(*h, 4002), DiagramFormView::kColorCell);
    EXPECT_EQ(BackOf(*h, 4003), DiagramFormView::kColorCell);
}

// Outside edit mode the captions use the button face colour; edit mode 1 followed by Repaint turns
// them to the active colour.
TEST_F(LogicalViews, CaptionsTurnLightGreenWhileTheLogicalDiagramIsEdited) {
    auto* x = Show<CConstLogiXSDlg>(1, {});
    EXPECT_EQ(BackOf(*x, 1033), ui::ButtonFaceColor());
    x->m_Edit_Mode = 1;
    x->Repaint();
    for (int id : {1000, 1026, 1031, 1034}) EXPECT_EQ(BackOf(*x, id), DiagramFormView::kColorActive) << id;
}

// The eight-path view with the settings' TRZ value on and off.
TEST_F(LogicalViews, TheEightPathViewShowsPathsFourToSevenOnlyWithTrz) {
    // {3,0} is 4003, {4,0} is the first id of the right half, 4084, and {7,20} is the last, 4167.
    const std::vector<Unit> units = {{3, 0, "QLA", "#01"}, {4, 0, "QLE", "#02", "E2"}, {7, 20, "QLE", "#03"}};
    for (const char* trz : {"on", "off"}) {
        SCOPED_TRACE(trz);
        settings.m_TRZ = trz;
        const bool on = std::string(trz) == "on";
        // Each pass builds a new model and view so the TRZ value is read fresh at creation.
        auto* v = Show<CConstLogiPQ500HDlg>(13, units);
        EXPECT_EQ(v->ItemText(4003), "QLA  #01/" + k8);
        // Written also while hidden.
        EXPECT_EQ(v->ItemText(4084), "QLE  #02/E2");
        EXPECT_EQ(v->ItemText(4167), "QLE  #03/" + k8);
        EXPECT_EQ(v->IsItemShown(4084), on);
        EXPECT_EQ(v->IsItemShown(4167), on);
        EXPECT_EQ(v->IsItemShown(1044), on);
        EXPECT_TRUE(v->IsItemShown(4083));
        EXPECT_EQ(v->ItemText(1047), "Path7");
        // With TRZ the scrollable width exceeds the client area; without it the view reports no
        // scroll size at all.
        if (on)
            EXPECT_GT(v->GetTotalSize().cx, v->ClientRect().Width());
        else
            EXPECT_EQ(v->GetTotalSize(), (ui::Size{0, 0}));
        // The editor's switch of the option leaves the shown paths as they are.
        model->Set_ONOFF_TRZ(on ? 0 : 1);
        // Rewriting after the option switch must not re-read it into the shown paths.
        v->SetLogiWindowText();
        EXPECT_EQ(v->IsItemShown(4084), on);
    }
}

// With TRZ the eight paths are wider than the placeholder: a drag from path 1 over the cells near
// an edge of the view scrolls it.
TEST_F(LogicalViews, TheEightPathViewScrollsWhileADragIsNearAnEdge) {
    // TRZ makes all eight paths shown, and the fake editor reports edit mode 1 to the cells during
    // the drags.
    settings.m_TRZ = "on";
    editor.editMode = 1;
    auto* v = Show<CConstLogiPQ500HDlg>(13, {{1, 0, "QLA", "#01"}});
    // A point four units below the top of cell 4001, so every drag stays on that row.
    const int y = v->ItemRect(4001).top + 4;
    auto scrollX = [v] { return v->GetScrollPosition().x; };
    // Dragging to x 381 near the right edge scrolls the view to the right.
    EXPECT_EQ(t::DragTo(*v, 4001, *v, {381, y}), ui::DropEffect::Copy);
    const int right = scrollX();
    EXPECT_GT(right, 0);
    // The drag to x 380 leaves the scroll position where the first drag left it.
    EXPECT_EQ(t::DragTo(*v, 4001, *v, {380, y}, 2), ui::DropEffect::Copy);
    EXPECT_EQ(scrollX(), right);
    // A drag near the left edge at x 74 scrolls back toward the start.
    EXPECT_EQ(t::DragTo(*v, 4001, *v, {74, y}), ui::DropEffect::Copy);
    EXPECT_LT(scrollX(), right);
    EXPECT_TRUE(t::Messages().empty());
}

}  // namespace
