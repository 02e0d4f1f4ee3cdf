// Which keyboards the device page lists and which one it shows: the first
// enumeration, hot-plug through the main window, receivers whose keyboard
// comes and goes, the order of the strip, switching by click, and device
// changes that come while an enumeration runs. Every case drives the real
// page and I/O threads against simulated keyboards.
#include <QMessageBox>
#include <QtTest>

#include <QPointer>

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "sdk/include/LumtarHid.h"
#include "sdk/include/LumtarXml.h"
#include "sdk/sim/SimController.h"
#include "support/DevicePageProbe.h"
#include "support/EventWait.h"
#include "support/TempHome.h"
#include "support/TestParts.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/lightDeal/DLightsConfigPage.h"
#include "widgets/CbNotice.h"

#include <memory>

using lumtar::sim::SimController;

namespace {

QString qpath(const std::string &path)
{
    // Simulator paths are std::string; the probe's maps are keyed by QString.
    return QString::fromStdString(path);
}

// The text of the page's notice (the window is not shown in these tests).
QString noticeText(const QWidget *page)
{
    // Only the first notice is read; with no notice at all the empty string makes a text
    // comparison fail instead of crashing.
    const CbNotice *notice = page->findChild<CbNotice *>();
    return notice ? notice->text() : QString();
}

} // namespace

// Every case plugs simulated keyboards into the simulator, builds either the whole main window or
// a bare device page, and reads the page's state through DevicePageProbe. Cleanup destroys the
// window and page before it unplugs everything, so each case starts from an empty simulator and no
// page.
class tst_Discovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void noDeviceListsEveryModelOffline();
    void oneKeyboardIsListedLinkedAndShown();
    void twoOfTheSameModel();
    void receiverKeyboardComesAndGoes_data();
    void receiverKeyboardComesAndGoes();
    void receiverKeyboardReachableAtStart_data();
    void receiverKeyboardReachableAtStart();
    void receiverWithoutReportIsNotReachable();
    void unplugShownKeyboard_data();
    void unplugShownKeyboard();
    void unplugKeyboardNotShown();
    void replugReusesThePlaceholder();
    void clickSwitchesAndCurrentItemComesFirst();
    void clicksOnOfflineAndShownItems();
    void oneRescanListsAndRemovesEveryChangedDevice();
    void changeDuringEnumerationIsNotLost();
    void arrivalBeforeTheFirstEnumeration();
    void inaccessibleKeyboardIsToldOnce();
    void keyboardThatCannotOpenIsTriedAtEachChange();
    void unplugDuringOpenLeavesNoLink();

private:
    // The window with its device page, after the first enumeration.
    DDevicePage *startWindow();
    // At most one of these is set in a case; cleanup resets both.
    std::unique_ptr<DMainWidget> m_window;
    std::unique_ptr<DDevicePage> m_page;
};

void tst_Discovery::initTestCase()
{
    DDataManager::getInstance();
    // The XML library is initialised before the HID library; each must return 0 or no case runs.
    QCOMPARE(CLumtarXML_Init(), 0);
    QCOMPARE(CLumtarHid_Init(), 0);
    // Clears keyboards a crashed or earlier run may have left in the simulator.
    SimController::instance().unplugAll();
}

void tst_Discovery::cleanup()
{
    // The window and page go first, then the keyboards they listed.
    m_window.reset();
    m_page.reset();
    SimController::instance().unplugAll();
    QTest::qWait(50); // deferred deletions and hot-plug notices of the unplugging
}

DDevicePage *tst_Discovery::startWindow()
{
    m_window.reset(new DMainWidget);
    DDevicePage *page = m_window->devicePage();
    // On a timeout it only warns and still returns the page, so the case's own checks report what
    // is wrong.
    if (!DevicePageProbe(page).waitUntilIdle(LUMTAR_EVENT_WAIT_HERE))
        qWarning("the first enumeration did not end");
    return page;
}

