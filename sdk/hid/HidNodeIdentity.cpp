#include "sdk/hid/HidNodeIdentity.h"

#include <algorithm>

namespace lumtar {

namespace {

// Short items' tags (type bits included, size bits cleared).
constexpr uint8_t kUsagePage = 0x04;
constexpr uint8_t kPush = 0xA4;
constexpr uint8_t kPop = 0xB4;
constexpr uint8_t kUsage = 0x08;
constexpr uint8_t kInput = 0x80;
constexpr uint8_t kOutput = 0x90;
constexpr uint8_t kCollection = 0xA0;
constexpr uint8_t kFeature = 0xB0;
constexpr uint8_t kEndCollection = 0xC0;
// A prefix with all four tag bits set starts a long item, its data size in
// the next byte.
constexpr uint8_t kLongItemMask = 0xF0;
// Deeper than any real descriptor nests.
constexpr size_t kMaxPushes = 64;

} // namespace

std::vector<int> HidNodeIdentity::listedUsagePages(const uint8_t* descriptor, size_t size)
{
    std::vector<int> pages;
    if (!descriptor)
        return pages;
    uint16_t page = 0;
    bool usageInScope = false; // a usage since the last main item
    size_t depth = 0;
    size_t pushes = 0;
    size_t pos = 0;
    while (pos < size) {
        const uint8_t prefix = descriptor[pos];
        if ((prefix & kLongItemMask) == kLongItemMask && pos + 1 < size) {
            pos += 3 + size_t(descriptor[pos + 1]);
            if (pos > size)
                return {};
            continue;
        }
        const size_t dataSize = (prefix & 3) == 3 ? 4 : size_t(prefix & 3);
        if (pos + 1 + dataSize > size)
            return {};
        uint32_t value = 0;
        for (size_t i = 0; i < dataSize; ++i)
            value |= uint32_t(descriptor[pos + 1 + i]) << (8 * i);
        switch (prefix & 0xFC) {
        case kUsagePage:
            // Only the low 16 bits name the page.
            page = uint16_t(value);
            break;
        case kUsage:
            // A 4-byte usage names a page of its own in its high half, but
            // the listing keeps the page in effect.
            usageInScope = true;
            break;
        case kPush:
            // Push and Pop must balance; the listing reads the page in
            // effect through them as if they were not there.
            if (++pushes > kMaxPushes)
                return {};
            break;
        case kPop:
            if (pushes == 0)
                return {};
            --pushes;
            break;
        case kCollection:
            if (usageInScope)
                pages.push_back(page);
            usageInScope = false;
            ++depth;
            break;
        case kEndCollection:
            if (depth == 0)
                return {};
            --depth;
            usageInScope = false;
            break;
        case kInput:
        case kOutput:
        case kFeature:
            usageInScope = false;
            break;
        default:
            break;
        }
        pos += 1 + dataSize;
    }
    if (depth != 0)
        return {};
    // Without a collection that has a usage, a usage left in scope at the end
    // is listed with the page then in effect.
    if (pages.empty() && usageInScope)
        pages.push_back(page);
    return pages;
}

bool HidNodeIdentity::matches(const HidEndpoint& listed, int bus, int vendorId, int productId,
                              const uint8_t* descriptor, size_t size)
{
    if ((vendorId & 0xFFFF) != listed.vendorId || (productId & 0xFFFF) != listed.productId)
        return false;
    if (listed.bus != 0 && bus != listed.bus)
        return false;
    if (listed.usagePage == 0)
        return true;
    const std::vector<int> pages = listedUsagePages(descriptor, size);
    return std::find(pages.begin(), pages.end(), listed.usagePage) != pages.end();
}

} // namespace lumtar
