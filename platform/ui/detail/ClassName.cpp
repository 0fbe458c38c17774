/*
 * Turns a type_info into a readable class name: demangled through the C++ ABI where that succeeds,
 * else the raw name, then cut after its last scope.
 */
#include "platform/ui/detail/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace ui::detail {

std::string ClassNameOf(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // "ui::detail::TextBox" gives "TextBox"; a name without "::" stays whole.
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace ui::detail
