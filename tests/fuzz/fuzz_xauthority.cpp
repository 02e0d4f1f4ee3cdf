// An X authority file's entries on arbitrary input (the first line names
// the display, the rest is the file): what the display check presents is
// what libXau's own pick, as xcb_connect() makes it, gives from the same
// bytes, read from a file as the X libraries read it; a cookie presented is
// one of the file's.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>

#include <X11/Xauth.h>
#include <xcb/xcb.h>

#include "platform/x11/X11Authority.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

const QByteArray kHost("fuzzhost");
QTemporaryDir *folder = nullptr;
QByteArray file;

// What xcb_connect() presents to a local display of that number, through
// libXau reading the file: (known, data) as X11Authority tells it.
X11Authority::Presented libXausPick(const QByteArray &number)
{
    const char *kinds[] = {"XDM-AUTHORIZATION-1", "MIT-MAGIC-COOKIE-1"};
    int lengths[] = {int(std::strlen(kinds[0])), int(std::strlen(kinds[1]))};
    Xauth *best = XauGetBestAuthByAddr(FamilyLocal, (unsigned short)kHost.size(), kHost.constData(),
                                       (unsigned short)number.size(), number.constData(), 2,
                                       const_cast<char **>(kinds), lengths);
    X11Authority::Presented out;
    out.known = true;
    if (!best)
        return out;
    const QByteArray kind(best->name, best->name_length);
    out.known = kind == kinds[1];
    if (out.known && best->data_length > 0) {
        out.name = kind;
        out.data = QByteArray(best->data, best->data_length);
    }
    XauDisposeAuth(best);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    folder = new QTemporaryDir;
    file = QFile::encodeName(folder->filePath(QStringLiteral("Xauthority")));
    qputenv("XAUTHORITY", file);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const int lineEnd = input.indexOf('\n');
    if (lineEnd < 0)
        return 0;
    const QByteArray display = input.left(lineEnd);
    const QByteArray contents = input.mid(lineEnd + 1);
    if (display.contains('\0'))
        return 0;
    const X11Authority::Presented presented = X11Authority::presented(display, contents, kHost);
    if (!presented.name.isEmpty()) {
        fuzzCheck(presented.known && presented.name == "MIT-MAGIC-COOKIE-1");
        fuzzCheck(!presented.data.isEmpty() && contents.contains(presented.data));
    }
    fuzzCheck(presented.name.isEmpty() == presented.data.isEmpty());

    char *host = nullptr;
    int number = 0;
    if (!xcb_parse_display(display.constData(), &host, &number, nullptr)) {
        fuzzCheck(!presented.known);
        return 0;
    }
    std::free(host);
    // Only for a local display is the pick known here (a file of no entries
    // tells which): those are compared.
    if (!X11Authority::presented(display, QByteArray(), kHost).known) {
        fuzzCheck(!presented.known);
        return 0;
    }
    {
        QFile out(QFile::decodeName(file));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(contents) != contents.size())
            std::abort();
    }
    const X11Authority::Presented theirs = libXausPick(QByteArray::number(number));
    fuzzCheck(theirs.known == presented.known);
    fuzzCheck(theirs.name == presented.name && theirs.data == presented.data);
    return 0;
}
