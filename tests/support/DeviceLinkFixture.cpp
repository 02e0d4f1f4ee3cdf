/*
 * Each test program calls prepareEnvironment once, and it points the data, config and cache
 * folders into a temporary folder before the SDK starts. Each fixture then writes a profile file
 * with one profile, selected as index 1, into its own temporary folder. open() plugs a simulated
 * keyboard and opens a DDeviceKeyboardLink on it with that profile. waitUntilReady() and deliver()
 * then drive the link through the event loop. Every deliver() ends in sync(), which sends a tagged
 * 0x0B report and waits for the link to hand that tag back.
 */
#include "support/DeviceLinkFixture.h"

#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "sdk/include/LumtarHid.h"
#include "sdk/include/LumtarXml.h"
#include "sdk/sim/SimController.h"
#include "support/EventWait.h"
#include "support/SimReportLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <functional>

using lumtar::sim::SimController;

namespace {

// Polls finer than EventWait::until (a link's replies come a millisecond
// apart), with the shared limit, and logs the wait.
bool waitFor(const std::function<bool()> &done, const char *what, const char *where)
{
    // The condition is checked once before any waiting, so a condition already met returns at
    // once. Each pass runs events for up to 5 ms and then sleeps 1 ms. Whatever the outcome, the
    // wait is logged.
    QElapsedTimer timer;
    timer.start();
    const int limit = EventWait::limitMs();
    bool met = done();
    while (!met && timer.elapsed() < limit) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QTest::qSleep(1);
        met = done();
    }
    EventWait::record(what, where, timer.elapsed(), met);
    return met;
}

} // namespace

bool DeviceLinkFixture::prepareEnvironment()
{
    // It is static, so the folder lives until the program exits and a second call reuses it.
    static QTemporaryDir home;
    if (!home.isValid())
        return false;
    // These are set before either SDK init runs, so the SDK reads the temporary paths.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path() + QStringLiteral("/cache")));
    // The init calls short-circuit: if XML init does not return 0, HID init is never called.
    return CLumtarXML_Init() == 0 && CLumtarHid_Init() == 0;
}

DeviceLinkFixture::DeviceLinkFixture()
{
    // m_dir is built before this body runs, so the profile file lands inside it. Its index 1
    // matches the setProfileIndex(1) in open().
    m_profilePath = QFile::encodeName(m_dir.path() + QStringLiteral("/appProfile_Default.xml"));
    CLumtarXML_CreateXMLFile(m_profilePath.constData());
    CLumtarXML_CreateProFileXmlParentNode(m_profilePath.constData(), "1", "Profile1", 0);
    CLumtarXML_ModifyXMLFileProfileIndex(m_profilePath.constData(), 1);
}

DeviceLinkFixture::~DeviceLinkFixture()
{
    // The link goes first, while its simulated device is still plugged.
    closeLink();
    SimController::instance().unplugAll();
}

void DeviceLinkFixture::closeLink()
{
    m_link.reset();
}

bool DeviceLinkFixture::open(const char *model, int connectType, bool shown)
{
    // An empty path means the plug failed, and no link is made.
    m_path = SimController::instance().plug(model, connectType);
    if (m_path.empty())
        return false;
    // The record is zeroed, so every field not filled below stays zero.
    hidStructInfoAll record = {};
    lumtarCopyField(record.deviceKind, "keyboard");
    lumtarCopyField(record.hidPath, m_path.c_str());
    lumtarCopyField(record.hidModel, model);
    record.isOnline = 1;
    record.connectType = connectType;
    m_link = std::make_unique<DDeviceKeyboardLink>();
    // As the page does for the keyboard it shows.
    m_link->setShown(shown);
    m_link->setXmlProfilePath(m_profilePath.constData());
    m_link->setProfileIndex(1);
    m_link->openDevice(0, record);
    // Only the open handle is checked here; the link's replies come later, which is why
    // waitUntilReady exists.
    return m_link->hidInterface() && m_link->hidInterface()->isOpen();
}

bool DeviceLinkFixture::waitUntilReady()
{
    // The last reply of the chain is the custom-key bitmap (every simulated
    // model has keys with custom colours).
    return waitFor([this] {
        return m_link->isDeviceInfoReady() && !m_link->serialNumber().isEmpty()
               && !m_link->customKeyPosList().isEmpty();
    }, "the link ready", LUMTAR_EVENT_WAIT_HERE);
}

bool DeviceLinkFixture::sync()
{
    // A 0x0B report only passes its count on: a running count in it marks
    // the end of everything the keyboard sent before.
    QSignalSpy handled(m_link.get(), &DDeviceKeyboardLink::sigQN9080Recv0x0bCmd);
    // The tag wraps within a byte: after 255 the next tag is 0. A fresh spy per call keeps an
    // earlier call's matching tag from being counted.
    m_syncCount = (m_syncCount + 1) & 0xFF;
    const int tag = m_syncCount;
    std::array<uint8_t, 64> marker{};
    marker[0] = 0x01;
    marker[1] = 0x0B;
    marker[2] = static_cast<uint8_t>(tag);
    if (!SimController::instance().sendInputReport(m_path, marker))
        return false;
    return waitFor([&] {
        // The first signal argument carries the report's count. Any handled report that carries
        // this tag ends the wait.
        for (const QList<QVariant> &args : qAsConst(handled)) {
            if (args.at(0).toInt() == tag)
                return true;
        }
        return false;
    }, "the marker report handled", LUMTAR_EVENT_WAIT_HERE);
}

bool DeviceLinkFixture::deliver(const QByteArray &report)
{
    // Reports longer than 64 bytes are cut at 64; shorter ones are padded with zeros.
    std::array<uint8_t, 64> r{};
    for (int i = 0; i < 64 && i < report.size(); ++i)
        r[static_cast<size_t>(i)] = static_cast<uint8_t>(report.at(i));
    if (!SimController::instance().sendInputReport(m_path, r))
        return false;
    // This returns true only once the marker sent after the report has been handled.
    return sync();
}

bool DeviceLinkFixture::deliver(const QMap<int, int> &bytes)
{
    // SimReportLog::report builds the byte array, and it goes through the same path as a raw
    // report.
    return deliver(SimReportLog::report(bytes));
}
