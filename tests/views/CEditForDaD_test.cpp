/*
 * Drives the cells of the logical and physical diagram views through the testing layer's Click,
 * RightClick and Drag, then checks selections, questions, drop results and the model. The fixture
 * builds a fresh ORN250 configuration and both views over one host dialog with a FakeEditor, so
 * each test starts in edit mode 0. Mode 1 edits the logical diagram (cells from 4000) and mode 2
 * the physical one (cells from 5000). Drag state is read back through dadSourceEdit, dadDropWnd,
 * rackPhysiNumber and dadModelCode.
 */
#include "views/CEditForDaD.h"

#include <gtest/gtest.h>

#include <memory>
#include <ranges>

#include "model/CConstCtrl_Base.h"
#include "model/ModelFactory.h"
#include "platform/ui/ControlHandle.h"
#include "platform/ui/Frame.h"
#include "platform/ui/testing/Testing.h"
#include "tests/support/TestSettings.h"
#include "tests/views/CellViews.h"
#include "views/DragValues.h"

namespace {

namespace t = ui::test;
using namespace viewtest;
using ui::DropEffect;

// Each English message id is its Japanese id plus 1024.
constexpr int kAskInitPhysicalEn = 6501 + 1024, kAskInitLogicalEn = 6502 + 1024;
constexpr int kAskInitPhysicalJa = 6501;
constexpr int kSystemErrorEn = 6699 + 1024;

// Language 1 makes the English names current; TestSettings alone selects no block.
CIniSetting Settings() {
    CIniSetting s = testing_support::TestSettings();
    s.SelectLanguage(1);
    return s;
}

// An ORN250 configuration (model code 5, ten racks) in both small views of one host.
class CellTest : public ::testing::Test {
  protected:
    // t::Reset clears what an earlier test left behind. The model is built before the views that
    // use it. The create button starts disabled so that a switch of diagram can be seen to enable
    // it.
    void SetUp() override {
        t::Reset();
        settings = Settings();
        model = CreateNewConfiguration(kModel, settings, "");
        ASSERT_TRUE(t::Open(host));
        host.EnableItem(kCreate, false);
        createButton = ui::ControlHandle(host, kCreate);
        model->m_pCreateButton = &createButton;
        logi = MakeView<LogiCellView>(kLogiHost);
        physi = MakeView<PhysiCellView>(kPhysiHost);
        editor.logi = logi;
        editor.physi = physi;
    }

    template <class V>
    V* MakeView(int placeholder) {
        return MakeCellView<V>(host, placeholder, *model, kModel, settings, editor);
    }

    // Counts units held by the physical diagram; kNotPlaced marks a unit it does not hold.
    int PhysicalUnits() const {
        int n = 0;
        for (const UnitRecord& u : model->m_ConstData) n += u.P_RackNo != kNotPlaced ? 1 : 0;
        return n;
    }
    int LogicalUnits() const {
        int n = 0;
        for (const UnitRecord& u : model->m_ConstData) n += u.L_PathNo != kNotPlaced ? 1 : 0;
        return n;
    }

