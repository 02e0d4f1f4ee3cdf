// The per-device I/O thread against the simulated keyboard: the send queues
// and their order, the light batches, reads, closing and unplugging, and
// that it turns only for work: a report to write or one that arrived.
#include "device/MainHidInterFace.h"
#include "platform/ThreadOrder.h"
#include "sdk/include/LumtarHid.h"
#include "sdk/sim/SimController.h"
#include "support/EventWait.h"
#include "support/LogCapture.h"
#include "support/SimReportLog.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

using lumtar::sim::SimController;
using SimReportLog::report;

namespace {

QByteArray lightFrame(int number)
{
    return report({{0, 1}, {1, 0x0E}, {4, number}, {5, 54}, {6, number}});
}

// Frame numbers of the light frames the keyboard received, in order.
QList<int> framesReceived(const std::string &path)
{
    QList<int> frames;
    for (const QByteArray &r : SimReportLog::all(path)) {
        if (r.at(1) == 0x0E)
            frames.append(static_cast<unsigned char>(r.at(4)));
    }
    return frames;
}

} // namespace

class tst_HidInterface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void openQueuesSerialInquiryFirst();
    void serialReplyOnlyThroughItsOwnSignal();
    void shakeHandsReport();
    void openFailure();
    void lightFramesGoOutInBatches();
    void lightFramesWaitWhileSendingIsOff();
    void commandsGoBeforeWaitingFrames();
    void writesAfterCloseAreRefused();
    void commandsQueuedBeforeCloseGoOut();
    void commandsQueuedBeforeCloseKeepTheirSpacing();
    void closeWhileTheThreadWorks();
    void shortReadsCarryNoStaleBytes();
    void shortSerialReplyIgnored();
    void unplugWhileRunning();
    void drainMarkerTellsWhetherAllWasWritten_data();
    void drainMarkerTellsWhetherAllWasWritten();
    void idleKeyboardTakesFewTurns();
    void turnsOnlyForWork_data();
    void turnsOnlyForWork();
    void keyReportRelayedAtOnce();

private:
    // Plugs a keyboard and opens and starts its I/O thread. Input reports are
    // collected (and freed) into m_inputs / m_serialReplies, the losses and
    // drain answers into m_lost / m_drained: all of them queued to the test's
    // thread, which alone reads them.
    void openKeyboard(const char *model = "LT104RGB");
    // Connects the queued slot that collects input reports into m_inputs and
    // frees them.
    void collectInputs();
    // Queues a keep-alive and waits until the keyboard got it: everything
    // queued before it has been written by then.
    void sync();

    std::string m_path;
    MainHidInterFace *m_io = nullptr;
    QList<QByteArray> m_inputs;
    QList<int> m_inputLengths;
    QList<QByteArray> m_serialReplies;
    int m_lost = 0;
    // (marker, allWritten) of each sigDrained.
    QList<QPair<quint64, bool>> m_drained;
};

void tst_HidInterface::initTestCase()
{
    QCOMPARE(CLumtarHid_Init(), 0);
}

void tst_HidInterface::openKeyboard(const char *model)
{
    m_inputs.clear();
    m_inputLengths.clear();
    m_serialReplies.clear();
    m_lost = 0;
    m_drained.clear();
    m_path = SimController::instance().plug(model);
    QVERIFY(!m_path.empty());
    m_io = new MainHidInterFace(3, QString::fromLatin1(model));
    collectInputs();
    connect(m_io, &MainHidInterFace::sigHidSnGetOver, this, [this, model](unsigned char *data, QString name) {
        const MainHidInterFace::ReportCopy d = MainHidInterFace::takeReport(data);
        QCOMPARE(name, QString::fromLatin1(model));
        m_serialReplies.append(QByteArray(reinterpret_cast<const char *>(d.get()), 64));
    });
    connect(m_io, &MainHidInterFace::sigDeviceLost, this, [this] { ++m_lost; });
    connect(m_io, &MainHidInterFace::sigDrained, this,
            [this](quint64 marker, bool allWritten) { m_drained.append({marker, allWritten}); });
    QCOMPARE(m_io->openHid(QString::fromStdString(m_path)), 0);
    QVERIFY(m_io->isOpen());
    m_io->start();
}