void tst_Discovery::noDeviceListsEveryModelOffline()
{
    // Built by hand rather than with startWindow, so the spies are attached before the first
    // enumeration can finish.
    m_window.reset(new DMainWidget);
    DDevicePage *page = m_window->devicePage();
    QSignalSpy names(page, &DDevicePage::sigReturnHidLikeName);
    QSignalSpy firmwareCheck(page, &DDevicePage::sigHaveCheckUpgradeFirmwareNUC);
    DevicePageProbe probe(page);
    QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));

    // With nothing plugged, each model gets one placeholder marked "(OffLine)", keyed by model
    // name.
    QCOMPARE(probe.stripTexts(), QStringList({"LT104 RGB(OffLine)", "LT108 HE(OffLine)", "LT68 HE(OffLine)"}));
    QVERIFY(probe.links().isEmpty());
    QVERIFY(probe.infoMap().isEmpty());
    for (const QString model : {"LT104RGB", "LT108HE", "LT68HE"})
        QVERIFY2(probe.isPlaceholderKey(model), qPrintable(model));
    QVERIFY(!probe.isDevicePageShown());
    QVERIFY(!probe.isKeyboardShown());
    // The names signal is emitted once even with no keyboard, carrying this fixed pair, and the
    // firmware check runs once.
    QCOMPARE(names.count(), 1);
    QCOMPARE(names.first(), QVariantList({"RGB", "HID"}));
    QCOMPARE(firmwareCheck.count(), 1);
}

void tst_Discovery::oneKeyboardIsListedLinkedAndShown()
{
    // Plugged before the window exists, so the first enumeration finds it.
    const QString path = qpath(SimController::instance().plug("LT108HE"));
    DDevicePage *page = startWindow();
    DevicePageProbe probe(page);

    // The plugged keyboard's item leads, shown as "(USB)", followed by the placeholders of the
    // other models.
    QCOMPARE(probe.stripTexts(), QStringList({"LT108 HE(USB)", "LT104 RGB(OffLine)", "LT68 HE(OffLine)"}));
    QCOMPARE(probe.links().keys(), QStringList({path}));
    QVERIFY(probe.isKeyboardShown());
    QCOMPARE(probe.currentLink(), probe.links().value(path));
    QVERIFY(probe.currentItem()->isSelected());
    QVERIFY(probe.isDevicePageShown());
    QVERIFY(probe.currentLink()->hidInterface()->isOpen());
    // Placeholders are flagged and carry no path; only real paths are devices.
    QVERIFY(!probe.isPlaceholderKey(path));
    QCOMPARE(probe.infoMap().keys(), QStringList({path}));
    // A placeholder's device info has an empty HID path.
    QCOMPARE(QByteArray(probe.itemMap().value("LT68HE")->deviceInfo().hidPath), QByteArray());
}

void tst_Discovery::twoOfTheSameModel()
{
    auto &sim = SimController::instance();
    const QString first = qpath(sim.plug("LT108HE"));
    const QString second = qpath(sim.plug("LT108HE"));
    DDevicePage *page = startWindow();
    DevicePageProbe probe(page);

    QCOMPARE(probe.stripTexts(),
             QStringList({"LT108 HE(USB)", "LT108 HE(USB)", "LT104 RGB(OffLine)", "LT68 HE(OffLine)"}));
    QCOMPARE(probe.links().size(), 2);
    QVERIFY(probe.links().value(first) != probe.links().value(second));
    QVERIFY(probe.links().value(second)->hidInterface()->isOpen());
    // With both LT108 HE keyboards present there is no placeholder under the model name.
    QVERIFY(!probe.itemMap().contains("LT108HE"));
    // Of two keyboards of one model, the first one plugged is shown; the second is still opened.
    QCOMPARE(probe.currentLink(), probe.links().value(first));
    QCOMPARE(probe.currentItem(), probe.itemMap().value(first));
}

void tst_Discovery::receiverKeyboardComesAndGoes_data()
{
    QTest::addColumn<bool>("withCable");
    QTest::newRow("receiver alone") << false;
    QTest::newRow("beside a keyboard by cable") << true;
}

