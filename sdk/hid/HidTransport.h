// A source of HID interfaces: the system's hidraw nodes, or the simulated
// keyboards.
#ifndef LUMTAR_HID_TRANSPORT_H
#define LUMTAR_HID_TRANSPORT_H

#include "sdk/hid/HidConnection.h"
#include "sdk/hid/HidEndpoint.h"

#include <memory>
#include <string>
#include <vector>

namespace lumtar {

class HidTransport {
public:
    virtual ~HidTransport() = default;
    // True when the transport serves this os path.
    virtual bool owns(const std::string& osPath) const = 0;
    virtual std::vector<HidEndpoint> enumerate() = 0;
    // Opens the interface listed as endpoint (as enumerate() gave it). Null
    // when it cannot be opened, or the node opened is not that interface;
    // errorNumber receives the system's reason (EACCES for a lack of
    // permission) when known.
    virtual std::unique_ptr<HidConnection> open(const HidEndpoint& endpoint, int* errorNumber) = 0;
};

} // namespace lumtar

#endif
