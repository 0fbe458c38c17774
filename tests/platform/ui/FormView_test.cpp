/*
 * Checks form views hosted in a frame that covers a dialog placeholder, and drawing through
 * recorded DCs. The fixture opens HostDlg, makes a frame at the kHost item's rectangle, creates a
 * TestView from its view class and calls OnInitialUpdate once. The tests cover the view's size,
 * read-only cells, horizontal scrolling, controls added at run time and message routing. They also
 * check the recording that t::Paint returns: fills, line segments, shapes, texts and bitmaps drawn
 * by the view's erase and draw hooks. The BitmapDC tests draw into bitmaps instead and read pixels
 * back.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>

#include "platform/ui/Bitmap.h"
#include "platform/ui/detail/WindowImpl.h"
#include "platform/ui/testing/Testing.h"
#include "tests/platform/ui/TestViews.h"

namespace {

using namespace uitest;
namespace t = ui::test;

class FormViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        t::Reset();
        ASSERT_TRUE(t::Open(host));
        frame = &ui::Frame::Create(host, host.ItemRect(kHost));
        view = dynamic_cast<TestView*>(frame->CreateView(ui::ViewClassOf<TestView>()));
        ASSERT_NE(view, nullptr);
        // The tests expect exactly one initial update, and this call is it.
        view->OnInitialUpdate();
    }

    HostDlg host;
    ui::Frame* frame = nullptr;
    TestView* view = nullptr;
};

TEST_F(FormViewTest, ViewFillsTheFrameOverThePlaceholder) {
    EXPECT_EQ(frame->GetRect(), host.ItemRect(kHost));
    // The view spans the frame's width, which is the placeholder's width.
    EXPECT_EQ(view->ClientRect().Width(), host.ItemRect(kHost).Width());
    EXPECT_EQ(view->initialUpdates, 1);
    EXPECT_EQ(ui::ViewClassOf<TestView>().Name(), "TestView");
    // Cell texts come from the view's template.
    EXPECT_EQ(view->ItemText(kCellB), "B");
}

// A cell (a read-only multi-line edit) holds its text as the edit does and takes no typing.
TEST_F(FormViewTest, ACellKeepsItsTextAsAnEditDoesAndTakesNoTyping) {
    const struct {
        const char* name;
        const char* set;
        const char* read;
    } kCases[] = {{"LineBreakKept", "QLI\r\n#01", "QLI\r\n#01"},
                  {"LoneReturnIsABreak", "a\rb", "a\r\nb"},
                  {"LongTextWhole", "A very long text that wraps within the cell",
                   "A very long text that wraps within the cell"},
                  {"Empty", "", ""}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        view->SetItemText(kCellB, c.set);
        EXPECT_EQ(view->ItemText(kCellB), c.read);
        // Typing into the read-only cell changes nothing, whatever text it held.
        t::Type(*view, kCellB, "x");
        EXPECT_EQ(view->ItemText(kCellB), c.read);
    }
}

TEST_F(FormViewTest, ScrollsByLinesInsideTheSmallerFrame) {
    const ui::Size total = view->GetTotalSize();
    // The total width is the template's 400 dialog units mapped to pixels.
    EXPECT_EQ(total.cx, view->MapDialogRect({0, 0, 400, 60}).right);
    const ui::Rect before = view->ItemRect(kCellB);
    // The standard line is a tenth of a page, the page a tenth of the total.
    const int line = total.cx / 10 / 10;
    view->OnHScroll(ui::ScrollCode::LineRight, 0);
    view->OnHScroll(ui::ScrollCode::LineRight, 0);
    EXPECT_EQ(view->GetScrollPosition(), (ui::Point{2 * line, 0}));
    // Controls move with the form; the client area stays the visible part.
    EXPECT_EQ(view->ItemRect(kCellB).left, before.left - 2 * line);
    view->OnHScroll(ui::ScrollCode::LineLeft, 0);
    EXPECT_EQ(view->GetScrollPosition().x, line);
    view->OnHScroll(ui::ScrollCode::Right, 0);
    // Right scrolls to the end, where the last client width of the form is visible.
    EXPECT_EQ(view->GetScrollPosition().x, total.cx - view->ClientRect().Width());
    view->OnHScroll(ui::ScrollCode::LineLeft, 0);
    // Left returns to zero from any position.
    view->OnHScroll(ui::ScrollCode::Left, 0);
    EXPECT_EQ(view->GetScrollPosition().x, 0);
    view->OnHScroll(ui::ScrollCode::LineLeft, 0);
    EXPECT_EQ(view->GetScrollPosition().x, 0) << "no scrolling past the start";
}

TEST_F(FormViewTest, EmptyScrollSizesScrollNothing) {
    // With zero sizes there is nothing to scroll, so both the line step and the explicit scroll
    // leave the position at 0,0.
    view->SetScrollSizes({0, 0});
    view->OnHScroll(ui::ScrollCode::LineRight, 0);
    view->ScrollToPosition({50, 50});
    EXPECT_EQ(view->GetScrollPosition(), (ui::Point{0, 0}));
    // The third size gives the line step, 7 here, so one LineRight moves exactly 7.
    view->SetScrollSizes({2000, 0}, {}, {7, 0});
    view->OnHScroll(ui::ScrollCode::LineRight, 0);
    EXPECT_EQ(view->GetScrollPosition(), (ui::Point{7, 0}));
}

TEST_F(FormViewTest, ControlsMadeAtRunTimeScrollWithTheForm) {
    constexpr int kBox = 3001;
    view->OnHScroll(ui::ScrollCode::LineRight, 0);
    const int scrolled = view->GetScrollPosition().x;
    ASSERT_GT(scrolled, 0);
    // Placed in client coordinates, where the form is scrolled to now.
    view->CreateItem(kBox, res::ControlKind::Static, res::style::kBorder, {5, 30, 305, 50}, "Box");
    // The rectangle reads back in client coordinates exactly as given while the form was scrolled.
    EXPECT_EQ(view->ItemRect(kBox), (ui::Rect{5, 30, 305, 50}));
    EXPECT_EQ(ui::detail::WindowAccess::Impl(*view).controls.at(kBox).widget->parentWidget(),
              ui::detail::WindowAccess::Widget(*view))
        << "the control lies in the form, with the template's";
    view->OnHScroll(ui::ScrollCode::Left, 0);
    // Scrolling back to the start moves the box right by the scrolled amount. Cell A likewise
    // returns to its template position of 2 dialog units.
    EXPECT_EQ(view->ItemRect(kBox), (ui::Rect{5 + scrolled, 30, 305 + scrolled, 50}));
    EXPECT_EQ(view->ItemRect(kCellA).left, view->MapDialogRect({2, 0, 0, 0}).left);
}

TEST_F(FormViewTest, FactoryGivesNothingForAViewWithoutTemplate) {
    // MissingView has no template, so CreateView returns null and no view becomes active.
    EXPECT_EQ(frame->CreateView(ui::ViewClassOf<MissingView>()), nullptr);
    EXPECT_EQ(frame->GetActiveView(), nullptr);
}

TEST_F(FormViewTest, MessagesOfTheViewsControlsReachTheView) {
    t::Click(*view, kCellA);
    // Finds the first recorded message whose kind is a left press.
    auto press = std::ranges::find(view->messages, ui::MessageKind::LButtonDown, &ui::Message::kind);
    ASSERT_NE(press, view->messages.end());
    EXPECT_EQ(press->controlId, kCellA);
}

TEST_F(FormViewTest, NeitherFrameNorViewAcceptsQtDrops) {
    QWidget* frameWidget = ui::detail::WindowAccess::Widget(*view)->parentWidget();
    // Walks up from the view's widget to the direct child of the host's widget, which is the
    // frame's widget.
    while (frameWidget->parentWidget() != ui::detail::WindowAccess::Widget(host))
        frameWidget = frameWidget->parentWidget();
    EXPECT_FALSE(frameWidget->acceptDrops());
    // Every widget under the frame, including the view and its controls, must refuse Qt drops as
    // well; a failure names the widget's class.
    for (QWidget* w : frameWidget->findChildren<QWidget*>())
        EXPECT_FALSE(w->acceptDrops()) << w->metaObject()->className();
}

TEST_F(FormViewTest, DestroyingTheFrameEndsTheView) {
    frame->DestroyWindow();
    // Destroying the frame removes it from the host's frame list, while the host dialog stays
    // open.
    EXPECT_TRUE(ui::detail::WindowAccess::Impl(host).frames.empty());
    EXPECT_TRUE(host.IsWindow());
}

TEST_F(FormViewTest, RecordsTheBackgroundAndTheDrawing) {
    constexpr ui::Color kLightGreen = ui::RGB(200, 250, 200);
    view->erase = [&](ui::DC& dc) {
        // erase fills the clip box. The one recorded fill covers the client rectangle, so a full
        // invalidation clips to the whole client area.
        dc.FillSolidRect(dc.GetClipBox(), kLightGreen);
        return true;
    };
    view->draw = [](ui::DC& dc) {
        // The segment check reads this value back as RGB(255, 0, 0), so the low byte is red.
        dc.SelectPen({ui::PenStyle::Dot, 1, ui::FromColorRef(0x0000FF)});
        dc.MoveTo({1, 2});
        dc.LineTo({30, 2});
        dc.SelectPen({ui::PenStyle::Dash, 2, ui::FromColorRef(0x800080)});
        const ui::Point corners[] = {{0, 0}, {5, 0}, {5, 5}};
        // Three corners give two segments, which with the line above makes the three checked
        // segments.
        dc.Polyline(corners);
        dc.SelectPen({});
        dc.SelectBrush({ui::RGB(255, 255, 255)});
        dc.Rectangle({10, 10, 20, 20});
        dc.Ellipse({30, 10, 40, 20});
        dc.SelectFont({"Courier New", 9});
        // A doubled ampersand draws as one, and a single ampersand before x is dropped, giving
        // "A&B x".
        dc.DrawText("A&&B &x", {0, 30, 80, 44}, ui::dt::kCenter | ui::dt::kVCenter | ui::dt::kSingleLine);
        // A 194 by 19 bitmap placed at 50,50 is recorded by its rectangle, 50,50 to 244,69.
        dc.DrawBitmap({50, 50}, ui::Bitmap({194, 19}, ui::RGB(255, 255, 255)));
    };
    view->Invalidate();
    const t::Recording r = t::Paint(*view);

    ASSERT_EQ(r.fills.size(), 1u);
    EXPECT_EQ(r.fills[0].color, kLightGreen);
    EXPECT_EQ(r.fills[0].rect, view->ClientRect());
    ASSERT_EQ(r.segments.size(), 3u);
    EXPECT_EQ(r.segments[0].from, (ui::Point{1, 2}));
    EXPECT_EQ(r.segments[0].to, (ui::Point{30, 2}));
    EXPECT_EQ(r.segments[0].pen, (ui::Pen{ui::PenStyle::Dot, 1, ui::RGB(255, 0, 0)}));
    // A dashed pen wider than one pixel draws solid.
    EXPECT_EQ(r.segments[2].pen, (ui::Pen{ui::PenStyle::Solid, 2, ui::RGB(128, 0, 128)}));
    ASSERT_EQ(r.shapes.size(), 2u);
    EXPECT_FALSE(r.shapes[0].ellipse);
    EXPECT_TRUE(r.shapes[1].ellipse);
    EXPECT_EQ(r.shapes[1].rect, (ui::Rect{30, 10, 40, 20}));
    ASSERT_EQ(r.texts.size(), 1u);
    EXPECT_EQ(r.texts[0].text, "A&B x");
    EXPECT_EQ(r.texts[0].font.face, "Courier New");
    ASSERT_EQ(r.bitmaps.size(), 1u);
    EXPECT_EQ(r.bitmaps[0], (ui::Rect{50, 50, 244, 69}));
}

TEST_F(FormViewTest, DrawingFollowsTheScrollPosition) {
    view->draw = [this](ui::DC& dc) {
        const ui::Point s = view->GetScrollPosition();
        // Subtracting the scroll position keeps the line at form x 100, so it shows at client x
        // 100 minus s.x.
        dc.MoveTo({100 - s.x, 0});
        dc.LineTo({100 - s.x, 10});
    };
    view->Invalidate();
    EXPECT_EQ(t::Paint(*view).segments.at(0).from.x, 100);
    view->OnHScroll(ui::ScrollCode::LineRight, 0);
    EXPECT_EQ(t::Paint(*view).segments.at(0).from.x, 100 - view->GetScrollPosition().x);
}

TEST_F(FormViewTest, ClientDrawingLastsUntilTheNextPaint) {
    t::Paint(*view);
    {
        ui::ClientDC dc(*view);
        dc.FillSolidRect({0, 0, 5, 5}, ui::RGB(1, 2, 3));
    }
    // With nothing invalid, Paint gives back what was drawn since the last paint, here the
    // ClientDC fill. After Invalidate, a real paint with no erase hook records no fill.
    EXPECT_EQ(t::Paint(*view).fills.size(), 1u) << "no invalidation, no new paint";
    view->Invalidate();
    EXPECT_TRUE(t::Paint(*view).fills.empty());
}

// The system's rectangles leave out their right and bottom edges, with the pen and the brush.
TEST(BitmapDC, RectangleAndFillKeepTheSystemsExtents) {
    t::Reset();
    ui::Bitmap bitmap({12, 12}, ui::RGB(255, 255, 255));
    {
        ui::BitmapDC dc(bitmap);
        dc.SelectPen({ui::PenStyle::Solid, 1, ui::RGB(0, 0, 0)});
        dc.SelectBrush({ui::RGB(255, 0, 0)});
        // The rectangle's black outline covers 1 to 5 and its red inside lies within. Row and
        // column 6 stay white, and the fill from 7 to 10 colours 7 through 9 only.
        dc.Rectangle({1, 1, 6, 6});
        dc.FillSolidRect({7, 7, 10, 10}, ui::RGB(0, 0, 255));
    }
    struct Case {
        ui::Point at;
        ui::Color color;
    };
    const Case cases[] = {
        {{1, 1}, ui::RGB(0, 0, 0)},       {{5, 5}, ui::RGB(0, 0, 0)},         {{3, 3}, ui::RGB(255, 0, 0)},
        {{6, 6}, ui::RGB(255, 255, 255)}, {{6, 3}, ui::RGB(255, 255, 255)},   {{7, 7}, ui::RGB(0, 0, 255)},
        {{9, 9}, ui::RGB(0, 0, 255)},     {{10, 10}, ui::RGB(255, 255, 255)},
    };
    for (const Case& c : cases) EXPECT_EQ(bitmap.PixelAt(c.at), c.color) << c.at.x << "," << c.at.y;
}

TEST(BitmapDC, CopiesKeepTheirOwnPicture) {
    t::Reset();
    ui::Bitmap first({4, 4}, ui::RGB(255, 255, 255));
    // Drawing on the copy leaves first white, so each bitmap keeps its own pixels.
    ui::Bitmap second = first;
    {
        ui::BitmapDC dc(second);
        dc.FillSolidRect({0, 0, 4, 4}, ui::RGB(0, 0, 0));
    }
    EXPECT_EQ(first.PixelAt({0, 0}), ui::RGB(255, 255, 255));
    EXPECT_EQ(second.PixelAt({0, 0}), ui::RGB(0, 0, 0));
    // An empty path gives an empty bitmap.
    EXPECT_TRUE(ui::Bitmap::FromImageFile({}).IsEmpty());
}

}  // namespace
