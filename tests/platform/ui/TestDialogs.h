// TestDialogs.h: a dialog with one control of every kind, for the tests of the layer.
#pragma once

#include <functional>

#include "platform/ui/Control.h"
#include "platform/ui/Dialog.h"
#include "resources/DialogTemplate.h"

namespace uitest {

// Ids 1000 to 1014 are given once each; the template also uses 1 and 2 for OK and Cancel and -1
// for the unnamed frame.
inline constexpr int kStatic = 1000, kEdit = 1001, kDigits = 1002, kMulti = 1003, kCombo = 1004;
inline constexpr int kRadioA = 1005, kRadioB = 1006, kRadioC = 1007, kRadioD = 1008, kCheck = 1009;
inline constexpr int kRun = 1010, kLeftCell = 1011, kRightCell = 1012, kPicture = 1013, kNotifyStatic = 1014;

inline res::DialogTemplate KitchenSink() {
    using enum res::ControlKind;
    using namespace res::style;
    // Positions and sizes are x, y, width and height in dialog units. kGroup starts a radio group,
    // so A and B form one group and C and D another. The left cell ends at 10 + 40 = 50, where the
    // right cell begins, and the drop list's height of 60 is not kept on screen.
    return {.id = 900,
            .cx = 200,
            .cy = 130,
            .caption = "Every control",
            .fontFace = "Courier New",
            .fontPoints = 9,
            .controls = {
                {-1, GroupBox, 2, 2, 110, 80, 0, "Frame"},
                {kStatic, Static, 10, 10, 80, 10, kCenter, "&Name && more"},
                {kEdit, Edit, 10, 24, 60, 12, kBorder, ""},
                {kDigits, Edit, 70, 24, 30, 12, kBorder | kNumber, ""},
                {kMulti, Edit, 10, 40, 90, 14, kBorder | kMultiLine | kWantReturn, ""},
                {kCombo, ComboDropList, 10, 58, 80, 60, kVScroll, ""},
                {kRadioA, RadioButton, 120, 10, 50, 10, kGroup, "A"},
                {kRadioB, RadioButton, 120, 22, 50, 10, 0, "B"},
                {kRadioC, RadioButton, 120, 40, 50, 10, kGroup, "C"},
                {kRadioD, RadioButton, 120, 52, 50, 10, 0, "D"},
                {kCheck, CheckBox, 120, 70, 50, 10, kGroup, "Check"},
                {kLeftCell, Edit, 10, 86, 40, 12, kBorder | kCenter | kReadOnly, "L"},
                {kRightCell, Edit, 50, 86, 40, 12, kBorder | kCenter | kReadOnly, "R"},
                {kPicture, Picture, 100, 86, 20, 12, 0, ""},
                {kNotifyStatic, Static, 130, 86, 40, 12, kNotify | kSunken, "Click"},
                {kRun, PushButton, 10, 110, 40, 14, kGroup, "Run"},
                {1, DefPushButton, 100, 110, 40, 14, 0, "OK"},
                {2, PushButton, 150, 110, 40, 14, 0, "Cancel"},
            }};
}

// A subclassed cell that counts its mouse messages.
class CountingCell : public ui::Control {
  public:
    int leftDowns = 0, rightDowns = 0;

  protected:
    // Returns false so the press still gets its usual handling after being counted.
    bool OnLButtonDown(ui::Point) override {
        ++leftDowns;
        return false;
    }
    // Returns true, which consumes the right press so no menu follows.
    bool OnRButtonDown(ui::Point) override {
        ++rightDowns;
        return true;  // no context menu
    }
};

class SinkDlg : public ui::Dialog {
  public:
    // Routes are bound here, before the window exists, and tie one control id and notification to
    // one member.
    explicit SinkDlg(ui::Window* parent = nullptr) : ui::Dialog(KitchenSink(), parent) {
        UI_ROUTE(kRun, ui::Notify::Clicked, SinkDlg::OnRun);
        UI_ROUTE(kCombo, ui::Notify::SelChange, SinkDlg::OnSelChange);
        UI_ROUTE(kNotifyStatic, ui::Notify::Clicked, SinkDlg::OnStaticClicked);
    }

    // Each hook is optional; an empty one leaves the default behaviour in place.
    std::function<void(SinkDlg&)> onInit, onRun, onClose;
    bool swallowEsc = false, swallowRButton = false;
    int runs = 0, selChanges = 0, staticClicks = 0;
    CountingCell cell;

  protected:
    bool OnInitDialog() override {
        // The cell is attached before onInit runs, so a hook already sees it subclassed.
        SubclassDlgItem(kLeftCell, cell);
        if (onInit) onInit(*this);
        return true;
    }
    // Returning true consumes the message: Escape when swallowEsc is set, any right press when
    // swallowRButton is set; everything else goes on.
    bool PreTranslateMessage(const ui::Message& msg) override {
        if (swallowEsc && msg.IsKeyDown(ui::vk::kEscape)) return true;
        return swallowRButton && msg.kind == ui::MessageKind::RButtonDown;
    }
    void OnClose() override {
        // Without a hook the base close runs; with one the base is skipped and the hook alone
        // decides whether the dialog ends.
        if (!onClose) return ui::Dialog::OnClose();
        onClose(*this);
    }

  private:
    // Counts first, then calls the hook, so a hook sees runs already raised.
    void OnRun() {
        ++runs;
        if (onRun) onRun(*this);
    }
    void OnSelChange() { ++selChanges; }
    void OnStaticClicked() { ++staticClicks; }
};

}  // namespace uitest
