#include "sdk/hid/HidNodeIdentity.h"

#include <algorithm>

namespace lumtar {

namespace {

// Short items' tags (type bits included, size bits cleared).
constexpr uint8_t kUsagePage = 0x04;
constexpr uint8_t kPush = 0xA4;
constexpr uint8_t kPop = 0xB4;
constexpr uint8_t kUsage = 0x08;
constexpr uint8_t kCollection = 0xA0;
constexpr uint8_t kEndCollection = 0xC0;
constexpr uint8_t kLongItem = 0xFE;
// Main items end the local items (usages) gathered before them.
constexpr uint8_t kMainType = 0x00;
// Deeper than any real descriptor nests.
constexpr size_t kMaxPushes = 64;

} // namespace

std::vector<int> HidNodeIdentity::topLevelUsagePages(const uint8_t* descriptor, size_t size)
{
    std::vector<int> pages;
    if (!descriptor)
        return pages;
    uint32_t page = 0;
    std::vector<uint32_t> pushed;
    int extendedPage = -1; // the page of a 4-byte usage since the last main item
    int depth = 0;
    size_t pos = 0;
    while (pos < size) {
        const uint8_t prefix = descriptor[pos];
        if (prefix == kLongItem) {
            if (pos + 2 >= size)
                return {};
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
        const uint8_t tag = prefix & 0xFC;
        switch (tag) {
        case kUsagePage:
            page = value;
            break;
        case kPush:
            if (pushed.size() >= kMaxPushes)
                return {};
            pushed.push_back(page);
            break;
        case kPop:
            if (pushed.empty())
                return {};
            page = pushed.back();
            pushed.pop_back();
            break;
        case kUsage:
            if (dataSize == 4)
                extendedPage = int(value >> 16);
            break;
        case kCollection:
            if (depth == 0)
                pages.push_back(extendedPage >= 0 ? extendedPage : int(page & 0xFFFF));
            ++depth;
            break;
        case kEndCollection:
            if (depth == 0)
                return {};
            --depth;
            break;
        default:
            break;
        }
        if ((tag & 0x0C) == kMainType)
            extendedPage = -1;
        pos += 1 + dataSize;
    }
    if (depth != 0)
        return {};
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
    const std::vector<int> pages = topLevelUsagePages(descriptor, size);
    return std::find(pages.begin(), pages.end(), listed.usagePage) != pages.end();
}

} // namespace lumtar