    static constexpr int kModel = 5;
    CIniSetting settings;
    std::unique_ptr<CConstCtrl_Base> model;
    CellHostDlg host;
    ui::ControlHandle createButton;
    FakeEditor editor;
    LogiCellView* logi = nullptr;
    PhysiCellView* physi = nullptr;
};

// A click in the diagram being edited selects (cell, 0) and makes the cell the drag source, with
// no drop target yet.
TEST_F(CellTest, AClickInTheEditedDiagramSelectsWithoutAQuestion) {
    editor.editMode = 1;
    EXPECT_TRUE(t::Click(*logi, 4001));
    EXPECT_TRUE(t::Messages().empty());
    EXPECT_EQ(editor.selections, (std::vector<std::pair<int, int>>{{4001, 0}}));
    EXPECT_EQ(dadSourceEdit, &logi->cells[4001]);
    EXPECT_EQ(dadDropWnd, nullptr);
    EXPECT_EQ(editor.editMode, 1);
}

TEST_F(CellTest, ADragInTheEditedDiagramDropsOnAnotherCellOfIt) {
    editor.editMode = 1;
    // The drop adds the pair (source, target) as a selection.
    EXPECT_EQ(t::Drag(*logi, 4001, *logi, 4002), DropEffect::Copy);
    EXPECT_EQ(dadDropWnd, &logi->cells[4002]);
    // Empty onto empty is accepted without change: both cells gold, the view rewritten.
    EXPECT_EQ(editor.selections, (std::vector<std::pair<int, int>>{{4001, 0}, {4001, 4002}}));
    EXPECT_EQ(logi->logiRewrites, 1);
    EXPECT_EQ(physi->physiRewrites, 0);
    EXPECT_TRUE(t::Messages().empty());
    // The source's own drop target is back after its drag.
    EXPECT_TRUE(logi->cells[4001].m_DropTarget.IsRegistered());
}

// Only a QLE at path 1, height 0 and a QLI at path 0, height 1 are present. Moving 4001 onto 4004
// is refused with the English message 6632 + 1024 and the data stay unchanged, yet the view is
// rewritten once.
TEST_F(CellTest, ARefusedQliMoveNamesTheBoxTypeAndRewritesTheView) {
    model->m_ConstData.clear();
    UnitRecord qle;
    qle.UnitData = "QLE";
    qle.L_PathNo = 1;
    qle.L_Height = 0;
    model->Set_Logical_Data(qle);
    UnitRecord qli = qle;
    qli.UnitData = "QLI";
    qli.QLI_ID = "A";
    qli.L_PathNo = 0;
    qli.L_Height = 1;
    ASSERT_EQ(model->Set_Logical_Data_QLI(qli), 0);
    const std::vector<UnitRecord> units = model->m_ConstData;
    editor.editMode = 1;
    EXPECT_EQ(t::Drag(*logi, 4001, *logi, 4004), DropEffect::Copy);
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].id, 6632 + 1024);
    EXPECT_EQ(t::Messages()[0].text, "Non-exchangeable because of the exchange not between the QLI's.");
    EXPECT_EQ(t::Messages()[0].icon, ui::Icon::Stop);
    EXPECT_EQ(model->m_ConstData, units);
    EXPECT_EQ(logi->logiRewrites, 1);
    EXPECT_EQ(editor.selections, (std::vector<std::pair<int, int>>{{4001, 0}}));
}

// With the physical cells set to language 0, the refusal carries the Japanese id 6633, and nothing
// is rewritten.
TEST_F(CellTest, AControllerRefusalIsShownInTheCellsLanguageWithoutARewrite) {
    for (CEditForDaD& cell : physi->cells | std::views::values) cell.m_Language = 0;
    editor.editMode = 2;
    const std::vector<UnitRecord> units = model->m_ConstData;
    EXPECT_EQ(t::Drag(*physi, 5000, *physi, 5021), DropEffect::Copy);
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].id, 6633);
    EXPECT_EQ(model->m_ConstData, units);
    EXPECT_EQ(physi->physiRewrites, 0);
    EXPECT_EQ(editor.selections, (std::vector<std::pair<int, int>>{{5000, 0}}));
}

TEST_F(CellTest, ADragOverTheOtherDiagramOrItsOwnCellDropsNothing) {
    editor.editMode = 1;
    EXPECT_EQ(t::Drag(*logi, 4001, *physi, 5001), DropEffect::None);
    EXPECT_EQ(dadDropWnd, nullptr);
    EXPECT_EQ(t::Drag(*logi, 4001, *logi, 4001), DropEffect::None);
    EXPECT_EQ(dadDropWnd, nullptr);
    EXPECT_TRUE(t::Messages().empty());
}

// The first drop sets dadDropWnd. Starting the next drag must clear it, or the refused second drag
// would still show the old target.
TEST_F(CellTest, AnEarlierDropIsForgottenWhenTheNextDragStarts) {
    editor.editMode = 1;
    ASSERT_EQ(t::Drag(*logi, 4001, *logi, 4002), DropEffect::Copy);
    EXPECT_EQ(t::Drag(*logi, 4003, *physi, 5001), DropEffect::None);
    EXPECT_EQ(dadDropWnd, nullptr);
}

