// ProfileFile.h: reads INI ("private profile") files the way the settings file relies on:
// sections and keys matched without regard to case, the first match wins, an absent key
// reads as empty, a value is cut to the caller's buffer size. Values are bytes, not text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/Status.h"

namespace core {

class ProfileFile {
  public:
    // Larger files are not settings files; they are refused rather than read.
    static constexpr std::size_t kMaxBytes = 1 << 20;

    Status Load(const std::string& path);
    void LoadText(std::string text) { m_Text = std::move(text); }

    // The value of key in section, at most bufferSize - 1 bytes (the buffer keeps a
    // terminating zero), or empty when the section or key is absent.
    std::string Get(std::string_view section, std::string_view key, std::size_t bufferSize) const;

  private:
    std::string m_Text;
};

}  // namespace core
