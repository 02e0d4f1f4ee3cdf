#include "platform/LinuxFbCheck.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <linux/fb.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/PlatformList.h"

namespace LinuxFbCheck {

namespace {

// The kernel's interface to display cards (its drm.h and drm_mode.h, which
// no header installed with the system's own carries here): the few requests
// linuxfb's screen depends on.
struct DrmCapability
{
    std::uint64_t capability;
    std::uint64_t value;
};
struct DrmCardResources
{
    std::uint64_t framebufferIds;
    std::uint64_t crtcIds;
    std::uint64_t connectorIds;
    std::uint64_t encoderIds;
    std::uint32_t framebufferCount;
    std::uint32_t crtcCount;
    std::uint32_t connectorCount;
    std::uint32_t encoderCount;
    std::uint32_t minWidth;
    std::uint32_t maxWidth;
    std::uint32_t minHeight;
    std::uint32_t maxHeight;
};
struct DrmConnector
{
    std::uint64_t encoders;
    std::uint64_t modes;
    std::uint64_t properties;
    std::uint64_t propertyValues;
    std::uint32_t modeCount;
    std::uint32_t propertyCount;
    std::uint32_t encoderCount;
    std::uint32_t encoderId;
    std::uint32_t connectorId;
    std::uint32_t connectorType;
    std::uint32_t connectorTypeId;
    std::uint32_t connection;
    std::uint32_t widthMm;
    std::uint32_t heightMm;
    std::uint32_t subpixel;
    std::uint32_t pad;
};
static_assert(sizeof(DrmCapability) == 16 && sizeof(DrmCardResources) == 64 && sizeof(DrmConnector) == 80,
              "the kernel's layout");
constexpr unsigned long kGetCapability = _IOWR('d', 0x0c, DrmCapability);
constexpr unsigned long kGetResources = _IOWR('d', 0xa0, DrmCardResources);
constexpr unsigned long kGetConnector = _IOWR('d', 0xa7, DrmConnector);
constexpr std::uint64_t kDumbBuffers = 0x1;
constexpr std::uint32_t kConnected = 1;

// The card linuxfb opens with QT_QPA_FB_DRM: always the first.
const char kFirstCard[] = "/dev/dri/card0";

// Opened for reading and writing, as linuxfb opens it (it maps what it
// draws for writing), and not held by a file that waits for a writer.
int openForDrawing(const QByteArray &path)
{
    return ::open(path.constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
}

// As the kernel's own library asks: again where it was interrupted, or
// asked to try again (a few times: no device holds the start on it).
int ioctlRetried(int fd, unsigned long request, void *argument)
{
    int result;
    int tries = 0;
    do
        result = ::ioctl(fd, request, argument);
    while (result == -1 && (errno == EINTR || (errno == EAGAIN && ++tries < 8)));
    return result;
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Whether a screen is attached to one of the card's connectors, with a mode
// to show; requestError: why the card's resources could not be asked for
// (0: they could).
bool screenAttached(int fd, int *requestError)
{
    DrmCardResources resources{};
    if (ioctlRetried(fd, kGetResources, &resources) != 0) {
        *requestError = errno;
        return false;
    }
    std::vector<std::uint32_t> connectors(resources.connectorCount);
    if (connectors.empty())
        return false;
    DrmCardResources listed{};
    listed.connectorIds = reinterpret_cast<std::uintptr_t>(connectors.data());
    listed.connectorCount = resources.connectorCount;
    if (ioctlRetried(fd, kGetResources, &listed) != 0) {
        *requestError = errno;
        return false;
    }
    // A connector added since lists the rest next time.
    const std::size_t count = std::min<std::size_t>(listed.connectorCount, connectors.size());
    for (std::size_t i = 0; i < count; ++i) {
        DrmConnector connector{};
        connector.connectorId = connectors[i];
        if (ioctlRetried(fd, kGetConnector, &connector) == 0 && connector.connection == kConnected
            && connector.modeCount > 0)
            return true;
    }
    return false;
}

} // namespace

QString cause(const QByteArray &entry)
{
    if (qEnvironmentVariableIntValue("QT_QPA_FB_DRM") != 0)
        return displayCardCause(QByteArray(kFirstCard));
    QByteArray device = PlatformList::framebufferDevice(entry);
    if (device.isEmpty()) {
        device = QByteArrayLiteral("/dev/fb0");
        if (!QFile::exists(QString::fromLatin1(device)))
            device = QByteArrayLiteral("/dev/graphics/fb0");
        if (!QFile::exists(QString::fromLatin1(device)))
            return QStringLiteral("linuxfb finds no framebuffer (no /dev/fb0)");
    }
    return framebufferCause(device);
}

QString framebufferCause(const QByteArray &device)
{
    const QString name = QString::fromLocal8Bit(device);
    // linuxfb opens a device it may only read as well, and then fails to
    // map it for drawing.
    const int fd = openForDrawing(device);
    if (fd < 0) {
        const int error = errno;
        const bool readOnly = error == EACCES || error == EPERM || error == EROFS;
        return QStringLiteral("linuxfb cannot open the framebuffer \"%1\"%2: %3")
            .arg(name, readOnly ? QStringLiteral(" for writing") : QString(), errorText(error));
    }
    fb_fix_screeninfo fixed{};
    fb_var_screeninfo variable{};
    const bool shows =
        ::ioctl(fd, FBIOGET_FSCREENINFO, &fixed) == 0 && ::ioctl(fd, FBIOGET_VSCREENINFO, &variable) == 0;
    const int error = errno;
    ::close(fd);
    if (shows)
        return QString();
    return QStringLiteral("linuxfb cannot open the framebuffer \"%1\": %2").arg(name, errorText(error));
}

QString displayCardCause(const QByteArray &card)
{
    const QString name = QString::fromLocal8Bit(card);
    const int fd = openForDrawing(card);
    if (fd < 0) {
        const int error = errno;
        const bool readOnly = error == EACCES || error == EPERM || error == EROFS;
        return QStringLiteral("linuxfb cannot open the display card \"%1\"%2: %3")
            .arg(name, readOnly ? QStringLiteral(" for writing") : QString(), errorText(error));
    }
    QString why;
    DrmCapability dumb{kDumbBuffers, 0};
    int requestError = 0;
    if (ioctlRetried(fd, kGetCapability, &dumb) != 0) {
        why = QStringLiteral("linuxfb cannot draw on \"%1\": it is no display card (%2)").arg(name, errorText(errno));
    } else if (dumb.value == 0) {
        why = QStringLiteral("linuxfb cannot draw on the display card \"%1\": it offers no buffers to draw in")
                  .arg(name);
    } else if (!screenAttached(fd, &requestError)) {
        why = requestError != 0 ? QStringLiteral("linuxfb cannot draw on the display card \"%1\": it does no mode"
                                                 " setting (%2)")
                                      .arg(name, errorText(requestError))
                            : QStringLiteral("linuxfb cannot draw on the display card \"%1\": no screen is attached"
                                             " to it")
                                  .arg(name);
    }
    ::close(fd);
    return why;
}

} // namespace LinuxFbCheck
