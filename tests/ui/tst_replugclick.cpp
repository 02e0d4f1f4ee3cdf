// A click on the item of a keyboard behind a receiver that was unplugged
// and plugged back a moment before: whenever the click comes, while the
// page still holds the old link, while the new one opens or once all is
// done, the keyboard clicked is the one shown. Drives the real page and I/O
// threads against simulated keyboards.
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
#include "support/TempHome.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

#include <memory>

using lumtar::sim::SimController;

namespace {

QString qpath(const std::string &path)
{
    return QString::fromStdString(path);
}

} // namespace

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
    // page is done with it all.
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<int>("clickAfterMs");
    for (int gapMs : {0, 150}) {
        QTest::addRow("back after %d ms, clicked just before it went", gapMs) << gapMs << -1;
        for (int clickAfterMs : {20, 150, 400, 700})
            QTest::addRow("back after %d ms, clicked %d ms later", gapMs, clickAfterMs) << gapMs << clickAfterMs;
    }
}

void tst_ReplugClick::clickOnAReceiverPluggedBack()
{
    // The keyboard by cable is shown and the one behind a receiver listed;
    // the receiver is unplugged, plugged back, and its item clicked as a
    // user does: once it reads reachable and no device work runs (a click
    // on an offline item or during an open only tells so or goes unheeded).
    // The keyboard clicked is the one shown once the page is done.
    QFETCH(int, gapMs);
    QFETCH(int, clickAfterMs);
    auto &sim = SimController::instance();
    const QString cable = qpath(sim.plug("LT108HE"));
    const std::string receiverPath = sim.plug("LT108HE", 1);
    const QString receiver = qpath(receiverPath);
    m_window.reset(new DMainWidget);
    DDevicePage *page = m_window->devicePage();
    DevicePageProbe probe(page);
    QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE)); // the first enumeration
    const QPointer<DDeviceListItem> item = probe.itemMap().value(receiver);
    QVERIFY(item);
    QCOMPARE(item->deviceNameText(), QString("LT108 HE(2.4G)"));
    QCOMPARE(probe.currentLink(), probe.links().value(cable));
    const QPointer<DDeviceKeyboardLink> old = probe.links().value(receiver);
    QVERIFY(old);

    bool back = false;
    qint64 clickedAfterMs = -1;
    QElapsedTimer sinceBack;
    QTimer clickWhenReadable;
    clickWhenReadable.setInterval(5);
    connect(&clickWhenReadable, &QTimer::timeout, this, [&] {
        if (!item || !probe.isIdle() || item->deviceNameText() != QLatin1String("LT108 HE(2.4G)"))
            return;
        clickWhenReadable.stop();
        clickedAfterMs = sinceBack.elapsed();
        QTest::mouseClick(item, Qt::LeftButton);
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
        qDebug("clicked %lld ms after the receiver was back", clickedAfterMs);

    // The new link heard the keyboard, the page is done with the change,
    // and the keyboard clicked is the one shown.
    const auto relinked = [&] {
        DDeviceKeyboardLink *link = probe.links().value(receiver);
        return link && link != old.data() && link->isDeviceInfoReady();
    };
    LUMTAR_TRY_VERIFY(relinked());
    QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    QCOMPARE(item->deviceNameText(), QString("LT108 HE(2.4G)"));
    QCOMPARE(probe.currentItem(), item.data());
    QCOMPARE(probe.currentLink(), probe.links().value(receiver));
    QVERIFY(probe.isDevicePageShown());
    QVERIFY(probe.links().value(cable)->hidInterface()->isOpen());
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
