/*
 * Trace logging whose body is empty, so every TraceLog call does nothing.
 */
#include "app/TraceLog.h"

void TraceLog(std::string_view) {}
