// The travel of a magnetic-switch keyboard's keys, read in the real main
// window from a simulated keyboard that answers its travel queries late,
// while the user goes on: a key clicked on the trigger page meanwhile gets
// its own travel on the page's panel and every key cap shows its own travel
// or none, or the travel the user gave it meanwhile; and the slow keyboard holds nothing else of the page: another
// keyboard clicked is shown, one plugged is listed and a download runs,
// each while the slow keyboard's keys are still being asked.
#include <QtTest>

#include <QPushButton>

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/DOnboardDownloader.h"
#include "device/KeyTravelQueries.h"
#include "device/MagneticCommands.h"
#include "sdk/sim/SimController.h"
#include "support/DevicePageProbe.h"
#include "support/EventWait.h"
#include "support/KeyTravelMarks.h"
#include "support/SimMainWindow.h"
#include "support/WindowWait.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/trigger/DTriggerSettingPage.h"

#include <memory>

using lumtar::sim::SimController;

namespace {

// The one-key travel queries the keyboard at `path` got so far.
int travelQueries(const std::string &path)
{
    int asked = 0;
    for (const std::array<uint8_t, 64> &report : SimController::instance().receivedReports(path))
        asked += report[1] == 0x29 && report[6] == MagneticCommands::QueryKeyTravel;
    return asked;
}

// The key cap with this caption.
keyboardButCustom *keyCaptioned(const QString &caption)
{
    for (keyboardButCustom *key : DDataManager::getInstance()->keyButtonList())
        if (key && key->keyCaption() == caption)
            return key;
    return nullptr;
}

// Plugs an LT68HE whose positions each hold a travel of their own and
// whose travel replies come `delayMs` late.
std::string plugSlowKeyboard(int delayMs)
{
    auto &sim = SimController::instance();
    const std::string path = sim.plug("LT68HE");
    if (!KeyTravelMarks::store(path))
        return std::string();
    lumtar::sim::SimFaults faults;
    faults.travelReplyDelayMs = delayMs;
    if (!sim.setFaults(path, faults))
        return std::string();
    sim.clearReceivedReports(path);
    return path;
}

} // namespace

class tst_TravelReading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void keyClickedWhileTheTravelIsRead_data();
    void keyClickedWhileTheTravelIsRead();
    void travelAppliedWhileItsKeyIsAsked();
    void slowKeyboardHoldsNothingElse_data();
    void slowKeyboardHoldsNothingElse();

private:
    // Shows the keyboard at `path` and waits until its keys are being read.
    bool showWhileReading(const std::string &path);
    // Clicks `key` on the keyboard view of the trigger page, as a user does.
    void clickOnTriggerPage(keyboardButCustom *key);

    std::unique_ptr<DMainWidget> m_window;
    DDevicePage *m_page = nullptr;
};

void tst_TravelReading::initTestCase()
{
    QVERIFY(SimMainWindow::initialise());
}

void tst_TravelReading::cleanup()
{
    m_window.reset();
    m_page = nullptr;
    SimController::instance().unplugAll();
}

bool tst_TravelReading::showWhileReading(const std::string &path)
{
    m_window.reset(new DMainWidget);
    m_page = m_window->devicePage();
    m_page->window()->resize(1366, 768);
    m_page->window()->show();
    if (!WindowWait::exposed(m_page->window(), LUMTAR_EVENT_WAIT_HERE))
        return false;
    DevicePageProbe probe(m_page);
    const QString shown = QString::fromStdString(path);
    if (!EventWait::until([&] { return probe.itemMap().contains(shown) && probe.currentItem(); },
                          "the keyboards listed and one shown", LUMTAR_EVENT_WAIT_HERE))
        return false;
    if (probe.itemMap().key(probe.currentItem()) != shown)
        QTest::mouseClick(probe.itemMap().value(shown), Qt::LeftButton);
    return EventWait::until(
        [&] { return probe.currentLink() == probe.links().value(shown) && DevicePageProbe(m_page).isReadingKeyTravel(); },
        "the slow keyboard shown and its keys being read", LUMTAR_EVENT_WAIT_HERE);
}