// For model code 5, a physical drag reports ten racks. The view receives drag-over points in its
// client coordinates, and its dragOverEffect decides the result, so setting it to None makes the
// same drag fail.
TEST_F(CellTest, APhysicalDragOfTenRacksAsksTheHostingView) {
    editor.editMode = 2;
    EXPECT_EQ(t::Drag(*physi, 5001, *physi, 5021, 2), DropEffect::Copy);
    EXPECT_EQ(rackPhysiNumber, 10);
    ASSERT_FALSE(physi->dragOverPoints.empty());
    // In the view's client area: inside the target cell's rectangle.
    EXPECT_TRUE(physi->ItemRect(5021).Contains(physi->dragOverPoints.back()));
    physi->dragOverEffect = DropEffect::None;
    EXPECT_EQ(t::Drag(*physi, 5001, *physi, 5021), DropEffect::None);
}

// throwInDragOver makes the view throw during the drag. The error appears as message 7723 with a
// stop icon, although both cells use language 0.
TEST_F(CellTest, AFailureInTheDropTargetShowsTheEnglishSystemErrorAfterTheDrag) {
    for (CEditForDaD* cell : {&physi->cells[5001], &physi->cells[5021]}) cell->m_Language = 0;
    editor.editMode = 2;
    physi->throwInDragOver = true;
    EXPECT_EQ(t::Drag(*physi, 5001, *physi, 5021), DropEffect::None);
    ASSERT_FALSE(t::Messages().empty());
    EXPECT_EQ(t::Messages().back().id, 7723);
    EXPECT_EQ(t::Messages().back().icon, ui::Icon::Stop);
}

// Calls the drop target directly with data of another registered format. Both OnDragOver and
// OnDrop refuse it without a message, even though a drag source is set.
TEST_F(CellTest, DataWithoutTheFormatIsRefusedAndNotDropped) {
    ui::DataObject foreign;
    foreign.SetData(ui::RegisterClipboardFormat("Other.Format"), {'x', 0});
    CEditForDaD& cell = logi->cells[4002];
    dadSourceEdit = &logi->cells[4001];
    dadDropWnd = nullptr;
    EXPECT_EQ(cell.m_DropTarget.OnDragOver(*logi, 4002, foreign, {1, 1}), DropEffect::None);
    EXPECT_FALSE(cell.m_DropTarget.OnDrop(*logi, 4002, foreign, DropEffect::Copy, {1, 1}));
    EXPECT_EQ(dadDropWnd, nullptr);
    EXPECT_TRUE(t::Messages().empty());
}

// In mode 0, a click on the logical diagram asks whether to clear the physical one. OK switches to
// mode 1, selects (0, 0) and enables the create button. It clears only the physical view and its
// units, and zeroes the marks in the views and the model.
TEST_F(CellTest, ClickingTheOtherDiagramAsksAndSwitchesOnOk) {
    model->m_OverLimitMark_Logi[0] = 4003;
    model->m_BlueMark_Physi = 5002;
    logi->m_OverLimitMark = {4001, 4002, 4003, 4004, 4005};
    physi->m_BlueMark = 5002;
    t::AnswerNextMessageBox(ui::kIdOk);
    EXPECT_TRUE(t::Click(*logi, 4001));
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].id, kAskInitPhysicalEn);
    EXPECT_EQ(t::Messages()[0].icon, ui::Icon::Question);
    EXPECT_EQ(editor.editMode, 1);
    EXPECT_EQ(editor.selections, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_TRUE(createButton.IsWindowEnabled());
    EXPECT_EQ(physi->clears, 1);
    EXPECT_EQ(logi->clears, 0);
    EXPECT_EQ(PhysicalUnits(), 0);
    EXPECT_GT(LogicalUnits(), 0);
    EXPECT_EQ(logi->m_OverLimitMark, (std::array<int, 5>{}));
    EXPECT_EQ(physi->m_BlueMark, 0);
    EXPECT_EQ(model->m_OverLimitMark_Logi, (std::array<int, 5>{}));
    EXPECT_EQ(model->m_BlueMark_Physi, 0);
    // No drag starts from this click.
    EXPECT_EQ(dadSourceEdit, nullptr);
}

