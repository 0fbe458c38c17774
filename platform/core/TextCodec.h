// TextCodec.h: conversion between UTF-8 and code page 932 (Shift-JIS) at file boundaries.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {

// nullopt when the input holds a sequence that has no counterpart in the other encoding.
std::optional<std::string> Cp932ToUtf8(std::string_view bytes);
std::optional<std::string> Utf8ToCp932(std::string_view text);

}  // namespace core
