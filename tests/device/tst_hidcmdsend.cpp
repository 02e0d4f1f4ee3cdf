// The command builder: every operation's 64 bytes as the simulated keyboard
// receives them through the real I/O thread, and the failure texts on a
// closed device.
#include "device/DDeviceHidCmdSend.h"
#include "device/MainHidInterFace.h"
#include "sdk/include/LumtarHid.h"
#include "sdk/sim/SimController.h"
#include "support/EventWait.h"
#include "support/LogCapture.h"
#include "support/SimReportLog.h"

#include <QRegularExpression>
#include <QtTest>

#include <functional>

using lumtar::sim::SimController;
using SimReportLog::report;

namespace {

using Call = std::function<void(DDeviceHidCmdSend &)>;

// One builder case: the test name, the call made on the command builder, and the expected report
// as a map from byte index to byte value, which report() turns into 64 bytes.
struct Row {
    const char *name;
    Call call;
    QMap<int, int> bytes;
};

// Builds a 64-byte key input whose bytes 6..18 hold 0x16..0x22 (0x10 + i, so byte 6 is 0x16 and
// byte 18 is 0x22). Bytes 0 and 1 are set to 0x01 and 0x05, but the expected output has 0x04 at
// byte 1, so the input's header never travels.
QByteArray fullKeyInput()
{
    QByteArray in(64, '\0');
    in[0] = 0x01;
    in[1] = 0x05;
    for (int i = 6; i <= 18; ++i)
        in[i] = static_cast<char>(0x10 + i);
    in[19] = static_cast<char>(0xEE); // past the relayed bytes: must not travel
    // The last byte is marked too, so a copy that runs to the end of the buffer shows in the sent
    // report.
    in[63] = static_cast<char>(0xEE);
    return in;
}

// The list is rebuilt on each call, so the index stored by reportBytes_data finds the same row in
// reportBytes only because the order is fixed here.
QList<Row> builderRows()
{
    // These are static so the lambdas below, which capture nothing, can still refer to them.
    static const QByteArray fullKey = fullKeyInput();
    // The zeros at indexes 1, 5 and 6 simply leave bytes 7, 11 and 12 of the expected report
    // unlisted. Bytes 6..13 of the report carry these eight values.
    static const unsigned char sixKey[8] = {0x05, 0x00, 0x04, 0x16, 0x2B, 0, 0, 0x1A};
    // For this command byte 1 is 0x04 and byte 5 holds 21.
    QMap<int, int> fullKeyOut{{0, 1}, {1, 0x04}, {5, 21}};
    for (int i = 6; i <= 18; ++i)
        fullKeyOut[i] = 0x10 + i;
    // The 32 characters go to bytes 6..37 and their count, 32, to byte 5.
    QMap<int, int> serialOut{{0, 1}, {1, 0x15}, {5, 32}};
    const QByteArray serial("0123456789abcdefABCDEF0123456789");
    for (int i = 0; i < 32; ++i)
        serialOut[6 + i] = serial.at(i);
    // Text longer than 32 characters is cut, so it yields exactly the 32-character report.
    QMap<int, int> longSerialOut = serialOut;
    // Byte 5 still says 32 for a 3-character text, and only bytes 6..8 are non-zero.
    QMap<int, int> shortSerialOut{{0, 1}, {1, 0x15}, {5, 32}, {6, 'A'}, {7, 'B'}, {8, 'C'}};

    // Sleep times are 16-bit big-endian values. 300 = 0x012C goes to bytes 9/10, 30 = 0x001E to
    // bytes 11/12, and the third argument to byte 13. 1800 = 0x0708 fills byte 11. The value 70000
    // is held at 0xFFFF and −5 at 0. The arguments of lockWin land in bytes 13, 14, 16 and 15, in
    // that order. The three queries share command 0x29 and differ only in byte 6.
    return {
        {"writeSN 32 characters", [](DDeviceHidCmdSend &c) { c.sendWriteSN("0123456789abcdefABCDEF0123456789"); }, serialOut},
        {"writeSN longer text cut at 32", [](DDeviceHidCmdSend &c) { c.sendWriteSN("0123456789abcdefABCDEF0123456789XYZ"); }, longSerialOut},
        {"writeSN shorter text zero-filled", [](DDeviceHidCmdSend &c) { c.sendWriteSN("ABC"); }, shortSerialOut},
        {"writeSixKey", [](DDeviceHidCmdSend &c) { c.sendWriteSixKey(sixKey); },
         {{0, 1}, {1, 0x03}, {5, 9}, {6, 0x05}, {8, 0x04}, {9, 0x16}, {10, 0x2B}, {13, 0x1A}}},
        {"writeFullKey copies bytes 6..18 only",
         [](DDeviceHidCmdSend &c) { c.sendWriteFullKey(reinterpret_cast<const unsigned char *>(fullKey.constData())); },
         fullKeyOut},
        {"inquireLightMode", [](DDeviceHidCmdSend &c) { c.sendInquireLightMode(); }, {{0, 1}, {1, 0x09}}},
        {"inquireSideLightMode", [](DDeviceHidCmdSend &c) { c.sendInquireSideLightMode(); }, {{0, 1}, {1, 0x01}}},
        {"inquireKeyboardLightConfig", [](DDeviceHidCmdSend &c) { c.sendInquireKeyboardLightConfig(); },
         {{0, 1}, {1, 0x06}, {2, 1}}},
        {"inquireSideLightConfig", [](DDeviceHidCmdSend &c) { c.sendInquireSideLightConfig(); },
         {{0, 1}, {1, 0x07}, {2, 1}}},
        {"reset", [](DDeviceHidCmdSend &c) { c.sendReset(); }, {{0, 1}, {1, 0x13}, {5, 1}, {6, 1}}},
        {"sleep 300 s / 30 s / prohibit", [](DDeviceHidCmdSend &c) { c.sendSetSleepTime(300, 30, 1); },
         {{0, 1}, {1, 0x13}, {2, 1}, {5, 1}, {9, 0x01}, {10, 0x2C}, {12, 0x1E}, {13, 1}}},
        {"sleep 600 s / 1800 s", [](DDeviceHidCmdSend &c) { c.sendSetSleepTime(600, 1800, 0); },
         {{0, 1}, {1, 0x13}, {2, 1}, {5, 1}, {9, 0x02}, {10, 0x58}, {11, 0x07}, {12, 0x08}}},
        {"sleep 255 s has high byte 0", [](DDeviceHidCmdSend &c) { c.sendSetSleepTime(255, 0, 0); },
         {{0, 1}, {1, 0x13}, {2, 1}, {5, 1}, {10, 0xFF}}},
        {"sleep beyond 16 bits held at 65535, negative at 0", [](DDeviceHidCmdSend &c) { c.sendSetSleepTime(70000, -5, 0); },
         {{0, 1}, {1, 0x13}, {2, 1}, {5, 1}, {9, 0xFF}, {10, 0xFF}}},
        {"gamepad mode", [](DDeviceHidCmdSend &c) { c.sendSetGamePadMode(2); },
         {{0, 1}, {1, 0x13}, {2, 3}, {5, 1}, {6, 2}}},
        {"lockWin Windows key", [](DDeviceHidCmdSend &c) { c.sendLockWin(1, 0, 0, 0); },
         {{0, 1}, {1, 0x13}, {5, 1}, {13, 1}}},
        {"lockWin Shift+Tab", [](DDeviceHidCmdSend &c) { c.sendLockWin(0, 1, 0, 0); },
         {{0, 1}, {1, 0x13}, {5, 1}, {14, 1}}},
        {"lockWin third argument lands in byte 16", [](DDeviceHidCmdSend &c) { c.sendLockWin(0, 0, 1, 0); },
         {{0, 1}, {1, 0x13}, {5, 1}, {16, 1}}},
        {"lockWin fourth argument lands in byte 15", [](DDeviceHidCmdSend &c) { c.sendLockWin(0, 0, 0, 1); },
         {{0, 1}, {1, 0x13}, {5, 1}, {15, 1}}},
        {"checkLayoutSupportCustom", [](DDeviceHidCmdSend &c) { c.sendCheckLayoutSupportCustom(); }, {{0, 1}, {1, 0x0D}}},
        {"checkSleepTime", [](DDeviceHidCmdSend &c) { c.sendCheckSleepTime(); }, {{0, 1}, {1, 0x13}, {2, 2}, {5, 1}}},
        {"queryKeyboardSensitivity", [](DDeviceHidCmdSend &c) { c.sendQueryKeyboardSensitivity(); },
         {{0, 1}, {1, 0x29}, {5, 24}, {6, 4}}},
        {"queryKeyAntiShake", [](DDeviceHidCmdSend &c) { c.sendQueryKeyAntiShake(); },
         {{0, 1}, {1, 0x29}, {5, 24}, {6, 10}}},
        {"queryKeyRateOfReturn", [](DDeviceHidCmdSend &c) { c.sendQueryKeyRateOfReturn(); },
         {{0, 1}, {1, 0x29}, {5, 24}, {6, 9}}},
    };
}

// One closed-device case: the call to make and the one log line it must produce.
struct FailureRow {
    const char *name;
    Call call;
    const char *text;
};

QList<FailureRow> failureRows()
{
    // These buffers are zero-filled and static so the capture-free lambdas can use them. Their
    // contents are irrelevant because nothing may be sent.
    static const unsigned char keys[8] = {};
    static const unsigned char input[64] = {};
    // The three query rows expect the same text. setGamePadMode and lockWin must also return −1.
    return {
        {"writeSN", [](DDeviceHidCmdSend &c) { c.sendWriteSN(QString()); }, "USB serial port [Write SN] Failed ..."},
        {"writeSixKey", [](DDeviceHidCmdSend &c) { c.sendWriteSixKey(keys); }, "USB serial port [Write Key] Failed ..."},
        {"writeFullKey", [](DDeviceHidCmdSend &c) { c.sendWriteFullKey(input); }, "USB serial port [Write Key] Failed ..."},
        {"inquireLightMode", [](DDeviceHidCmdSend &c) { c.sendInquireLightMode(); },
         "---------- *** Inquire [Light Mode] Failed *** ----------"},
        {"inquireSideLightMode", [](DDeviceHidCmdSend &c) { c.sendInquireSideLightMode(); },
         "---------- *** Inquire [Side Light Mode] Failed *** ----------"},
        {"inquireKeyboardLightConfig", [](DDeviceHidCmdSend &c) { c.sendInquireKeyboardLightConfig(); },
         "---------- *** Inquire [Keyboard Light Config] Failed *** ----------"},
        {"inquireSideLightConfig", [](DDeviceHidCmdSend &c) { c.sendInquireSideLightConfig(); },
         "---------- *** Inquire [Side Light Config] Failed *** ----------"},
        {"reset", [](DDeviceHidCmdSend &c) { c.sendReset(); }, "---------- *** [Reset] Failed *** ----------"},
        {"setSleepTime", [](DDeviceHidCmdSend &c) { c.sendSetSleepTime(1, 2, 0); },
         "---------- *** [Set Sleep time] Failed *** ----------"},
        {"setGamePadMode", [](DDeviceHidCmdSend &c) { QCOMPARE(c.sendSetGamePadMode(1), -1); },
         "---------- *** [Set GamePad Mode] Failed *** ----------"},
        {"lockWin", [](DDeviceHidCmdSend &c) { QCOMPARE(c.sendLockWin(1, 1, 1, 1), -1); },
         "---------- *** [Lock Win] Failed *** ----------"},
        {"checkLayoutSupportCustom", [](DDeviceHidCmdSend &c) { c.sendCheckLayoutSupportCustom(); },
         "USB serial port [Check keyboard layout is support custom] Failed ..."},
        {"checkSleepTime", [](DDeviceHidCmdSend &c) { c.sendCheckSleepTime(); },
         "---------- *** [Check Sleep time] Failed *** ----------"},
        {"queryKeyboardSensitivity", [](DDeviceHidCmdSend &c) { c.sendQueryKeyboardSensitivity(); },
         "USB serial port [Query Keyboard Sensitivity] Failed ..."},
        {"queryKeyAntiShake", [](DDeviceHidCmdSend &c) { c.sendQueryKeyAntiShake(); },
         "USB serial port [Query Keyboard Sensitivity] Failed ..."},
        {"queryKeyRateOfReturn", [](DDeviceHidCmdSend &c) { c.sendQueryKeyRateOfReturn(); },
         "USB serial port [Query Keyboard Sensitivity] Failed ..."},
    };
}

} // namespace

