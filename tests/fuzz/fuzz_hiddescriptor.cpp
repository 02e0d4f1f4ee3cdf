// The report-descriptor reader of the opened-node check on arbitrary bytes:
// only the given bytes are read, the pages it lists are 16-bit pages, at
// most one for each collection (or one for a descriptor without any), and
// a node is accepted for a listed page exactly when the reader lists it.
#include "sdk/hid/HidNodeIdentity.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A kernel descriptor is at most 4096 bytes; the bytes in a block of
    // exactly their size, so that the sanitizer sees a read past them.
    if (size > 4096)
        return 0;
    std::unique_ptr<uint8_t[]> descriptor(new uint8_t[size ? size : 1]);
    std::memcpy(descriptor.get(), data, size);

    const std::vector<int> pages = lumtar::HidNodeIdentity::listedUsagePages(descriptor.get(), size);
    fuzzCheck(pages == lumtar::HidNodeIdentity::listedUsagePages(descriptor.get(), size));
    const size_t collections =
        size_t(std::count_if(data, data + size, [](uint8_t b) { return (b & 0xFC) == 0xA0; }));
    fuzzCheck(pages.size() <= std::max<size_t>(collections, 1));
    for (int page : pages)
        fuzzCheck(page >= 0 && page <= 0xFFFF);

    lumtar::HidEndpoint listed;
    listed.vendorId = 0x1209;
    listed.productId = 0x7472;
    listed.bus = 3;
    for (int page : { 0xFF60, 0x0001, size >= 2 ? int(data[0] | data[1] << 8) : 0x000C }) {
        listed.usagePage = page;
        const bool listedPage = std::find(pages.begin(), pages.end(), page) != pages.end();
        fuzzCheck(lumtar::HidNodeIdentity::matches(listed, 3, 0x1209, 0x7472, descriptor.get(), size)
              == (page == 0 || listedPage));
        fuzzCheck(!lumtar::HidNodeIdentity::matches(listed, 5, 0x1209, 0x7472, descriptor.get(), size));
    }
    return 0;
}
