#include "platform/x11/X11Authority.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace X11Authority {

namespace {

// The kinds of entry libxcb presents, the best first (its own list).
const char *const kKinds[] = {"XDM-AUTHORIZATION-1", "MIT-MAGIC-COOKIE-1"};
constexpr int kKindCount = 2;
constexpr int kCookieKind = 1;
// The family of an entry for this host's local connections, and of one for
// any address (the X libraries' FamilyLocal and FamilyWild).
constexpr unsigned kFamilyLocal = 256;
constexpr unsigned kFamilyWild = 65535;

// One entry of an authority file: a family, then an address, a display
// number, a kind and its data, each told by its length. Views into the
// file's bytes.
struct Entry
{
    unsigned family = 0;
    QByteArray address;
    QByteArray number;
    QByteArray kind;
    QByteArray data;
};

// Reads entries from bytes in turn, as libXau's XauReadAuth() does: the file
// ends at the first entry that does not end in it.
class EntryReader
{
public:
    explicit EntryReader(const QByteArray &bytes) : m_bytes(bytes) {}

    bool next(Entry *entry)
    {
        return readShort(&entry->family) && readCounted(&entry->address) && readCounted(&entry->number)
               && readCounted(&entry->kind) && readCounted(&entry->data);
    }

private:
    bool readShort(unsigned *value)
    {
        if (m_bytes.size() - m_at < 2)
            return false;
        *value = unsigned(quint8(m_bytes.at(m_at))) << 8 | quint8(m_bytes.at(m_at + 1));
        m_at += 2;
        return true;
    }
    bool readCounted(QByteArray *field)
    {
        unsigned length = 0;
        if (!readShort(&length) || unsigned(m_bytes.size() - m_at) < length)
            return false;
        *field = QByteArray::fromRawData(m_bytes.constData() + m_at, int(length));
        m_at += int(length);
        return true;
    }

    const QByteArray &m_bytes;
    int m_at = 0;
};

// Whether libxcb reaches the display through a local socket, which the
// authority file knows by this host's name (FamilyLocal). Its fallback for
// a display with no host, TCP to localhost, is a local connection to it too.
bool throughLocalSocket(const QByteArray &display, const QByteArray &host)
{
    if (host.isEmpty() || host == "unix" || host.startsWith('/'))
        return true;
    // "protocol/host:number"
    const int slash = display.lastIndexOf('/');
    return slash >= 0 && display.left(slash) == "unix";
}

// The entry of the best kind for family, address and number in contents, as
// XauGetBestAuthByAddr() picks it: of each kind the first that matches;
// kind: its place in kKinds. False when none matches.
bool bestEntry(const QByteArray &contents, unsigned family, const QByteArray &address, const QByteArray &number,
               Entry *best, int *bestKind)
{
    *bestKind = kKindCount;
    EntryReader reader(contents);
    Entry entry;
    while (reader.next(&entry)) {
        const bool familyMatches =
            entry.family == kFamilyWild || (entry.family == family && entry.address == address);
        const bool numberMatches = entry.number.isEmpty() || entry.number == number;
        int kind = 0;
        while (kind < *bestKind && entry.kind != QByteArray(kKinds[kind]))
            ++kind;
        if (!familyMatches || !numberMatches || kind >= *bestKind)
            continue;
        *best = entry;
        *bestKind = kind;
        if (kind == 0)
            break;
    }
    return *bestKind < kKindCount;
}

} // namespace

QByteArray fileName()
{
    if (const char *named = std::getenv("XAUTHORITY"))
        return QByteArray(named);
    const char *home = std::getenv("HOME");
    if (!home)
        return QByteArray();
    return QByteArray(home) + "/.Xauthority";
}

Contents read(const QByteArray &file, std::chrono::steady_clock::time_point deadline)
{
    Contents out;
    // As the X libraries: the file is read only where the real user may;
    // one that cannot be opened holds nothing.
    if (file.isEmpty() || ::access(file.constData(), R_OK) != 0)
        return out;
    const int fd = ::open(file.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return out;
    struct stat status {};
    out.readableAgain = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    // Its size is not asked: a file's may change as it is read, and a
    // device's says nothing. A regular file ends; what else goes on past
    // what an authority file holds may never end.
    out.mostBytes = out.readableAgain ? kMostRegularBytes : kMostBytes;
    char buffer[16384];
    for (;;) {
        if (std::chrono::steady_clock::now() >= deadline) {
            out.status = Contents::TooSlow;
            break;
        }
        const ssize_t got = ::read(fd, buffer, sizeof(buffer));
        if (got < 0 && errno == EINTR)
            continue;
        // A read that fails ends the file, as it ends libXau's.
        if (got <= 0)
            break;
        if (got > out.mostBytes - out.bytes.size()) {
            out.status = Contents::TooLarge;
            break;
        }
        out.bytes.append(buffer, int(got));
    }
    ::close(fd);
    if (out.status != Contents::Read)
        out.bytes.clear();
    return out;
}

std::optional<QByteArray> hostName()
{
    // libxcb's own buffer for this host's name: one longer is no name.
    char name[256];
    if (::gethostname(name, sizeof(name)) == -1)
        return std::nullopt;
    return QByteArray(name, int(::strnlen(name, sizeof(name))));
}

Presented presented(const QByteArray &display, const QByteArray &contents, const std::optional<QByteArray> &host)
{
    Presented out;
    char *displayHost = nullptr;
    int number = 0;
    if (!xcb_parse_display(display.constData(), &displayHost, &number, nullptr))
        return out;
    const QByteArray hostPart(displayHost);
    std::free(displayHost);
    if (!throughLocalSocket(display, hostPart))
        return out;
    out.known = true;
    if (!host)
        return out;
    Entry entry;
    int kind = kKindCount;
    if (!bestEntry(contents, kFamilyLocal, *host, QByteArray::number(number), &entry, &kind))
        return out;
    out.known = kind == kCookieKind;
    // A cookie of no bytes is no authorisation to libxcb.
    if (out.known && !entry.data.isEmpty()) {
        out.name = QByteArray(entry.kind.constData(), entry.kind.size());
        out.data = QByteArray(entry.data.constData(), entry.data.size());
    }
    return out;
}

} // namespace X11Authority
