// Drags between the cells of the ORN250 views in an open editor: the cells' texts and colours
// afterwards.
#include <gtest/gtest.h>

#include <string>

#include "editor/CConstitutionDlg.h"
#include "model/CConstCtrl_Base.h"
#include "platform/ui/testing/Testing.h"
#include "tests/editor/NewEditor.h"
#include "tests/platform/ui/CellColour.h"
#include "views/CConstLogiMHDlg.h"
#include "views/CConstPhysiTenRackDlg.h"
#include "views/DiagramFormView.h"

namespace {

namespace t = ui::test;
using uitest::BackOf;

// Gold is the colour of a selected cell and plain is the colour of an ordinary one.
constexpr ui::Color kGold = DiagramFormView::kColorSelect, kPlain = DiagramFormView::kColorCell;

class EditorDrag : public ::testing::Test {
  protected:
    // Opens model 5 in the given language and takes both views as their concrete dialog types. The
    // assert fails if either view is of another type.
    void Open(int language = 1) {
        t::Reset();
        editor_test::SetUpNew(d, 5, language);
        ASSERT_TRUE(t::Open(d));
        logi = dynamic_cast<CConstLogiMHDlg*>(d.LogiView());
        physi = dynamic_cast<CConstPhysiTenRackDlg*>(d.PhysiView());
        ASSERT_TRUE(logi && physi);
    }
    // Makes the diagram of cell the edited one, as the user does: a click and OK.
    void Edit(ui::Window& view, int cell) {
        // The next question, the switch's clear question, is answered with OK before the click
        // that asks it.
        t::AnswerNextMessageBox(ui::kIdOk);
        t::Click(view, cell);
        // Cells from 5000 up belong to the physical view and give mode 2; lower cells give mode 1.
        ASSERT_EQ(d.Get_Edit_Mode(), cell >= 5000 ? 2 : 1);
    }
    // A QLI pair with its "A" half at logical (path, height).
    void PutQliPair(int path, int height, const std::string& name = "QLI") {
        // Placing the pair must return 0. The texts are refreshed afterwards because the model
        // call alone does not change the view.
        ASSERT_EQ(d.Model()->Set_Logical_Data_QLI(LogicalUnit(name, "A", path, height)), 0);
        logi->SetLogiWindowText();
    }
    // One unit at logical (path, height), a QLI half alone included.
    void PutUnit(const std::string& type, const std::string& half, int path, int height,
                 const std::string& id) {
        // The result of this placement is not checked, so a refused unit would show only in the
        // texts.
        d.Model()->Set_Logical_Data_DaD(LogicalUnit(type, half, path, height, id));
        logi->SetLogiWindowText();
    }
    // Only the type, half, number and logical position are set; every other field keeps its
    // default.
    static UnitRecord LogicalUnit(const std::string& type, const std::string& half, int path, int height,
                                  const std::string& id = {}) {
        UnitRecord r;
        r.UnitData = type;
        r.QLI_ID = half;
        r.UnitID = id;
        r.L_PathNo = path;
        r.L_Height = height;
        return r;
    }

