/*
 * Checks ui::test::ClickAt, which presses the left button at a client point of a dialog on
 * whatever control lies there, or on the dialog itself. PressDlg records each press from
 * PreTranslateMessage together with the cursor position read at handling time. A test can then
 * compare both the control hit and the pointer position with the point it asked for. Points
 * outside the client area are not clicked, and ClickAt returns false for them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/DragDrop.h"
#include "platform/ui/testing/Testing.h"
#include "tests/platform/ui/TestDialogs.h"

namespace {

namespace t = ui::test;

// Notes where each left press lands, as the client position of the pointer at handling time.
class PressDlg : public ui::Dialog {
  public:
    PressDlg() : ui::Dialog(uitest::KitchenSink()) {}
    struct Press {
        int controlId;
        ui::Point client;
    };
    std::vector<Press> presses;

  protected:
    // Returning false swallows nothing, so the press still goes on to its control.
    bool PreTranslateMessage(const ui::Message& msg) override {
        if (msg.kind == ui::MessageKind::LButtonDown)
            presses.push_back({msg.controlId, ScreenToClient(ui::GetCursorPos())});
        return false;
    }
};

TEST(ClickAt, PressesAtThePointOnWhateverLiesThere) {
    t::Reset();
    PressDlg dlg;
    ASSERT_TRUE(t::Open(dlg));
    const ui::Rect run = dlg.ItemRect(uitest::kRun);
    // Rectangles exclude their right and bottom edges, so run.right, run.bottom lies outside the
    // button and lands on the dialog, which reports control id 0.
    const struct {
        const char* name;
        ui::Point at;
        int controlId;
    } kCases[] = {
        {"ControlTopLeft", {run.left, run.top}, uitest::kRun},
        {"ControlLastPixel", {run.right - 1, run.bottom - 1}, uitest::kRun},
        {"JustPastTheControl", {run.right, run.bottom}, 0},
        {"NearWindowCorner", {1, 1}, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        dlg.presses.clear();
        EXPECT_TRUE(t::ClickAt(dlg, c.at));
        ASSERT_EQ(dlg.presses.size(), 1u);
        EXPECT_EQ(dlg.presses[0].controlId, c.controlId);
        // The recorded client point must equal the requested one, so ClickAt has moved the cursor
        // there before the press is handled.
        EXPECT_EQ(dlg.presses[0].client, c.at);
    }
    dlg.EndDialog(ui::kIdCancel);
}

TEST(ClickAt, PointOutsideTheClientAreaIsNotClicked) {
    t::Reset();
    PressDlg dlg;
    ASSERT_TRUE(t::Open(dlg));
    const ui::Rect client = dlg.ClientRect();
    // client.right is one past the last column, so it counts as outside, just as -1 does.
    EXPECT_FALSE(t::ClickAt(dlg, {client.right, 5}));
    EXPECT_FALSE(t::ClickAt(dlg, {-1, 5}));
    EXPECT_TRUE(dlg.presses.empty());
    dlg.EndDialog(ui::kIdCancel);
}

}  // namespace
