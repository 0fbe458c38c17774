/*
 * Builds a failed Status from an operation's words and strerror text; err zero still gives code
 * -1, so ok() stays false.
 */
#include "platform/core/Status.h"

#include <cstring>

namespace core {

Status SysError(std::string_view what, int err) {
    std::string text(what);
    text += ": ";
    text += std::strerror(err);
    return Status{err == 0 ? -1 : err, std::move(text)};
}

}  // namespace core
