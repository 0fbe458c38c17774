/*
 * Lowers the soft file-size limit while the object lives, with SIGXFSZ ignored; the destructor
 * restores the old limit and handler.
 */
#include "tests/support/FileSizeLimit.h"

namespace testing_support {

FileSizeLimit::FileSizeLimit(rlim_t limit) {
    ::getrlimit(RLIMIT_FSIZE, &m_Old);
    m_OldHandler = ::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{limit, m_Old.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &small);
}

FileSizeLimit::~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &m_Old);
    ::signal(SIGXFSZ, m_OldHandler);
}

}  // namespace testing_support
