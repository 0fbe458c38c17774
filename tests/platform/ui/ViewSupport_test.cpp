// Tests of what the layer offers the diagram views: fractional font sizes, read-only edits asked
// about their colours as statics, digits-only edits that refuse pasted text too, and drags to a
// point of a window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QTest>
#include <map>

#include "platform/ui/detail/QtText.h"
#include "platform/ui/detail/WindowImpl.h"
#include "platform/ui/testing/Testing.h"
#include "tests/platform/ui/TestDialogs.h"
#include "tests/platform/ui/TestViews.h"

namespace {

using namespace uitest;
namespace t = ui::test;

TEST(ViewSupport, FontsTakeFractionalPointSizes) {
    t::Reset();
    EXPECT_EQ(ui::PointsToPixels(7), 9);
    EXPECT_EQ(ui::PointsToPixels(7.5), 10);
    EXPECT_EQ(ui::PointsToPixels(8), 11);
    EXPECT_EQ(QFontInfo(ui::detail::ToQFont({"ＭＳ ゴシック", 7.5})).pixelSize(), 10);
}

// Records the kind each control asks its colours with.
class KindsDlg : public SinkDlg {
  public:
    std::map<int, ui::CtlType> kinds;

  protected:
    void OnCtlColor(int id, ui::CtlType type, ui::CtlColor&) override { kinds[id] = type; }
};

TEST(ViewSupport, ReadOnlyEditsAskAsStaticsAndOtherEditsAsEdits) {
    t::Reset();
    KindsDlg dlg;
    ASSERT_TRUE(t::Open(dlg));
    t::Paint(dlg);
    dlg.InvalidateItem(kLeftCell);
    dlg.InvalidateItem(kEdit);
    t::Paint(dlg);
    ASSERT_TRUE(dlg.kinds.contains(kLeftCell));
    ASSERT_TRUE(dlg.kinds.contains(kEdit));
    EXPECT_EQ(dlg.kinds[kLeftCell], ui::CtlType::Static);
    EXPECT_EQ(dlg.kinds[kEdit], ui::CtlType::Edit);
    EXPECT_EQ(dlg.kinds[kDigits], ui::CtlType::Edit);
}

void Paste(SinkDlg& dlg, int id, const char* text) {
    QWidget* edit = ui::detail::WindowAccess::Impl(dlg).controls.at(id).widget;
    QApplication::clipboard()->setText(QString::fromUtf8(text));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

TEST(ViewSupport, DigitsOnlyEditsRefusePastedNonDigits) {
    t::Reset();
    SinkDlg dlg;
    ASSERT_TRUE(t::Open(dlg));
    Paste(dlg, kDigits, "4x");
    EXPECT_EQ(dlg.ItemText(kDigits), "");
    Paste(dlg, kDigits, "42");
    EXPECT_EQ(dlg.ItemText(kDigits), "42");
    // Typed text still follows the same rule, and the limit still holds with it.
    dlg.SetItemText(kDigits, "");
    dlg.SetTextLimit(kDigits, 2);
    t::Type(dlg, kDigits, "1a23");
    EXPECT_EQ(dlg.ItemText(kDigits), "12");
    dlg.SetItemText(kDigits, "");
    Paste(dlg, kDigits, "123");
    EXPECT_EQ(dlg.ItemText(kDigits), "");
    // Text the program sets is kept as it is.
    dlg.SetItemText(kDigits, "a1");
    EXPECT_EQ(dlg.ItemText(kDigits), "a1");
    // Other edits take any pasted text.
    Paste(dlg, kEdit, "4x");
    EXPECT_EQ(dlg.ItemText(kEdit), "4x");
}

TEST(ViewSupport, DragToRestsAtAPointOfTheTargetWindow) {
    t::Reset();
    HostDlg host;
    ASSERT_TRUE(t::Open(host));
    ui::Frame& frame = ui::Frame::Create(host, host.ItemRect(kHost));
    auto* view = dynamic_cast<TestView*>(frame.CreateView(ui::ViewClassOf<TestView>()));
    ASSERT_NE(view, nullptr);
    DragCell a, b;
    RecordingTarget targetB;
    view->SubclassDlgItem(kCellA, a);
    view->SubclassDlgItem(kCellB, b);
    ASSERT_TRUE(targetB.Register(b));
    const ui::Rect cellB = view->ItemRect(kCellB);
    const ui::Point at{cellB.left + 3, cellB.top + 4};
    EXPECT_EQ(t::DragTo(*view, kCellA, *view, at, 2), ui::DropEffect::Copy);
    ASSERT_GE(targetB.points.size(), 3u);
    EXPECT_EQ(targetB.points.back(), (ui::Point{3, 4}));
    EXPECT_EQ(targetB.drops, 1);
}

}  // namespace
