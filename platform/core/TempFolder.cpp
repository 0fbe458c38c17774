#include "platform/core/TempFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace core {
namespace {

std::string TempRoot() {
    std::error_code ec;
    std::filesystem::path root = std::filesystem::temp_directory_path(ec);
    return ec ? std::string("/tmp") : root.string();
}

// Names of the entries of the folder, "." and ".." left out.
std::vector<std::string> EntriesOf(int dirFd) {
    std::vector<std::string> names;
    int fd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return names;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(std::move(name));
    }
    ::closedir(dir);
    return names;
}

}  // namespace

std::unique_ptr<TempFolder> TempFolder::Create(Status* why) {
    std::string pattern = TempRoot() + "/tarn-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    // mkdtemp makes the folder exclusively, with mode 0700.
    if (!::mkdtemp(buf.data())) {
        if (why) *why = SysError("mkdtemp " + pattern, errno);
        return nullptr;
    }
    std::string path = buf.data();
    File dir(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW));
    if (!dir.IsOpen()) {
        if (why) *why = SysError("open " + path, errno);
        ::rmdir(path.c_str());
        return nullptr;
    }
    return std::unique_ptr<TempFolder>(new TempFolder(std::move(path), std::move(dir)));
}

TempFolder::~TempFolder() {
    // Only plain files are ever made here; a folder entry that is not one is left for rmdir to refuse.
    for (const std::string& name : EntriesOf(Fd())) ::unlinkat(Fd(), name.c_str(), 0);
    m_Dir.Close();
    ::rmdir(m_Path.c_str());
}

}  // namespace core
