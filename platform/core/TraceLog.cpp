/*
 * Discards every text; callers compose their diagnostics all the same.
 */
#include "platform/core/TraceLog.h"

void TraceLog(std::string_view) {}