void tst_HidInterface::collectInputs()
{
    connect(m_io, &MainHidInterFace::sigHidDataArrived, this, [this](unsigned char *data, int length, int index) {
        const MainHidInterFace::ReportCopy d = MainHidInterFace::takeReport(data);
        QCOMPARE(index, 3);
        m_inputs.append(QByteArray(reinterpret_cast<const char *>(d.get()), 64));
        m_inputLengths.append(length);
    });
}

void tst_HidInterface::cleanup()
{
    delete m_io;
    m_io = nullptr;
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    SimController::instance().unplugAll();
}

void tst_HidInterface::sync()
{
    const QByteArray marker = report({{0, 0}, {1, 0}, {5, 1}});
    const int before = SimReportLog::all(m_path).count(marker);
    QCOMPARE(m_io->writeHidCmd(marker.constData()), 0);
    LUMTAR_TRY_VERIFY(SimReportLog::all(m_path).count(marker) > before);
}

void tst_HidInterface::openQueuesSerialInquiryFirst()
{
    openKeyboard();
    LUMTAR_TRY_VERIFY(!SimReportLog::all(m_path).isEmpty());
    QCOMPARE(SimReportLog::all(m_path).first(), report({{0, 0}, {1, 0x14}}));
}

void tst_HidInterface::serialReplyOnlyThroughItsOwnSignal()
{
    openKeyboard();
    LUMTAR_TRY_COMPARE(m_serialReplies.size(), 1);
    QCOMPARE(int(m_serialReplies.first().at(1)), 0x15);
    QVERIFY(!m_serialReplies.first().mid(6, 32).contains('\0'));
    // Ask for something else so that regular input flows too.
    QCOMPARE(m_io->writeHidCmd(report({{0, 1}, {1, 0x06}, {2, 1}}).constData()), 0);
    LUMTAR_TRY_VERIFY(!m_inputs.isEmpty());
    for (const QByteArray &r : qAsConst(m_inputs))
        QVERIFY(r.at(1) != 0x15);
}

void tst_HidInterface::shakeHandsReport()
{
    openKeyboard();
    m_io->onShakeHandsRuning();
    LUMTAR_TRY_VERIFY(SimReportLog::all(m_path).contains(report({{0, 0}, {1, 0}, {5, 1}, {6, 0}})));
}

void tst_HidInterface::openFailure()
{
    LogCapture log;
    MainHidInterFace io(0, QStringLiteral("LT104RGB"));
    QCOMPARE(io.openHid(QStringLiteral("hid#vid_1209&pid_0000&mi_01#sim/999")), -1);
    QCOMPARE(log.count(QStringLiteral("Unable to open device [Error]")), 1);
    QVERIFY(!io.isOpen());
    QCOMPARE(io.writeHidCmd(report({{0, 1}, {1, 9}}).constData()), -1);
    QCOMPARE(io.closeHid(), 0);
}

