/*
 * Replaces the C library's open and opendir for the whole test binary. Each first calls the
 * matching open_hook function with the path, if one is set, then forwards to the next definition
 * found with dlsym and RTLD_NEXT.
 */
#include "tests/files/OpenHook.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>

#include <cstdarg>

namespace open_hook {

std::function<void(const char*)> g_BeforeOpen;
std::function<void(const char*)> g_BeforeOpendir;

}  // namespace open_hook

namespace {

template <class F>
F Next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

// These definitions take the place of the C library's for the whole test binary.
extern "C" int open(const char* path, int flags, ...) {
    mode_t mode = 0;
    // A mode is only passed when O_CREAT or O_TMPFILE is set, so only then is it read from the
    // variable arguments. O_TMPFILE is compared whole because it spans several bits.
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list args;
        va_start(args, flags);
        mode = static_cast<mode_t>(va_arg(args, int));
        va_end(args);
    }
    if (open_hook::g_BeforeOpen) open_hook::g_BeforeOpen(path);
    // Looked up once, on the first call.
    static const auto next = Next<int (*)(const char*, int, ...)>("open");
    return next(path, flags, mode);
}

extern "C" DIR* opendir(const char* path) {
    if (open_hook::g_BeforeOpendir) open_hook::g_BeforeOpendir(path);
    static const auto next = Next<DIR* (*)(const char*)>("opendir");
    return next(path);
}
