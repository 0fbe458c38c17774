// LhaLibrary.h: the LHA archive service of the trace import, on Debian's liblhasa loaded at run
// time by its soname. It extracts one named member of an archive into a folder and reports
// success only when the member is there whole.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/File.h"
#include "platform/core/SharedLibrary.h"
#include "platform/core/Status.h"

namespace core {

struct LhaApi;  // the library's entry points

class LhaLibrary {
  public:
    static constexpr const char* kSoname = "liblhasa.so.0";
    // A member longer than this is refused, so that a crafted archive cannot fill the disk.
    static constexpr std::uint64_t kMaxMemberLength = std::uint64_t{256} << 20;

    // Loads the library and its entry points; null when either is missing.
    static std::unique_ptr<LhaLibrary> Load(const std::string& soname = kSoname);
    // Whether the library can be loaded; it is released again at once.
    static bool IsPresent(const std::string& soname = kSoname);

    ~LhaLibrary();
    LhaLibrary(const LhaLibrary&) = delete;
    LhaLibrary& operator=(const LhaLibrary&) = delete;

    // Extracts the member of the archive into folder under the member's own name (the "x"
    // command of the system's LHA library). The member is matched without regard to case and
    // must be a plain file name (no folder part, no "..", no absolute path); directory and link
    // entries are refused; its length and CRC are checked and the file is created exclusively.
    // On any failure nothing is left in folder. Code 0: the member is there whole.
    Status Extract(const std::string& archive, const std::string& member, const std::string& folder) const;
    // The same for an archive held in size bytes of file from offset, the member's data appended
    // to out; on a failure out may hold part of it. Code 0: the member was appended whole.
    Status ExtractRange(const File& file, std::uint64_t offset, std::uint64_t size, const std::string& member,
                        const File& out) const;

  private:
    LhaLibrary(std::unique_ptr<SharedLibrary> library, std::unique_ptr<LhaApi> api);

    std::unique_ptr<SharedLibrary> m_Library;
    std::unique_ptr<LhaApi> m_Api;
};

}  // namespace core
