#include "sdk/hid/HidrawConnection.h"

#include "sdk/hid/HidNodeIdentity.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <linux/hidraw.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumtar {

std::unique_ptr<HidrawConnection> HidrawConnection::open(const HidEndpoint& listed, int* errorNumber)
{
    if (errorNumber)
        *errorNumber = 0;
    const std::string& osPath = listed.osPath;
    // The enumerated node itself, never a link put in its place.
    const int fd = ::open(osPath.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        if (errorNumber)
            *errorNumber = errno;
        return nullptr;
    }
    // What was listed may have changed hands by now: the node opened must be
    // the interface listed, asked of the node itself.
    struct stat st {};
    hidraw_devinfo info {};
    hidraw_report_descriptor descriptor {};
    int descriptorSize = 0;
    const bool isNode = fstat(fd, &st) == 0 && S_ISCHR(st.st_mode) && ioctl(fd, HIDIOCGRAWINFO, &info) == 0
        && ioctl(fd, HIDIOCGRDESCSIZE, &descriptorSize) == 0 && descriptorSize >= 0
        && descriptorSize <= HID_MAX_DESCRIPTOR_SIZE;
    if (isNode)
        descriptor.size = static_cast<uint32_t>(descriptorSize);
    const bool listedNode = isNode && ioctl(fd, HIDIOCGRDESC, &descriptor) == 0
        && HidNodeIdentity::matches(listed, info.bustype, static_cast<uint16_t>(info.vendor),
                                    static_cast<uint16_t>(info.product), descriptor.value, descriptor.size);
    if (!listedNode) {
        if (isNode)
            std::fprintf(stderr, "lumtarSdk: %s is no longer the interface listed; not opened\n", osPath.c_str());
        if (errorNumber)
            *errorNumber = ENODEV;
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<HidrawConnection>(new HidrawConnection(fd));
}

HidrawConnection::~HidrawConnection()
{
    ::close(m_fd);
}

int HidrawConnection::read(uint8_t* buffer, size_t capacity, int timeoutMs)
{
    pollfd p{ m_fd, POLLIN, 0 };
    const int n = poll(&p, 1, timeoutMs < 0 ? 0 : timeoutMs);
    if (n < 0)
        return errno == EINTR ? 0 : -1;
    if (n == 0)
        return 0;
    // The node hung up: the device is gone, whatever is still queued.
    if (p.revents & (POLLERR | POLLHUP | POLLNVAL))
        return -1;
    ssize_t got;
    do {
        got = ::read(m_fd, buffer, capacity);
    } while (got < 0 && errno == EINTR);
    if (got < 0)
        return (errno == EAGAIN || errno == EWOULDBLOCK) ? 0 : -1;
    return static_cast<int>(got);
}

int HidrawConnection::write(const uint8_t* report, size_t length)
{
    ssize_t sent;
    do {
        sent = ::write(m_fd, report, length);
    } while (sent < 0 && errno == EINTR);
    return sent < 0 ? -1 : static_cast<int>(sent);
}

} // namespace lumtar