// Cancel keeps mode 0, the units, the disabled button and both views.
TEST_F(CellTest, CancelOnTheQuestionChangesNothing) {
    const std::vector<UnitRecord> units = model->m_ConstData;
    t::AnswerNextMessageBox(ui::kIdCancel);
    EXPECT_TRUE(t::Click(*physi, 5001));
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].id, kAskInitLogicalEn);
    EXPECT_EQ(editor.editMode, 0);
    EXPECT_TRUE(editor.selections.empty());
    EXPECT_EQ(model->m_ConstData, units);
    EXPECT_FALSE(createButton.IsWindowEnabled());
    EXPECT_EQ(logi->clears + physi->clears, 0);
}

// After Delete_Logical_Data in mode 2, switching to logical leaves a single unit: the controller
// at kControllerSpot, in no rack.
TEST_F(CellTest, SwitchingFromPhysicalToLogicalKeepsOnlyTheController) {
    model->Delete_Logical_Data();
    editor.editMode = 2;
    t::AnswerNextMessageBox(ui::kIdOk);
    EXPECT_TRUE(t::Click(*logi, 4000));
    EXPECT_EQ(editor.editMode, 1);
    ASSERT_EQ(model->m_ConstData.size(), 1u);
    EXPECT_EQ(model->m_ConstData[0].L_PathNo, kControllerSpot);
    EXPECT_EQ(model->m_ConstData[0].P_RackNo, kNotPlaced);
}

TEST_F(CellTest, TheQuestionIsAskedInTheCellsLanguage) {
    logi->cells[4001].m_Language = 0;
    t::AnswerNextMessageBox(ui::kIdCancel);
    t::Click(*logi, 4001);
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].id, kAskInitPhysicalJa);
}

// Without m_cls_ConstitutionDlg, clicks are still taken but do nothing.
TEST_F(CellTest, AClickBeforeTheViewHasItsEditorIsIgnored) {
    logi->m_cls_ConstitutionDlg = nullptr;
    EXPECT_TRUE(t::Click(*logi, 4001));
    EXPECT_TRUE(t::RightClick(*logi, 4001));
    EXPECT_TRUE(t::Messages().empty());
    EXPECT_TRUE(editor.selections.empty());
    EXPECT_EQ(dadSourceEdit, nullptr);
}

// A right-click on 5022 in mode 2 selects it and asks the editor for a box at position 1, height
// 1, diagram 1, in language 1.
TEST_F(CellTest, ARightClickInTheEditedDiagramOpensTheBoxSelection) {
    editor.editMode = 2;
    EXPECT_TRUE(t::RightClick(*physi, 5022));
    EXPECT_EQ(editor.selections, (std::vector<std::pair<int, int>>{{5022, 0}}));
    ASSERT_EQ(editor.requests.size(), 1u);
    const SelectDriveRequest& r = editor.requests[0];
    EXPECT_EQ(r.position, 1);
    EXPECT_EQ(r.height, 1);
    EXPECT_EQ(r.diagram, 1);
    EXPECT_EQ(editor.requestLanguage, 1);
    // Cancel: the cell stays selected and nothing is rewritten.
    EXPECT_EQ(physi->physiRewrites, 0);
    EXPECT_TRUE(t::Messages().empty());
}

// kIdOk rewrites the clicked view, and kModalFailed shows the English system error 6699 + 1024.
TEST_F(CellTest, TheBoxSelectionsResultDecidesWhatFollows) {
    editor.editMode = 1;
    editor.selectDriveResult = ui::kIdOk;
    t::RightClick(*logi, 4002);
    EXPECT_EQ(logi->logiRewrites, 1);
    EXPECT_EQ(physi->physiRewrites, 0);
    editor.selectDriveResult = ui::kModalFailed;
    t::RightClick(*logi, 4002);
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].id, kSystemErrorEn);
}

