// The platform list ("-platform", QT_QPA_PLATFORM) on arbitrary input: each
// platform read has a name of its own, in lower case, with no space around
// it and no separator in it, its entry holds it and its options; the list Qt
// is pointed at (the entries joined) reads back the same; and the
// framebuffer device an entry names holds no option separator.
#include <QByteArray>

#include "platform/PlatformList.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const PlatformList::Read read = PlatformList::read(text);
    fuzzCheck(read.platforms.size() == read.entries.size());
    fuzzCheck(read.platforms.size() <= text.count(';') + 1);
    for (int i = 0; i < read.platforms.size(); ++i) {
        const QByteArray &platform = read.platforms.at(i);
        const QByteArray &entry = read.entries.at(i);
        fuzzCheck(!platform.isEmpty() && platform == platform.trimmed() && platform == platform.toLower());
        fuzzCheck(!platform.contains(';') && !platform.contains(':'));
        fuzzCheck(!entry.contains(';') && entry.left(platform.size()).toLower() == platform);
        fuzzCheck(entry.size() == platform.size() || entry.at(platform.size()) == ':');
        fuzzCheck(!PlatformList::framebufferDevice(entry).contains(':'));
    }
    const PlatformList::Read again = PlatformList::read(read.entries.join(';'));
    fuzzCheck(again.platforms == read.platforms && again.entries == read.entries);
    return 0;
}
