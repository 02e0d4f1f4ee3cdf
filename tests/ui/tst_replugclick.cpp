// A click on the item of a keyboard behind a receiver that was unplugged
// and plugged back a moment before: whenever the click comes, while the
// page still holds the old link, while the new one opens or once all is
// done, the keyboard clicked last is the one shown, also when a later click
// lands while the page takes the keyboard in. Drives the real page and I/O
// threads against simulated keyboards.
#include <QtTest>

#include <QElapsedTimer>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTimer>

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "platform/udev/DeviceChangeMonitor.h"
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
#include "ui/mainwidget/devicePage/KeyboardRoster.h"

#include <functional>
#include <memory>

using lumtar::sim::SimController;

namespace {

QString qpath(const std::string &path)
{
    return QString::fromStdString(path);
}

// What the user clicks after the receiver's item, while its new link is
// awaited: nothing, the keyboard shown, the other keyboard by cable, the
// offline item of a model without a keyboard, or the receiver's item again.
enum class ThenClick { Nothing, ShownKeyboard, OtherKeyboard, OfflineKeyboard, Replugged };

// When that later click comes: at once, while the page still waits for the
// change; while the page lists the receiver again and its new link waits
// for the keyboard's first replies; or while the receiver's open runs.
enum class When { AtOnce, WhileItsLinkComesUp, WhileItOpens };

QString keyName(ThenClick key)
{
    switch (key) {
    case ThenClick::ShownKeyboard: return QStringLiteral("shown");
    case ThenClick::OtherKeyboard: return QStringLiteral("other");
    case ThenClick::OfflineKeyboard: return QStringLiteral("offline");
    case ThenClick::Replugged: return QStringLiteral("replugged");
    case ThenClick::Nothing: break;
    }
    return QString();
}

} // namespace

Q_DECLARE_METATYPE(ThenClick)
Q_DECLARE_METATYPE(When)
Q_DECLARE_METATYPE(QList<ThenClick>)

class tst_ReplugClick : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void clickOnAReceiverPluggedBack_data();
    void clickOnAReceiverPluggedBack();

private:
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
    // once. Out for 150 ms (and until the old link found its device gone), a
    // click 20 or 150 ms after it is back comes while the old link has lost
    // its device and the change is not passed on yet: the new link is
    // awaited. Those rows hold the change back until the click came, as a
    // longer burst of notices does; then the user may click once more, the
    // keyboard shown or an offline one, and the page stays on the one
    // clicked last.
    //
    // A later click may also land while the page is busy taking the receiver
    // in: still the keyboard clicked last is shown once the work is over
    // (the receiver is not switched to when another was clicked while its
    // link came up), an open that runs goes to its end, and the receiver's
    // own open is not started again for a click on it. The receiver's writes
    // are held from the step the row is for until that click came, so the
    // step lasts however slow the machine. expected: the
    // keyboard shown at the end; opened: the keyboards opened after the
    // replug, in their order.
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<int>("clickAfterMs");
    QTest::addColumn<bool>("mustAwait");
    QTest::addColumn<ThenClick>("then");
    QTest::addColumn<When>("when");
    QTest::addColumn<ThenClick>("expected");
    QTest::addColumn<QList<ThenClick>>("opened");
    using T = ThenClick;
    for (int gapMs : {0, 150}) {
        QTest::addRow("back after %d ms, clicked just before it went", gapMs)
            << gapMs << -1 << false << T::Nothing << When::AtOnce << T::Replugged << QList<T>();
        for (int clickAfterMs : {20, 150, 400, 700})
            QTest::addRow("back after %d ms, clicked %d ms later", gapMs, clickAfterMs)
                << gapMs << clickAfterMs << (gapMs > 0 && clickAfterMs <= 150) << T::Nothing << When::AtOnce
                << T::Replugged << QList<T>();
    }
    QTest::addRow("back after 150 ms, clicked 20 ms later, then the keyboard shown")
        << 150 << 20 << true << T::ShownKeyboard << When::AtOnce << T::ShownKeyboard << QList<T>();
    QTest::addRow("back after 150 ms, clicked 20 ms later, then an offline keyboard")
        << 150 << 20 << true << T::OfflineKeyboard << When::AtOnce << T::ShownKeyboard << QList<T>();
    struct Later
    {
        const char *name;
        When when;
        ThenClick then;
        ThenClick expected;
        QList<ThenClick> opened;
    };
    const QList<Later> later = {
        {"while its link comes up, the keyboard shown", When::WhileItsLinkComesUp, T::ShownKeyboard,
         T::ShownKeyboard, {}},
        {"while its link comes up, the other keyboard", When::WhileItsLinkComesUp, T::OtherKeyboard,
         T::OtherKeyboard, {T::OtherKeyboard}},
        {"while its link comes up, an offline keyboard", When::WhileItsLinkComesUp, T::OfflineKeyboard,
         T::ShownKeyboard, {}},
        {"while its link comes up, the receiver again", When::WhileItsLinkComesUp, T::Replugged, T::Replugged,
         {T::Replugged}},
        {"while it opens, the keyboard shown before", When::WhileItOpens, T::ShownKeyboard, T::ShownKeyboard,
         {T::Replugged, T::ShownKeyboard}},
        {"while it opens, the other keyboard", When::WhileItOpens, T::OtherKeyboard, T::OtherKeyboard,
         {T::Replugged, T::OtherKeyboard}},
        {"while it opens, an offline keyboard", When::WhileItOpens, T::OfflineKeyboard, T::Replugged,
         {T::Replugged}},
        {"while it opens, the receiver again", When::WhileItOpens, T::Replugged, T::Replugged, {T::Replugged}},
    };
    for (const Later &row : later)
        QTest::addRow("back after 150 ms, clicked 20 ms later, then %s", row.name)
            << 150 << 20 << true << row.then << row.when << row.expected << row.opened;
}