void tst_Discovery::receiverKeyboardComesAndGoes()
{
    QFETCH(bool, withCable);
    auto &sim = SimController::instance();
    // The extra argument 1 plugs the receiver that the cases below use; setReceiverLink then
    // decides whether its keyboard can be reached.
    const std::string receiver = sim.plug("LT108HE", 1);
    QVERIFY(sim.setReceiverLink(receiver, false)); // its keyboard is out of reach
    const QString cable = withCable ? qpath(sim.plug("LT104RGB")) : QString();
    DDevicePage *page = startWindow();
    DevicePageProbe probe(page);

    DDeviceListItem *item = probe.itemMap().value(qpath(receiver));
    QVERIFY(item);
    // The receiver is listed "(OffLine)" and still has a link of its own, since the receiver
    // itself is present.
    QCOMPARE(item->deviceNameText(), QString("LT108 HE(OffLine)"));
    QVERIFY(probe.links().contains(qpath(receiver)));
    // An unreachable receiver is never shown on its own; only the cable keyboard can be.
    QCOMPARE(probe.isKeyboardShown(), withCable);

    // The keyboard behind the receiver becomes reachable.
    QVERIFY(sim.setReceiverLink(receiver, true));
    LUMTAR_TRY_COMPARE(item->deviceNameText(), QString("LT108 HE(2.4G)"));
    QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    // A cable keyboard already shown stays shown; the receiver's keyboard is reached only by
    // clicking it. Alone, it is shown without a click and leads the strip.
    if (withCable) {
        QCOMPARE(probe.currentLink(), probe.links().value(cable));
        QTest::mouseClick(item, Qt::LeftButton);
        QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    }
    QCOMPARE(probe.currentItem(), item);
    QCOMPARE(probe.currentLink(), probe.links().value(qpath(receiver)));
    QVERIFY(probe.isDevicePageShown());
    if (!withCable)
        QCOMPARE(probe.strip().first(), item);

    // ... and goes again while it is shown.
    QVERIFY(sim.setReceiverLink(receiver, false));
    LUMTAR_TRY_COMPARE(item->deviceNameText(), QString("LT108 HE(OffLine)"));
    QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    // The link stays while the receiver is plugged; only the name and the shown keyboard change.
    QVERIFY(probe.links().contains(qpath(receiver)));
    if (withCable) {
        QCOMPARE(probe.currentLink(), probe.links().value(cable));
        QVERIFY(probe.isDevicePageShown());
    } else {
        QVERIFY(!probe.isKeyboardShown());
        QVERIFY(!probe.isDevicePageShown());
    }
}

void tst_Discovery::receiverKeyboardReachableAtStart_data()
{
    // What is plugged beside the receiver: nothing, a keyboard by cable, or
    // a second receiver (of the same model: the only one with a receiver)
    // whose keyboard is reachable too.
    QTest::addColumn<QString>("beside");
    QTest::newRow("receiver alone") << QString();
    QTest::newRow("beside a keyboard by cable") << QStringLiteral("cable");
    // Both receivers report their keyboards while the list is read; the
    // open of the first one must not leave the second one "(OffLine)".
    QTest::newRow("beside a second receiver") << QStringLiteral("receiver");
    // Both plugged into the running window, the second while the first is
    // being listed: the first one's open must not leave it "(OffLine)".
    QTest::newRow("beside a second receiver, both plugged later") << QStringLiteral("receiver later");
}

