/*
 * Checks the dialog layer with the sample dialog opened fresh for each test: dialog-unit mapping
 * from the template font, control text, radio groups, combo lists, text limits, digit-only edits,
 * whole-number reading and clicking rules. Further tests cover colours asked through OnCtlColor at
 * every paint, controls made and destroyed at run time, colour reference order and font
 * substitutes. Widget reaches past the public layer into the Qt widget of a control, and at throws
 * for an id it does not hold.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <stdexcept>

#include "platform/ui/Bitmap.h"
#include "platform/ui/detail/QtText.h"
#include "platform/ui/detail/WindowImpl.h"
#include "platform/ui/testing/Testing.h"
#include "tests/platform/ui/TestDialogs.h"

namespace {

using namespace uitest;
namespace t = ui::test;

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        t::Reset();
        ASSERT_TRUE(t::Open(dlg));
    }
    QWidget* Widget(int id) { return ui::detail::WindowAccess::Impl(dlg).controls.at(id).widget; }

    SinkDlg dlg;
};

TEST_F(WindowTest, DialogUnitsFollowTheTemplateFont) {
    // Courier New is drawn as Liberation Mono at 12 pixels: 7 pixels a character, 14 a line.
    const QFontMetrics metrics(ui::detail::ToQFont({"Courier New", 9}));
    // The mapping numbers below hold only with these metrics, so the test stops if they differ.
    ASSERT_EQ(metrics.horizontalAdvance(u'x'), 7);
    ASSERT_EQ(metrics.height(), 14);
    // x is scaled by char width / 4 and y by line height / 8: 10 * 7 / 4 = 17.5 gives 18, 24 * 14
    // / 8 = 42, 70 * 7 / 4 = 122.5 gives 123 and 36 * 14 / 8 = 63, so halves round up.
    EXPECT_EQ(dlg.MapDialogRect({0, 0, 4, 8}), (ui::Rect{0, 0, 7, 14}));
    EXPECT_EQ(dlg.MapDialogRect({10, 24, 70, 36}), (ui::Rect{18, 42, 123, 63}));
    EXPECT_EQ(dlg.ClientRect(), dlg.MapDialogRect({0, 0, 200, 130}));
}

TEST_F(WindowTest, ControlsKeepTheGridOfTheTemplate) {
    // The template gives x 10, y 24, width 60, height 12, that is right 70 and bottom 36.
    EXPECT_EQ(dlg.ItemRect(kEdit), dlg.MapDialogRect({10, 24, 70, 36}));
    // Cells side by side in the template adjoin without a gap or an overlap.
    EXPECT_EQ(dlg.ItemRect(kLeftCell).right, dlg.ItemRect(kRightCell).left);
    EXPECT_EQ(dlg.ItemRect(kEdit).right, dlg.ItemRect(kDigits).left);
    // A drop-down list is one line high whatever its template height.
    EXPECT_LT(dlg.ItemRect(kCombo).Height(), dlg.MapDialogRect({10, 58, 90, 118}).Height());
}

TEST_F(WindowTest, StaticShowsItsTextWithoutMnemonicMarks) {
    EXPECT_EQ(dlg.ItemText(kStatic), "&Name && more");
    // The text as read keeps the marks, while the label shows a single & and drops the mnemonic
    // one.
    EXPECT_EQ(static_cast<QLabel*>(Widget(kStatic))->text(), QStringLiteral("Name & more"));
}

TEST_F(WindowTest, UnknownControlIdThrows) {
    EXPECT_FALSE(dlg.HasItem(4711));
    EXPECT_THROW(dlg.SetItemText(4711, "x"), std::out_of_range);
    // The id exists but is not a combo, and that also throws out_of_range.
    EXPECT_THROW(dlg.ComboAdd(kEdit, "x"), std::out_of_range);
}

TEST_F(WindowTest, RadioGroupsAreExclusiveOnlyWithinThemselves) {
    t::Click(dlg, kRadioA);
    // A and C lie in different groups, so checking C does not clear A.
    t::Click(dlg, kRadioC);
    EXPECT_TRUE(dlg.IsChecked(kRadioA));
    EXPECT_TRUE(dlg.IsChecked(kRadioC));
    t::Click(dlg, kRadioB);
    EXPECT_FALSE(dlg.IsChecked(kRadioA));
    // The result is the checked id within the inclusive range.
    EXPECT_EQ(dlg.CheckedRadioButton(kRadioA, kRadioB), kRadioB);
    // Checking one of a range clears all others of the range, across groups.
    dlg.CheckRadioButton(kRadioA, kRadioD, kRadioD);
    // With none of A to C checked the answer is 0.
    EXPECT_EQ(dlg.CheckedRadioButton(kRadioA, kRadioC), 0);
    EXPECT_TRUE(dlg.IsChecked(kRadioD));
}

TEST_F(WindowTest, ComboAddsInOrderWithoutSelecting) {
    // Each add returns the new index; the order stays as added, not sorted.
    EXPECT_EQ(dlg.ComboAdd(kCombo, "zeta"), 0);
    EXPECT_EQ(dlg.ComboAdd(kCombo, "alpha"), 1);
    EXPECT_EQ(dlg.ComboSel(kCombo), -1);
    dlg.ComboSetSel(kCombo, 1);
    EXPECT_EQ(dlg.ItemText(kCombo), "alpha");
    // ComboSetSel from code changes the text but sends no SelChange; only t::Select does.
    EXPECT_EQ(dlg.selChanges, 0);  // only the user's choice notifies
    EXPECT_TRUE(t::Select(dlg, kCombo, 0));
    EXPECT_EQ(dlg.selChanges, 1);
    EXPECT_EQ(dlg.ComboText(kCombo, dlg.ComboSel(kCombo)), "zeta");
    // With two items, index 2 is out of range and the selection is refused.
    EXPECT_FALSE(t::Select(dlg, kCombo, 2));
    dlg.ComboClear(kCombo);
    EXPECT_EQ(dlg.ComboCount(kCombo), 0);
}

TEST_F(WindowTest, TextLimitRefusesTypingButDoesNotCut) {
    struct Case {
        const char* name;
        int id;
    };
    for (const Case& c : {Case{"SingleLine", kEdit}, Case{"MultiLine", kMulti}}) {
        SCOPED_TRACE(c.name);
        // Text set from code may exceed a limit set afterwards; it is not cut.
        dlg.SetItemText(c.id, "abcdefghijkl");
        dlg.SetTextLimit(c.id, 8);
        EXPECT_EQ(dlg.ItemText(c.id), "abcdefghijkl");
        t::Type(dlg, c.id, "x");
        // The text is already past 8, so even one typed character is refused.
        EXPECT_EQ(dlg.ItemText(c.id), "abcdefghijkl");
        dlg.SetItemText(c.id, "abcdef");
        t::Type(dlg, c.id, "xyz");
        // Six characters leave room for two of xyz, giving abcdefxy.
        EXPECT_EQ(dlg.ItemText(c.id), "abcdefxy");
    }
}

TEST_F(WindowTest, DigitsOnlyEditRefusesTypedLettersButTakesSetText) {
    // Letters and the minus sign are dropped while typing; only 1 and 2 remain.
    t::Type(dlg, kDigits, "1a2-");
    EXPECT_EQ(dlg.ItemText(kDigits), "12");
    dlg.SetItemText(kDigits, "x9");
    EXPECT_EQ(dlg.ItemText(kDigits), "x9");
}

TEST_F(WindowTest, WantReturnEditKeepsTheLineBreak) {
    t::Type(dlg, kMulti, "ab");
    t::PressKey(dlg, ui::vk::kReturn);
    t::Type(dlg, kMulti, "c");
    // Return in a kWantReturn edit inserts a line break, read back as \r\n.
    EXPECT_EQ(dlg.ItemText(kMulti), "ab\r\nc");
    // The key did not end the dialog, so there is no result yet.
    EXPECT_FALSE(t::Result(dlg).has_value());
}

TEST_F(WindowTest, ItemIntReadsOnlyWholeNumbers) {
    struct Case {
        const char* text;
        int value;
    };
    // The whole text must be an int: a blank, trailing letters, empty text or a value past the int
    // range all give 0.
    const Case kCases[] = {{"42", 42}, {"-3", -3}, {"", 0}, {"4a", 0}, {" 5", 0}, {"99999999999", 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        dlg.SetItemText(kEdit, c.text);
        EXPECT_EQ(dlg.ItemInt(kEdit), c.value);
    }
}

TEST_F(WindowTest, HiddenAndDisabledControlsCannotBeClicked) {
    dlg.ShowItem(kRun, false);
    EXPECT_FALSE(dlg.IsItemShown(kRun));
    // A hidden control cannot be clicked, so OnRun is not called.
    EXPECT_FALSE(t::Click(dlg, kRun));
    dlg.ShowItem(kRun, true);
    dlg.EnableItem(kRun, false);
    EXPECT_FALSE(t::Click(dlg, kRun));
    dlg.EnableItem(kRun, true);
    EXPECT_TRUE(t::Click(dlg, kRun));
    // Only the click after re-enabling counts.
    EXPECT_EQ(dlg.runs, 1);
}

TEST_F(WindowTest, NotifyingStaticReportsClicksAndCheckBoxToggles) {
    // kNotify makes the static report clicks, routed to OnStaticClicked.
    t::Click(dlg, kNotifyStatic);
    EXPECT_EQ(dlg.staticClicks, 1);
    t::Click(dlg, kCheck);
    EXPECT_TRUE(dlg.IsChecked(kCheck));
    t::Click(dlg, kCheck);
    EXPECT_FALSE(dlg.IsChecked(kCheck));
}

class ColouredDlg : public SinkDlg {
  protected:
    void OnCtlColor(int id, ui::CtlType type, ui::CtlColor& colors) override {
        // Sets a background only while green holds; otherwise it leaves the colours as given.
        if (id == kStatic && type == ui::CtlType::Static && green) colors.back = ui::RGB(200, 250, 200);
    }

  public:
    bool green = false;
};

TEST(WindowColours, OnCtlColorDecidesAtEveryPaint) {
    t::Reset();
    ColouredDlg dlg;
    ASSERT_TRUE(t::Open(dlg));
    auto* label = ui::detail::WindowAccess::Impl(dlg).controls.at(kStatic).widget.data();
    dlg.green = true;
    // grab forces a paint, which is when OnCtlColor is asked.
    label->grab();
    EXPECT_TRUE(label->autoFillBackground());
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(200, 250, 200));
    dlg.green = false;
    label->grab();
    // With no background given the label stops filling it, so the colour is not kept from the last
    // paint.
    EXPECT_FALSE(label->autoFillBackground());
}

constexpr int kBox = 3001, kCaption = 2000;
constexpr ui::Color kNearWhite = ui::RGB(250, 250, 250), kOrange = ui::RGB(255, 165, 0);

// Makes its boxes at run time, colours the box by its selection and selects it on a click.
class BoxDlg : public SinkDlg {
  public:
    // The route names an id that exists only after CreateItem, and works for the control made
    // later.
    BoxDlg() { UI_ROUTE(kBox, ui::Notify::Clicked, BoxDlg::OnBoxClicked); }
    int boxClicks = 0;
    bool selected = false, destroyOnClick = false;

  protected:
    void OnCtlColor(int id, ui::CtlType type, ui::CtlColor& colors) override {
        if (id == kBox && type == ui::CtlType::Static) colors.back = selected ? kOrange : kNearWhite;
    }

  private:
    void OnBoxClicked() {
        ++boxClicks;
        selected = true;
        // Destroys the control from inside its own click.
        if (destroyOnClick) DestroyItem(kBox);
    }
};

class CreatedItemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        t::Reset();
        ASSERT_TRUE(t::Open(dlg));
    }
    QWidget* Widget(int id) { return ui::detail::WindowAccess::Impl(dlg).controls.at(id).widget; }
    void CreateBox() {
        using namespace res::style;
        // The rectangle of a made control is in client pixels, not dialog units, and is read back
        // unchanged.
        dlg.CreateItem(kBox, res::ControlKind::Static, kBorder | kCenter | kCenterVertical | kNotify,
                       {10, 20, 310, 40});
    }

    BoxDlg dlg;
};

TEST_F(CreatedItemTest, StaticIsReachedByIdLikeATemplateControl) {
    CreateBox();
    ASSERT_TRUE(dlg.HasItem(kBox));
    // A control made after the window is shown appears without ShowItem.
    EXPECT_TRUE(dlg.IsItemShown(kBox)) << "made after the window was shown";
    EXPECT_EQ(dlg.ItemRect(kBox), (ui::Rect{10, 20, 310, 40}));
    EXPECT_EQ(dlg.ItemText(kBox), "");
    dlg.SetItemText(kBox, "QLI     1A&&1B\r\n/");
    EXPECT_EQ(dlg.ItemText(kBox), "QLI     1A&&1B\r\n/");
    auto* label = qobject_cast<QLabel*>(Widget(kBox));
    ASSERT_NE(label, nullptr);
    // The label shows && as & and \r\n as \n, while ItemText keeps the text as set.
    EXPECT_EQ(label->text(), QStringLiteral("QLI     1A&1B\n/"));
    EXPECT_EQ(label->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    dlg.SetItemFont(kBox, {"Courier New", 9});
    EXPECT_EQ(label->font().family(), ui::detail::ToQFont({"Courier New", 9}).family());
    // What the window draws stays over the new control.
    const QObjectList& stack = ui::detail::WindowAccess::Widget(dlg)->children();
    // The paint layer is kept as the last child, so it is drawn above the new label.
    EXPECT_EQ(stack.back(), ui::detail::WindowAccess::Impl(dlg).paintLayer.data());
}

TEST_F(CreatedItemTest, ColoursAndClicksGoThroughTheWindow) {
    CreateBox();
    // Text colour comes from here; with back left empty, the background still comes from
    // OnCtlColor.
    dlg.SetItemColors(kBox, {.text = ui::RGB(0, 0, 255), .back = std::nullopt});
    QWidget* label = Widget(kBox);
    label->grab();
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(250, 250, 250));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    ASSERT_TRUE(t::Click(dlg, kBox));
    EXPECT_EQ(dlg.boxClicks, 1);
    label->grab();
    // The click set selected, so the next paint asks again and gets orange.
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(255, 165, 0));
}

TEST_F(CreatedItemTest, DestroyedControlIsGoneAndItsIdFree) {
    CreateBox();
    CountingCell cell;
    // Subclassing the made control shows that destroying it also detaches the cell.
    dlg.SubclassDlgItem(kBox, cell);
    QPointer<QWidget> widget = Widget(kBox);
    dlg.DestroyItem(kBox);
    EXPECT_FALSE(dlg.HasItem(kBox));
    EXPECT_THROW(dlg.ItemText(kBox), std::out_of_range);
    EXPECT_THROW(dlg.DestroyItem(kBox), std::out_of_range);
    EXPECT_FALSE(cell.IsAttached());
    // The widget is hidden at once but deleted only when deferred deletes run.
    EXPECT_FALSE(widget->isVisible());
    // Running deferred deletes now lets the guarded pointer see the widget gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(widget.isNull());
    // The freed id can be used again.
    CreateBox();
    EXPECT_TRUE(dlg.HasItem(kBox));
}

TEST_F(CreatedItemTest, ControlCanEndInItsOwnClick) {
    CreateBox();
    dlg.destroyOnClick = true;
    ASSERT_TRUE(t::Click(dlg, kBox));
    EXPECT_EQ(dlg.boxClicks, 1);
    EXPECT_FALSE(dlg.HasItem(kBox));
    // Deletion of the control happens here, after its own click handler has returned.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(CreatedItemTest, IdsInUseOrBelowOneAreRefused) {
    CreateBox();
    // In-use ids, made or from the template, and ids below 1 all throw invalid_argument.
    const int kRefused[] = {kBox, kStatic, 0, -1};
    for (int id : kRefused) {
        SCOPED_TRACE(id);
        EXPECT_THROW(dlg.CreateItem(id, res::ControlKind::Static, 0, {0, 0, 10, 10}), std::invalid_argument);
    }
    EXPECT_EQ(dlg.ItemText(kStatic), "&Name && more") << "the template's control is untouched";
}

TEST_F(CreatedItemTest, BitmapStaticTakesTheSizeOfItsBitmap) {
    dlg.CreateItem(kCaption, res::ControlKind::Picture, 0, {65, 10, 75, 20}, "ST");
    EXPECT_EQ(dlg.ItemRect(kCaption), (ui::Rect{65, 10, 75, 20}));
    dlg.SetItemBitmap(kCaption, ui::Bitmap({194, 19}, ui::RGB(255, 255, 255)));
    // The top-left stays and the size becomes the bitmap's: 65 + 194 = 259, 10 + 19 = 29.
    EXPECT_EQ(dlg.ItemRect(kCaption), (ui::Rect{65, 10, 259, 29}));
    dlg.SetItemBitmap(kCaption, ui::Bitmap());
    // An empty bitmap leaves the last size as it was.
    EXPECT_EQ(dlg.ItemRect(kCaption), (ui::Rect{65, 10, 259, 29})) << "no picture, no new size";
}

TEST(CreatedItem, WindowMustExist) {
    t::Reset();
    BoxDlg dlg;
    // Before Open there is no window, so making a control throws logic_error.
    EXPECT_THROW(dlg.CreateItem(kBox, res::ControlKind::Static, 0, {0, 0, 10, 10}), std::logic_error);
}

TEST(Colours, ColorRefIsBlueFirst) {
    // Red sits in the lowest byte of a colour reference, so 0x0000FF is pure red.
    EXPECT_EQ(ui::FromColorRef(0x0000FF), ui::RGB(255, 0, 0));
    EXPECT_EQ(ui::FromColorRef(0xC8FAC8), ui::RGB(200, 250, 200));
    // RGB(1, 2, 3) gives red 01 lowest, then green 02, then blue 03.
    EXPECT_EQ(ui::ToColorRef(ui::RGB(1, 2, 3)), 0x030201u);
}

TEST(Fonts, SystemFacesAreDrawnWithInstalledSubstitutes) {
    t::Reset();
    struct Case {
        const char* face;
        double points;
        const char* family;
        int pixels;
    };
    const Case kCases[] = {
        {"Courier New", 9, "Liberation Mono", 12},
        {"ＭＳ ゴシック", 9, "IPAGothic", 12},
        {"ＭＳ Ｐゴシック", 8, "IPAPGothic", 11},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.family);
        const QFontInfo info(ui::detail::ToQFont({c.face, c.points}));
        EXPECT_EQ(info.family(), QString::fromUtf8(c.family));
        // Sizes follow 4 / 3 pixels a point rounded: 9 points give 12 pixels, 8 give 10.67,
        // rounded to 11.
        EXPECT_EQ(info.pixelSize(), c.pixels);
    }
}

}  // namespace