// m_cmd outlives each test, while init plugs a fresh keyboard and openKeyboard points m_cmd at
// that test's I/O object. cleanup deletes that object.
class tst_HidCmdSend : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void reportBytes_data();
    void reportBytes();
    void generatedSerialNumber();
    void resetAndLockWinShareTheirCommand();
    void closedDeviceLogsOnceAndSendsNothing_data();
    void closedDeviceLogsOnceAndSendsNothing();

private:
    // Opens the I/O thread on a freshly plugged keyboard; input reports are freed.
    void openKeyboard(const char *model);
    // Waits for the one command a call sent; fails when it sent another count.
    void waitForOneCommand(QByteArray &sent);

    std::string m_path;
    MainHidInterFace *m_io = nullptr;
    DDeviceHidCmdSend m_cmd;
};

void tst_HidCmdSend::initTestCase()
{
    // The library is initialised once, before any keyboard is plugged.
    QCOMPARE(CLumtarHid_Init(), 0);
}

void tst_HidCmdSend::openKeyboard(const char *model)
{
    // plug returns the simulated device's path, or an empty string on failure.
    m_path = SimController::instance().plug(model);
    QVERIFY(!m_path.empty());
    m_io = new MainHidInterFace(0, QString::fromLatin1(model));
    // Each arriving report is passed straight to takeReport, whose copy is dropped at once, so
    // reports handed to this thread do not pile up.
    connect(m_io, &MainHidInterFace::sigHidDataArrived, this, [](unsigned char *d, int, int) { MainHidInterFace::takeReport(d); });
    connect(m_io, &MainHidInterFace::sigHidSnGetOver, this, [](unsigned char *d, QString) { MainHidInterFace::takeReport(d); });
    // The device must be open before the thread starts.
    QCOMPARE(m_io->openHid(QString::fromStdString(m_path)), 0);
    m_io->start();
    m_cmd.setHidInterface(m_io);
    // The serial-number inquiry is the first report written.
    LUMTAR_TRY_VERIFY(!SimReportLog::all(m_path).isEmpty());
    // Waiting for this report ensures the inquiry (byte 0 = 0x00, command 0x14) is already logged
    // before a test's own command. Every builder command expected here has byte 0 = 1.
    const QByteArray first = SimReportLog::all(m_path).first();
    QCOMPARE(int(first.at(0)), 0x00);
    QCOMPARE(int(first.at(1)), 0x14);
}

