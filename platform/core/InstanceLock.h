// InstanceLock.h: the system-wide single-instance rule. An flock on a per-user lock file
// named after the lock; held until the object goes or the process ends (the kernel then
// releases it, so a crashed instance leaves no stale lock).
#pragma once

#include <string>

#include "platform/core/Status.h"

namespace core {

class InstanceLock {
  public:
    enum class Result { Acquired, AlreadyHeld, Failed };

    // folder empty: $XDG_RUNTIME_DIR, else /tmp.
    explicit InstanceLock(std::string name, std::string folder = {});
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    Result Acquire();
    void Release();
    const std::string& Path() const { return m_Path; }
    const std::string& Detail() const { return m_Detail; }

  private:
    std::string m_Path;
    std::string m_Detail;
    int m_Fd = -1;
};

}  // namespace core
