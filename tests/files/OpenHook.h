// OpenHook.h: lets a test act at the moment the code under test opens a file by path or lists a
// folder, to change the file system "while the operation runs". The test binary that links
// OpenHook.cpp routes every open() and opendir() of the process through these hooks.
#pragma once

#include <functional>

namespace open_hook {

// Called with the path before it is opened or listed; empty: nothing is called.
extern std::function<void(const char* path)> g_BeforeOpen;
extern std::function<void(const char* path)> g_BeforeOpendir;

}  // namespace open_hook
