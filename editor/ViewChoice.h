// ViewChoice.h: which diagram view class the editor shows for a model code and the model's path
// or rack count, by the class's name, decided without a window.
#pragma once

#include <string_view>

// The logical view class for paths paths; empty when no view is made (8 paths, not code 13).
std::string_view LogicalViewName(int modelCode, int paths);
// The physical view class for racks racks.
std::string_view PhysicalViewName(int modelCode, int racks);
