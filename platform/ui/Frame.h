// Frame.h: a frame window over a rectangle of a parent window (a placeholder control's), holding
// one form view made from the view class the caller names. The parent owns its frames: a frame
// ends with its parent window or by DestroyWindow, and its view ends with it.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "platform/ui/Geometry.h"

namespace ui {

class FormView;
class Window;

// A view class by name, as the caller picks it from a table: how to make one.
struct ViewClass {
    const std::type_info& type;
    std::unique_ptr<FormView> (*make)();
    // The class name without namespaces ("CConstLogiMHDlg").
    std::string Name() const;
};

template <class V>
const ViewClass& ViewClassOf() {
    static const ViewClass cls{typeid(V), [] { return std::unique_ptr<FormView>(std::make_unique<V>()); }};
    return cls;
}

class Frame {
  public:
    // A new frame, shown, over rect of parent's client area; parent must exist.
    static Frame& Create(Window& parent, Rect rect);
    ~Frame();
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    // Ends the frame and its view; the frame is gone afterwards.
    void DestroyWindow();

    // Makes a view of cls filling the frame, shown, its OnInitialUpdate not yet run; a view made
    // before ends first. nullptr when the view cannot be made (its template is missing or making
    // it threw).
    FormView* CreateView(const ViewClass& cls);
    FormView* GetActiveView() const { return m_View.get(); }
    // Lays the view over the whole frame again.
    void RecalcLayout();
    Window& GetParent() const { return m_Parent; }
    Rect GetRect() const;  // in the parent's client area

    struct Impl;  // what the layer holds of Qt

  private:
    Frame(Window& parent, Rect rect);

    Window& m_Parent;
    std::unique_ptr<Impl> m_Impl;
    std::unique_ptr<FormView> m_View;
};

}  // namespace ui