void tst_TravelReading::clickOnTriggerPage(keyboardButCustom *key)
{
    m_page->onCurIndexChangedMainPage(DDevicePage::TriggerSettingPage);
    QCOMPARE(m_page->currentMainPage(), int(DDevicePage::TriggerSettingPage));
    auto *view = m_page->findChild<hidDeviceJoinFrame *>();
    QVERIFY(view);
    const QPoint centre = key->mapTo(view, QPoint(key->width() / 2, key->height() / 2));
    m_page->onDragShowAreaMouseMovePoint(centre.x(), centre.y());
    m_page->onDragAreaMousePressOrRelease(true);
    m_page->onDragAreaMousePressOrRelease(false);
    QVERIFY(key->isKeySelected());
}

void tst_TravelReading::keyClickedWhileTheTravelIsRead_data()
{
    QTest::addColumn<int>("delayMs");
    QTest::newRow("replies 150 ms late") << 150;
    QTest::newRow("replies 1.1 s late") << 1100;
}

void tst_TravelReading::keyClickedWhileTheTravelIsRead()
{
    QFETCH(int, delayMs);
    const std::string path = plugSlowKeyboard(delayMs);
    QVERIFY(!path.empty());
    QVERIFY(showWhileReading(path));
    auto *trigger = m_page->findChild<DTriggerSettingPage *>();
    QVERIFY(trigger);

    // Q clicked as a user clicks it on the keyboard view, while its keys
    // are still being read.
    keyboardButCustom *q = keyCaptioned(QStringLiteral("Q"));
    QVERIFY(q);
    const int qPress = KeyTravelMarks::travelOf(q->gridRow() * 22 + q->gridColumn()).at(0);
    QVERIFY(trigger->centreValue() != qPress);
    QVERIFY(DevicePageProbe(m_page).isReadingKeyTravel());
    const int askedBefore = travelQueries(path);
    clickOnTriggerPage(q);

    // The panel shows Q's own travel.
    LUMTAR_TRY_COMPARE(trigger->centreValue(), qPress);
    // The keys read after the click each show their own: five more of
    // them, or all once the reading is over.
    KeyTravelMarks::Look look;
    EventWait::until(
        [&] {
            look = KeyTravelMarks::look();
            return look.misplaced != 0 || travelQueries(path) >= askedBefore + 6 || !DevicePageProbe(m_page).isReadingKeyTravel();
        },
        "five more keys read after the click", LUMTAR_EVENT_WAIT_HERE);
    look = KeyTravelMarks::look();
    QVERIFY2(look.misplaced == 0, qPrintable(look.wrong.join(QLatin1String("; "))));
    QVERIFY(look.matching > 0);
}

void tst_TravelReading::travelAppliedWhileItsKeyIsAsked()
{
    // The key whose travel query is out is given a travel of the user's:
    // the reply to that query, late, tells the travel from before and is
    // not shown on it.
    const std::string path = plugSlowKeyboard(1100);
    QVERIFY(!path.empty());
    QVERIFY(showWhileReading(path));
    DevicePageProbe probe(m_page);
    KeyTravelQueries *queries = probe.currentLink()->travelQueries();
    LUMTAR_TRY_VERIFY(queries->outKey().x() >= 0);
    const QPoint out = queries->outKey();
    keyboardButCustom *key = probe.gridKey(out.x(), out.y());
    QVERIFY(key);
    clickOnTriggerPage(key);
    QCOMPARE(queries->outKey(), out);
    m_page->onMagnetsKeysApplyConfig(0, 30, 30, 5, 5);
    QCOMPARE(KeyTravelMarks::shown(key).last(), keyboardButCustom::travelText(30));
    // Its reply, then the clicked key's and the next key's come in.
    const int asked = travelQueries(path);
    LUMTAR_TRY_VERIFY(travelQueries(path) >= asked + 2);
    QCOMPARE(KeyTravelMarks::shown(key).last(), keyboardButCustom::travelText(30));
    const KeyTravelMarks::Look look = KeyTravelMarks::look();
    QVERIFY2(look.misplaced == 0, qPrintable(look.wrong.join(QLatin1String("; "))));
}