    CConstitutionDlg d;
    CConstLogiMHDlg* logi = nullptr;
    CConstPhysiTenRackDlg* physi = nullptr;
};

TEST_F(EditorDrag, ALogicalBoxMovesToAnEmptyCellAndBothCellsTurnGold) {
    ASSERT_NO_FATAL_FAILURE(Open());
    // Clicking cell 4001 switches to the logical Edit, and that cell is then selected.
    Edit(*logi, 4001);
    const std::string qla = logi->ItemText(4000);
    ASSERT_EQ(qla, "QLA   #00  /        ");
    // The drop reports Copy, and so do the refused drags below.
    EXPECT_EQ(t::Drag(*logi, 4000, *logi, 4006), ui::DropEffect::Copy);
    EXPECT_EQ(t::Messages().size(), 1u);  // the question of the switch only
    EXPECT_EQ(logi->ItemText(4006), qla);
    EXPECT_EQ(logi->ItemText(4000), "");
    EXPECT_EQ(BackOf(*logi, 4000), kGold);
    EXPECT_EQ(BackOf(*logi, 4006), kGold);
    // Cell 4001, which the switch selected, goes back to plain once the drag marks its source and
    // destination.
    EXPECT_EQ(BackOf(*logi, 4001), kPlain);
}

TEST_F(EditorDrag, AQliPairMovesWholeIntoTheNextRow) {
    ASSERT_NO_FATAL_FAILURE(Open());
    Edit(*logi, 4001);
    // The pair's two halves land in cells 4005 and 4006.
    PutQliPair(1, 1);
    const std::string a = logi->ItemText(4005), b = logi->ItemText(4006);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    // Dragging the "A" half moves both halves, so the "B" half follows into 4012.
    EXPECT_EQ(t::Drag(*logi, 4005, *logi, 4011), ui::DropEffect::Copy);
    EXPECT_EQ(logi->ItemText(4011), a);
    EXPECT_EQ(logi->ItemText(4012), b);
    EXPECT_EQ(logi->ItemText(4005), "");
    EXPECT_EQ(logi->ItemText(4006), "");
    EXPECT_EQ(BackOf(*logi, 4005), kGold);
    EXPECT_EQ(BackOf(*logi, 4011), kGold);
    // Only the cell of the "A" half is marked gold at each end; the "B" cells stay plain.
    EXPECT_EQ(BackOf(*logi, 4012), kPlain);
}

TEST_F(EditorDrag, ALoneQliHalfBesideABoxTakesAPairWholeIntoItsCells) {
    ASSERT_NO_FATAL_FAILURE(Open());
    Edit(*logi, 4001);
    PutUnit("QLI", "a", 0, 3, "#07");
    PutUnit("QLE", "", 1, 3, "#08");
    PutQliPair(0, 5);
    // The lone half shows its number and "-A", while the pair's halves carry no number.
    const std::string lone = "QLI   #07-A/        ", qle = "QLE   #08  /        ";
    const std::string a = "QLI   -A/        ", b = "QLI   -B/        ";
    ASSERT_EQ(logi->ItemText(4012), lone);
    ASSERT_EQ(logi->ItemText(4013), qle);
    ASSERT_EQ(logi->ItemText(4020), a);
    ASSERT_EQ(logi->ItemText(4021), b);
    // The drag swaps the two blocks: the pair moves into the lone half's cell and the QLE beside
    // it, and those two move into the pair's cells.
    EXPECT_EQ(t::Drag(*logi, 4012, *logi, 4020), ui::DropEffect::Copy);
    EXPECT_EQ(t::Messages().size(), 1u);  // the question of the switch only
    EXPECT_EQ(logi->ItemText(4012), a);
    EXPECT_EQ(logi->ItemText(4013), b);
    EXPECT_EQ(logi->ItemText(4020), lone);
    EXPECT_EQ(logi->ItemText(4021), qle);
    EXPECT_EQ(BackOf(*logi, 4012), kGold);
    EXPECT_EQ(BackOf(*logi, 4020), kGold);
    EXPECT_EQ(BackOf(*logi, 4013), kPlain);
    EXPECT_EQ(BackOf(*logi, 4021), kPlain);
}

TEST_F(EditorDrag, ABoxOntoAQliHalfIsRefusedAndOnlyTheSourceStaysGold) {
    ASSERT_NO_FATAL_FAILURE(Open());
    Edit(*logi, 4001);
    PutQliPair(1, 1);
    const std::string qla = logi->ItemText(4000), a = logi->ItemText(4005);
    // A box dropped onto a QLI half is refused with a message, nothing moves, and only the source
    // is gold.
    EXPECT_EQ(t::Drag(*logi, 4000, *logi, 4005), ui::DropEffect::Copy);
    ASSERT_EQ(t::Messages().size(), 2u);
    EXPECT_EQ(t::Messages()[1].text, "Non-exchangeable because of the exchange not between the QLI's.");
    EXPECT_EQ(logi->ItemText(4000), qla);
    EXPECT_EQ(logi->ItemText(4005), a);
    EXPECT_EQ(BackOf(*logi, 4000), kGold);
    EXPECT_EQ(BackOf(*logi, 4005), kPlain);
}

TEST_F(EditorDrag, AJapaneseRefusalNamesTheJapaneseBoxType) {
    ASSERT_NO_FATAL_FAILURE(Open(0));
    Edit(*logi, 4001);
    // The pair is placed under the name "jQLI", and the Japanese refusal, id 6632, names that
    // type.
    PutQliPair(1, 1, "jQLI");
    EXPECT_EQ(t::Drag(*logi, 4000, *logi, 4005), ui::DropEffect::Copy);
    ASSERT_EQ(t::Messages().size(), 2u);
    EXPECT_EQ(t::Messages()[1].id, 6632);
    EXPECT_EQ(t::Messages()[1].text, "jQLI同士の交換でないため、交換できません。");
}

TEST_F(EditorDrag, APhysicalBoxMovesIntoTheNextRackButTheControllerDoesNot) {
    ASSERT_NO_FATAL_FAILURE(Open());
    // Clicking cell 5002 switches to the physical Edit.
    Edit(*physi, 5002);
    const std::string qla = physi->ItemText(5001), controller = physi->ItemText(5000);
    // The QLA in cell 5001 moves to 5023 in the next rack, and both cells turn gold.
    EXPECT_EQ(t::Drag(*physi, 5001, *physi, 5023), ui::DropEffect::Copy);
    EXPECT_EQ(physi->ItemText(5023), qla);
    EXPECT_EQ(physi->ItemText(5001), "");
    EXPECT_EQ(BackOf(*physi, 5001), kGold);
    EXPECT_EQ(BackOf(*physi, 5023), kGold);
    // Dragging the controller is refused with a message. The controller's cell becomes the only
    // gold one, and 5023 turns back to plain.
    EXPECT_EQ(t::Drag(*physi, 5000, *physi, 5022), ui::DropEffect::Copy);
    ASSERT_EQ(t::Messages().size(), 2u);
    EXPECT_EQ(t::Messages()[1].text, "Unable to set at the specified location.");
    EXPECT_EQ(physi->ItemText(5000), controller);
    EXPECT_EQ(BackOf(*physi, 5000), kGold);
    EXPECT_EQ(BackOf(*physi, 5022), kPlain);
    EXPECT_EQ(BackOf(*physi, 5023), kPlain);
}

}  // namespace
