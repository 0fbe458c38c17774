// TraceLog.h: the one sink of the diagnostic texts that every operation composes.
// It keeps, writes and shows nothing.
#pragma once

#include <string_view>

void TraceLog(std::string_view text);
