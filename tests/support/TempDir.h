// TempDir.h: a private folder for one test, removed with everything in it afterwards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return m_Path; }
    std::string File(std::string_view name) const { return m_Path + "/" + std::string(name); }
    // Writes bytes to name inside the folder and returns its path.
    std::string Write(std::string_view name, std::string_view bytes) const;

  private:
    std::string m_Path;
};

std::string ReadFile(const std::string& path);
// Names of everything in folder, sorted.
std::vector<std::string> EntriesOf(const std::string& folder);

}  // namespace testing_support
