// SharedLibrary.h: a shared library loaded at run time by its name through the system's
// library search, released when the object goes.
#pragma once

#include <memory>
#include <string>

namespace core {

class SharedLibrary {
  public:
    // Loads name (a soname such as "liblhasa.so.0", never a path); null when it cannot be loaded.
    static std::unique_ptr<SharedLibrary> Load(const std::string& name);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // The address of the named symbol, null when the library lacks it.
    void* Symbol(const char* name) const;

  private:
    explicit SharedLibrary(void* handle) : m_Handle(handle) {}
    void* m_Handle;
};

}  // namespace core
