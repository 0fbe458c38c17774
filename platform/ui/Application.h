// Application.h: the process's user-interface framework; made once, before any window.
#pragma once

#include <memory>

namespace ui {

class Application {
  public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

  private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace ui