TEST_F(CellTest, ARightClickOnTheOtherDiagramDoesNothing) {
    editor.editMode = 1;
    EXPECT_TRUE(t::RightClick(*physi, 5001));
    EXPECT_TRUE(editor.selections.empty());
    EXPECT_TRUE(editor.requests.empty());
    EXPECT_TRUE(t::Messages().empty());
}

// GetParentsPoint sets m_pParentDlg, dadModelCode and rackPhysiNumber. Physical cells of codes 5,
// 11 and 4 give ten racks, while codes 2 and 0 and every logical cell give 0. The trace is model *
// 10000 + cell, for example 55001. With m_RackData cut to 6, code 5 gives 6, so the count follows
// the model's rack data.
TEST_F(CellTest, TheRacksOfAPhysicalDragFollowTheModelCode) {
    struct Case {
        int model;
        int cell;
        int racks;
    };
    const Case kCases[] = {{5, 5001, 10}, {11, 5001, 10}, {4, 5001, 10}, {2, 5001, 0},
                           {0, 5001, 0},  {5, 4001, 0},   {13, 4001, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.model * 10000 + c.cell);
        CEditForDaD& cell = c.cell >= 5000 ? physi->cells[c.cell] : logi->cells[c.cell];
        cell.m_Model = c.model;
        cell.GetParentsPoint(c.cell);
        EXPECT_EQ(rackPhysiNumber, c.racks);
        EXPECT_EQ(dadModelCode, c.model);
        EXPECT_EQ(cell.m_pParentDlg, &editor);
    }
    model->m_RackData.resize(6);
    physi->cells[5001].m_Model = 5;
    physi->cells[5001].GetParentsPoint(5001);
    EXPECT_EQ(rackPhysiNumber, 6);
}

// Against an empty model of each code, the controller spot reads as that code's m_CTLn name, any
// other cell reads empty, and UnitID is always cleared. The spot moves with the code: 4001 for
// code 2 but 4000 for code 0, and 5000, 5001 or 5002 on the physical side.
TEST_F(CellTest, AnEmptyControllerSpotReadsAsTheModelsController) {
    struct Case {
        int model;
        int cell;
        std::string CIniSetting::*name;  // null: empty
    };
    const Case kCases[] = {
        {0, 4000, &CIniSetting::m_CTL1},
        {2, 4001, &CIniSetting::m_CTL2},
        {2, 4000, nullptr},
        {7, 4000, &CIniSetting::m_CTL5},
        {10, 4000, &CIniSetting::m_CTL6},
        {5, 4000, nullptr},
        {5, 5002, &CIniSetting::m_CTL3},
        {4, 5000, &CIniSetting::m_CTL4},
        {6, 5001, &CIniSetting::m_CTL4},
        {11, 5000, &CIniSetting::m_CTL7},
        {12, 5000, &CIniSetting::m_CTL8},
        {13, 5000, &CIniSetting::m_CTL9},
        {13, 5021, nullptr},
        {3, 5021, nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.model * 10000 + c.cell);
        std::unique_ptr<CConstCtrl_Base> empty = CreateModel(c.model);
        CEditForDaD& cell = c.cell >= 5000 ? physi->cells[c.cell] : logi->cells[c.cell];
        cell.m_Model = c.model;
        cell.m_cls_ConstCtrl = empty.get();
        UnitRecord rec;
        rec.UnitID = "#99";
        cell.SelectGetData(&rec, c.cell);
        EXPECT_EQ(rec.UnitData, c.name ? settings.*(c.name) : "");
        EXPECT_EQ(rec.UnitID, "");
    }
}

// In the full ORN250 configuration, cell 5000 is the controller, named m_CTL3, in rack 0 at height
// 0 and at kControllerSpot logically.
TEST_F(CellTest, SelectGetDataReadsTheUnitAtTheHostingViewsPosition) {
    UnitRecord rec;
    physi->cells[5000].SelectGetData(&rec, 5000);
    EXPECT_EQ(rec.P_RackNo, 0);
    EXPECT_EQ(rec.P_Height, 0);
    EXPECT_EQ(rec.UnitData, settings.m_CTL3);
    EXPECT_EQ(rec.L_PathNo, kControllerSpot);
}

}  // namespace
