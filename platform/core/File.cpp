/*
 * Owns a descriptor from open or openat and closes it when the object dies or is moved over. Reads
 * use pread at an explicit offset, so they leave the file position alone, while Write goes through
 * the current position.
 */
#include "platform/core/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <utility>

namespace core {

File::~File() {
    Close();
}

// Leaving -1 in the moved-from object keeps its destructor from closing the descriptor that now
// belongs here.
File::File(File&& other) noexcept : m_Fd(std::exchange(other.m_Fd, -1)) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        Close();
        m_Fd = std::exchange(other.m_Fd, -1);
    }
    return *this;
}

File File::OpenRead(const std::string& path) {
    return File(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
}

File File::CreateAt(int dirFd, const std::string& name) {
    return File(::openat(dirFd, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
}

void File::Close() {
    if (m_Fd >= 0) ::close(m_Fd);
    m_Fd = -1;
}

std::size_t File::ReadAt(std::uint64_t offset, void* buf, std::size_t size) const {
    auto* out = static_cast<char*>(buf);
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::pread(m_Fd, out + done, size - done, static_cast<off_t>(offset + done));
        // A read cut short by a signal is retried; 0 (end of file) or any other error ends the
        // loop with what was read so far.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

bool File::Write(std::string_view bytes) const {
    while (!bytes.empty()) {
        ssize_t n = ::write(m_Fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::uint64_t File::Size() const {
    struct stat st {};
    if (::fstat(m_Fd, &st) != 0 || st.st_size < 0) return 0;
    return static_cast<std::uint64_t>(st.st_size);
}

}  // namespace core
