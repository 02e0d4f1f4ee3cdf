// Clicks on the device strip while the page opens the keyboard clicked just
// before: the keyboard clicked last is the one shown once the open is over;
// the open itself runs to its end, a keyboard being opened is not opened
// again for a click on it, and one chosen against in between is never
// opened, also when the keyboard being opened goes, or goes and comes back,
// before its open is over. Drives the real page and I/O threads against
// simulated keyboards.
#include <QtTest>

#include <QPointer>
#include <QRegularExpression>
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
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/KeyboardRoster.h"

#include <memory>

using lumtar::sim::SimController;

namespace {

// The keyboards of a row by what they are to it: the one shown at the start,
// the one clicked first (its open is the work that runs), another online one,
// and the offline item of a model without a keyboard.
enum class Role { Shown, Opened, Other, Offline };

// What becomes of the keyboard being opened right after the later clicks.
enum class Then { Nothing, Unplugged, UnpluggedAndBack };

QString roleName(Role role)
{
    switch (role) {
    case Role::Shown: return QStringLiteral("shown");
    case Role::Opened: return QStringLiteral("opened");
    case Role::Other: return QStringLiteral("other");
    case Role::Offline: return QStringLiteral("offline");
    }
    return QString();
}

} // namespace

Q_DECLARE_METATYPE(Role)
Q_DECLARE_METATYPE(Then)
Q_DECLARE_METATYPE(QList<Role>)

class tst_BusyClick : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void lastClickWinsOverAnOpen_data();
    void lastClickWinsOverAnOpen();

private:
    std::unique_ptr<DMainWidget> m_window;
};

void tst_BusyClick::initTestCase()
{
    DDataManager::getInstance();
    QCOMPARE(CLumtarXML_Init(), 0);
    QCOMPARE(CLumtarHid_Init(), 0);
    SimController::instance().unplugAll();
}

void tst_BusyClick::cleanup()
{
    m_window.reset();
    SimController::instance().unplugAll();
    QTest::qWait(50); // deferred deletions and hot-plug notices of the unplugging
}

void tst_BusyClick::lastClickWinsOverAnOpen_data()
{
    // The clicks that land while the open of the keyboard clicked first
    // runs, the keyboard shown at the end, and the keyboards opened from the
    // first click on, in their order.
    QTest::addColumn<QList<Role>>("clicks");
    QTest::addColumn<Role>("expected");
    QTest::addColumn<QList<Role>>("opened");
    QTest::addColumn<Then>("then");
    using R = Role;
    QTest::newRow("another online keyboard")
        << QList<R>{R::Other} << R::Other << QList<R>{R::Opened, R::Other} << Then::Nothing;
    QTest::newRow("the keyboard shown before")
        << QList<R>{R::Shown} << R::Shown << QList<R>{R::Opened, R::Shown} << Then::Nothing;
    QTest::newRow("the keyboard being opened")
        << QList<R>{R::Opened} << R::Opened << QList<R>{R::Opened} << Then::Nothing;
    QTest::newRow("an offline keyboard")
        << QList<R>{R::Offline} << R::Opened << QList<R>{R::Opened} << Then::Nothing;
    QTest::newRow("another, then the keyboard being opened")
        << QList<R>{R::Other, R::Opened} << R::Opened << QList<R>{R::Opened} << Then::Nothing;
    QTest::newRow("another, then an offline keyboard")
        << QList<R>{R::Other, R::Offline} << R::Opened << QList<R>{R::Opened} << Then::Nothing;
    QTest::newRow("another, then the keyboard shown before")
        << QList<R>{R::Other, R::Shown} << R::Shown << QList<R>{R::Opened, R::Shown} << Then::Nothing;
    // The keyboard being opened goes: the one chosen meanwhile takes its
    // place, also when it is back at once; it is not opened again.
    QTest::newRow("another, then the keyboard being opened goes")
        << QList<R>{R::Other} << R::Other << QList<R>{R::Opened, R::Other} << Then::Unplugged;
    QTest::newRow("another, then the keyboard being opened goes and is back 150 ms later")
        << QList<R>{R::Other} << R::Other << QList<R>{R::Opened, R::Other} << Then::UnpluggedAndBack;
}

