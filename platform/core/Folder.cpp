/*
 * Lists a folder's entries by a case-blind name ending and sorts them, optionally keeping only
 * regular files. It also finds the folder of the running executable through /proc and joins a
 * folder and a name into a path.
 */
#include "platform/core/Folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <memory>

namespace core {
namespace {

bool EndsWithNoCase(std::string_view name, std::string_view suffix) {
    if (name.size() < suffix.size()) return false;
    std::string_view tail = name.substr(name.size() - suffix.size());
    return std::equal(tail.begin(), tail.end(), suffix.begin(), [](unsigned char a, unsigned char b) {
        // Only ASCII letters are folded, so ".INI" matches ".ini", but non-ASCII bytes must match
        // exactly.
        auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; };
        return lower(a) == lower(b);
    });
}

// The sorted names of folder's entries that end with suffix and, when regularOnly, are regular files.
std::vector<std::string> List(const std::string& folder, std::string_view suffix, bool regularOnly) {
    std::vector<std::string> names;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir.get())) {
        std::string_view name = entry->d_name;
        if (name == "." || name == ".." || !EndsWithNoCase(name, suffix)) continue;
        struct stat st {};
        // AT_SYMLINK_NOFOLLOW makes a link be judged as a link, not as what it points to, so it
        // fails S_ISREG and is left out; an entry that cannot be stat'ed is left out too.
        if (regularOnly && (::fstatat(::dirfd(dir.get()), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
                            !S_ISREG(st.st_mode)))
            continue;
        names.emplace_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::vector<std::string> ListFolder(const std::string& folder, std::string_view suffix) {
    return List(folder, suffix, true);
}

std::vector<std::string> ListFolderAnyKind(const std::string& folder, std::string_view suffix) {
    return List(folder, suffix, false);
}

std::string ProgramFolder() {
    std::array<char, 4096> buf{};
    // readlink writes no terminating NUL, so the path is built from the count n; a failure gives
    // ".".
    ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return ".";
    std::string path(buf.data(), static_cast<std::size_t>(n));
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    // An executable directly under the root, such as "/prog", gives "/" rather than an empty
    // string.
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    // A slash is added only when folder does not already end with one, so "a/" and "a" both give
    // "a/name".
    if (path.empty() || path.back() != '/') path += '/';
    path += name;
    return path;
}

}  // namespace core