void tst_ReplugClick::clickOnAReceiverPluggedBack()
{
    QFETCH(int, gapMs);
    QFETCH(int, clickAfterMs);
    QFETCH(bool, mustAwait);
    QFETCH(ThenClick, then);
    QFETCH(When, when);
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
    DeviceChangeRouter *router = m_window->findChild<DeviceChangeRouter *>();
    QVERIFY(router);
    const DeviceChangeMonitor *monitor = m_window->findChild<DeviceChangeMonitor *>();
    QVERIFY(monitor);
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
    const QString otherPath = shownPath == cable ? otherCable : cable;
    const QMap<ThenClick, QString> keys = {{ThenClick::ShownKeyboard, shownPath},
                                           {ThenClick::OtherKeyboard, otherPath},
                                           {ThenClick::OfflineKeyboard, QStringLiteral("LT104RGB")},
                                           {ThenClick::Replugged, receiver}};
    const QPointer<DDeviceListItem> later = probe.itemMap().value(keys.value(then));
    QVERIFY(then == ThenClick::Nothing || later);
    // Holds the receiver's writes, or lets them go, also when the row ends
    // early: a link whose writes are held could not be closed.
    const auto holdWrites = [&](bool hold) {
        lumtar::sim::SimFaults faults;
        faults.holdWrites = hold;
        sim.setFaults(receiverPath, faults);
    };
    const auto letWritesGo = qScopeGuard([&] { holdWrites(false); });

    LogCapture log;
    // waitTaken: the click found the new link awaited (the page's log
    // line); landed: the later click came at the step it was meant for.
    bool waitTaken = false;
    bool landed = false;
    const QString waitLine = QStringLiteral("Chosen keyboard waits for its new link: ") + receiver;
    bool back = false;
    bool thenClicked = false;
    bool laterClickArmed = false;
    qint64 clickedAfterMs = -1;
    QElapsedTimer sinceBack;
    QObject hooks;
    // Meant to find the new link awaited: the receiver's notices go on
    // until that click came, so the router passes nothing on meanwhile. The
    // router's wait restarts well before it ends, also after a stall: the
    // earlier timer fires first.
    bool holdChange = mustAwait;
    QPair<bool, QString> lastNotice;
    QTimer renotify;
    renotify.setInterval(DeviceChangeRouter::SettleDelayMs / 6);
    connect(&renotify, &QTimer::timeout, &hooks, [&] {
        if (holdChange && router->hasPendingChanges())
            router->onDeviceChangeNotify(lastNotice.first, lastNotice.second);
        else
            renotify.stop();
    });
    connect(monitor, &DeviceChangeMonitor::sigDeviceChanged, &hooks, [&](bool arrived, const QString &name) {
        if (!name.endsWith(receiver))
            return;
        lastNotice = qMakePair(arrived, name);
        if (holdChange && !renotify.isActive())
            renotify.start();
    });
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
        holdChange = false;
        waitTaken = log.count(waitLine) == waitsBefore + 1;
        if (!waitTaken || then == ThenClick::Nothing)
            return;
        // The user changes their mind while the new link is awaited: at
        // once, or once the page is at the step the row is for.
        if (when == When::WhileItsLinkComesUp)
            holdWrites(true); // the new link hears nothing until then
        if (when != When::AtOnce) {
            laterClickArmed = true;
            return;
        }
        QTest::mouseClick(later, Qt::LeftButton);
        thenClicked = true;
        landed = true;
    });
    // The later click comes in the next turn of the event loop after the
    // receiver's new link was made, or after the page began to show the
    // receiver; the receiver's writes are held until then.
    const auto clickLater = [&](const std::function<bool()> &meant) {
        if (!laterClickArmed)
            return;
        laterClickArmed = false;
        if (when == When::WhileItOpens)
            holdWrites(true); // the open's steps wait for the click
        QTimer::singleShot(0, &hooks, [&, meant] {
            landed = meant();
            QTest::mouseClick(later, Qt::LeftButton);
            thenClicked = true;
            holdWrites(false);
        });
    };
    if (when == When::WhileItsLinkComesUp)
        connect(page->roster(), &KeyboardRoster::linkCreated, &hooks, [&] {
            clickLater([&] {
                const DDeviceKeyboardLink *link = probe.links().value(receiver);
                return page->roster()->isWorking(KeyboardRoster::Work::Updating) && link && link != old.data()
                    && !link->isDeviceInfoReady();
            });
        });
    else if (when == When::WhileItOpens)
        connect(page, &DDevicePage::sigReturnHidLikeName, &hooks, [&] {
            clickLater([&] {
                return page->roster()->isWorking(KeyboardRoster::Work::Opening) && probe.currentItem() == item.data();
            });
        });
    const auto replug = [&] {
        back = sim.replug(receiverPath) == receiverPath;
        sinceBack.start();
        if (clickAfterMs >= 0)
            QTimer::singleShot(clickAfterMs, &clickWhenReadable, QOverload<>::of(&QTimer::start));
    };
    // Out for a while: back once the gap is over and the old link found its
    // device gone, however late its I/O thread tells so.
    const QString lostLine = QStringLiteral("Keyboard link lost its device: ") + receiver;
    QElapsedTimer sinceGone;
    QTimer replugWhenLost;
    replugWhenLost.setInterval(5);
    connect(&replugWhenLost, &QTimer::timeout, &hooks, [&] {
        if (sinceGone.elapsed() < gapMs || log.count(lostLine) == 0 || lastNotice.second.isEmpty())
            return;
        replugWhenLost.stop();
        replug();
    });
    if (clickAfterMs < 0) {
        QTest::mouseClick(item, Qt::LeftButton);
        QVERIFY(page->isDeviceWorkRunning()); // its open runs
        clickedAfterMs = 0;
    }
    QVERIFY(sim.unplug(receiverPath));
    sinceGone.start();
    if (gapMs == 0)
        replug();
    else
        replugWhenLost.start();
    LUMTAR_TRY_VERIFY(back && clickedAfterMs >= 0);
    QVERIFY2(!mustAwait || waitTaken, "the click did not find the new link awaited");
    if (clickAfterMs >= 0)
        qDebug("clicked %lld ms after the receiver was back, %s", clickedAfterMs,
               waitTaken ? "its new link awaited" : "no new link awaited");
    if (thenClicked && when == When::AtOnce) {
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
    QCOMPARE(log.count(waitLine), waitTaken ? 1 : 0);
    QVERIFY2(!thenClicked || landed, "the later click came after the step it was meant for");
    QFETCH(ThenClick, expected);
    const QString expectedPath = waitTaken ? keys.value(expected) : receiver;
    QCOMPARE(probe.currentItem(), probe.itemMap().value(expectedPath));
    QCOMPARE(probe.currentLink(), probe.links().value(expectedPath));
    QVERIFY(probe.isDevicePageShown());
    // Its open came to its end, and no link was left closed.
    QCOMPARE(probe.currentSerialNumber(), probe.links().value(expectedPath)->serialNumber());
    QVERIFY(!probe.xmlProfilePath().isEmpty());
    for (DDeviceKeyboardLink *link : probe.links())
        QVERIFY(link->hidInterface()->isOpen());
    if (!thenClicked)
        return;
    // The keyboards opened since the replug, in their order.
    QFETCH(QList<ThenClick>, opened);
    QStringList expectedOpens;
    for (ThenClick key : opened)
        expectedOpens << keyName(key);
    static const QRegularExpression openLine(QStringLiteral("^Start chang device,.* Path: (\\S+)$"));
    QStringList opens;
    for (const QString &message : log.messages()) {
        const QRegularExpressionMatch open = openLine.match(message);
        if (open.hasMatch())
            opens << (keys.values().contains(open.captured(1)) ? keyName(keys.key(open.captured(1)))
                                                                : open.captured(1));
    }
    QCOMPARE(opens, expectedOpens);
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