void tst_BusyClick::lastClickWinsOverAnOpen()
{
    QFETCH(QList<Role>, clicks);
    QFETCH(Role, expected);
    QFETCH(QList<Role>, opened);
    QFETCH(Then, then);

    // Three keyboards by cable, one of them shown; the fourth model is listed offline.
    auto &sim = SimController::instance();
    const std::string first = sim.plug("LT108HE");
    const std::string second = sim.plug("LT68HE");
    const std::string third = sim.plug("LT108HE");
    m_window.reset(new DMainWidget);
    DDevicePage *page = m_window->devicePage();
    DevicePageProbe probe(page);
    QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    QVERIFY(probe.isKeyboardShown());
    QMap<Role, QString> keys;
    keys[Role::Shown] = probe.itemMap().key(probe.currentItem());
    QStringList others;
    for (const std::string &path : {first, second, third})
        if (QString::fromStdString(path) != keys[Role::Shown])
            others << QString::fromStdString(path);
    QCOMPARE(others.size(), 2);
    keys[Role::Opened] = others.at(0);
    keys[Role::Other] = others.at(1);
    keys[Role::Offline] = QStringLiteral("LT104RGB");
    QVERIFY(probe.isPlaceholderKey(keys[Role::Offline]));
    const auto item = [&](Role role) { return probe.itemMap().value(keys[role]); };
    const auto link = [&](Role role) { return probe.links().value(keys[role]); };

    // The keyboards opened, in order.
    LogCapture log;
    const auto opens = [&] {
        QStringList steps;
        static const QRegularExpression openLine(QStringLiteral("^Start chang device,.* Path: (\\S+)$"));
        for (const QString &message : log.messages()) {
            const QRegularExpressionMatch open = openLine.match(message);
            if (open.hasMatch()) {
                const QString path = open.captured(1);
                steps << (keys.values().contains(path) ? roleName(keys.key(path)) : path);
            }
        }
        return steps;
    };

    QTest::mouseClick(item(Role::Opened), Qt::LeftButton);
    QCOMPARE(probe.currentItem(), item(Role::Opened));
    // Each later click lands while the open runs, and the keyboard being
    // opened stays meanwhile.
    for (Role role : clicks) {
        QVERIFY(page->roster()->isWorking(KeyboardRoster::Work::Opening));
        QTest::mouseClick(item(role), Qt::LeftButton);
        QCOMPARE(probe.currentItem(), item(Role::Opened));
    }
    QVERIFY(page->roster()->isWorking(KeyboardRoster::Work::Opening));
    bool back = then != Then::UnpluggedAndBack;
    const std::string opening = keys[Role::Opened].toStdString();
    if (then != Then::Nothing) {
        QVERIFY(sim.unplug(opening));
        if (then == Then::UnpluggedAndBack)
            QTimer::singleShot(150, page, [&] { back = sim.replug(opening) == opening; });
    }
    LUMTAR_TRY_VERIFY(back);

    QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    QCOMPARE(probe.currentItem(), item(expected));
    QCOMPARE(probe.currentLink(), link(expected));
    QVERIFY(item(expected)->isSelected());
    QVERIFY(probe.isDevicePageShown());
    // The open of the keyboard shown came to its end: its profile is loaded.
    QCOMPARE(probe.currentSerialNumber(), link(expected)->serialNumber());
    QVERIFY(!probe.xmlProfilePath().isEmpty());
    for (DDeviceKeyboardLink *each : probe.links())
        QVERIFY(each->hidInterface()->isOpen());

    QStringList expectedOpens;
    for (Role role : opened)
        expectedOpens << roleName(role);
    QCOMPARE(opens(), expectedOpens);
}

int main(int argc, char **argv)
{
    TempHome home;
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("lumtar-test"));
    tst_BusyClick test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_busyclick.moc"
