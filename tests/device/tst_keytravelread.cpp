// Reading every key's travel through a real link and its I/O thread from a
// simulated keyboard whose travel replies come late or never, while the user
// clicks keys: each key gets its own travel or none, never another key's,
// each key is asked once, and a clicked key is asked next and gets its own.
// While the reading runs the test leaves the simulator alone, so what the
// I/O thread hands the window is ordered only by the link's own hand-over
// (which a ThreadSanitizer build checks).
#include <QtTest>

#include "device/DDeviceKeyboardLink.h"
#include "device/KeyTravelQueries.h"
#include "device/MagneticCommands.h"
#include "device/MainHidInterFace.h"
#include "sdk/sim/SimController.h"
#include "support/DeviceLinkFixture.h"
#include "support/EventWait.h"
#include "ui/mainwidget/devicePage/KeyTravelReader.h"

#include <array>
#include <memory>

using lumtar::sim::SimController;
using lumtar::sim::SimFaults;

Q_DECLARE_METATYPE(QVector<KeyTravelReader::Travel>)

namespace {

// Keys of the LT68HE (code, row, column), each given a travel of its own.
const QVector<KeyTravelReader::Key> kKeys = {{30, 1, 0}, {31, 2, 1}, {32, 3, 2}, {33, 4, 3}, {34, 5, 4}, {35, 1, 5}};

// The travel stored for key i: mode, press, release, rapid press, rapid release.
std::array<int, 5> storedTravel(int i)
{
    return {0, 21 + i, 31 + i, 1 + i, 41 + i};
}

// What the reader tells for key i: the reply's values in the link's record
// order (the rapid press travel twice).
QVector<int> readTravel(int i)
{
    const std::array<int, 5> t = storedTravel(i);
    return {t[0], t[1], t[2], t[3], t[3], t[4]};
}

int keyIndexAt(int row, int column)
{
    for (int i = 0; i < kKeys.size(); ++i)
        if (kKeys.at(i).row == row && kKeys.at(i).column == column)
            return i;
    return -1;
}

// The one-key travel queries the keyboard got, by key index.
QVector<int> askedKeys(const std::string &path)
{
    QVector<int> asked;
    for (const std::array<uint8_t, 64> &report : SimController::instance().receivedReports(path))
        if (report[1] == 0x29 && report[6] == MagneticCommands::QueryKeyTravel)
            asked.append(keyIndexAt(report[7], report[8]));
    return asked;
}

} // namespace

class tst_KeyTravelRead : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void eachKeyShowsItsOwnTravelOrNone_data();
    void eachKeyShowsItsOwnTravelOrNone();
    void maxTravelAnswersCounted();

private:
    std::unique_ptr<DeviceLinkFixture> m_fx;
};

void tst_KeyTravelRead::initTestCase()
{
    qRegisterMetaType<QVector<KeyTravelReader::Travel>>();
    QVERIFY(DeviceLinkFixture::prepareEnvironment());
}

void tst_KeyTravelRead::cleanup()
{
    m_fx.reset();
}

void tst_KeyTravelRead::eachKeyShowsItsOwnTravelOrNone_data()
{
    // The simulated keyboard's travel replies: how late, and which are lost
    // (dropAfter replies sent, then `drops` lost; -1 every one).
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("dropAfter");
    QTest::addColumn<int>("drops");
    // The keys that show a travel, in the order asked.
    QTest::addColumn<QVector<int>>("shown");
    // Keys the user clicks, each as the reading tells the key before it
    // (-1: none), and whether the clicked key's own reply comes.
    QTest::addColumn<int>("clickAfter");
    QTest::addColumn<QVector<int>>("clicked");
    QTest::addColumn<bool>("clickAnswered");
    const QVector<int> all = {0, 1, 2, 3, 4, 5};
    const QVector<int> none;
    QTest::newRow("prompt replies") << 0 << 0 << 0 << all << -1 << none << false;
    QTest::newRow("replies 150 ms late") << 150 << 0 << 0 << all << -1 << none << false;
    QTest::newRow("replies 1.1 s late") << 1100 << 0 << 0 << all << -1 << none << false;
    QTest::newRow("the third reply lost") << 0 << 2 << 1 << QVector<int>{0, 1, 3, 4, 5} << -1 << none << false;
    QTest::newRow("the third reply lost, all 1.1 s late")
        << 1100 << 2 << 1 << QVector<int>{0, 1, 3, 4, 5} << -1 << none << false;
    QTest::newRow("every reply lost") << 0 << 0 << -1 << QVector<int>() << -1 << none << false;
    // The clicked key's query goes out behind the one out (the second key's
    // once the first is told), ahead of the keys still to read.
    QTest::newRow("a key clicked, prompt replies") << 0 << 0 << 0 << all << 0 << QVector<int>{4} << true;
    QTest::newRow("a key clicked, replies 150 ms late") << 150 << 0 << 0 << all << 0 << QVector<int>{4} << true;
    QTest::newRow("a key clicked, replies 1.1 s late") << 1100 << 0 << 0 << all << 0 << QVector<int>{4} << true;
    QTest::newRow("two keys clicked, replies 1.1 s late")
        << 1100 << 0 << 0 << all << 1 << QVector<int>{5, 0} << true;
    // The reading's second reply is lost, the clicked key's the third sent.
    QTest::newRow("a key clicked, the reply before it lost")
        << 150 << 1 << 1 << QVector<int>{0, 2, 3, 4, 5} << 0 << QVector<int>{3} << true;
    QTest::newRow("a key clicked, its reply lost")
        << 150 << 2 << 1 << QVector<int>{0, 1, 2, 3, 4, 5} << 0 << QVector<int>{3} << false;
}

