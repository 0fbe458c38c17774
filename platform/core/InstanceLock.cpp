/*
 * Builds a per-user lock path, such as "app-1000.lock" for name "app" and uid 1000, and takes a
 * non-blocking exclusive flock on it. Acquire may be called again while the lock is held, and
 * Release undoes it.
 */
#include "platform/core/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>

#include "platform/core/Folder.h"

namespace core {
namespace {

std::string DefaultFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return (runtime && *runtime) ? runtime : "/tmp";
}

}  // namespace

InstanceLock::InstanceLock(std::string name, std::string folder)
    : m_Path(JoinPath(folder.empty() ? DefaultFolder() : folder,
                      name + "-" + std::to_string(::getuid()) + ".lock")) {}

InstanceLock::~InstanceLock() {
    Release();
}

InstanceLock::Result InstanceLock::Acquire() {
    if (m_Fd >= 0) return Result::Acquired;
    int fd = ::open(m_Path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        m_Detail = SysError("open " + m_Path, errno).detail;
        return Result::Failed;
    }
    // LOCK_NB makes a lock held by another process fail at once with EWOULDBLOCK, which is
    // reported as AlreadyHeld; any other error is Failed, and the descriptor is closed either way.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        ::close(fd);
        m_Detail = SysError("flock " + m_Path, err).detail;
        return err == EWOULDBLOCK ? Result::AlreadyHeld : Result::Failed;
    }
    m_Fd = fd;
    return Result::Acquired;
}

void InstanceLock::Release() {
    if (m_Fd < 0) return;
    ::flock(m_Fd, LOCK_UN);
    ::close(m_Fd);
    m_Fd = -1;
}

}  // namespace core