void tst_HidCmdSend::init()
{
    openKeyboard("LT104RGB");
}

void tst_HidCmdSend::cleanup()
{
    // Deleting the I/O object comes first. Posted signal calls still queued to this object are
    // then delivered, so their reports are taken before the keyboards are unplugged.
    delete m_io;
    m_io = nullptr;
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    SimController::instance().unplugAll();
}

void tst_HidCmdSend::waitForOneCommand(QByteArray &sent)
{
    // Queue a keep-alive behind the call's report: once it arrived, anything
    // the call queued has arrived too.
    const QByteArray marker = report({{0, 0}, {1, 0}, {5, 1}});
    // The keyboard can log keep-alives with these same bytes on its own, so the test waits for the
    // count to grow rather than for the marker to appear.
    const int markersBefore = SimReportLog::all(m_path).count(marker);
    m_io->writeHidCmd(marker.constData());
    LUMTAR_TRY_VERIFY(SimReportLog::all(m_path).count(marker) > markersBefore);
    const QList<QByteArray> commands = SimReportLog::commands(m_path);
    // A builder call that sent no report, or more than one, fails here.
    QCOMPARE(commands.size(), 1);
    sent = commands.first();
}

void tst_HidCmdSend::reportBytes_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("expected");
    const QList<Row> rows = builderRows();
    for (int i = 0; i < rows.size(); ++i)
        QTest::newRow(rows.at(i).name) << i << report(rows.at(i).bytes);
}