void tst_Discovery::receiverKeyboardReachableAtStart()
{
    // The receiver's first report comes while its link still waits for the
    // keyboard's first replies: it counts all the same.
    QFETCH(QString, beside);
    const bool withCable = beside == QLatin1String("cable");
    const bool later = beside == QLatin1String("receiver later");
    auto &sim = SimController::instance();
    // For the "later" row the window exists before anything is plugged; otherwise everything is
    // plugged first and the window's first enumeration finds it.
    DDevicePage *page = later ? startWindow() : nullptr;
    const std::string receiver = sim.plug("LT108HE", 1);
    const QString cable = withCable ? qpath(sim.plug("LT104RGB")) : QString();
    // Both receiver rows plug a second receiver of the same model.
    const QString second = beside.startsWith(QLatin1String("receiver")) ? qpath(sim.plug("LT108HE", 1)) : QString();
    if (!page)
        page = startWindow();
    DevicePageProbe probe(page);
    if (later) {
        // The failure message lists the linked paths beside the expected second one.
        LUMTAR_TRY_VERIFY2(probe.links().contains(second) && probe.links().contains(qpath(receiver)),
                                  qPrintable(QStringList(probe.links().keys()).join(' ') + " / " + second));
        QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    }

    // Confirms that a second receiver exists exactly for the receiver rows.
    QCOMPARE(second.isEmpty(), !beside.startsWith(QLatin1String("receiver")));
    if (!second.isEmpty()) {
        // Both usable: one is shown, the other is listed as reachable; when
        // the shown one goes, the other is shown.
        DDeviceListItem *secondItem = probe.itemMap().value(second);
        DDeviceListItem *firstItem = probe.itemMap().value(qpath(receiver));
        QVERIFY(firstItem && secondItem);
        QVERIFY(probe.isKeyboardShown());
        QCOMPARE(firstItem->deviceNameText(), QString("LT108 HE(2.4G)"));
        QCOMPARE(secondItem->deviceNameText(), QString("LT108 HE(2.4G)"));
        // In these cases a reachable keyboard gives dongle status 0;
        // receiverWithoutReportIsNotReachable expects 1 for one out of reach.
        QCOMPARE(probe.dongleStatus(second), 0);
        // Which of the two receivers is shown is not fixed; the case finds out and unplugs that
        // one.
        const QString shown = probe.currentLink() == probe.links().value(second) ? second : qpath(receiver);
        const QString other = shown == second ? qpath(receiver) : second;
        QVERIFY(sim.unplug(shown.toStdString()));
        LUMTAR_TRY_VERIFY(!probe.links().contains(shown));
        QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
        QCOMPARE(probe.currentLink(), probe.links().value(other));
        QCOMPARE(probe.currentItem(), probe.itemMap().value(other));
        QVERIFY(probe.isDevicePageShown());
        return;
    }
    DDeviceListItem *item = probe.itemMap().value(qpath(receiver));
    QVERIFY(item);
    QCOMPARE(item->deviceNameText(), QString("LT108 HE(2.4G)"));
    QCOMPARE(probe.dongleStatus(qpath(receiver)), 0);
    if (withCable) {
        QCOMPARE(probe.currentLink(), probe.links().value(cable));
        QTest::mouseClick(item, Qt::LeftButton);
        QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    }
    QCOMPARE(probe.currentItem(), item);
    QCOMPARE(probe.currentLink(), probe.links().value(qpath(receiver)));
    QVERIFY(probe.isDevicePageShown());
    // A shown keyboard has a profile folder.
    QVERIFY(!probe.profileFolder().isEmpty());
}

void tst_Discovery::receiverWithoutReportIsNotReachable()
{
    auto &sim = SimController::instance();
    const std::string cable = sim.plug("LT104RGB");
    DDevicePage *page = startWindow();
    DevicePageProbe probe(page);
    QVERIFY(probe.isKeyboardShown());

    // A receiver arrives whose keyboard is out of reach.
    const std::string receiverPath = sim.plug("LT108HE", 1);
    QVERIFY(sim.setReceiverLink(receiverPath, false));
    const QString receiver = qpath(receiverPath);
    LUMTAR_TRY_VERIFY(probe.links().contains(receiver));
    QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    // Status 1: the receiver is linked, but its keyboard is out of reach.
    QCOMPARE(probe.dongleStatus(receiver), 1);

    // The shown keyboard goes: the receiver is no replacement.
    QVERIFY(sim.unplug(cable));
    LUMTAR_TRY_VERIFY(!probe.links().contains(qpath(cable)));
    QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    QVERIFY(!probe.isKeyboardShown());
    QVERIFY(!probe.isDevicePageShown());
    // The offline notice belongs to a click on an offline item, not to the fall-back after an
    // unplug.
    QVERIFY(noticeText(page) != QLatin1String("The device is offline"));
}

void tst_Discovery::unplugShownKeyboard_data()
{
    QTest::addColumn<bool>("withOther");
    QTest::newRow("alone") << false;
    QTest::newRow("another keyboard listed") << true;
}

