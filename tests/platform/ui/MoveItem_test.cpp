/*
 * Checks that MoveItem changes both the rectangle a control reports and where left presses reach
 * it, and that an unknown id throws; PressDlg notes the control of each left press.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ui/testing/Testing.h"
#include "tests/platform/ui/TestDialogs.h"

namespace {

namespace t = ui::test;

// Notes the control each left press goes to.
class PressDlg : public ui::Dialog {
  public:
    PressDlg() : ui::Dialog(uitest::KitchenSink()) {}
    int lastPressed = -1;

  protected:
    bool PreTranslateMessage(const ui::Message& msg) override {
        if (msg.kind == ui::MessageKind::LButtonDown) lastPressed = msg.controlId;
        // Returning false lets the press go on to its control, so the dialog only watches.
        return false;
    }
};

TEST(MoveItem, ControlTakesTheNewRectangleAndIsPressedThere) {
    t::Reset();
    PressDlg dlg;
    ASSERT_TRUE(t::Open(dlg));
    const ui::Rect before = dlg.ItemRect(uitest::kRun);
    // Top and bottom both rise by 15 pixels, so the old bottom row falls outside the new
    // rectangle.
    const ui::Rect after{before.left + 3, before.top - 15, before.right + 13, before.bottom - 15};
    dlg.MoveItem(uitest::kRun, after);
    EXPECT_EQ(dlg.ItemRect(uitest::kRun), after);
    ASSERT_TRUE(t::ClickAt(dlg, {after.left + 1, after.bottom - 2}));
    EXPECT_EQ(dlg.lastPressed, uitest::kRun);
    // This point is 14 pixels below after.bottom, so it must miss the moved control.
    ASSERT_TRUE(t::ClickAt(dlg, {before.left + 1, before.bottom - 1}));
    EXPECT_NE(dlg.lastPressed, uitest::kRun) << "the old place is free";
    EXPECT_THROW(dlg.MoveItem(4711, after), std::out_of_range);
    dlg.EndDialog(ui::kIdCancel);
}

}  // namespace