void tst_HidCmdSend::reportBytes()
{
    QFETCH(int, row);
    QFETCH(QByteArray, expected);
    builderRows().at(row).call(m_cmd);
    QByteArray sent;
    waitForOneCommand(sent);
    // A failed QCOMPARE inside the helper only returns from the helper, so the test checks for it
    // and stops.
    if (QTest::currentTestFailed())
        return;
    // Hex strings give a readable difference on failure. The raw comparison then checks the exact
    // bytes.
    QCOMPARE(SimReportLog::hex(sent), SimReportLog::hex(expected));
    QCOMPARE(sent, expected);
}

void tst_HidCmdSend::generatedSerialNumber()
{
    // An empty serial makes the builder generate one. It returns the value, which must be 32
    // lowercase hex digits.
    const QString serial = m_cmd.sendWriteSN(QString());
    QVERIFY2(QRegularExpression("^[0-9a-f]{32}$").match(serial).hasMatch(), qPrintable(serial));
    QMap<int, int> bytes{{0, 1}, {1, 0x15}, {5, 32}};
    for (int i = 0; i < 32; ++i)
        bytes[6 + i] = serial.at(i).toLatin1();
    QByteArray sent;
    waitForOneCommand(sent);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(sent, report(bytes));
    // A second generated serial must differ from the first.
    QVERIFY(m_cmd.sendWriteSN(QString()) != serial);
}