void tst_Discovery::unplugShownKeyboard()
{
    QFETCH(bool, withOther);
    auto &sim = SimController::instance();
    const std::string shown = sim.plug("LT108HE");
    const QString other = withOther ? qpath(sim.plug("LT68HE")) : QString();
    DDevicePage *page = startWindow();
    DevicePageProbe probe(page);
    // QPointers let the case see the link and interface being deleted.
    QPointer<DDeviceKeyboardLink> link = probe.links().value(qpath(shown));
    QPointer<MainHidInterFace> io = link->hidInterface();
    DDeviceListItem *item = probe.currentItem();
    QCOMPARE(probe.currentLink(), link.data());
    // The lighting page uses the shown keyboard's own interface.
    QCOMPARE(page->findChild<DLightsConfigPage *>()->hidInterface(), io.data());
    // Attached before the unplug, so it counts only the one removal.
    QSignalSpy over(page, &DDevicePage::sigIntoOrRemoveHidOver);

    QVERIFY(sim.unplug(shown));
    LUMTAR_TRY_COMPARE(over.count(), 1);
    QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));

    // The link was closed, its thread joined, and it is gone.
    LUMTAR_TRY_VERIFY(link.isNull());
    QVERIFY(io.isNull());
    QVERIFY(!probe.links().contains(qpath(shown)));
    // The same item object moves back under the model key, becomes a placeholder and loses its HID
    // path.
    QCOMPARE(probe.itemMap().value("LT108HE"), item);
    QVERIFY(probe.isPlaceholderKey("LT108HE"));
    QCOMPARE(item->deviceNameText(), QString("LT108 HE(OffLine)"));
    QCOMPARE(QByteArray(item->deviceInfo().hidPath), QByteArray());
    QVERIFY(!probe.infoMap().contains("LT108HE"));
    if (withOther) {
        QCOMPARE(probe.currentLink(), probe.links().value(other));
        QVERIFY(probe.isDevicePageShown());
        // The remaining keyboard takes over the page and moves to the front of the strip.
        QCOMPARE(probe.strip().first(), probe.itemMap().value(other));
    } else {
        QVERIFY(!probe.isKeyboardShown());
        QVERIFY(!probe.isDevicePageShown());
        QVERIFY(probe.links().isEmpty());
        // The lighting page keeps no interface of the keyboard that went.
        QVERIFY(!page->findChild<DLightsConfigPage *>()->hidInterface());
    }
}

void tst_Discovery::unplugKeyboardNotShown()
{
    auto &sim = SimController::instance();
    const QString shown = qpath(sim.plug("LT108HE"));
    const std::string other = sim.plug("LT68HE");
    DDevicePage *page = startWindow();
    DevicePageProbe probe(page);
    DDeviceKeyboardLink *shownLink = probe.currentLink();
    DDeviceListItem *shownItem = probe.currentItem();
    QCOMPARE(shownLink, probe.links().value(shown));

    QVERIFY(sim.unplug(other));
    LUMTAR_TRY_VERIFY(!probe.links().contains(qpath(other)));
    QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    // Unplugging another keyboard leaves the shown link, its item and its open interface as they
    // were, and the shown item stays first.
    QCOMPARE(probe.currentLink(), shownLink);
    QCOMPARE(probe.currentItem(), shownItem);
    QVERIFY(shownLink->hidInterface()->isOpen());
    QVERIFY(probe.isPlaceholderKey("LT68HE"));
    QCOMPARE(probe.itemMap().value("LT68HE")->deviceNameText(), QString("LT68 HE(OffLine)"));
    QCOMPARE(probe.strip().first(), shownItem);
}

