// ClassName.h: the readable name of a class for traces, without namespaces.
#pragma once

#include <string>
#include <typeinfo>

namespace ui::detail {

std::string ClassNameOf(const std::type_info& type);

}  // namespace ui::detail
