// Status.h: the result of a system or file operation, a code plus text for the trace.
#pragma once

#include <string>
#include <string_view>

namespace core {

struct Status {
    int code = 0;
    std::string detail;
    bool ok() const { return code == 0; }
};

// "open /x: No such file or directory"
Status SysError(std::string_view what, int err);

}  // namespace core