void tst_KeyTravelRead::eachKeyShowsItsOwnTravelOrNone()
{
    QFETCH(int, delayMs);
    QFETCH(int, dropAfter);
    QFETCH(int, drops);
    QFETCH(QVector<int>, shown);
    QFETCH(int, clickAfter);
    QFETCH(QVector<int>, clicked);
    QFETCH(bool, clickAnswered);
    m_fx = std::make_unique<DeviceLinkFixture>();
    QVERIFY(m_fx->open("LT68HE"));
    QVERIFY(m_fx->waitUntilReady());
    QVERIFY(m_fx->sync());
    SimController &sim = SimController::instance();
    for (int i = 0; i < kKeys.size(); ++i)
        QVERIFY(sim.setKeyTravel(m_fx->path(), kKeys.at(i).row, kKeys.at(i).column, storedTravel(i)));
    SimFaults faults;
    faults.travelReplyDelayMs = delayMs;
    faults.dropTravelRepliesAfter = dropAfter;
    faults.dropTravelReplies = drops;
    QVERIFY(sim.setFaults(m_fx->path(), faults));
    sim.clearReceivedReports(m_fx->path());

    DDeviceKeyboardLink *link = m_fx->link();
    KeyTravelReader reader;
    QSignalSpy finished(&reader, &KeyTravelReader::finished);
    // The clicked keys' replies, by key index; the last click's query is
    // the one that counts (an earlier click's is cancelled, as the page does).
    QVector<QPair<int, QVector<int>>> clickReplies;
    quint64 clickTicket = 0;
    int told = 0;
    connect(&reader, &KeyTravelReader::keyRead, this, [&](const KeyTravelReader::Travel &) {
        if (told++ != clickAfter)
            return;
        for (const int i : clicked) {
            link->travelQueries()->cancel(clickTicket);
            clickTicket = link->travelQueries()->ask(
                kKeys.at(i).row, kKeys.at(i).column, KeyTravelQueries::Urgency::Clicked, this,
                [&clickReplies, i](const QVector<int> &values) { clickReplies.append({i, values}); });
        }
    });
    reader.start(link, kKeys);
    QVERIFY(reader.isRunning());
    QVERIFY(EventWait::forSignal(finished));
    QVERIFY(!reader.isRunning());
    QCOMPARE(finished.count(), 1);

    const auto travels = finished.first().first().value<QVector<KeyTravelReader::Travel>>();
    QVector<int> keys;
    for (const KeyTravelReader::Travel &travel : travels) {
        const int i = keyIndexAt(travel.row, travel.column);
        QVERIFY2(i >= 0, qPrintable(QStringLiteral("a travel for (%1, %2)").arg(travel.row).arg(travel.column)));
        QCOMPARE(travel.values, readTravel(i));
        keys.append(i);
    }
    QCOMPARE(keys, shown);
    // Each key was asked once, in turn; the last key clicked after the key
    // out when it was clicked, ahead of the rest.
    QVector<int> asked = {0, 1, 2, 3, 4, 5};
    if (!clicked.isEmpty())
        asked.insert(clickAfter + 2, clicked.last());
    QCOMPARE(askedKeys(m_fx->path()), asked);
    if (clicked.isEmpty())
        return;
    LUMTAR_TRY_COMPARE(clickReplies.size(), 1);
    QCOMPARE(clickReplies.first().first, clicked.last());
    QCOMPARE(clickReplies.first().second, clickAnswered ? readTravel(clicked.last()) : QVector<int>());
    QCOMPARE(link->travelQueries()->pending(), 0);
}

void tst_KeyTravelRead::maxTravelAnswersCounted()
{
    // The link numbers its maximum-travel questions, its own at the open
    // the first, and counts the answers: an answer count that reaches a
    // question's number tells the reader what came before it is over.
    m_fx = std::make_unique<DeviceLinkFixture>();
    QVERIFY(m_fx->open("LT68HE"));
    QVERIFY(m_fx->waitUntilReady());
    QVERIFY(m_fx->sync());
    DDeviceKeyboardLink *link = m_fx->link();
    QCOMPARE(link->maxTravelAnswered(), quint64(1));
    QSignalSpy back(link, &DDeviceKeyboardLink::sigMaxTravelBack);
    QCOMPARE(link->queryMaxTravel(), quint64(2));
    QCOMPARE(link->queryMaxTravel(), quint64(3));
    QVERIFY(EventWait::forSignal(back, 2));
    QCOMPARE(back.count(), 2);
    QCOMPARE(back.at(0).at(0).toULongLong(), 2ULL);
    QCOMPARE(back.at(1).at(0).toULongLong(), 3ULL);
    QCOMPARE(link->maxTravelAnswered(), quint64(3));

    // A question that cannot go out gets no number.
    QVERIFY(SimController::instance().unplug(m_fx->path()));
    LUMTAR_TRY_VERIFY(link->hidInterface()->isDeviceGone());
    QCOMPARE(link->queryMaxTravel(), quint64(0));
}

QTEST_GUILESS_MAIN(tst_KeyTravelRead)
#include "tst_keytravelread.moc"
