// ViewClasses.h: the diagram view classes by the names the editor's view choice gives them.
#pragma once

#include <string_view>

#include "platform/ui/Frame.h"

// The class of the view named name; null when no view class has that name.
const ui::ViewClass* ViewClassNamed(std::string_view name);
