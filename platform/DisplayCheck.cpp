#include "platform/DisplayCheck.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <linux/fb.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/OwnEnvironment.h"
#include "platform/PlatformPlugins.h"
#include "platform/WaylandSession.h"
#include "platform/WaylandSocket.h"
#include "platform/x11/X11DisplayCheck.h"

namespace DisplayCheck {

Target target(int argc, char **argv)
{
    const WaylandSession::Environment environment = WaylandSession::current(argc, argv);
    QByteArray platform = environment.platformArgument;
    if (platform.isEmpty())
        platform = environment.platform;
    // Qt's own choice here: the X platform. (Qt also reads XDG_SESSION_TYPE,
    // but in a Wayland session WaylandSession named the platform already.)
    if (platform.isEmpty())
        platform = QByteArrayLiteral("xcb");
    Target out;
    out.display = environment.display;
    // "name:options"; a list "a;b" falls back from one to the next. Qt
    // takes a name as it is, spaces and all: it gets the names as read
    // here, and no empty one.
    for (const QByteArray &entry : platform.split(';')) {
        const int colon = entry.indexOf(':');
        const QByteArray name = (colon < 0 ? entry : entry.left(colon)).trimmed();
        if (name.isEmpty())
            continue;
        out.entries << (colon < 0 ? name : name + entry.mid(colon));
        out.platforms << name.toLower();
    }
    out.given = platform;
    return out;
}

namespace {

// Why the X platform cannot open its window on display; empty when it can,
// its connection then held in outcome.
QString x11Cause(const QByteArray &display, Outcome &outcome)
{
    if (display.isEmpty())
        return QStringLiteral("DISPLAY is not set");
    X11DisplayCheck::Result x11 = X11DisplayCheck::open(display);
    if (x11.opened) {
        outcome.held = std::move(x11.connection);
        return QString();
    }
    const QString name = QString::fromLocal8Bit(display);
    if (x11.authorityUnread)
        return QStringLiteral("the X display \"%1\" cannot be opened: its authority file \"%2\" cannot be read within"
                              " %3 seconds")
            .arg(name, QString::fromLocal8Bit(x11.authorityFile))
            .arg(X11DisplayCheck::kAnswerMs / 1000);
    if (x11.mute)
        return QStringLiteral("the X display \"%1\" cannot be opened: no X server answers there within %2 seconds")
            .arg(name)
            .arg(X11DisplayCheck::kAnswerMs / 1000);
    if (x11.refusal.isEmpty())
        return QStringLiteral("the X display \"%1\" cannot be opened: no X server answers there, or it refused the"
                              " connection")
            .arg(name);
    return QStringLiteral("the X display \"%1\" refused the connection: %2").arg(name, x11.refusal);
}

// Why a Wayland platform cannot open its window; empty when it can.
QString waylandCause()
{
    if (WaylandSocket::answers())
        return QString();
    const QString name = QString::fromLocal8Bit(WaylandSocket::displayName());
    return WaylandSocket::socketPath().isEmpty()
               ? QStringLiteral("the Wayland display \"%1\" cannot be found: XDG_RUNTIME_DIR is not set").arg(name)
               : QStringLiteral("no Wayland compositor answers on \"%1\"").arg(name);
}

// Why the framebuffer platform cannot open its window with the options of
// entry ("linuxfb:fb=/dev/fb1"); empty when it can. It opens the device as
// Qt's does and asks what it shows: without a screen there Qt goes on and
// ends the program with abort() at the first window.
QString framebufferCause(const QByteArray &entry)
{
    if (qEnvironmentVariableIntValue("QT_QPA_FB_DRM") != 0) {
        // Through the kernel's display driver instead: a card it opens.
        const QDir cards(QStringLiteral("/dev/dri"), QStringLiteral("card*"), QDir::Name, QDir::System);
        for (const QString &card : cards.entryList()) {
            const int fd = ::open(QFile::encodeName(cards.filePath(card)).constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
                return QString();
            }
        }
        return QStringLiteral("linuxfb finds no display card it can open in /dev/dri");
    }
    QByteArray device;
    const QByteArrayList options = entry.split(':').mid(1);
    for (const QByteArray &option : options) {
        if (option.startsWith("fb="))
            device = option.mid(3);
    }
    if (device.isEmpty()) {
        device = QByteArrayLiteral("/dev/fb0");
        if (!QFile::exists(QString::fromLatin1(device)))
            device = QByteArrayLiteral("/dev/graphics/fb0");
        if (!QFile::exists(QString::fromLatin1(device)))
            return QStringLiteral("linuxfb finds no framebuffer (no /dev/fb0)");
    }
    // Not held by a file that waits for a writer.
    int fd = ::open(device.constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        fd = ::open(device.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    fb_fix_screeninfo fixed{};
    fb_var_screeninfo variable{};
    const bool shows = fd >= 0 && ::ioctl(fd, FBIOGET_FSCREENINFO, &fixed) == 0
                       && ::ioctl(fd, FBIOGET_VSCREENINFO, &variable) == 0;
    const int error = errno;
    if (fd >= 0)
        ::close(fd);
    if (shows)
        return QString();
    return QStringLiteral("linuxfb cannot open the framebuffer \"%1\": %2")
        .arg(QString::fromLocal8Bit(device), QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

Outcome check(int argc, char **argv)
{
    Outcome outcome;
    const Target where = target(argc, argv);
    // Read once for the whole list.
    const QMap<QByteArray, QString> plugins = PlatformPlugins::installed(PlatformPlugins::folders(argc, argv));
    // Why each platform passed over cannot open its window.
    QStringList passed;
    bool noPlugin = false;
    bool noDisplay = false;
    for (int i = 0; i < where.platforms.size(); ++i) {
        const QByteArray &platform = where.platforms.at(i);
        QString cause;
        if (!plugins.contains(platform))
            cause = QStringLiteral("no platform plugin \"%1\" is installed").arg(QString::fromLocal8Bit(platform));
        else if (platform == "xcb")
            cause = x11Cause(where.display, outcome);
        else if (platform.startsWith("wayland"))
            cause = waylandCause();
        else if (platform == "linuxfb")
            cause = framebufferCause(where.entries.at(i));
        // Any other platform with a plugin is Qt's to try.
        if (cause.isEmpty()) {
            // Qt gets the list from here on as it was read.
            const QByteArray rest = where.entries.mid(i).join(';');
            if (rest != where.given)
                outcome.platforms = rest;
            if (i > 0)
                outcome.passedOver = QStringLiteral("Starting on %1: %2")
                                         .arg(QString::fromLocal8Bit(platform), passed.join(QStringLiteral("; ")));
            return outcome;
        }
        (plugins.contains(platform) ? noDisplay : noPlugin) = true;
        if (!passed.contains(cause))
            passed << cause;
    }
    // Without DISPLAY the program chose the native platform: it is a cause
    // whether or not the list holds the X one.
    QStringList causes = passed;
    const QString noDisplayName = QStringLiteral("DISPLAY is not set");
    if (where.display.isEmpty()) {
        noDisplay = true;
        if (!causes.contains(noDisplayName))
            causes.prepend(noDisplayName);
    }
    QStringList advice;
    if (noDisplay)
        advice << QStringLiteral("Start it in a desktop session, or set DISPLAY to the X display to use.");
    if (noPlugin) {
        QStringList names;
        for (auto it = plugins.keyBegin(); it != plugins.keyEnd(); ++it)
            names << QString::fromLocal8Bit(*it);
        advice << (names.isEmpty() ? QStringLiteral("No platform plugin of Qt is installed here.")
                                   : QStringLiteral("The platforms installed here are %1: name one in QT_QPA_PLATFORM"
                                                    " or -platform.")
                                         .arg(names.join(QStringLiteral(", "))));
    }
    outcome.failure = QStringLiteral("Cannot start: no display to open its window on (%1). %2")
                          .arg(causes.join(QStringLiteral("; ")), advice.join(QLatin1Char(' ')));
    return outcome;
}

void pointQtAt(Outcome &outcome, int argc, char **argv)
{
    if (outcome.platforms.isEmpty())
        return;
    OwnEnvironment::set("QT_QPA_PLATFORM", outcome.platforms);
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-platform" || argument == "--platform")
            argv[++i] = outcome.platforms.data();
    }
}

} // namespace DisplayCheck
