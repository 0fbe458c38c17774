/*
 * Reads a whole regular file under a size cap, and replaces a file by writing a hidden temporary
 * file beside it, syncing it and renaming it over the target. Fd closes descriptors on every early
 * return. In ReplaceFile the steps run in a fixed order (write, chmod, fsync, close, rename), each
 * only while the previous ones succeeded, and any failure unlinks the temporary file.
 */
#include "platform/core/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace core {
namespace {

// Closes a descriptor when it goes out of scope.
class Fd {
  public:
    explicit Fd(int fd) : m_Fd(fd) {}
    ~Fd() {
        if (m_Fd >= 0) ::close(m_Fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_Fd; }
    // Closes now and reports the result, since close can report a failed write.
    int Close() {
        // Setting m_Fd to -1 keeps the destructor from closing the same descriptor number a second
        // time.
        int rc = ::close(m_Fd);
        m_Fd = -1;
        return rc;
    }

  private:
    int m_Fd;
};

// "a" gives ".", "/a" gives "/", "x/y/a" gives "x/y".
std::string FolderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// "x/y/a" gives "a"; a path without a slash is returned whole.
std::string NameOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// An existing regular file keeps all of its permission bits, including setuid, setgid and sticky.
// Otherwise the umask is read by setting it and restoring it; a umask of 022 gives 0644.
mode_t NewFileMode(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Loops because write may take fewer bytes than asked; EINTR is retried, and success returns a
// Status with code 0.
Status WriteAll(int fd, std::string_view bytes, const std::string& name) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return SysError("write " + name, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

}  // namespace

Status ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& bytes) {
    bytes.clear();
    // O_NONBLOCK keeps opening a FIFO from waiting for a writer; fstat on this same descriptor
    // then rejects it.
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) return SysError("open " + path, errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return SysError("stat " + path, errno);
    if (!S_ISREG(st.st_mode)) return Status{EINVAL, path + ": not a regular file"};
    if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        return Status{EFBIG, path + ": file too large"};
    // Read straight into bytes, one byte more than the size says so that growth is seen at once.
    std::size_t length = 0;
    // For a file of 100 bytes the buffer starts at 101, so reads return 100, then 0. If the file
    // grew, the 101st byte fills the buffer and it doubles.
    bytes.resize(std::min<std::size_t>(static_cast<std::size_t>(st.st_size), maxBytes) + 1);
    for (;;) {
        // Growth is capped at maxBytes + 1, so a file past the cap produces length > maxBytes
        // instead of an endless read.
        if (length == bytes.size()) bytes.resize(std::min(2 * bytes.size(), maxBytes + 1));
        ssize_t n = ::read(fd.get(), bytes.data() + length, bytes.size() - length);
        if (n < 0) {
            if (errno == EINTR) continue;
            Status failed = SysError("read " + path, errno);
            bytes.clear();
            return failed;
        }
        if (n == 0) break;
        length += static_cast<std::size_t>(n);
        if (length > maxBytes) {
            bytes.clear();
            return Status{EFBIG, path + ": file too large"};
        }
    }
    // Trims to the bytes actually read, so a file that shrank since fstat yields fewer bytes.
    bytes.resize(length);
    return {};
}

Status ReplaceFile(const std::string& path, std::string_view bytes) {
    if (path.empty() || path.back() == '/') return Status{EISDIR, path + ": not a file name"};
    // A file that may not be written (no write permission at all, or none for this user) is
    // refused, as opening it for writing would be, rather than renamed over.
    struct stat st {};
    // Only an existing regular file is checked; a missing path goes on to be created. access tests
    // the real user.
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        ((st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0))
        return Status{EACCES, path + ": file is read-only"};
    // "/d/s.ini" gives "/d/.s.ini.XXXXXX". The temporary file is kept in the target's folder so
    // that rename stays within one file system.
    std::string temp = FolderOf(path) + "/." + NameOf(path) + ".XXXXXX";
    std::vector<char> pattern(temp.begin(), temp.end());
    pattern.push_back('\0');
    // The mode is taken from the file being replaced before anything new exists beside it.
    const mode_t mode = NewFileMode(path);
    Fd fd(::mkostemp(pattern.data(), O_CLOEXEC));
    if (fd.get() < 0) return SysError("create temporary file in " + FolderOf(path), errno);
    temp = pattern.data();
    Status result = WriteAll(fd.get(), bytes, temp);
    // mkostemp creates the file with mode 0600; fchmod gives it the target's mode before it takes
    // the target's name.
    if (result.ok() && ::fchmod(fd.get(), mode) != 0) result = SysError("chmod " + temp, errno);
    // Syncing before the rename keeps the new name from pointing at content that is not yet on
    // disk.
    if (result.ok() && ::fsync(fd.get()) != 0) result = SysError("fsync " + temp, errno);
    // close can report a deferred write error, so its result decides whether the rename happens.
    if (result.ok() && fd.Close() != 0) result = SysError("close " + temp, errno);
    if (result.ok() && ::rename(temp.c_str(), path.c_str()) != 0)
        result = SysError("rename " + temp + " to " + path, errno);
    // Rename is the last step, so on any failure path stays untouched and only the temporary file
    // is removed.
    if (!result.ok()) ::unlink(temp.c_str());
    return result;
}

}  // namespace core
