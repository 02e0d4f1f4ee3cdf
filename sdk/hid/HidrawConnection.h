// A hidraw node opened by the SDK itself: one descriptor for reading,
// writing and for the I/O thread to wait on (hidapi's hidraw backend keeps
// its descriptor to itself). Reads behave as hidapi's did: a node that hung
// up reads -1 at once, also while reports are still queued.
#ifndef LUMTAR_HIDRAW_CONNECTION_H
#define LUMTAR_HIDRAW_CONNECTION_H

#include "sdk/hid/HidConnection.h"
#include "sdk/hid/HidEndpoint.h"

#include <memory>
#include <string>

namespace lumtar {

class HidrawConnection : public HidConnection {
public:
    // Opens the node of a listed interface. Null when it cannot be opened,
    // is no hidraw node, or is not that interface (HidNodeIdentity: its ids,
    // bus and report descriptor, read from the opened node, or from sysfs
    // for the device of its number where the node cannot give it); errorNumber
    // receives the reason (errno; ENODEV for a node that is not the one
    // listed).
    static std::unique_ptr<HidrawConnection> open(const HidEndpoint& listed, int* errorNumber);
    ~HidrawConnection() override;
    HidrawConnection(const HidrawConnection&) = delete;
    HidrawConnection& operator=(const HidrawConnection&) = delete;

    int read(uint8_t* buffer, size_t capacity, int timeoutMs) override;
    int write(const uint8_t* report, size_t length) override;
    int readyFd() const override { return m_fd; }

private:
    explicit HidrawConnection(int fd) : m_fd(fd) {}
    int m_fd;
};

} // namespace lumtar

#endif