void tst_Discovery::replugReusesThePlaceholder()
{
    auto &sim = SimController::instance();
    const std::string first = sim.plug("LT108HE");
    DDevicePage *page = startWindow();
    DevicePageProbe probe(page);
    DDeviceListItem *item = probe.currentItem();
    const int stripSize = probe.strip().size();

    QVERIFY(sim.unplug(first));
    LUMTAR_TRY_VERIFY(probe.links().isEmpty());
    QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    // After the unplug the same item waits under the model key.
    QCOMPARE(probe.itemMap().value("LT108HE"), item);

    const QString again = qpath(sim.plug("LT108HE"));
    LUMTAR_TRY_VERIFY(probe.links().contains(again));
    QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    // The item is moved back to the new path, not rebuilt: the strip keeps its size, and the model
    // key and placeholder flag are gone.
    QCOMPARE(probe.itemMap().value(again), item);
    QVERIFY(!probe.itemMap().contains("LT108HE"));
    QVERIFY(!probe.isPlaceholderKey("LT108HE"));
    QCOMPARE(probe.strip().size(), stripSize);
    QCOMPARE(item->deviceNameText(), QString("LT108 HE(USB)"));
    // Nothing was shown, so the keyboard that came back is opened.
    QCOMPARE(probe.currentItem(), item);
    QCOMPARE(probe.currentLink(), probe.links().value(again));
    QVERIFY(probe.isDevicePageShown());
}

void tst_Discovery::clickSwitchesAndCurrentItemComesFirst()
{
    auto &sim = SimController::instance();
    const QString first = qpath(sim.plug("LT108HE"));
    const QString second = qpath(sim.plug("LT104RGB"));
    DDevicePage *page = startWindow();
    DevicePageProbe probe(page);
    // Attached after startup, so it sees only the emission caused by the click.
    QSignalSpy names(page, &DDevicePage::sigReturnHidLikeName);
    DDeviceKeyboardLink *firstLink = probe.currentLink();
    QCOMPARE(firstLink, probe.links().value(first));

    DDeviceListItem *secondItem = probe.itemMap().value(second);
    QTest::mouseClick(secondItem, Qt::LeftButton);
    QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    QCOMPARE(probe.currentItem(), secondItem);
    QCOMPARE(probe.currentLink(), probe.links().value(second));
    QVERIFY(secondItem->isSelected());
    QVERIFY(!probe.itemMap().value(first)->isSelected());
    QCOMPARE(names.count(), 1);
    // A click emits the names once, as the pair for the newly shown model.
    QCOMPARE(names.first(), QVariantList({"Lumtar LT104 RGB", "LT104 RGB"}));
    // The keyboard shown before stays open.
    QVERIFY(firstLink->hidInterface()->isOpen());

    // After a hot-plug event the current item leads the strip.
    const QString third = qpath(sim.plug("LT68HE"));
    LUMTAR_TRY_VERIFY(probe.links().contains(third));
    QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    QCOMPARE(probe.currentItem(), secondItem);
    // The clicked keyboard leads; the others follow it.
    QCOMPARE(probe.stripTexts(), QStringList({"LT104 RGB(USB)", "LT108 HE(USB)", "LT68 HE(USB)"}));
}

void tst_Discovery::clicksOnOfflineAndShownItems()
{
    SimController::instance().plug("LT108HE");
    DDevicePage *page = startWindow();
    DevicePageProbe probe(page);
    DDeviceKeyboardLink *link = probe.currentLink();

    // Clicking a placeholder only shows the offline notice; the shown link stays.
    QTest::mouseClick(probe.itemMap().value("LT68HE"), Qt::LeftButton);
    QCOMPARE(noticeText(page), QString("The device is offline"));
    QCOMPARE(probe.currentLink(), link);

    // Clicking the shown item again only says so; nothing is reopened.
    QTest::mouseClick(probe.currentItem(), Qt::LeftButton);
    QCOMPARE(noticeText(page), QString("The device has been turned on"));
    QCOMPARE(probe.currentLink(), link);
}

