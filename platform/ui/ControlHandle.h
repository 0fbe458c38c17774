// ControlHandle.h: one control of a window, held by someone who does not own the window (the
// model holds the editor's Create button this way). Its calls do nothing once the window or the
// control has ended.
#pragma once

#include <memory>

namespace ui {

class Window;

class ControlHandle {
  public:
    ControlHandle();
    // Control id of window; window must exist.
    ControlHandle(Window& window, int id);
    ~ControlHandle();
    ControlHandle(const ControlHandle&);
    ControlHandle& operator=(const ControlHandle&);

    int GetDlgCtrlID() const;
    // Whether the window and its control still exist.
    bool IsAlive() const;
    void EnableWindow(bool enable) const;
    // False once the control is gone.
    bool IsWindowEnabled() const;

    struct Impl;  // what the layer holds of Qt

  private:
    std::shared_ptr<const Impl> m_Impl;
};

}  // namespace ui