// Both calls build command 0x13 with byte 5 = 1. Reset puts 1 in byte 6, and lockWin(1,1,1,1) puts
// 1 in bytes 13..16, so exactly those five bytes differ.
void tst_HidCmdSend::resetAndLockWinShareTheirCommand()
{
    m_cmd.sendReset();
    // The test waits for the reset before sending the lock, so the log holds them in this order.
    LUMTAR_TRY_COMPARE(SimReportLog::commands(m_path).size(), 1);
    m_cmd.sendLockWin(1, 1, 1, 1);
    LUMTAR_TRY_COMPARE(SimReportLog::commands(m_path).size(), 2);
    const QByteArray reset = SimReportLog::commands(m_path).at(0);
    const QByteArray lock = SimReportLog::commands(m_path).at(1);
    QList<int> differing;
    for (int i = 0; i < 64; ++i) {
        if (reset.at(i) != lock.at(i))
            differing.append(i);
    }
    QCOMPARE(differing, (QList<int>{6, 13, 14, 15, 16}));
}

void tst_HidCmdSend::closedDeviceLogsOnceAndSendsNothing_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    const QList<FailureRow> rows = failureRows();
    for (int i = 0; i < rows.size(); ++i)
        QTest::newRow(rows.at(i).name) << i << QString::fromLatin1(rows.at(i).text);
}

void tst_HidCmdSend::closedDeviceLogsOnceAndSendsNothing()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    // Closing must also stop the thread, so any log line comes from the call itself.
    QCOMPARE(m_io->closeHid(), 0);
    QVERIFY(!m_io->isRunning());
    const int before = SimReportLog::all(m_path).size();

    LogCapture log;
    failureRows().at(row).call(m_cmd);
    // The expected text appears once, and it is the only message logged.
    QCOMPARE(log.count(text), 1);
    QCOMPARE(log.messages().size(), 1);
    // A raw write through the closed interface is refused as well.
    QCOMPARE(m_io->writeHidCmd(report({{0, 1}, {1, 0x09}}).constData()), -1);
    // The keyboard received nothing after the close.
    QCOMPARE(SimReportLog::all(m_path).size(), before);
}

QTEST_GUILESS_MAIN(tst_HidCmdSend)
#include "tst_hidcmdsend.moc"