void tst_Discovery::oneRescanListsAndRemovesEveryChangedDevice()
{
    // The page alone, without the main window's notices: one rescan sees it all.
    auto &sim = SimController::instance();
    const QString shown = qpath(sim.plug("LT108HE"));
    m_page.reset(new DDevicePage);
    DevicePageProbe probe(m_page.get());
    QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));

    const std::string b = sim.plug("LT68HE");
    const std::string c = sim.plug("LT104RGB");
    // Both keyboards were plugged before this single call with an empty path, and the rescan links
    // both.
    m_page->updateHidDeviceList(DDevicePage::DeviceArrived, QString());
    QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    QCOMPARE(probe.links().keys(), QStringList({shown, qpath(b), qpath(c)}));
    // After the current item, by path: the LT68 HE's product id is the lower.
    QCOMPARE(probe.stripTexts(), QStringList({"LT108 HE(USB)", "LT68 HE(USB)", "LT104 RGB(USB)"}));
    QCOMPARE(probe.currentLink(), probe.links().value(shown));

    QVERIFY(sim.unplug(b));
    QVERIFY(sim.unplug(c));
    // One removal rescan drops both links and turns both items back into placeholders.
    m_page->updateHidDeviceList(DDevicePage::DeviceRemoved, QString());
    QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    QCOMPARE(probe.links().keys(), QStringList({shown}));
    QCOMPARE(probe.stripTexts(), QStringList({"LT108 HE(USB)", "LT104 RGB(OffLine)", "LT68 HE(OffLine)"}));
    QVERIFY(probe.isPlaceholderKey("LT68HE"));
    QVERIFY(probe.isPlaceholderKey("LT104RGB"));
}

void tst_Discovery::changeDuringEnumerationIsNotLost()
{
    auto &sim = SimController::instance();
    const std::string slow = sim.plug("LT108HE");
    lumtar::sim::SimFaults faults;
    faults.noSideLightList = true; // its link waits the whole time for it
    QVERIFY(sim.setFaults(slow, faults));
    m_page.reset(new DDevicePage);
    DevicePageProbe probe(m_page.get());

    // Two keyboards come while the first enumeration waits for the first link.
    std::string b, c;
    bool wasBusy = false;
    // The timer fires while the first enumeration is stalled on the slow link; wasBusy records
    // that, so the case fails if the overlap never happened. Each arrival is announced separately.
    QTimer::singleShot(500, this, [&]() {
        wasBusy = !probe.isIdle();
        b = sim.plug("LT68HE");
        m_page->updateHidDeviceList(DDevicePage::DeviceArrived, QString());
        c = sim.plug("LT104RGB");
        m_page->updateHidDeviceList(DDevicePage::DeviceArrived, QString());
    });
    // Waits past the 500 ms timer, so b and c are set before the checks read them.
    QTest::qWait(700);
    QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    QVERIFY(wasBusy);
    // Both arrivals announced during the busy enumeration are linked afterwards, and the slow
    // keyboard that came first stays shown.
    QCOMPARE(probe.links().keys(), QStringList({qpath(slow), qpath(b), qpath(c)}));
    // Every model now has a real keyboard, so the strip holds no placeholder.
    QCOMPARE(probe.strip().size(), 3);
    QCOMPARE(probe.currentLink(), probe.links().value(qpath(slow)));
}

void tst_Discovery::arrivalBeforeTheFirstEnumeration()
{
    // A keyboard announced before the first enumeration ran is listed by it,
    // beside the placeholders of the other models.
    m_window.reset(new DMainWidget);
    DDevicePage *page = m_window->devicePage();
    // Attached before the plug; the arrival must not start a second firmware check.
    QSignalSpy firmwareCheck(page, &DDevicePage::sigHaveCheckUpgradeFirmwareNUC);
    const QString path = qpath(SimController::instance().plug("LT108HE"));
    DevicePageProbe probe(page);
    LUMTAR_TRY_VERIFY(probe.links().contains(path));
    QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    QCOMPARE(probe.stripTexts(), QStringList({"LT108 HE(USB)", "LT104 RGB(OffLine)", "LT68 HE(OffLine)"}));
    QCOMPARE(probe.links().size(), 1);
    QCOMPARE(probe.currentLink(), probe.links().value(path));
    QCOMPARE(firmwareCheck.count(), 1);
}

int main(int argc, char **argv)
{
    TempHome home;
    QApplication app(argc, argv);
    // TestParts::exec runs the test object in place of QTest::qExec.
    app.setApplicationName(QStringLiteral("lumtar-test"));
    tst_Discovery test;
    return TestParts::exec(&test, argc, argv);
}

#include "tst_discovery.moc"

