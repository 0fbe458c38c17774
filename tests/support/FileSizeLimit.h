// FileSizeLimit.h: while it lives, no file of the process may grow past a given size; a longer
// write fails as it does on a full disk (the signal that would end the process is ignored).
#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace testing_support {

class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t limit);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit m_Old{};
    sighandler_t m_OldHandler;
};

}  // namespace testing_support
