/*
 * Clears three permission-override capabilities from the thread's effective set while the object
 * lives, using raw capget and capset calls. The destructor restores the earlier set only if it was
 * changed.
 */
#include "tests/support/Unprivileged.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <stdexcept>

namespace testing_support {
namespace {

// All three bits lie below 32, so only the first data word is touched.
constexpr unsigned kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

struct Caps {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
};

Caps Get() {
    Caps caps;
    if (::syscall(SYS_capget, &caps.header, caps.data) != 0) throw std::runtime_error("capget failed");
    return caps;
}

void SetEffective(unsigned effective) {
    // Reading the current sets first keeps permitted and inheritable as they were.
    Caps caps = Get();
    caps.data[0].effective = effective;
    if (::syscall(SYS_capset, &caps.header, caps.data) != 0) throw std::runtime_error("capset failed");
}

}  // namespace

Unprivileged::Unprivileged() {
    m_Effective = Get().data[0].effective;
    // When none of the bits is set, m_Changed stays false and the destructor does nothing.
    if ((m_Effective & kOverrides) == 0) return;
    SetEffective(m_Effective & ~kOverrides);
    m_Changed = true;
}

Unprivileged::~Unprivileged() {
    if (m_Changed) SetEffective(m_Effective);
}

}  // namespace testing_support
