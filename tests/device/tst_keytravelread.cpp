// Reading every key's travel through a real link and its I/O thread from a
// simulated keyboard whose travel replies come late or never: each key gets
// its own travel or none, never another key's, and each key is asked once.
// While the reading runs the test leaves the simulator alone, so what the
// I/O thread hands the window is ordered only by the link's own hand-over
// (which a ThreadSanitizer build checks).
#include <QtTest>

#include "device/DDeviceKeyboardLink.h"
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
    const QVector<int> all = {0, 1, 2, 3, 4, 5};
    QTest::newRow("prompt replies") << 0 << 0 << 0 << all;
    QTest::newRow("replies 150 ms late") << 150 << 0 << 0 << all;
    QTest::newRow("replies 1.1 s late") << 1100 << 0 << 0 << all;
    QTest::newRow("the third reply lost") << 0 << 2 << 1 << QVector<int>{0, 1, 3, 4, 5};
    QTest::newRow("the third reply lost, all 1.1 s late") << 1100 << 2 << 1 << QVector<int>{0, 1, 3, 4, 5};
    QTest::newRow("every reply lost") << 0 << 0 << -1 << QVector<int>();
}

void tst_KeyTravelRead::eachKeyShowsItsOwnTravelOrNone()
{
    QFETCH(int, delayMs);
    QFETCH(int, dropAfter);
    QFETCH(int, drops);
    QFETCH(QVector<int>, shown);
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
    connect(link, &DDeviceKeyboardLink::sigQueryMagneticAxisOneKeyDataBack, &reader, &KeyTravelReader::onReply);
    QSignalSpy finished(&reader, &KeyTravelReader::finished);
    reader.start(link, kKeys, [link](int row, int column) {
        link->hidInterface()->writeHidCmd(MagneticCommands::queryKeyTravel(row, column).constData());
    });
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
    // Each key was asked once, in turn.
    QCOMPARE(askedKeys(m_fx->path()), (QVector<int>{0, 1, 2, 3, 4, 5}));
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
