/*
 * Creates a uniquely named folder under the system temp directory and removes it with its contents
 * on destruction; the free helpers read a whole file and list a folder.
 */
#include "tests/support/TempDir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace testing_support {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarn-test-XXXXXX").string();
    // mkdtemp rewrites the trailing XXXXXX in place, so it needs a writable NUL-terminated copy.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
    m_Path = buf.data();
}

TempDir::~TempDir() {
    std::error_code ec;
    // Owner permissions come back first so remove_all can enter folders a test made unreadable.
    // Errors go to ec, so the destructor does not throw.
    std::filesystem::permissions(m_Path, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(m_Path, ec);
}

std::string TempDir::Write(std::string_view name, std::string_view bytes) const {
    std::string path = File(name);
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> EntriesOf(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Sorting makes the result independent of the directory's iteration order.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace testing_support
