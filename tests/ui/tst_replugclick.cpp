// A click on the item of a keyboard behind a receiver that was unplugged
// and plugged back a moment before: whenever the click comes, while the
// page still holds the old link, while the new one opens or once all is
// done, the keyboard clicked last is the one shown. Drives the real page and
// I/O threads against simulated keyboards.
#include <QtTest>

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "sdk/include/LumtarHid.h"
#include "sdk/include/LumtarXml.h"
#include "sdk/sim/SimController.h"
#include "support/DevicePageProbe.h"
#include "support/EventWait.h"
#include "support/LogCapture.h"
#include "support/TempHome.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/DeviceChangeRouter.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

#include <memory>

using lumtar::sim::SimController;

namespace {

QString qpath(const std::string &path)
{
    return QString::fromStdString(path);
}

// What the user clicks right after the receiver's item, while its new link
// is awaited.
enum class ThenClick { Nothing, ShownKeyboard, OfflineKeyboard };

} // namespace

Q_DECLARE_METATYPE(ThenClick)

class tst_ReplugClick : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void clickOnAReceiverPluggedBack_data();
    void clickOnAReceiverPluggedBack();

private:
    // One unplug, replug and click; waitTaken: the click found the new link
    // awaited (the page's log line).
    void replugAndClick(int gapMs, int clickAfterMs, bool mustAwait, ThenClick then, bool *waitTaken);

    std::unique_ptr<DMainWidget> m_window;
};

void tst_ReplugClick::initTestCase()
{
    DDataManager::getInstance();
    QCOMPARE(CLumtarXML_Init(), 0);
    QCOMPARE(CLumtarHid_Init(), 0);
    SimController::instance().unplugAll();
}

void tst_ReplugClick::cleanup()
{
    m_window.reset();
    SimController::instance().unplugAll();
    QTest::qWait(50); // deferred deletions and hot-plug notices of the unplugging
}

void tst_ReplugClick::clickOnAReceiverPluggedBack_data()
{
    // How long the receiver stays out, and when its item is clicked after it
    // is back (-1: just before it goes, so that its open loses the keyboard):
    // before its removal is passed on, while its new link waits, or once the
    // page is done with it all. Back at once, the old link finds its device
    // gone only with the new one attached, and the page takes the change at
    // once. Out for 150 ms, a click 20 or 150 ms after it is back comes while
    // the old link has lost its device and the change is not passed on yet:
    // the new link is awaited. Those rows are run until the click found it
    // so; then the user may click once more, the keyboard shown or an offline
    // one, and the page stays on the one clicked last.
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<int>("clickAfterMs");
    QTest::addColumn<bool>("mustAwait");
    QTest::addColumn<ThenClick>("then");
    for (int gapMs : {0, 150}) {
        QTest::addRow("back after %d ms, clicked just before it went", gapMs)
            << gapMs << -1 << false << ThenClick::Nothing;
        for (int clickAfterMs : {20, 150, 400, 700})
            QTest::addRow("back after %d ms, clicked %d ms later", gapMs, clickAfterMs)
                << gapMs << clickAfterMs << (gapMs > 0 && clickAfterMs <= 150) << ThenClick::Nothing;
    }
    QTest::addRow("back after 150 ms, clicked 20 ms later, then the keyboard shown")
        << 150 << 20 << true << ThenClick::ShownKeyboard;
    QTest::addRow("back after 150 ms, clicked 20 ms later, then an offline keyboard")
        << 150 << 20 << true << ThenClick::OfflineKeyboard;
}

void tst_ReplugClick::clickOnAReceiverPluggedBack()
{
    QFETCH(int, gapMs);
    QFETCH(int, clickAfterMs);
    QFETCH(bool, mustAwait);
    QFETCH(ThenClick, then);
    // The timing of the I/O threads decides whether a click finds the new
    // link awaited: a row meant for it tries again until it did.
    QElapsedTimer tried;
    tried.start();
    for (int attempt = 1;; ++attempt) {
        bool waitTaken = false;
        replugAndClick(gapMs, clickAfterMs, mustAwait, then, &waitTaken);
        if (QTest::currentTestFailed())
            return;
        if (!mustAwait)
            return;
        if (waitTaken) {
            qDebug("the click found the new link awaited at attempt %d", attempt);
            return;
        }
        QVERIFY2(tried.elapsed() < EventWait::limitMs(), "no click came while the new link was awaited");
        cleanup();
    }
}