void tst_HidInterface::lightFramesGoOutInBatches()
{
    openKeyboard();
    QCOMPARE(m_io->lightBatchLimit(), 9);
    m_io->setLightSendEnabled(true);
    // Frames 1..9 wait for the batch to fill.
    for (int i = 1; i <= 9; ++i)
        QCOMPARE(m_io->writeHidLightCmd(lightFrame(i).constData()), 0);
    sync();
    QCOMPARE(framesReceived(m_path), QList<int>());
    // The 10th closes the batch; what comes while it drains is dropped.
    for (int i = 10; i <= 15; ++i)
        QCOMPARE(m_io->writeHidLightCmd(lightFrame(i).constData()), 0);
    LUMTAR_TRY_COMPARE(framesReceived(m_path).size(), 10);
    sync();
    QCOMPARE(framesReceived(m_path), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Once the queue ran empty the next frame opens a new batch.
    for (int i = 16; i <= 25; ++i)
        QCOMPARE(m_io->writeHidLightCmd(lightFrame(i).constData()), 0);
    LUMTAR_TRY_COMPARE(framesReceived(m_path).size(), 20);
    sync();
    QCOMPARE(framesReceived(m_path).mid(10), (QList<int>{16, 17, 18, 19, 20, 21, 22, 23, 24, 25}));
}

void tst_HidInterface::lightFramesWaitWhileSendingIsOff()
{
    openKeyboard("LT108HE");
    QCOMPARE(m_io->lightBatchLimit(), 10);
    // Sending off: frames are refused without queuing, and without an error.
    for (int i = 1; i <= 12; ++i)
        QCOMPARE(m_io->writeHidLightCmd(lightFrame(i).constData()), 0);
    sync();
    QCOMPARE(framesReceived(m_path), QList<int>());

    m_io->setLightSendEnabled(true);
    for (int i = 1; i <= 11; ++i)
        QCOMPARE(m_io->writeHidLightCmd(lightFrame(i).constData()), 0);
    m_io->setLightSendEnabled(false);
    sync();
    const int sentBeforeOff = framesReceived(m_path).size();
    sync();
    QCOMPARE(framesReceived(m_path).size(), sentBeforeOff);
    m_io->setLightSendEnabled(true);
    LUMTAR_TRY_COMPARE(framesReceived(m_path).size(), 11);
    QCOMPARE(framesReceived(m_path), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

void tst_HidInterface::commandsGoBeforeWaitingFrames()
{
    openKeyboard();
    sync();
    // The keyboard takes a repeated report only after a stall: the I/O
    // thread waits in that write while a whole batch of frames and the
    // commands queue up behind it, so both wait at its next turn.
    lumtar::sim::SimFaults faults;
    faults.resendStallMs = 3000;
    QVERIFY(SimController::instance().setFaults(m_path, faults));
    const QByteArray marker = report({{0, 0}, {1, 0}, {5, 1}});
    const int markers = SimReportLog::all(m_path).count(marker);
    QCOMPARE(m_io->writeHidCmd(marker.constData()), 0);
    m_io->setLightSendEnabled(true);
    for (int i = 1; i <= 10; ++i)
        m_io->writeHidLightCmd(lightFrame(i).constData());
    const QByteArray commands[3] = {report({{0, 1}, {1, 0x09}}), report({{0, 1}, {1, 0x0D}}),
                                    report({{0, 1}, {1, 0x13}, {2, 2}, {5, 1}})};
    for (const QByteArray &c : commands)
        QCOMPARE(m_io->writeHidCmd(c.constData()), 0);
    QVERIFY2(SimReportLog::all(m_path).count(marker) == markers, "the stalled write ended before all was queued");
    // The handshake this link sends every second repeats that report: it
    // must not stall, or it would keep the frames waiting.
    QVERIFY(SimController::instance().setFaults(m_path, lumtar::sim::SimFaults()));
    LUMTAR_TRY_COMPARE(framesReceived(m_path).size(), 10);
    const QList<QByteArray> all = SimReportLog::all(m_path);
    const int first = all.indexOf(commands[0]);
    QVERIFY(first >= 0);
    QCOMPARE(all.indexOf(commands[1]), first + 1);
    QCOMPARE(all.indexOf(commands[2]), first + 2);
    QVERIFY(all.indexOf(lightFrame(1)) > first + 2);
}

void tst_HidInterface::commandsQueuedBeforeCloseGoOut()
{
    // The last report before closing (the light engine's "synchronisation
    // off") reaches the keyboard, also behind a batch of light frames.
    openKeyboard("LT108HE");
    sync();
    m_io->setLightSendEnabled(true);
    for (int i = 1; i <= 11; ++i)
        m_io->writeHidLightCmd(lightFrame(i).constData());
    const QByteArray last = report({{0, 1}, {1, 0x16}, {5, 1}});
    const QByteArray first = report({{0, 1}, {1, 0x09}});
    QCOMPARE(m_io->writeHidCmd(first.constData()), 0);
    QCOMPARE(m_io->writeHidCmd(last.constData()), 0);
    QCOMPARE(m_io->closeHid(), 0);
    const QList<QByteArray> got = SimReportLog::all(m_path);
    QVERIFY(got.contains(first));
    QVERIFY(got.indexOf(last) > got.indexOf(first));
    QCOMPARE(m_io->writeHidCmd(first.constData()), -1);
}

void tst_HidInterface::commandsQueuedBeforeCloseKeepTheirSpacing()
{
    // The commands still queued at the close reach the keyboard as far
    // apart as the writes of every other turn, not back to back. What does
    // not fit into the close's budget stays unsent: what went out is the
    // head of the queue, in order.
    openKeyboard("LT108HE");
    sync();
    QList<QByteArray> commands;
    for (int i = 0; i < 12; ++i)
        commands << report({{0, 1}, {1, 0x13}, {2, 2}, {5, 1}, {6, i + 1}});
    for (const QByteArray &c : qAsConst(commands))
        QCOMPARE(m_io->writeHidCmd(c.constData()), 0);
    QCOMPARE(m_io->closeHid(), 0);
    const auto reports = SimController::instance().receivedReports(m_path);
    const std::vector<long long> times = SimController::instance().receivedTimes(m_path);
    QCOMPARE(times.size(), reports.size());
    QList<QByteArray> sent;
    // When each command was written, after the time of the report written
    // before the first (the sync's), if any.
    QList<long long> at;
    for (size_t i = 0; i < reports.size(); ++i) {
        const QByteArray r(reinterpret_cast<const char *>(reports[i].data()), 64);
        if (commands.contains(r)) {
            if (sent.isEmpty() && i > 0)
                at << times[i - 1];
            sent << r;
            at << times[i];
        }
    }
    QVERIFY2(!sent.isEmpty(), "nothing queued before the close went out");
    QCOMPARE(sent, commands.mid(0, sent.size()));
    // The writes at the close are spaced from the end of the write before;
    // a first one or two may still go out in a turn, spaced from its start.
    // The keyboard's stamp comes a little after the thread took its time,
    // and on a busy machine a lot after it at times: a stamp that came late
    // shortens the gap after it by as much as it lengthens the gap before.
    // So a short gap counts only with the gap before it, and the two hold
    // the spacing twice; writes sent back to back hold neither.
    const long long spacing = MainHidInterFace::WriteSpacingUnits * LUMTAR_TIMER_UNIT_US;
    const int firstCommand = at.size() - sent.size();
    for (int i = qMax(1, firstCommand); i < at.size(); ++i) {
        const long long gap = at.at(i) - at.at(i - 1);
        if (gap >= spacing * 9 / 10)
            continue;
        const long long before = i >= 2 ? at.at(i - 1) - at.at(i - 2) : -1;
        const QString told = QStringLiteral("command %1 came %2 µs after the write before it, that one %3 µs after its own")
                                 .arg(i - firstCommand + 1)
                                 .arg(gap)
                                 .arg(before);
        QVERIFY2(i >= 2 && gap + before >= 2 * spacing * 9 / 10, qPrintable(told));
        qInfo("%s", qPrintable(told));
    }
}

void tst_HidInterface::writesAfterCloseAreRefused()
{
    openKeyboard();
    sync();
    QCOMPARE(m_io->closeHid(), 0);
    QVERIFY(!m_io->isOpen());
    QVERIFY(!m_io->isRunning());
    const int before = SimReportLog::all(m_path).size();
    QCOMPARE(m_io->writeHidCmd(report({{0, 1}, {1, 9}}).constData()), -1);
    m_io->setLightSendEnabled(true);
    QCOMPARE(m_io->writeHidLightCmd(lightFrame(1).constData()), -1);
    m_io->onShakeHandsRuning();
    QCOMPARE(m_io->closeHid(), 0);
    QCOMPARE(SimReportLog::all(m_path).size(), before);
}

void tst_HidInterface::closeWhileTheThreadWorks()
{
    // The handle is released only after the thread left its loop: closing in
    // the middle of traffic, again and again, must never touch a released handle.
    for (int round = 0; round < 20; ++round) {
        openKeyboard();
        m_io->setLightSendEnabled(true);
        for (int i = 0; i < 30; ++i) {
            m_io->writeHidCmd(report({{0, 1}, {1, 0x06}, {2, 1}}).constData());
            m_io->writeHidLightCmd(lightFrame(i).constData());
        }
        QTest::qWait(round % 5);
        QCOMPARE(m_io->closeHid(), 0);
        QVERIFY(!m_io->isRunning());
        QCOMPARE(m_io->closeHid(), 0);
        cleanup();
    }
}

void tst_HidInterface::shortReadsCarryNoStaleBytes()
{
    openKeyboard();
    LUMTAR_TRY_COMPARE(m_serialReplies.size(), 1);
    lumtar::sim::SimFaults faults;
    faults.shortReadBytes = 10;
    QVERIFY(SimController::instance().setFaults(m_path, faults));
    // The light-configuration reply is a full report; only 10 bytes arrive.
    sync();
    m_inputs.clear();
    m_inputLengths.clear();
    QCOMPARE(m_io->writeHidCmd(report({{0, 1}, {1, 0x06}, {2, 1}}).constData()), 0);
    auto replyAt = [this] {
        for (int i = 0; i < m_inputs.size(); ++i) {
            if (m_inputs.at(i).at(1) == 0x07)
                return i;
        }
        return -1;
    };
    LUMTAR_TRY_VERIFY(replyAt() >= 0);
    QCOMPARE(m_inputLengths.at(replyAt()), 10);
    QCOMPARE(m_inputs.at(replyAt()).mid(10), QByteArray(54, '\0'));
}

void tst_HidInterface::shortSerialReplyIgnored()
{
    openKeyboard();
    LUMTAR_TRY_COMPARE(m_serialReplies.size(), 1);
    lumtar::sim::SimFaults faults;
    faults.shortReadBytes = 20; // the serial number needs bytes 6..37
    QVERIFY(SimController::instance().setFaults(m_path, faults));
    LogCapture log;
    QCOMPARE(m_io->writeHidCmd(report({{0, 0}, {1, 0x14}}).constData()), 0);
    LUMTAR_TRY_COMPARE(log.countContaining(QStringLiteral("Short serial number report ignored")), 1);
    QCOMPARE(m_serialReplies.size(), 1);
    for (const QByteArray &r : qAsConst(m_inputs))
        QVERIFY(r.at(1) != 0x15);
}

void tst_HidInterface::unplugWhileRunning()
{
    openKeyboard();
    sync();
    LogCapture log;
    QVERIFY(SimController::instance().unplug(m_path));
    LUMTAR_TRY_COMPARE(log.countContaining(QStringLiteral("HID read failed")), 1);
    // The thread tells it once, and from then on takes no report, though
    // the owner has not closed it yet; a drain marker is refused too.
    LUMTAR_TRY_COMPARE(m_lost, 1);
    QVERIFY(m_io->isDeviceGone());
    QVERIFY(m_io->isOpen());
    QCOMPARE(m_io->writeHidCmd(report({{0, 1}, {1, 9}}).constData()), -1);
    QCOMPARE(m_io->queueDrainMarker(), quint64(0));
    QTest::qWait(50);
    QCOMPARE(log.countContaining(QStringLiteral("HID read failed")), 1);
    QCOMPARE(m_lost, 1);
    QCOMPARE(m_io->closeHid(), 0);
    QVERIFY(!m_io->isRunning());
}

void tst_HidInterface::drainMarkerTellsWhetherAllWasWritten_data()
{
    QTest::addColumn<int>("vanishAfter"); // writes the keyboard takes before it drops off the bus; -1 all
    QTest::addColumn<bool>("allWritten");
    QTest::newRow("every command written") << -1 << true;
    QTest::newRow("the keyboard drops off the bus on the way") << 5 << false;
}

void tst_HidInterface::drainMarkerTellsWhetherAllWasWritten()
{
    QFETCH(int, vanishAfter);
    QFETCH(bool, allWritten);
    openKeyboard();
    sync();
    lumtar::sim::SimFaults faults;
    faults.vanishAfterWrites = vanishAfter;
    // The keyboard takes nothing until the commands and the marker are all
    // queued: once it is gone, the rest would be refused instead.
    faults.holdWrites = true;
    QVERIFY(SimController::instance().setFaults(m_path, faults));
    SimController::instance().clearReceivedReports(m_path);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(m_io->writeHidCmd(report({{0, 1}, {1, 0x16}, {6, i}}).constData()), 0);
    const quint64 marker = m_io->queueDrainMarker();
    QVERIFY(marker > 0);
    faults.holdWrites = false;
    QVERIFY(SimController::instance().setFaults(m_path, faults));
    LUMTAR_TRY_COMPARE(m_drained.size(), 1);
    QCOMPARE(m_drained.first().first, marker);
    QCOMPARE(m_drained.first().second, allWritten);
    // Told only once every command before it reached the keyboard.
    // (a keep-alive may be among the writes the keyboard took before it went)
    if (allWritten)
        QCOMPARE(SimReportLog::commands(m_path).size(), 10);
    else
        QVERIFY(SimReportLog::commands(m_path).size() <= vanishAfter);
    // The loss is told right after the markers it answered.
    LUMTAR_TRY_COMPARE(m_lost, allWritten ? 0 : 1);
    // A marker behind nothing is answered too, while the keyboard is there.
    const quint64 next = m_io->queueDrainMarker();
    QCOMPARE(next > marker, allWritten);
    if (allWritten) {
        LUMTAR_TRY_COMPARE(m_drained.size(), 2);
        QCOMPARE(m_drained.last().second, true);
    }
}

void tst_HidInterface::idleKeyboardTakesFewTurns()
{
    openKeyboard();
    LUMTAR_TRY_COMPARE(m_serialReplies.size(), 1);
    sync();
    QTest::qWait(100);
    // An idle thread turns only for the keep-alive (turnsOnlyForWork counts
    // them exactly); a thread that looked every 2.5 ms would take 240.
    const long before = m_io->turns();
    QTest::qWait(600);
    const long idleTurns = m_io->turns() - before;
    QVERIFY2(idleTurns <= 100, QByteArray::number(qlonglong(idleTurns)).constData());

    // A command queued while the thread idles is written and answered.
    m_inputs.clear();
    QCOMPARE(m_io->writeHidCmd(report({{0, 1}, {1, 0x06}, {2, 1}}).constData()), 0);
    LUMTAR_TRY_VERIFY(std::any_of(m_inputs.cbegin(), m_inputs.cend(),
                                         [](const QByteArray &r) { return r.at(1) == 0x07; }));
}

void tst_HidInterface::turnsOnlyForWork_data()
{
    QTest::addColumn<bool>("lightSending");
    QTest::addColumn<bool>("streaming");
    QTest::newRow("nothing queued") << false << false;
    QTest::newRow("light sending on, no frame offered") << true << false;
    QTest::newRow("a whole frame every 30 ms") << true << true;
}

void tst_HidInterface::turnsOnlyForWork()
{
    // Each report written takes its write turn and the read turn after it;
    // each report read at most two pairs of turns. Between them the thread
    // sleeps: a thread that looked for work by the clock (every 2.5 ms while
    // frames stream, every 20 ms when idle) takes far more.
    QFETCH(bool, lightSending);
    QFETCH(bool, streaming);
    openKeyboard("LT108HE");
    LUMTAR_TRY_COMPARE(m_serialReplies.size(), 1);
    sync();
    m_io->setLightSendEnabled(lightSending);
    // As the lighting engine streams: one whole frame, a batch, each tick,
    // offered only while no batch drains.
    QTimer ticks;
    long offered = 0;
    connect(&ticks, &QTimer::timeout, this, [this, &offered] {
        if (!m_io->isLightQueueEmpty())
            return;
        for (int i = 0; i <= m_io->lightBatchLimit(); ++i)
            m_io->writeHidLightCmd(lightFrame(i).constData());
        ++offered;
    });
    if (streaming)
        ticks.start(30);
    QTest::qWait(100);

    auto arrived = [this] { return long(m_inputs.size() + m_serialReplies.size()); };
    const long turns0 = m_io->turns();
    const long written0 = long(SimReportLog::all(m_path).size());
    const long arrived0 = arrived();
    const long offered0 = offered;
    QTest::qWait(1000);
    // Ten frames at the least: a busy machine offers fewer in the second.
    if (streaming)
        LUMTAR_TRY_VERIFY(offered - offered0 >= 10);
    const long turns = m_io->turns() - turns0;
    const long written = long(SimReportLog::all(m_path).size()) - written0;
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    const long read = arrived() - arrived0;
    ticks.stop();
    const QByteArray figures = QStringLiteral("%1 turns, %2 reports written, %3 read")
                                   .arg(turns)
                                   .arg(written)
                                   .arg(read)
                                   .toLatin1();
    QVERIFY2(turns <= 2 * written + 4 * read + 6, figures.constData());
    if (streaming) {
        QVERIFY2(offered - offered0 >= 10, figures.constData());
        QVERIFY2(written >= (offered - offered0 - 1) * (m_io->lightBatchLimit() + 1), figures.constData());
    } else {
        // The keep-alive (once a second) and nothing else.
        QVERIFY2(written <= 2, figures.constData());
    }
}

void tst_HidInterface::keyReportRelayedAtOnce()
{
    // A key report that arrives while the thread waits is relayed at once,
    // not at the thread's next look (an idle thread that looked every 20 ms
    // kept it 10 ms on average).
    openKeyboard("LT108HE");
    LUMTAR_TRY_COMPARE(m_serialReplies.size(), 1);
    sync();
    using Clock = std::chrono::steady_clock;
    std::atomic<long long> relayedAt{0};
    // Seen in the I/O thread as it emits, before the queued slot that frees
    // the copy is handed it: that slot is connected again after this one.
    disconnect(m_io, &MainHidInterFace::sigHidDataArrived, this, nullptr);
    const QMetaObject::Connection seen = connect(m_io, &MainHidInterFace::sigHidDataArrived, this,
            [&relayedAt](unsigned char *d, int, int) {
                if (d[1] == 0x04)
                    relayedAt.store(Clock::now().time_since_epoch().count());
                // This read comes before the queued slot that frees the copy
                // is even posted; ThreadSanitizer cannot see that order.
                ThreadOrder::handOver(d);
            },
            Qt::DirectConnection);
    collectInputs();
    // The control: a plain thread that waits for input on a second keyboard
    // the way the I/O thread waits, through the same calls and nothing of
    // the I/O thread's. Pressed beside each press and timed the same way,
    // it tells what seeing a report at once costs on this machine now.
    const std::string controlPath = SimController::instance().plug("LT68HE");
    const int controlHandle = CLumtarHid_OpenPath(controlPath.c_str());
    QVERIFY(controlHandle > 0);
    LumtarTimerContext controlTimer = 0;
    QCOMPARE(CLumtarHid_highPrecisionTimerInit(&controlTimer), 0);
    QCOMPARE(CLumtarHid_highPrecisionTimerStart(controlTimer), 0);
    QCOMPARE(CLumtarHid_SetNonblocking(controlHandle, 1), 0);
    std::atomic<bool> controlRuns{true};
    std::atomic<long long> wokeAt{0};
    std::thread sleeper([&] {
        unsigned char buffer[64];
        while (controlRuns.load()) {
            if (CLumtarHid_HidWaitInput(controlHandle, -1, controlTimer) != 1)
                continue;
            while (CLumtarHid_HidReadBuff(controlHandle, buffer) > 0) {
                if (buffer[1] == 0x04)
                    wokeAt.store(Clock::now().time_since_epoch().count());
            }
        }
    });
    const auto endSleeper = qScopeGuard([&] {
        controlRuns.store(false);
        CLumtarHid_highPrecisionTimerWake(controlTimer);
        sleeper.join();
        CLumtarHid_highPrecisionTimerStop(controlTimer);
        CLumtarHid_Close(controlHandle);
        SimController::instance().unplug(controlPath);
    });
    auto sinceMs = [](Clock::time_point from, long long to) {
        return std::chrono::duration<double, std::milli>(Clock::time_point{Clock::duration(to)} - from).count();
    };
    // One round: 15 presses, each beside a press on the control, and the
    // medians of both.
    auto measureRound = [&](double &median, double &control) {
        std::vector<double> latenciesMs;
        std::vector<double> controlMs;
        for (int press = 0; press < 15; ++press) {
            QTest::qWait(40); // the threads have gone idle
            wokeAt.store(0);
            const Clock::time_point woken = Clock::now();
            if (!SimController::instance().sendKeyReport(controlPath, {0, 0, 26, 0, 0, 0, 0, 0}))
                return false;
            if (!EventWait::until([&] { return wokeAt.load() != 0; }, "the control's press", LUMTAR_EVENT_WAIT_HERE))
                return false;
            controlMs.push_back(sinceMs(woken, wokeAt.load()));

            QTest::qWait(40);
            relayedAt.store(0);
            const Clock::time_point sent = Clock::now();
            if (!SimController::instance().sendKeyReport(m_path, {0, 0, 26, 0, 0, 0, 0, 0}))
                return false;
            if (!EventWait::until([&] { return relayedAt.load() != 0; }, "the relayed press", LUMTAR_EVENT_WAIT_HERE))
                return false;
            latenciesMs.push_back(sinceMs(sent, relayedAt.load()));
        }
        std::sort(latenciesMs.begin(), latenciesMs.end());
        std::sort(controlMs.begin(), controlMs.end());
        median = latenciesMs[latenciesMs.size() / 2];
        control = controlMs[controlMs.size() / 2];
        return true;
    };
    // A relay is one wake-up and a little work: on an idle machine well
    // under 1 ms, and load stretches it as it stretches the control. A
    // thread that only looked every 20 ms keeps a report 10 ms at the median
    // on an idle machine, more on a busy one: beyond twice the control and
    // 4 ms, in every round. A burst of load can land on the I/O thread's
    // wake-ups and spare the control's for a whole round (seen once at a
    // load of 46: 8 ms against 0.5), so a stretched round is measured again,
    // up to three rounds; one that holds is enough.
    QStringList rounds;
    bool held = false;
    int presses = 0;
    for (int round = 0; round < 3 && !held; ++round) {
        double median = 0;
        double control = 0;
        QVERIFY(measureRound(median, control));
        presses += 15;
        qInfo("relay: median %.3f ms, the control's %.3f ms", median, control);
        rounds << QStringLiteral("median %1 ms, the control's %2 ms").arg(median).arg(control);
        held = median < 2 * control + 4.0;
    }
    disconnect(seen);
    QVERIFY2(held, qPrintable(rounds.join(QStringLiteral("; "))));
    LUMTAR_TRY_VERIFY(std::count_if(m_inputs.cbegin(), m_inputs.cend(), [](const QByteArray &r) { return r.at(1) == 0x04; })
                == presses);
}

QTEST_GUILESS_MAIN(tst_HidInterface)
#include "tst_hidinterface.moc"