void tst_Discovery::inaccessibleKeyboardIsToldOnce()
{
    m_window.reset(new DMainWidget);
    DDevicePage *page = m_window->devicePage();
    DevicePageProbe probe(page);
    QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    auto notices = [page] {
        // Notice boxes are told apart from other message boxes by this object name.
        return page->findChildren<QMessageBox *>(QStringLiteral("inaccessibleKeyboardNotice")).size();
    };
    QCOMPARE(notices(), 0); // the simulated keyboards are all accessible

    const QStringList paths{QStringLiteral("hid#vid_1209&pid_7472&mi_00#/dev/hidraw7")};
    // The call returns true only when the list holds a path that was not told before; it shows one
    // notice, and an empty list or a repeat tells nothing.
    QVERIFY(page->noticeInaccessibleKeyboards(paths));
    QCOMPARE(notices(), 1);
    QVERIFY(!page->noticeInaccessibleKeyboards(paths)); // the same keyboard again: nothing new
    QVERIFY(page->noticeInaccessibleKeyboards(paths + QStringList{QStringLiteral("hid#vid_1209&pid_7476&mi_00#/dev/hidraw9")}));
    QVERIFY(!page->noticeInaccessibleKeyboards({}));
}

void tst_Discovery::keyboardThatCannotOpenIsTriedAtEachChange()
{
    auto &sim = SimController::instance();
    const std::string refused = sim.plug("LT104RGB");
    lumtar::sim::SimFaults faults;
    // Set before the window starts, so the first enumeration already meets the refusal.
    faults.openRefused = true; // as for a user without access to it
    QVERIFY(sim.setFaults(refused, faults));
    const QString shown = qpath(sim.plug("LT108HE"));
    DDevicePage *page = startWindow();
    DevicePageProbe probe(page);

    // Listed, but no link waits for it; the other keyboard is shown.
    QVERIFY(probe.infoMap().contains(qpath(refused)));
    QVERIFY(!probe.links().contains(qpath(refused)));
    QCOMPARE(probe.currentLink(), probe.links().value(shown));

    // A change while it is still refused: still no link.
    const std::string other = sim.plug("LT68HE");
    LUMTAR_TRY_VERIFY(probe.links().contains(qpath(other)));
    QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    QVERIFY(!probe.links().contains(qpath(refused)));

    // Access granted: the next change opens it.
    QVERIFY(sim.setFaults(refused, lumtar::sim::SimFaults()));
    QVERIFY(sim.unplug(other));
    LUMTAR_TRY_VERIFY(probe.links().contains(qpath(refused)));
    QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    QVERIFY(probe.links().value(qpath(refused))->hidInterface()->isOpen());
    QCOMPARE(probe.currentLink(), probe.links().value(shown));
}

void tst_Discovery::unplugDuringOpenLeavesNoLink()
{
    // Every reply comes late, so the open reads the travel values for long.
    auto &sim = SimController::instance();
    const std::string path = sim.plug("LT108HE");
    lumtar::sim::SimFaults slow;
    // Each reply arrives 300 ms late, which stretches the open.
    slow.replyDelayMs = 300;
    QVERIFY(sim.setFaults(path, slow));
    m_window.reset(new DMainWidget);
    DDevicePage *page = m_window->devicePage();
    DevicePageProbe probe(page);
    // The profile folder is set and device work still runs: the unplug below lands in the middle
    // of the open.
    LUMTAR_TRY_VERIFY(!probe.profileFolder().isEmpty());
    QVERIFY(page->isDeviceWorkRunning());
    QPointer<DDeviceKeyboardLink> link = probe.links().value(qpath(path));
    QVERIFY(link);
    QPointer<MainHidInterFace> io = link->hidInterface();

    QVERIFY(sim.unplug(path));
    // The link and its interface are deleted although the open was still running; the model falls
    // back to a placeholder and nothing is shown.
    LUMTAR_TRY_VERIFY(link.isNull());
    QVERIFY(io.isNull());
    QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    QVERIFY(probe.links().isEmpty());
    QVERIFY(!probe.isKeyboardShown());
    QVERIFY(!probe.isDevicePageShown());
    QVERIFY(probe.isPlaceholderKey("LT108HE"));
}
