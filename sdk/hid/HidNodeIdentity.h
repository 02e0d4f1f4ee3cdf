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
    // The usage pages hidapi's enumeration (hidraw) lists for a report
    // descriptor, in order: at each collection, of any kind and at any depth,
    // that a usage precedes since the last main item, the page in effect
    // there; when no collection has one, the page in effect at the end if a
    // usage is still in scope. The page in effect is the last Usage Page's
    // (its low 16 bits): Push and Pop leave it as it is, and a 4-byte usage
    // does not bring its own. Empty when the descriptor is one the kernel
    // would not have taken (an item cut short, collections left open or
    // closed twice, a Pop without its Push): no node gives such.
    static std::vector<int> listedUsagePages(const uint8_t* descriptor, size_t size);

    // Whether a node is the listed interface: the same vendor and product,
    // the same bus when the listing knew it, and the listed usage page among
    // the pages its descriptor lists when the listing knew it.
    static bool matches(const HidEndpoint& listed, int bus, int vendorId, int productId, const uint8_t* descriptor,
                        size_t size);
};

} // namespace lumtar

#endif
