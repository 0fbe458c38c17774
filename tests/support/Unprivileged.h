// Unprivileged.h: while it lives, the calling thread loses the capabilities that let root read,
// write and search past permission bits, so a read-only or unreadable file or folder refuses the
// test as it refuses a user. Without those capabilities (not root) it changes nothing.
#pragma once

namespace testing_support {

class Unprivileged {
  public:
    Unprivileged();
    ~Unprivileged();
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

  private:
    unsigned m_Effective = 0;  // the first word of the effective set before
    bool m_Changed = false;
};

}  // namespace testing_support
