#include "platform/ui/Guard.h"

#include <string>

#include "platform/core/TraceLog.h"
#include "platform/ui/MessageBox.h"
#include "resources/StringTable.h"

namespace ui {
namespace {

constexpr int kMsgSystemError = 6699;
int g_Language = 1;

}  // namespace

void SetCurrentLanguage(int language) {
    g_Language = language == 0 ? 0 : 1;
}

int CurrentLanguage() {
    return g_Language;
}

void ReportSystemError(std::string_view where) noexcept {
    try {
        TraceLog(std::string(where) + ", SYSTEM_ERR");
        MessageBox(res::LanguageId(kMsgSystemError, g_Language), Icon::Stop);
    } catch (...) {
        // Nothing more can be shown; the handler has ended and the window stays open.
    }
}

}  // namespace ui
