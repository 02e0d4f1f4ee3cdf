#include "platform/x11/X11Authority.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <X11/Xauth.h>
#include <xcb/xcb.h>

namespace X11Authority {

namespace {

// The kinds of entry libxcb presents, the best first (its own list).
const char *const kKinds[] = {"XDM-AUTHORIZATION-1", "MIT-MAGIC-COOKIE-1"};
constexpr int kKindCount = 2;
constexpr int kCookieKind = 1;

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

// The entry of the best kind for family, address and number in the
// authority file, as XauGetBestAuthByAddr() picks it: of each kind the first
// that matches; none: null. Free it with XauDisposeAuth().
Xauth *bestEntry(const QByteArray &file, unsigned short family, const QByteArray &address, const QByteArray &number)
{
    // As the X libraries: the file is read only where the real user may.
    if (file.isEmpty() || ::access(file.constData(), R_OK) != 0)
        return nullptr;
    std::FILE *in = std::fopen(file.constData(), "rb");
    if (!in)
        return nullptr;
    Xauth *best = nullptr;
    int bestKind = kKindCount;
    while (Xauth *entry = XauReadAuth(in)) {
        const bool familyMatches =
            entry->family == FamilyWild
            || (entry->family == family && entry->address_length == address.size()
                && std::memcmp(entry->address, address.constData(), size_t(address.size())) == 0);
        const bool numberMatches =
            entry->number_length == 0
            || (entry->number_length == number.size()
                && std::memcmp(entry->number, number.constData(), size_t(number.size())) == 0);
        int kind = 0;
        while (kind < bestKind
               && !(int(std::strlen(kKinds[kind])) == entry->name_length
                    && std::strncmp(kKinds[kind], entry->name, entry->name_length) == 0))
            ++kind;
        if (!familyMatches || !numberMatches || kind >= bestKind) {
            XauDisposeAuth(entry);
            continue;
        }
        if (best)
            XauDisposeAuth(best);
        best = entry;
        bestKind = kind;
        if (kind == 0)
            break;
    }
    std::fclose(in);
    return best;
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

Presented forDisplay(const QByteArray &display, const QByteArray &file)
{
    Presented out;
    char *host = nullptr;
    int number = 0;
    if (!xcb_parse_display(display.constData(), &host, &number, nullptr))
        return out;
    const QByteArray hostName(host);
    std::free(host);
    if (!throughLocalSocket(display, hostName))
        return out;
    // libxcb's own buffer for this host's name: one longer is no name.
    char thisHost[256];
    if (::gethostname(thisHost, sizeof(thisHost)) == -1) {
        out.known = true;
        return out;
    }
    Xauth *entry = bestEntry(file, FamilyLocal, QByteArray(thisHost), QByteArray::number(number));
    if (!entry) {
        out.known = true;
        return out;
    }
    out.known = std::strncmp(kKinds[kCookieKind], entry->name, entry->name_length) == 0
                && int(std::strlen(kKinds[kCookieKind])) == entry->name_length;
    // A cookie of no bytes is no authorisation to libxcb.
    if (out.known && entry->data_length > 0) {
        out.name = QByteArray(entry->name, entry->name_length);
        out.data = QByteArray(entry->data, entry->data_length);
    }
    XauDisposeAuth(entry);
    return out;
}

} // namespace X11Authority
