#include "platform/core/SharedLibrary.h"

#include <dlfcn.h>

namespace core {

std::unique_ptr<SharedLibrary> SharedLibrary::Load(const std::string& name) {
    // A name with a slash would be opened as a path, relative ones from the working folder.
    if (name.empty() || name.find('/') != std::string::npos) return nullptr;
    void* handle = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle));
}

SharedLibrary::~SharedLibrary() {
    ::dlclose(m_Handle);
}

void* SharedLibrary::Symbol(const char* name) const {
    return ::dlsym(m_Handle, name);
}

}  // namespace core