void tst_ReplugClick::replugAndClick(int gapMs, int clickAfterMs, bool mustAwait, ThenClick then, bool *waitTaken)
{
    // Two keyboards by cable, one of them shown, and one behind a receiver;
    // the receiver is unplugged, plugged back, and its item clicked as a
    // user does: once it reads reachable and no device work runs (a click
    // on an offline item or during an open only tells so or goes unheeded).
    // The keyboard clicked last is the one shown once the page is done.
    auto &sim = SimController::instance();
    const QString cable = qpath(sim.plug("LT108HE"));
    const QString otherCable = qpath(sim.plug("LT68HE"));
    const std::string receiverPath = sim.plug("LT108HE", 1);
    const QString receiver = qpath(receiverPath);
    m_window.reset(new DMainWidget);
    DDevicePage *page = m_window->devicePage();
    const DeviceChangeRouter *router = m_window->findChild<DeviceChangeRouter *>();
    QVERIFY(router);
    DevicePageProbe probe(page);
    QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE)); // the first enumeration
    const QPointer<DDeviceListItem> item = probe.itemMap().value(receiver);
    QVERIFY(item);
    QCOMPARE(item->deviceNameText(), QString("LT108 HE(2.4G)"));
    const QPointer<DDeviceListItem> shown = probe.currentItem();
    QVERIFY(shown);
    const QString shownPath = probe.itemMap().key(shown);
    QVERIFY(shownPath == cable || shownPath == otherCable);
    QCOMPARE(probe.currentLink(), probe.links().value(shownPath));
    const QPointer<DDeviceListItem> offline = probe.itemMap().value("LT104RGB");
    QVERIFY(offline);
    QVERIFY(probe.isPlaceholderKey("LT104RGB"));
    const QPointer<DDeviceKeyboardLink> old = probe.links().value(receiver);
    QVERIFY(old);

    LogCapture log;
    const QString waitLine = QStringLiteral("Chosen keyboard waits for its new link: ") + receiver;
    bool back = false;
    bool thenClicked = false;
    qint64 clickedAfterMs = -1;
    QElapsedTimer sinceBack;
    QTimer clickWhenReadable;
    clickWhenReadable.setInterval(5);
    connect(&clickWhenReadable, &QTimer::timeout, this, [&] {
        if (!item || !probe.isIdle() || item->deviceNameText() != QLatin1String("LT108 HE(2.4G)"))
            return;
        // Meant to find the new link awaited: not before the old link has
        // found its device gone, while the change is still held back.
        if (mustAwait && router->hasPendingChanges() && !page->roster()->hasLostDevice(receiver))
            return;
        clickWhenReadable.stop();
        clickedAfterMs = sinceBack.elapsed();
        const int waitsBefore = log.count(waitLine);
        QTest::mouseClick(item, Qt::LeftButton);
        *waitTaken = log.count(waitLine) == waitsBefore + 1;
        if (!*waitTaken || then == ThenClick::Nothing)
            return;
        // The user changes their mind while the new link is awaited.
        QTest::mouseClick(then == ThenClick::ShownKeyboard ? shown.data() : offline.data(), Qt::LeftButton);
        thenClicked = true;
    });
    const auto replug = [&] {
        back = sim.replug(receiverPath) == receiverPath;
        sinceBack.start();
        if (clickAfterMs >= 0)
            QTimer::singleShot(clickAfterMs, &clickWhenReadable, QOverload<>::of(&QTimer::start));
    };
    if (clickAfterMs < 0) {
        QTest::mouseClick(item, Qt::LeftButton);
        QVERIFY(page->isDeviceWorkRunning()); // its open runs
        clickedAfterMs = 0;
    }
    QVERIFY(sim.unplug(receiverPath));
    if (gapMs == 0)
        replug();
    else
        QTimer::singleShot(gapMs, this, replug);
    LUMTAR_TRY_VERIFY(back && clickedAfterMs >= 0);
    if (clickAfterMs >= 0)
        qDebug("clicked %lld ms after the receiver was back, %s", clickedAfterMs,
               *waitTaken ? "its new link awaited" : "no new link awaited");
    if (thenClicked) {
        // The second click is heeded at once: the shown keyboard stays.
        QCOMPARE(probe.currentItem(), shown.data());
        QCOMPARE(probe.currentLink(), probe.links().value(shownPath));
    }

    // The new link heard the keyboard, the page is done with the change,
    // and the keyboard clicked last is the one shown.
    const auto relinked = [&] {
        DDeviceKeyboardLink *link = probe.links().value(receiver);
        return link && link != old.data() && link->isDeviceInfoReady();
    };
    LUMTAR_TRY_VERIFY(relinked());
    QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    QCOMPARE(item->deviceNameText(), QString("LT108 HE(2.4G)"));
    const QString expected = thenClicked ? shownPath : receiver;
    QCOMPARE(probe.currentItem(), probe.itemMap().value(expected));
    QCOMPARE(probe.currentLink(), probe.links().value(expected));
    QVERIFY(probe.isDevicePageShown());
    QVERIFY(probe.links().value(shownPath)->hidInterface()->isOpen());
    QCOMPARE(log.count(waitLine), *waitTaken ? 1 : 0);
}

int main(int argc, char **argv)
{
    TempHome home;
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("lumtar-test"));
    tst_ReplugClick test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_replugclick.moc"
