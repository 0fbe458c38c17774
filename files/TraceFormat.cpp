/*
 * Builds a trace line by copying the format one character at a time and replacing each recognised
 * two-character conversion with the next argument. A format with more conversions than arguments
 * never reads past the list.
 */
#include "files/TraceFormat.h"

#include <cstdio>

namespace {

std::string Hex(long long value) {
    char buf[32];
    // A negative value prints as its 64-bit two's-complement pattern, e.g. -1 as ffffffffffffffff.
    std::snprintf(buf, sizeof buf, "%llx", static_cast<unsigned long long>(value));
    return buf;
}

std::string Show(const TraceArg& arg, char conversion) {
    if (arg.isText) return std::string(arg.text);
    return conversion == 'x' ? Hex(arg.number) : std::to_string(arg.number);
}

}  // namespace

std::string FormatTrace(std::string_view format, std::initializer_list<TraceArg> args) {
    std::string text;
    const TraceArg* next = args.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // The '\0' at the end makes a trailing lone '%' stay as literal text.
        const char conversion = i + 1 < format.size() ? format[i + 1] : '\0';
        if (c != '%' || (conversion != 'd' && conversion != 'x' && conversion != 's' && conversion != '%')) {
            text += c;
            continue;
        }
        ++i;
        if (conversion == '%') {
            text += '%';
        } else if (next == args.end()) {
            text += '%';
            text += conversion;
        } else {
            text += Show(*next++, conversion);
        }
    }
    return text;
}
