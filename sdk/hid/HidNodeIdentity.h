// Who an opened HID node is: its bus, vendor and product (as the kernel
// tells them) and the usage pages of its report descriptor, against the
// interface that was listed. A node number can change hands between the
// listing and the open (a replug, another interface of the same keyboard
// taking the number): such a node is refused.
#ifndef LUMTAR_HID_NODE_IDENTITY_H
#define LUMTAR_HID_NODE_IDENTITY_H

#include "sdk/hid/HidEndpoint.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lumtar {

class HidNodeIdentity {
public:
    // The usage page in effect at each top-level collection of a report
    // descriptor, in order (a 4-byte usage brings its own page). Empty when
    // the descriptor is malformed: an item cut short, or a collection left
    // open.
    static std::vector<int> topLevelUsagePages(const uint8_t* descriptor, size_t size);

    // Whether a node is the listed interface: the same vendor and product,
    // the same bus when the listing knew it, and the listed usage page among
    // its top-level collections' when the listing knew it.
    static bool matches(const HidEndpoint& listed, int bus, int vendorId, int productId, const uint8_t* descriptor,
                        size_t size);
};

} // namespace lumtar

#endif