void tst_TravelReading::slowKeyboardHoldsNothingElse_data()
{
    QTest::addColumn<QString>("act");
    QTest::newRow("another keyboard clicked") << "click";
    QTest::newRow("a keyboard plugged") << "plug";
    QTest::newRow("a download") << "download";
}

void tst_TravelReading::slowKeyboardHoldsNothingElse()
{
    QFETCH(QString, act);
    auto &sim = SimController::instance();
    const std::string slow = plugSlowKeyboard(1100);
    QVERIFY(!slow.empty());
    const QString other = QString::fromStdString(sim.plug("LT104RGB"));
    QVERIFY(showWhileReading(slow));
    DevicePageProbe probe(m_page);
    const int keys = KeyTravelMarks::look().checked;
    QVERIFY(keys > 60);
    // Whatever the user does is done while the slow keyboard has been
    // asked for few of its keys: reading them all takes more than a minute.
    const auto stillReading = [&] { return travelQueries(slow) < keys; };

    if (act == "click") {
        QTest::mouseClick(probe.itemMap().value(other), Qt::LeftButton);
        QVERIFY(EventWait::until(
            [&] { return probe.currentLink() == probe.links().value(other) && probe.isDevicePageShown(); },
            "the other keyboard shown", LUMTAR_EVENT_WAIT_HERE));
        QVERIFY2(stillReading(), qPrintable(QString::number(travelQueries(slow))));
        QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
        QCOMPARE(probe.currentLink(), probe.links().value(other));
        // The slow keyboard's keys are no longer asked.
        const int asked = travelQueries(slow);
        QTest::qWait(3 * 1100);
        QVERIFY(travelQueries(slow) <= asked + 1);
    } else if (act == "plug") {
        const QString plugged = QString::fromStdString(sim.plug("LT108HE"));
        QVERIFY(EventWait::until([&] { return probe.itemMap().contains(plugged) && probe.links().value(plugged); },
                                 "the plugged keyboard listed", LUMTAR_EVENT_WAIT_HERE));
        QVERIFY2(stillReading(), qPrintable(QString::number(travelQueries(slow))));
        QCOMPARE(probe.currentLink(), probe.links().value(QString::fromStdString(slow)));
    } else {
        m_page->onCurIndexChangedMainPage(DDevicePage::CustomKeysPage);
        auto *download = m_page->findChild<QPushButton *>(QStringLiteral("pushButton_Download"));
        QVERIFY(download);
        auto *downloader = m_page->findChild<DOnboardDownloader *>();
        QVERIFY(downloader);
        QSignalSpy finished(downloader, &DOnboardDownloader::sigFinished);
        download->click();
        QVERIFY(EventWait::forSignal(finished));
        QVERIFY2(stillReading(), qPrintable(QString::number(travelQueries(slow))));
        QCOMPARE(finished.first().first().value<DOnboardDownloader::Outcome>(), DOnboardDownloader::Outcome::Succeeded);
        // The reading goes on after it, and every key read shows its own.
        const int asked = travelQueries(slow);
        LUMTAR_TRY_VERIFY(travelQueries(slow) > asked + 1);
        const KeyTravelMarks::Look look = KeyTravelMarks::look();
        QVERIFY2(look.misplaced == 0, qPrintable(look.wrong.join(QLatin1String("; "))));
    }
}

QTEST_MAIN(tst_TravelReading)
#include "tst_travelreading.moc"
