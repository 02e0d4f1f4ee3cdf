// While the guard lives, the calling thread cannot read or write past a
// file's mode bits even as root: it drops CAP_DAC_OVERRIDE and
// CAP_DAC_READ_SEARCH from its effective capabilities (the permitted set
// keeps them, so they come back when the guard goes). A file of mode 0200
// is then unreadable to the test as it is to another user. Capabilities are
// per thread: only what this thread does is held to the mode bits.
#ifndef NOACCESSOVERRIDE_H
#define NOACCESSOVERRIDE_H

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

class NoAccessOverride
{
public:
    // Whether the calling thread reads and writes past the mode bits now:
    // root, unless held to them (by this guard, or by a run that dropped the
    // capabilities before starting the test).
    static bool overridden()
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct now[2] = {};
        if (::syscall(SYS_capget, &header, now) != 0)
            return false;
        return now[0].effective & ((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    }

    NoAccessOverride()
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        if (::syscall(SYS_capget, &header, m_saved) != 0)
            return;
        __user_cap_data_struct lowered[2];
        std::memcpy(lowered, m_saved, sizeof lowered);
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_applied = ::syscall(SYS_capset, &header, lowered) == 0;
    }
    ~NoAccessOverride()
    {
        if (!m_applied)
            return;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        ::syscall(SYS_capset, &header, m_saved);
    }
    NoAccessOverride(const NoAccessOverride &) = delete;
    NoAccessOverride &operator=(const NoAccessOverride &) = delete;

    bool applied() const { return m_applied; }

private:
    __user_cap_data_struct m_saved[2] = {};
    bool m_applied = false;
};

#endif
