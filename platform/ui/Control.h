// Control.h: a control of a window that a system class takes over (subclasses), such as an edit
// with its own mouse handling. The class derives from Control and hands itself to
// Window::SubclassDlgItem.
#pragma once

#include <string>

#include "platform/ui/Geometry.h"

namespace ui {

class Window;
namespace detail {
struct WindowAccess;
}

class Control {
  public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    int GetDlgCtrlID() const { return m_Id; }
    Window* GetParent() const { return m_Parent; }
    bool IsAttached() const { return m_Parent != nullptr; }
    void SetWindowText(const std::string& text);
    std::string GetWindowText() const;
    void Invalidate();

  protected:
    Control() = default;

    // Mouse messages in the control's client area; true: handled, the control's own handling
    // does not run.
    virtual bool OnLButtonDown(Point pos);
    virtual bool OnLButtonUp(Point pos);
    virtual bool OnLButtonDblClk(Point pos);
    virtual bool OnRButtonDown(Point pos);
    virtual bool OnRButtonUp(Point pos);
    virtual bool OnMouseMove(Point pos);

  private:
    friend struct detail::WindowAccess;
    friend class Window;
    Window* m_Parent = nullptr;
    int m_Id = 0;
};

}  // namespace ui
