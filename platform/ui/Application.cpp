#include "platform/ui/Application.h"

#include <QApplication>

namespace ui {

struct Application::Impl {
    QApplication app;
    Impl(int& argc, char** argv) : app(argc, argv) {}
};

Application::Application(int& argc, char** argv) : m_Impl(std::make_unique<Impl>(argc, argv)) {}

Application::~Application() = default;

}  // namespace ui
