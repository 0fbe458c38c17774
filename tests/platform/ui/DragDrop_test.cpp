/*
 * Checks drag and drop between controls of a form view. The fixture opens HostDlg, builds a frame
 * over its kHost placeholder and creates a TestView inside it. It subclasses three DragCell
 * controls of the view and registers a RecordingTarget on each. t::Drag presses on the source
 * control, moves to the target control, rests there a given number of times and releases, then
 * returns the effect. Each target records how often it was asked, where the pointer was, and what
 * was dropped on it. Effects the source does not allow, and exceptions in a target, both end in a
 * refused drop.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ui/Guard.h"
#include "platform/ui/detail/WindowImpl.h"
#include "platform/ui/testing/Testing.h"
#include "tests/platform/ui/TestViews.h"

namespace {

using namespace uitest;
namespace t = ui::test;
using ui::DropEffect;

class DragDropTest : public ::testing::Test {
  protected:
    void SetUp() override {
        t::Reset();
        ASSERT_TRUE(t::Open(host));
        ui::Frame& frame = ui::Frame::Create(host, host.ItemRect(kHost));
        view = dynamic_cast<TestView*>(frame.CreateView(ui::ViewClassOf<TestView>()));
        ASSERT_NE(view, nullptr);
        view->SubclassDlgItem(kCellA, a);
        view->SubclassDlgItem(kCellB, b);
        view->SubclassDlgItem(kCellC, c);
        // Each cell gets its own target; a control takes only one, as
        // ASecondTargetCannotTakeARegisteredControl checks.
        ASSERT_TRUE(targetA.Register(a));
        ASSERT_TRUE(targetB.Register(b));
        ASSERT_TRUE(targetC.Register(c));
        // a.own names cell a's target, which the source revokes for the drag's length so targetA
        // is never asked while dragging from a.
        a.own = &targetA;
    }

    HostDlg host;
    TestView* view = nullptr;
    DragCell a, b, c;
    RecordingTarget targetA, targetB, targetC;
};

TEST_F(DragDropTest, DropDeliversTheBytesToTheTarget) {
    EXPECT_EQ(t::Drag(*view, kCellA, *view, kCellB), DropEffect::Copy);
    EXPECT_EQ(a.result, DropEffect::Copy);
    EXPECT_EQ(targetB.drops, 1);
    EXPECT_EQ(targetB.dropped, "A");
    // Cell C is not under the drag, so its target is never asked.
    EXPECT_EQ(targetC.overs, 0);
    // The source's own target was revoked for the drag only.
    EXPECT_TRUE(targetA.IsRegistered());
    EXPECT_EQ(targetA.overs, 0);
}

TEST_F(DragDropTest, RefusedDropIsNotDelivered) {
    targetB.effect = DropEffect::None;
    EXPECT_EQ(t::Drag(*view, kCellA, *view, kCellB), DropEffect::None);
    // B was asked at least once and answered None, so no drop reaches it.
    EXPECT_GE(targetB.overs, 1);
    EXPECT_EQ(targetB.drops, 0);
}

TEST_F(DragDropTest, EffectOutsideTheAllowedOnesIsRefused) {
    // B answers Move, which the source does not allow, so the drag ends refused and B gets no
    // drop.
    targetB.effect = DropEffect::Move;
    EXPECT_EQ(t::Drag(*view, kCellA, *view, kCellB), DropEffect::None);
    EXPECT_EQ(targetB.drops, 0);
}

TEST_F(DragDropTest, RevokedTargetTakesNothingUntilRegisteredAgain) {
    targetB.Revoke();
    EXPECT_EQ(t::Drag(*view, kCellA, *view, kCellB), DropEffect::None);
    EXPECT_EQ(targetB.overs, 0);
    ASSERT_TRUE(targetB.Register(b));
    EXPECT_EQ(t::Drag(*view, kCellA, *view, kCellB), DropEffect::Copy);
    EXPECT_EQ(targetB.drops, 1);
}

TEST_F(DragDropTest, ControlWithoutTargetTakesNoDrop) {
    // kOther has no target registered, so the drop has nowhere to go.
    EXPECT_EQ(t::Drag(*view, kCellA, host, kOther), DropEffect::None);
}

TEST_F(DragDropTest, ASecondTargetCannotTakeARegisteredControl) {
    RecordingTarget other;
    EXPECT_FALSE(other.Register(b));
    // 4711 is no control of the view, so looking it up throws out_of_range.
    EXPECT_THROW(other.Register(*view, 4711), std::out_of_range);
}

TEST_F(DragDropTest, RestingPointerAsksTheTargetAgainEachTime) {
    EXPECT_EQ(t::Drag(*view, kCellA, *view, kCellC, 3), DropEffect::Copy);
    ASSERT_EQ(targetC.overs, 4);  // the arrival and three rests
    // Every rest is at the same point, because the pointer does not move between rests.
    for (const ui::Point& p : targetC.points) EXPECT_EQ(p, targetC.points.front());
}

TEST_F(DragDropTest, RestNearTheEdgeScrollsTheViewLineByLine) {
    // As a diagram view does: the pointer in the visible area of the view decides.
    ui::Point seen;
    targetC.onOver = [&](ui::Window& w, ui::Point) {
        auto& v = dynamic_cast<TestView&>(w);
        seen = v.ScreenToClient(ui::GetCursorPos());
        // The arrival and the two rests each find the pointer right of x 10, so three LineRight
        // steps are made. A line is a tenth of a page and a page a tenth of the total, so the
        // expected position is 3 * (cx / 100).
        if (seen.x > 10) v.OnHScroll(ui::ScrollCode::LineRight, 0);
    };
    const ui::Rect cell = view->ItemRect(kCellC);
    t::Drag(*view, kCellA, *view, kCellC, 2);
    // The pointer rests at the vertical middle of the target cell.
    EXPECT_EQ(seen.y, (cell.top + cell.bottom) / 2);
    EXPECT_EQ(view->GetScrollPosition().x, 3 * (view->GetTotalSize().cx / 100));
}

TEST_F(DragDropTest, PlainClickStartsNoDrag) {
    EXPECT_TRUE(t::Click(*view, kCellA));
    EXPECT_EQ(a.result, DropEffect::None);
    // A click with no movement starts no drag, so the source's result stays None and no drag is
    // running.
    EXPECT_FALSE(ui::IsDragging());
}

TEST_F(DragDropTest, MessageDuringTheDragShowsAfterIt) {
    size_t shownWhileDragging = 99;
    targetB.onOver = [&](ui::Window&, ui::Point) {
        ui::ReportSystemError("RecordingTarget::OnDragOver");
        shownWhileDragging = t::Messages().size();
    };
    t::Drag(*view, kCellA, *view, kCellB);
    // The error reported inside OnDragOver is held until the drag ends, and only then shown with
    // the stop icon.
    EXPECT_EQ(shownWhileDragging, 0u);
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].icon, ui::Icon::Stop);
}

TEST_F(DragDropTest, ExceptionInATargetRefusesTheDrop) {
    targetB.onOver = [](ui::Window&, ui::Point) { throw std::runtime_error("broken"); };
    // The exception is caught and reported, and the drag is refused.
    EXPECT_EQ(t::Drag(*view, kCellA, *view, kCellB), DropEffect::None);
    EXPECT_EQ(targetB.drops, 0);
    EXPECT_FALSE(t::Messages().empty());
}

TEST_F(DragDropTest, TargetOfAnEndedViewIsForgotten) {
    // Clearing the host's frames ends the view and its cells; targetB then forgets its
    // registration, and a later Revoke does nothing.
    ui::detail::WindowAccess::Impl(host).frames.clear();
    EXPECT_FALSE(targetB.IsRegistered());
    targetB.Revoke();
}

TEST(ClipboardFormat, SameNameSameNumber) {
    // Registering a name gives a nonzero number: the same one each time for the same name, and a
    // different one for a different name.
    const unsigned first = ui::RegisterClipboardFormat("TextTest.Format");
    EXPECT_NE(first, 0u);
    EXPECT_EQ(ui::RegisterClipboardFormat("TextTest.Format"), first);
    EXPECT_NE(ui::RegisterClipboardFormat("Other.Format"), first);
}

}  // namespace
