#include "sdk/hid/HidrawConnection.h"

#include "sdk/hid/HidNodeIdentity.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <linux/hidraw.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <string>

namespace lumtar {

namespace {

// The report descriptor of an opened node, `size` bytes as the node says.
// HIDIOCGRDESC gives at most HID_MAX_DESCRIPTOR_SIZE - 1 bytes while the
// kernel takes descriptors of HID_MAX_DESCRIPTOR_SIZE: a longer one is read
// as hidapi's listing reads every one, from report_descriptor in sysfs, the
// HID device above the node of the opened node's device number. That file
// must hold exactly `size` bytes.
bool readDescriptor(int fd, const struct stat& st, int size, hidraw_report_descriptor* descriptor)
{
    descriptor->size = static_cast<uint32_t>(size);
    if (size < HID_MAX_DESCRIPTOR_SIZE)
        return ioctl(fd, HIDIOCGRDESC, descriptor) == 0;
    const std::string path = "/sys/dev/char/" + std::to_string(major(st.st_rdev)) + ":"
        + std::to_string(minor(st.st_rdev)) + "/device/report_descriptor";
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    // One byte of room past the largest size, to tell a longer file.
    uint8_t buffer[HID_MAX_DESCRIPTOR_SIZE + 1];
    size_t got = 0;
    while (got < sizeof(buffer)) {
        const ssize_t n = ::read(file, buffer + got, sizeof(buffer) - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    ::close(file);
    if (got != static_cast<size_t>(size))
        return false;
    std::copy(buffer, buffer + got, descriptor->value);
    return true;
}

} // namespace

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
    const bool listedNode = isNode && readDescriptor(fd, st, descriptorSize, &descriptor)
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
