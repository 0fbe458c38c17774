// TraceFormat.h: forming the text of a levelled trace line from a printf-style format whose
// conversions (%d, %x, %s) each take the next value, without trusting the format.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

// One value of a trace line: a number or a text.
struct TraceArg {
    template <std::integral T>
    TraceArg(T value) : number(static_cast<long long>(value)) {}
    TraceArg(std::string_view value) : isText(true), text(value) {}
    TraceArg(const std::string& value) : isText(true), text(value) {}
    TraceArg(const char* value) : isText(true), text(value ? value : "") {}

    bool isText = false;
    long long number = 0;
    std::string_view text;
};

// The format with each conversion replaced, in order, by the next value: %d in decimal, %x in
// lower-case hex, %s as text (a number given for %s, or a text for %d, is shown as it is).
// "%%" gives "%"; a conversion without a value and any other "%" sequence stay as written.
std::string FormatTrace(std::string_view format, std::initializer_list<TraceArg> args);
