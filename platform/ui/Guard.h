// Guard.h: the boundary of every handler: an exception stops here, is traced with ", SYSTEM_ERR"
// and shown as the system-error message in the current language; it never reaches Qt.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>

namespace ui {

// The language of the layer's own messages: 0 Japanese, 1 English (until the user chooses).
void SetCurrentLanguage(int language);
int CurrentLanguage();

// Traces where + ", SYSTEM_ERR" and shows message 6699 of the current language with a stop icon.
void ReportSystemError(std::string_view where) noexcept;

// Runs f; on any exception reports it for where (a function giving the name, called only then,
// so that a handler run on every paint builds no name) and returns false.
template <class Where, class F>
requires std::invocable<Where&>
bool Guarded(Where&& where, F&& f) noexcept {
    try {
        std::forward<F>(f)();
        return true;
    } catch (...) {
        std::string name;
        try {
            name = where();
        } catch (...) {
            // Reported without its name.
        }
        ReportSystemError(name);
        return false;
    }
}

// The same with the name given.
template <class F>
bool Guarded(std::string_view where, F&& f) noexcept {
    return Guarded([where] { return std::string(where); }, std::forward<F>(f));
}

}  // namespace ui
