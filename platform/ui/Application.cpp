#include "platform/ui/Application.h"

#include <QApplication>

#include "platform/ui/detail/QtText.h"
#include "platform/ui/detail/Settings.h"

namespace ui {

struct Application::Impl {
    QApplication app;
    Impl(int& argc, char** argv) : app(argc, argv) {
        // Windows end through their own loops; closing the last one must not stop the next one.
        QApplication::setQuitOnLastWindowClosed(false);
        QApplication::setFont(detail::ToQFont({"ＭＳ Ｐゴシック", 9}));
        detail::KeepSettingsOffDisk();
    }
};

Application::Application(int& argc, char** argv) : m_Impl(std::make_unique<Impl>(argc, argv)) {}

Application::~Application() = default;

}  // namespace ui
