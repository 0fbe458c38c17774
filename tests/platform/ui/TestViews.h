// TestViews.h: a host dialog with a placeholder, a form view larger than it, and cells that start
// drags, for the tests of form views, painting and drag and drop.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/FormView.h"
#include "platform/ui/Frame.h"
#include "resources/DialogTemplate.h"

namespace uitest {

inline constexpr int kHost = 1017, kOther = 1018;
inline constexpr int kCellA = 5000, kCellB = 5001, kCellC = 5002, kFarCell = 5003;

inline res::DialogTemplate HostTemplate() {
    using enum res::ControlKind;
    return {.id = 901,
            .cx = 160,
            .cy = 100,
            .caption = "Host",
            .fontFace = "Courier New",
            .fontPoints = 9,
            .controls = {{kHost, Static, 4, 4, 120, 80, 0, ""},
                         {kOther, Edit, 130, 4, 26, 12, res::style::kBorder | res::style::kReadOnly, "O"}}};
}

// Wider than the host's placeholder: 400 x 60 dialog units, cells along the top.
inline res::DialogTemplate WideViewTemplate() {
    using enum res::ControlKind;
    using namespace res::style;
    constexpr unsigned kCell = kBorder | kReadOnly | kCenter | kMultiLine;
    return {.id = 0,
            .cx = 400,
            .cy = 60,
            .caption = "",
            .fontFace = "Courier New",
            .fontPoints = 9,
            .style = 0,
            .controls = {{kCellA, Edit, 2, 2, 40, 12, kCell, "A"},
                         {kCellB, Edit, 42, 2, 40, 12, kCell, "B"},
                         {kCellC, Edit, 82, 2, 40, 12, kCell, "C"},
                         {kFarCell, Edit, 350, 2, 40, 12, kCell, "Far"}}};
}

class HostDlg : public ui::Dialog {
  public:
    HostDlg() : ui::Dialog(HostTemplate()) {}
};

// Counts what the layer asks of it.
class TestView : public ui::FormView {
  public:
    TestView() : ui::FormView(WideViewTemplate()) {}
    int initialUpdates = 0;
    std::vector<ui::Message> messages;
    std::function<void(ui::DC&)> draw;
    std::function<bool(ui::DC&)> erase;
    using ui::FormView::OnHScroll;
    void OnInitialUpdate() override { ++initialUpdates; }

  protected:
    bool PreTranslateMessage(const ui::Message& msg) override {
        messages.push_back(msg);
        return false;
    }
    void OnDraw(ui::DC& dc) override {
        if (draw) draw(dc);
    }
    bool OnEraseBkgnd(ui::DC& dc) override { return erase ? erase(dc) : false; }
};

// A view class whose template does not exist.
class MissingView : public ui::FormView {
  public:
    MissingView() : ui::FormView(424242) {}
};

inline const unsigned kFormat = ui::RegisterClipboardFormat("TextTest.Format");

// A cell that drags its text on a left press, its own drop target revoked meanwhile.
class DragCell : public ui::Control {
  public:
    ui::DropTarget* own = nullptr;
    ui::DropEffect result = ui::DropEffect::None;

  protected:
    bool OnLButtonDown(ui::Point) override {
        ui::DataObject data;
        const std::string text = GetWindowText();
        data.SetData(kFormat, {text.begin(), text.end()});
        if (own) own->Revoke();
        result = ui::DoDragDrop(*GetParent(), GetDlgCtrlID(), data, ui::DropEffect::Copy);
        if (own) own->Register(*this);
        return true;
    }
};

// A drop target that answers with effect and records what it was asked.
class RecordingTarget : public ui::DropTarget {
  public:
    ui::DropEffect effect = ui::DropEffect::Copy;
    std::function<void(ui::Window&, ui::Point)> onOver;
    int overs = 0, leaves = 0, drops = 0;
    std::vector<ui::Point> points;
    std::string dropped;

    ui::DropEffect OnDragOver(ui::Window& w, int, const ui::DataObject& data, ui::Point p) override {
        ++overs;
        points.push_back(p);
        if (onOver) onOver(w, p);
        return data.IsDataAvailable(kFormat) ? effect : ui::DropEffect::None;
    }
    void OnDragLeave(ui::Window&, int) override { ++leaves; }
    bool OnDrop(ui::Window&, int, const ui::DataObject& data, ui::DropEffect, ui::Point) override {
        ++drops;
        const auto* bytes = data.GetData(kFormat);
        dropped.assign(bytes->begin(), bytes->end());
        return true;
    }
};

}  // namespace uitest
