// The device link against the simulated keyboard through the real I/O
// thread: the open sequence, the serial number, and the dispatch of every
// reply the keyboard sends.
#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/KeyTravelQueries.h"
#include "device/MainHidInterFace.h"
#include "sdk/include/LumtarXml.h"
#include "sdk/sim/SimController.h"
#include "sdk/store/AtomicFileWriter.h"
#include "support/DeviceLinkFixture.h"
#include "support/EventWait.h"
#include "support/LogCapture.h"
#include "support/SimReportLog.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>
#include <memory>

using lumtar::sim::SimController;
using SimReportLog::report;

namespace {

// (command, sub-command) of each command the keyboard received, keep-alives left out.
QList<QPair<int, int>> commandIds(const std::string &path)
{
    QList<QPair<int, int>> ids;
    for (const QByteArray &r : SimReportLog::commands(path)) {
        const int command = static_cast<unsigned char>(r.at(1));
        const int sub = command == 0x29 ? static_cast<unsigned char>(r.at(6)) : static_cast<unsigned char>(r.at(2));
        ids.append(qMakePair(command, sub));
    }
    return ids;
}

// Builds a 64-byte input report as the keyboard would send it. Byte 0 is 0x01, byte 1 is the reply
// id and byte 2 is byte2. Bytes 3 to 5 stay zero, and the list fills bytes from 6 upward.
QByteArray payload(int id, const QList<int> &bytesFrom6, int byte2 = 0)
{
    QByteArray r(64, '\0');
    r[0] = 0x01;
    r[1] = static_cast<char>(id);
    r[2] = static_cast<char>(byte2);
    // The 6 + i < 64 bound drops list entries past byte 63, so at most 58 entries land. The
    // 58-entry rows in modeLists_data fill bytes 6 to 63 exactly.
    for (int i = 0; i < bytesFrom6.size() && 6 + i < 64; ++i)
        r[6 + i] = static_cast<char>(bytesFrom6.at(i));
    return r;
}

// A list of count copies of value; a count of zero or less gives an empty list.
QList<int> filled(int count, int value)
{
    QList<int> list;
    for (int i = 0; i < count; ++i)
        list << value;
    return list;
}

// Converts a list so it can be compared with the std::vector modeCodes of LightSupportInfo.
std::vector<int> toVector(const QList<int> &list)
{
    return std::vector<int>(list.begin(), list.end());
}

} // namespace

// Each private slot is a test that Qt Test runs in declaration order. init and cleanup wrap every
// test and every data row. The DDataManager singleton outlives them, so tests that read its values
// set them first.
class tst_KeyboardLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openSequence_data();
    void openSequence();
    void openFailure();
    void serialNumber_data();
    void serialNumber();

    void statusReport();
    void dongleStatusTracking();
    void keyboardModeOfTheListedModel();
    void modeLists_data();
    void modeLists();
    void lightConfigurationsStoredThenSaved();
    void customSchemeInUse();
    void customKeyListRebuilt();
    void sleepTimes();
    void repliesWithoutProfileFile();
    void simpleReplies();
    void textReply_data();
    void textReply();
    void fullKeyReportRelayed();
    void magneticReplies();
    void repliesOfAKeyboardNotShown();
    void travelRepliesGoToWhoAsked();
    void shortReportsIgnored_data();
    void shortReportsIgnored();
    void unplugWhileRunning();

private:
    // Recreated in init and destroyed in cleanup, so no link or simulated keyboard carries over
    // from one test or data row to the next.
    std::unique_ptr<DeviceLinkFixture> m_fx;
};

void tst_KeyboardLink::initTestCase()
{
    // Runs once before any test; if it fails, the whole test case stops here.
    QVERIFY(DeviceLinkFixture::prepareEnvironment());
}

void tst_KeyboardLink::init()
{
    m_fx = std::make_unique<DeviceLinkFixture>();
}

void tst_KeyboardLink::cleanup()
{
    m_fx.reset();
}

void tst_KeyboardLink::openSequence_data()
{
    // magnetic marks models whose open chain includes the 0x29 queries and sets the maximum
    // sensitivity. sideLight marks models that report a non-empty side-light list.
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("magnetic");
    QTest::addColumn<bool>("sideLight");
    QTest::newRow("magnetic with side light") << "LT108HE" << true << true;
    QTest::newRow("magnetic compact") << "LT68HE" << true << false;
    QTest::newRow("plain RGB") << "LT104RGB" << false << false;
}

void tst_KeyboardLink::openSequence()
{
    QFETCH(QString, model);
    QFETCH(bool, magnetic);
    QFETCH(bool, sideLight);
    DDataManager *shared = DDataManager::getInstance();
    // Both shared values are preset to what the open must change: the side-light flag to the
    // opposite of the expected result, and the sensitivity to -1. Checks 159 to 163 can then only
    // pass if the open sequence wrote them, or, for non-magnetic models, left -1 untouched.
    shared->setHasSideLight(!sideLight);
    shared->setMaxSensitivityNum(-1);

    QVERIFY(m_fx->open(model.toLatin1().constData()));
    QVERIFY(m_fx->waitUntilReady());
    DDeviceKeyboardLink *link = m_fx->link();
    // The custom key list is the last thing the chain fills, so this waits for the chain to finish
    // before the log is read.
    LUMTAR_TRY_VERIFY(!link->customKeyPosList().isEmpty());
    QVERIFY(m_fx->sync());

    // The serial inquiry goes first, then the chain the replies drive.
    QCOMPARE(SimReportLog::all(m_fx->path()).first(), report({{0, 0}, {1, 0x14}}));
    // The order is checked exactly. First come the light queries 0x06/1, 0x07/1 and 0x09/0.
    // Magnetic models then add 0x29 with sub-commands 4, 10 and 9 in that order. The mode lists
    // 0x01 and 0x0D close the chain.
    QList<QPair<int, int>> expected{{0x06, 1}, {0x07, 1}, {0x09, 0}};
    if (magnetic)
        expected << qMakePair(0x29, 4) << qMakePair(0x29, 10) << qMakePair(0x29, 9);
    expected << qMakePair(0x01, 0) << qMakePair(0x0D, 0);
    QCOMPARE(commandIds(m_fx->path()), expected);

    const lumtar::sim::SimKeyboardState state = SimController::instance().state(m_fx->path());
    QCOMPARE(link->serialNumber(), QString::fromStdString(state.serialNumber));
    QVERIFY(!link->lightModeList().modeCodes.empty());
    QCOMPARE(!link->sideLightModeList().modeCodes.empty(), sideLight);
    QCOMPARE(shared->hasSideLight(), sideLight);
    // The maximum sensitivity comes from a later magnetic reply, so it is polled rather than read
    // once.
    if (magnetic)
        LUMTAR_TRY_VERIFY(shared->maxSensitivityNum() > 0);
    else
        QCOMPARE(shared->maxSensitivityNum(), -1);
}

void tst_KeyboardLink::openFailure()
{
    // LogCapture collects the messages logged while it lives, so counts below see only this test's
    // output.
    LogCapture log;
    DDeviceKeyboardLink link;
    hidStructInfoAll record = {};
    // The opening below fails for this path, as the log count and the closed interface show.
    lumtarCopyField(record.hidPath, "hid#vid_1209&pid_7475&mi_01#sim/none");
    lumtarCopyField(record.hidModel, "LT104RGB");
    link.openDevice(0, record);
    QCOMPARE(log.count(QStringLiteral("Open the device-failed")), 1);
    QVERIFY(!link.hidInterface()->isOpen());
    // Without a builder the forwarders send nothing and report failure.
    log.clear();
    link.sendReset();
    link.sendCheckSleepTime();
    link.sendSetSleepTime(1, 2, 0);
    QCOMPARE(link.sendSetGamePadMode(1), -1);
    QCOMPARE(link.sendLockWin(1, 0, 0, 0), -1);
    link.queryDeviceInfo();
    QCOMPARE(log.messages(), QStringList());
}

void tst_KeyboardLink::serialNumber_data()
{
    // serialLength is the simulator fault that shapes the serial reply: 0 gives an empty serial
    // and 20 puts a zero byte at 20. storedSerial, when not empty, replaces the simulated
    // keyboard's own serial. kept says whether the link adopts the keyboard's serial as is.
    QTest::addColumn<int>("serialLength");
    QTest::addColumn<QString>("storedSerial");
    QTest::addColumn<bool>("kept");
    // Only 32 letters and digits are kept. Dashes, slashes, dots and short or empty serials make
    // the link generate its own serial.
    QTest::newRow("32 letters and digits kept") << -1 << "A1B2C3D4E5F60718293A4B5C6D7E8F90" << true;
    QTest::newRow("empty replaced") << 0 << QString() << false;
    QTest::newRow("zero byte at 20 replaced") << 20 << QString() << false;
    QTest::newRow("dashes replaced") << -1 << "A1B2C3D4-E5F6-0718-293A-4B5C6D7E" << false;
    QTest::newRow("path characters replaced") << -1 << "../../../../../../../../etc/pwd0" << false;
}

void tst_KeyboardLink::serialNumber()
{
    QFETCH(int, serialLength);
    QFETCH(QString, storedSerial);
    QFETCH(bool, kept);

    // The keyboard is plugged and opened here rather than through the fixture, so the faults are
    // in place before the link sends its serial inquiry.
    const std::string path = SimController::instance().plug("LT104RGB");
    QVERIFY(!path.empty());
    if (!storedSerial.isEmpty())
        QVERIFY(SimController::instance().setSerialNumber(path, storedSerial.toStdString()));
    lumtar::sim::SimFaults faults;
    faults.serialLength = serialLength;
    QVERIFY(SimController::instance().setFaults(path, faults));
    // Taken before the link opens, so a replaced serial can be shown to differ from what the
    // keyboard held.
    const QString before = QString::fromStdString(SimController::instance().state(path).serialNumber);

    hidStructInfoAll record = {};
    lumtarCopyField(record.hidPath, path.c_str());
    lumtarCopyField(record.hidModel, "LT104RGB");
    DDeviceKeyboardLink link;
    link.openDevice(0, record);
    LUMTAR_TRY_VERIFY(!link.serialNumber().isEmpty());
    LUMTAR_TRY_VERIFY(link.isDeviceInfoReady());
    const QList<QPair<int, int>> ids = commandIds(path);
    const QString serial = link.serialNumber();
    if (kept) {
        QCOMPARE(serial, storedSerial);
        // A kept serial means the link never writes one back with command 0x15.
        QVERIFY(!ids.contains(qMakePair(0x15, 0)));
        return;
    }
    // A replaced serial is 32 lowercase hexadecimal characters. It is sent once with 0x15, before
    // any other command, and the simulator finally stores it.
    QVERIFY2(QRegularExpression("^[0-9a-f]{32}$").match(serial).hasMatch(), qPrintable(serial));
    QVERIFY(serial != before);
    QCOMPARE(ids.count(qMakePair(0x15, 0)), 1);
    QCOMPARE(ids.first(), qMakePair(0x15, 0));
    LUMTAR_TRY_COMPARE(QString::fromStdString(SimController::instance().state(path).serialNumber), serial);
}

void tst_KeyboardLink::statusReport()
{
    QVERIFY(m_fx->open("LT104RGB"));
    QVERIFY(m_fx->waitUntilReady());
    DDeviceKeyboardLink *link = m_fx->link();
    QSignalSpy status(link, &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
    QSignalSpy download(link, &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus);

    // Without its length byte the report is ignored entirely.
    QVERIFY(m_fx->deliver({{0, 1}, {1, 0x01}, {5, 0}, {9, 1}, {10, 55}, {13, 4}}));
    QCOMPARE(status.count(), 0);
    QCOMPARE(download.count(), 0);

    // Byte 9 selects the kind of status. For 1, the charging signal carries bytes 9 and 10 (1 and
    // 55) first and the link's serial last.
    QVERIFY(m_fx->deliver({{0, 1}, {1, 0x01}, {5, 9}, {9, 1}, {10, 55}, {11, 0}, {12, 0}}));
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.first(), (QList<QVariant>{1, 55, 0, 0, link->serialNumber()}));
    QCOMPARE(download.count(), 0);

    // With byte 9 equal to 2, the download-status signal carries byte 13, here 3.
    QVERIFY(m_fx->deliver({{0, 1}, {1, 0x01}, {5, 9}, {9, 2}, {10, 100}, {13, 3}}));
    QCOMPARE(download.count(), 1);
    QCOMPARE(download.first().first().toInt(), 3);
}

void tst_KeyboardLink::dongleStatusTracking()
{
    // Opened with an extra argument of 1, unlike the other tests.
    QVERIFY(m_fx->open("LT108HE", 1));
    QVERIFY(m_fx->waitUntilReady());
    DDeviceKeyboardLink *link = m_fx->link();
    QSignalSpy dongle(link, &DDeviceKeyboardLink::sigDongleStatus);
    // The two reports differ only in byte 12: 1 announces the dongle as unreachable and 0 as
    // reachable. Byte 11 is 1 in both.
    const QMap<int, int> unreachable{{0, 1}, {1, 0x01}, {5, 9}, {11, 1}, {12, 1}};
    const QMap<int, int> reachable{{0, 1}, {1, 0x01}, {5, 9}, {11, 1}, {12, 0}};

    // Tracking off: nothing.
    QVERIFY(m_fx->deliver(unreachable));
    QCOMPARE(dongle.count(), 0);

    // Only after tracking is switched on do status reports announce the dongle state.
    link->setDongleTracking(true);
    QVERIFY(m_fx->deliver(unreachable));
    QCOMPARE(dongle.count(), 1);
    // The announcement carries the state, the device path and the model.
    QCOMPARE(dongle.last(), (QList<QVariant>{1, QString::fromStdString(m_fx->path()), QStringLiteral("LT108HE")}));
    // A repeat of the state last seen announces nothing; only a change does.
    QVERIFY(m_fx->deliver(unreachable));
    QCOMPARE(dongle.count(), 1);
    QVERIFY(m_fx->deliver(reachable));
    QCOMPARE(dongle.count(), 2);
    QCOMPARE(dongle.last().first().toInt(), 0);
    // A cable report does not announce, but its state is remembered.
    QVERIFY(m_fx->deliver({{0, 1}, {1, 0x01}, {5, 9}, {11, 0}, {12, 1}}));
    QCOMPARE(dongle.count(), 2);
    // The cable report at 281 already left the remembered state unreachable, so this report
    // changes nothing and stays silent.
    QVERIFY(m_fx->deliver(unreachable));
    QCOMPARE(dongle.count(), 2);
}

void tst_KeyboardLink::keyboardModeOfTheListedModel()
{
    QVERIFY(m_fx->open("LT108HE"));
    QVERIFY(m_fx->waitUntilReady());
    QVERIFY(m_fx->sync());
    // The keyboard's own status reports may have set a mode already; 5 and 6 are new.
    QSignalSpy mode(m_fx->link(), &DDeviceKeyboardLink::sigTheKeyboardModeChanged);
    // Byte 14 carries the keyboard mode. The repeated 5 emits nothing, so two emissions come from
    // three reports.
    QVERIFY(m_fx->deliver({{0, 1}, {1, 0x01}, {5, 9}, {14, 5}}));
    QVERIFY(m_fx->deliver({{0, 1}, {1, 0x01}, {5, 9}, {14, 5}}));
    QVERIFY(m_fx->deliver({{0, 1}, {1, 0x01}, {5, 9}, {14, 6}}));
    QCOMPARE(mode.count(), 2);
    QCOMPARE(mode.at(0).first().toInt(), 5);
    QCOMPARE(mode.at(1).first().toInt(), 6);

    // A second fixture with LT104RGB gets the same kind of report and emits nothing, so the mode
    // signal depends on the model.
    DeviceLinkFixture other;
    QVERIFY(other.open("LT104RGB"));
    QVERIFY(other.waitUntilReady());
    QSignalSpy otherMode(other.link(), &DDeviceKeyboardLink::sigTheKeyboardModeChanged);
    QVERIFY(other.deliver({{0, 1}, {1, 0x01}, {5, 9}, {14, 2}}));
    QCOMPARE(otherMode.count(), 0);
}

void tst_KeyboardLink::modeLists_data()
{
    QTest::addColumn<int>("replyId");
    QTest::addColumn<QList<int>>("bytes");
    QTest::addColumn<QList<int>>("modes");
    QTest::addColumn<int>("value1");
    QTest::addColumn<int>("value2");

    // Every row runs for the keyboard list (reply 0x0A) and the side list (0x02).
    for (int id : {0x0A, 0x02}) {
        const QByteArray tag = id == 0x0A ? "keyboard: " : "side: ";
        // The mode list ends at the marker, and the two bytes after it are the speed and
        // brightness levels. {3, 5, 0xA5, 4, 2} gives modes {3, 5}, speed 4 and brightness 2.
        QTest::newRow(tag + "marker A5") << id << QList<int>{3, 5, 0xA5, 4, 2} << QList<int>{3, 5} << 4 << 2;
        // 0x5A ends the list too, and the 0xA5 right after it belongs to the marker: {1, 0x5A,
        // 0xA5, 7, 8} gives modes {1} with values 7 and 8.
        QTest::newRow(tag + "markers 5A A5") << id << QList<int>{1, 0x5A, 0xA5, 7, 8} << QList<int>{1} << 7 << 8;
        QTest::newRow(tag + "zero modes kept") << id << QList<int>{0, 0, 2, 0xA5, 5, 5} << QList<int>{0, 0, 2} << 5 << 5;
        // With 0x5A first and no 0xA5, the list is empty and the values follow the 0x5A directly.
        QTest::newRow(tag + "empty list") << id << QList<int>{0x5A, 3, 4} << QList<int>{} << 3 << 4;
        QList<int> full;
        for (int i = 0; i < 58; ++i)
            full << (i % 11) + 1;
        QTest::newRow(tag + "no marker: all 58 bytes") << id << full << full << 0 << 0;
        // The marker lands on byte 62, so the speed comes from byte 63 and the brightness, past
        // the report, reads 0.
        QList<int> lateMarker = filled(56, 1) << 0xA5 << 9;
        QTest::newRow(tag + "second value past byte 63") << id << lateMarker << filled(56, 1) << 9 << 0;
        // Here the marker is byte 63 itself, so both levels read 0.
        QList<int> lastMarker = filled(57, 2) << 0xA5;
        QTest::newRow(tag + "both values past byte 63") << id << lastMarker << filled(57, 2) << 0 << 0;
    }
}

void tst_KeyboardLink::modeLists()
{
    QFETCH(int, replyId);
    QFETCH(QList<int>, bytes);
    QFETCH(QList<int>, modes);
    QFETCH(int, value1);
    QFETCH(int, value2);

    QVERIFY(m_fx->open("LT104RGB"));
    QVERIFY(m_fx->waitUntilReady());
    QVERIFY(m_fx->sync());
    // Cleared so the first logged command is the one sent in answer to this reply.
    SimController::instance().clearReceivedReports(m_fx->path());
    // Preset to the opposite of what a side list must produce, so the check at the end proves the
    // 0x02 reply set the flag.
    DDataManager::getInstance()->setHasSideLight(modes.isEmpty());

    QVERIFY(m_fx->deliver(payload(replyId, bytes)));
    DDeviceKeyboardLink *link = m_fx->link();
    const LightSupportInfo list = replyId == 0x0A ? link->lightModeList() : link->sideLightModeList();
    QCOMPARE(list.modeCodes, toVector(modes));
    QCOMPARE(list.speedLevels, value1);
    QCOMPARE(list.brightnessLevels, value2);
    // Each list asks for the next step of the chain.
    const int next = replyId == 0x0A ? 0x01 : 0x0D;
    LUMTAR_TRY_COMPARE(commandIds(m_fx->path()).value(0), qMakePair(next, 0));
    if (replyId == 0x02)
        QCOMPARE(DDataManager::getInstance()->hasSideLight(), !modes.isEmpty());
}

void tst_KeyboardLink::lightConfigurationsStoredThenSaved()
{
    QVERIFY(m_fx->open("LT108HE"));
    QVERIFY(m_fx->waitUntilReady());
    QVERIFY(m_fx->sync());
    DDeviceKeyboardLink *link = m_fx->link();
    QSignalSpy changed(link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
    const QByteArray profile = m_fx->profilePath();

    // Before the page prepared the profile: stored, not saved.
    QVERIFY(m_fx->deliver(payload(0x07, {4, 2, 1, 10, 20, 30, 40, 50, 60, 1, 1, 7})));
    colorInfoData kb = link->keyboardLightConfig();
    const colorInfoData expectedKb = {0, 4, 3, 2, 10, 20, 30, 40, 50, 60, 1, 1, 7, 0};
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&kb), sizeof kb),
             QByteArray(reinterpret_cast<const char *>(&expectedKb), sizeof expectedKb));
    // Nothing is written to the profile before it is prepared, and no change is announced.
    QVERIFY(!CLumtarXML_IsProFileAlreadyHaveLightInfo(profile.constData(), "1", 0, 4));
    QCOMPARE(changed.count(), 0);

    // The page saves both kinds once; that announces nothing yet.
    link->saveLightInfoToProFile(0);
    QCOMPARE(changed.count(), 0);
    QVERIFY(CLumtarXML_IsProFileAlreadyHaveLightInfo(profile.constData(), "1", 0, 4));
    // After the save, kind 0 uses mode 4 in the profile.
    QCOMPARE(CLumtarXML_SelectProFileMouseLightTypeUsingIndex(profile.constData(), "1", 0), 4);

    // From now on every reply is saved and announced; the record and the
    // current mode reach the disk in one write (a file and a folder flush).
    const unsigned long long syncs = lumtar::store::AtomicFileWriter::syncCount();
    QVERIFY(m_fx->deliver(payload(0x08, {3, 4, 0, 1, 2, 3, 0, 0, 0, 2, 0, 0})));
    // A difference of two syncs is exactly one atomic write.
    QCOMPARE(lumtar::store::AtomicFileWriter::syncCount() - syncs, 2ULL);
    QCOMPARE(changed.count(), 1);
    // The change carries the kind (1 for the side light) and the mode.
    QCOMPARE(changed.last(), (QList<QVariant>{1, 3}));
    colorInfoData side = {};
    QVERIFY(CLumtarXML_SelectProfileColorDataInfo(profile.constData(), "1", 1, 3, &side));
    // The same one-higher rule gives 5 and 1 from bytes 7 and 8 (4 and 0).
    const colorInfoData expectedSide = {1, 3, 5, 1, 1, 2, 3, 0, 0, 0, 2, 0, 0, 0};
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&side), sizeof side),
             QByteArray(reinterpret_cast<const char *>(&expectedSide), sizeof expectedSide));
    QCOMPARE(CLumtarXML_SelectProFileMouseLightTypeUsingIndex(profile.constData(), "1", 1), 3);

    // A changed keyboard record replaces the stored one of its mode.
    QVERIFY(m_fx->deliver(payload(0x07, {4, 0, 0, 99, 98, 97, 0, 0, 0, 0, 1, 0})));
    QCOMPARE(changed.count(), 2);
    QVERIFY(CLumtarXML_SelectProfileColorDataInfo(profile.constData(), "1", 0, 4, &kb));
    QCOMPARE(kb.red1, 99);
    QCOMPARE(kb.brightness, 1);
}

void tst_KeyboardLink::customSchemeInUse()
{
    QVERIFY(m_fx->open("LT104RGB"));
    QVERIFY(m_fx->waitUntilReady());
    QSignalSpy custom(m_fx->link(), &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09);
    // Byte 2 (3) travels with the signal. The reply records mode 10 for kind 0 both in the signal
    // and as the profile's mode in use.
    QVERIFY(m_fx->deliver(payload(0x09, {}, 3)));
    QCOMPARE(custom.count(), 1);
    QCOMPARE(custom.first(), (QList<QVariant>{0, 10, 3}));
    QCOMPARE(CLumtarXML_SelectProFileMouseLightTypeUsingIndex(m_fx->profilePath().constData(), "1", 0), 10);
}

void tst_KeyboardLink::customKeyListRebuilt()
{
    QVERIFY(m_fx->open("LT104RGB"));
    QVERIFY(m_fx->waitUntilReady());
    QVERIFY(m_fx->sync());
    QList<int> columns = filled(22, 0);
    // Each of the 22 column bytes holds one bit per row, bit r meaning row r.
    columns[0] = 0x3F; // all six rows of column 0
    columns[5] = 0x04; // row 2
    QVERIFY(m_fx->deliver(payload(0x0E, columns)));
    // The pairs are (row, column), column by column with rows ascending. Column 0's 0x3F gives
    // rows 0 to 5, and column 5's 0x04 gives (2, 5).
    const QList<QPair<int, int>> expected{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {2, 5}};
    QCOMPARE(m_fx->link()->customKeyPosList(), expected);
    // The same report gives the same list, so the list is rebuilt rather than appended to, and an
    // all-zero report empties it.
    QVERIFY(m_fx->deliver(payload(0x0E, columns)));
    QCOMPARE(m_fx->link()->customKeyPosList(), expected);
    QVERIFY(m_fx->deliver(payload(0x0E, filled(22, 0))));
    QCOMPARE(m_fx->link()->customKeyPosList(), (QList<QPair<int, int>>{}));
}

void tst_KeyboardLink::sleepTimes()
{
    QVERIFY(m_fx->open("LT104RGB"));
    QVERIFY(m_fx->waitUntilReady());
    DDeviceKeyboardLink *link = m_fx->link();
    QSignalSpy accepted(link, &DDeviceKeyboardLink::sigSleepTimeSetSuccessful);
    // Reset so the check after the report proves that byte 13 set the flag.
    DDataManager::getInstance()->setProhibitSleepStatus(0);

    // Byte 2 equal to 2 marks a report of times. Bytes 9 and 10 (0x0258 = 600) are stored as is.
    // Bytes 11 and 12 (0x0708 = 1800) are divided by 60 and stored as 30. Byte 13 is the
    // prohibit-sleep flag.
    QVERIFY(m_fx->deliver({{0, 1}, {1, 0x14}, {2, 2}, {9, 0x02}, {10, 0x58}, {11, 0x07}, {12, 0x08}, {13, 1}}));
    int light = -1;
    int keyboard = -1;
    QVERIFY(CLumtarXML_GetProFileIntoSleepTimeInfo(m_fx->profilePath().constData(), "1", &light, &keyboard));
    QCOMPARE(light, 600);
    QCOMPARE(keyboard, 30);
    QCOMPARE(DDataManager::getInstance()->prohibitSleepStatus(), 1);
    QCOMPARE(accepted.count(), 0);

    // 1799 seconds: the minutes are cut, not rounded.
    QVERIFY(m_fx->deliver({{0, 1}, {1, 0x14}, {2, 2}, {9, 0}, {10, 30}, {11, 0x07}, {12, 0x07}, {13, 0}}));
    QVERIFY(CLumtarXML_GetProFileIntoSleepTimeInfo(m_fx->profilePath().constData(), "1", &light, &keyboard));
    QCOMPARE(light, 30);
    QCOMPARE(keyboard, 29);
    QCOMPARE(DDataManager::getInstance()->prohibitSleepStatus(), 0);

    // Byte 2 equal to 0 is the acknowledgement that emits the accepted signal; a report of times
    // emits nothing.
    QVERIFY(m_fx->deliver({{0, 1}, {1, 0x14}, {2, 0}}));
    QCOMPARE(accepted.count(), 1);
    // The keyboard's own round trip: set, then the acknowledgement.
    link->sendSetSleepTime(120, 600, 0);
    LUMTAR_TRY_COMPARE(accepted.count(), 2);
}

void tst_KeyboardLink::repliesWithoutProfileFile()
{
    // The page took the profile file back (another keyboard is opening):
    // replies still count for the keyboard, but no file is written.
    QVERIFY(m_fx->open("LT104RGB"));
    QVERIFY(m_fx->waitUntilReady());
    QVERIFY(m_fx->sync());
    DDeviceKeyboardLink *link = m_fx->link();
    const QByteArray profile = m_fx->profilePath();
    // Saved first so the profile holds light data; its bytes and mode in use are kept for
    // comparison.
    link->saveLightInfoToProFile(0);
    const int usingBefore = CLumtarXML_SelectProFileMouseLightTypeUsingIndex(profile.constData(), "1", 0);
    QFile file(QFile::decodeName(profile));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    // An empty profile path stands for a profile the page took back.
    link->setXmlProfilePath("");
    QSignalSpy changed(link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
    QSignalSpy custom(link, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09);
    QVERIFY(m_fx->deliver(payload(0x07, {5, 2, 1, 10, 20, 30, 40, 50, 60, 1, 1, 7})));
    QVERIFY(m_fx->deliver(payload(0x09, {}, 2)));
    QVERIFY(m_fx->deliver({{0, 1}, {1, 0x14}, {2, 2}, {9, 0x02}, {10, 0x58}, {11, 0x07}, {12, 0x08}, {13, 1}}));
    // Each signal still fires once, and the in-memory record takes mode 5 from byte 6, while the
    // file stays byte for byte the same.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(custom.count(), 1);
    QCOMPARE(link->keyboardLightConfig().modeCode, 5);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QCOMPARE(CLumtarXML_SelectProFileMouseLightTypeUsingIndex(profile.constData(), "1", 0), usingBefore);
}

void tst_KeyboardLink::simpleReplies()
{
    QVERIFY(m_fx->open("LT104RGB"));
    QVERIFY(m_fx->waitUntilReady());
    DDeviceKeyboardLink *link = m_fx->link();
    QSignalSpy ack(link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd);
    QSignalSpy macro(link, &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd);
    QSignalSpy count(link, &DDeviceKeyboardLink::sigQN9080Recv0x0bCmd);
    QSignalSpy text(link, &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d);
    QSignalSpy custom(link, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09);

    QVERIFY(m_fx->deliver(payload(0x19, {})));
    QVERIFY(m_fx->deliver(payload(0x18, {})));
    QVERIFY(m_fx->deliver(payload(0x19, {})));
    // Each 0x19 reply emits the acknowledgement signal and the 0x18 reply the macro signal, so two
    // and one.
    QCOMPARE(ack.count(), 2);
    QCOMPARE(macro.count(), 1);
    // The spy may already hold earlier emissions, so the reply's own value is read at the first
    // index added after this count.
    const int countsBefore = count.count();
    QVERIFY(m_fx->deliver(payload(0x0B, {}, 0x42)));
    QVERIFY(count.count() > countsBefore);
    // Byte 2 of the 0x0B reply, here 0x42, is the signal's argument.
    QCOMPARE(count.at(countsBefore).first().toInt(), 0x42);
    // Ignored: 0x06 and ids outside the table.
    const int before = count.count();
    QVERIFY(m_fx->deliver(payload(0x06, {1, 2, 3})));
    QVERIFY(m_fx->deliver(payload(0x33, {1, 2, 3})));
    QVERIFY(m_fx->deliver(payload(0xFF, {1, 2, 3})));
    QCOMPARE(count.count(), before + 3); // only the three sync markers
    QCOMPARE(text.count(), 0);
    QCOMPARE(custom.count(), 0);
}

void tst_KeyboardLink::textReply_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("field");
    // The signal carries the fifth comma-separated field. A text with fewer than four commas gives
    // an empty string.
    QTest::newRow("fifth field") << QByteArray("a,b,c,d,FIFTH,f") << "FIFTH";
    QTest::newRow("fifth is last") << QByteArray("1,2,3,4,V2.3") << "V2.3";
    QTest::newRow("fewer commas") << QByteArray("1,2,3,4") << QString();
    QTest::newRow("empty") << QByteArray() << QString();
    // The 8 prefix bytes and 50 letters fill bytes 6 to 63 with no zero byte, so the field runs to
    // the report's end.
    QTest::newRow("58 bytes without end") << QByteArray("1,2,3,4,").append(QByteArray(50, 'x')) << QString(50, 'x');
}

void tst_KeyboardLink::textReply()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, field);
    QVERIFY(m_fx->open("LT104RGB"));
    QVERIFY(m_fx->waitUntilReady());
    QVERIFY(m_fx->sync());
    QSignalSpy reply(m_fx->link(), &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d);
    QList<int> bytes;
    // Going through unsigned char keeps bytes above 0x7F positive for payload.
    for (char c : text)
        bytes << static_cast<unsigned char>(c);
    QVERIFY(m_fx->deliver(payload(0x0D, bytes)));
    QCOMPARE(reply.count(), 1);
    // The signal carries the device path before the field.
    QCOMPARE(reply.first(), (QList<QVariant>{QString::fromStdString(m_fx->path()), field}));
}

void tst_KeyboardLink::fullKeyReportRelayed()
{
    QVERIFY(m_fx->open("LT104RGB"));
    QVERIFY(m_fx->waitUntilReady());
    QVERIFY(m_fx->sync());
    // Cleared so the relayed command is looked for only among reports sent after this point.
    SimController::instance().clearReceivedReports(m_fx->path());
    QList<int> keys;
    for (int i = 0; i < 13; ++i)
        keys << 0x20 + i;
    keys << 0x77 << 0x77; // past byte 18: not relayed
    QVERIFY(m_fx->deliver(payload(0x05, keys)));
    // The relay is command 0x04 with byte 5 equal to 21 and bytes 6 to 18 copied. The exact
    // comparison also requires bytes 19 and 20 to be zero.
    QMap<int, int> expected{{0, 1}, {1, 0x04}, {5, 21}};
    for (int i = 0; i < 13; ++i)
        expected[6 + i] = 0x20 + i;
    LUMTAR_TRY_VERIFY(SimReportLog::commands(m_fx->path()).contains(report(expected)));
}

void tst_KeyboardLink::magneticReplies()
{
    QVERIFY(m_fx->open("LT108HE"));
    QVERIFY(m_fx->waitUntilReady());
    QVERIFY(m_fx->sync());
    DDataManager *shared = DDataManager::getInstance();
    QSignalSpy travel(shared, &DDataManager::sigBackDynamicDisplaySensitivityNum);
    QSignalSpy clicked(shared, &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo);
    QSignalSpy calibration(shared, &DDataManager::sigTheMagneticKeyboardCalibrationStatusBack);
    QSignalSpy allKeys(shared, &DDataManager::sigMagneticKeyboardAllKeysCalibrationStatusBack);

    // Byte 6 is the sub-command. Sub-command 1 emits the travel signal with bytes 7 to 9 (2, 5,
    // 17).
    QVERIFY(m_fx->deliver(payload(0x21, {1, 2, 5, 17})));
    QCOMPARE(travel.count(), 1);
    QCOMPARE(travel.first(), (QList<QVariant>{2, 5, 17}));

    // Sub-command 4 sets the shared maximum sensitivity from byte 7.
    QVERIFY(m_fx->deliver(payload(0x21, {4, 38})));
    QCOMPARE(shared->maxSensitivityNum(), 38);

    // The clicked query comes first; the sub-command 5 reply then emits the clicked signal with
    // bytes 7 to 11.
    shared->queryDynamicDisplaySensitivityNum(1, 3, 4);
    QVERIFY(m_fx->deliver(payload(0x21, {5, 13, 15, 20, 3, 5})));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first(), (QList<QVariant>{13, 15, 20, 3, 5}));

    // Sub-command 7 emits the calibration status from byte 7.
    QVERIFY(m_fx->deliver(payload(0x21, {7, 2})));
    QCOMPARE(calibration.count(), 1);
    QCOMPARE(calibration.first().first().toInt(), 2);

    // Sub-command 8 carries the status in byte 7, then 22 column bytes. The map keeps only
    // non-zero columns: column 3 with 0x05 and column 21 with 0x20.
    QList<int> running{8, 1};
    for (int c = 0; c < 22; ++c)
        running << (c == 3 ? 0x05 : c == 21 ? 0x20 : 0);
    QVERIFY(m_fx->deliver(payload(0x21, running)));
    QCOMPARE(allKeys.count(), 1);
    QCOMPARE(allKeys.last().first().toInt(), 1);
    QCOMPARE(m_fx->link()->allKeysCalibrationMap(), (QMap<int, int>{{3, 0x05}, {21, 0x20}}));
    running[1] = 2; // failed: the map is cleared, not refilled
    QVERIFY(m_fx->deliver(payload(0x21, running)));
    QCOMPARE(allKeys.last().first().toInt(), 2);
    QCOMPARE(m_fx->link()->allKeysCalibrationMap(), (QMap<int, int>{}));

    // Sub-command 9 sets the key rate of return and 10 the anti-shake value, each from byte 7.
    QVERIFY(m_fx->deliver(payload(0x21, {9, 8})));
    QCOMPARE(shared->keyRateOfReturnNum(), 8);
    QVERIFY(m_fx->deliver(payload(0x21, {10, 6})));
    QCOMPARE(shared->keyAntiShakeNum(), 6);

    // Sub-commands outside the table change nothing.
    QVERIFY(m_fx->deliver(payload(0x21, {3, 9, 9, 9})));
    QVERIFY(m_fx->deliver(payload(0x21, {11, 9, 9, 9})));
    QCOMPARE(shared->keyAntiShakeNum(), 6);
    QCOMPARE(shared->maxSensitivityNum(), 38);
    QCOMPARE(travel.count(), 1);
    QCOMPARE(calibration.count(), 1);
    QCOMPARE(allKeys.count(), 2);
}

void tst_KeyboardLink::repliesOfAKeyboardNotShown()
{
    // Two magnetic keyboards; the second is linked but not shown.
    QVERIFY(m_fx->open("LT108HE"));
    QVERIFY(m_fx->waitUntilReady());
    QVERIFY(m_fx->sync());
    DeviceLinkFixture other;
    QVERIFY(other.open("LT68HE", 0, false));
    DDeviceKeyboardLink *hidden = other.link();
    QVERIFY(other.waitUntilReady());
    QVERIFY(other.sync());
    DDataManager *shared = DDataManager::getInstance();
    // These values of the shown keyboard are the ones the hidden keyboard's replies must not
    // replace.
    QVERIFY(m_fx->deliver(payload(0x21, {4, 40})));
    QVERIFY(m_fx->deliver(payload(0x21, {9, 3})));
    QVERIFY(m_fx->deliver(payload(0x21, {10, 5})));
    QCOMPARE(shared->maxSensitivityNum(), 40);

    // The spies are created only after the shown keyboard's replies, so any count above zero comes
    // from the hidden keyboard.
    QSignalSpy travel(shared, &DDataManager::sigBackDynamicDisplaySensitivityNum);
    QSignalSpy clicked(shared, &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo);
    QSignalSpy calibration(shared, &DDataManager::sigTheMagneticKeyboardCalibrationStatusBack);
    QSignalSpy allKeys(shared, &DDataManager::sigMagneticKeyboardAllKeysCalibrationStatusBack);
    QVERIFY(other.deliver(payload(0x21, {4, 25})));
    QVERIFY(other.deliver(payload(0x21, {9, 1})));
    QVERIFY(other.deliver(payload(0x21, {10, 2})));
    QVERIFY(other.deliver(payload(0x21, {1, 2, 5, 17})));
    QVERIFY(other.deliver(payload(0x21, {5, 13, 15, 20, 3, 5})));
    QVERIFY(other.deliver(payload(0x21, {7, 2})));
    QVERIFY(other.deliver(payload(0x21, {8, 1})));
    // The shown keyboard's values stand.
    QCOMPARE(shared->maxSensitivityNum(), 40);
    QCOMPARE(shared->keyRateOfReturnNum(), 3);
    QCOMPARE(shared->keyAntiShakeNum(), 5);
    QCOMPARE(travel.count(), 0);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(calibration.count(), 0);
    QCOMPARE(allKeys.count(), 0);

    // The shown keyboard has a side light and forbids sleep; the other one,
    // without a side light, tells its lists again (as after an update) and
    // its sleep times: the shown keyboard's stand.
    QVERIFY(shared->hasSideLight());
    QVERIFY(m_fx->deliver({{0, 1}, {1, 0x14}, {2, 2}, {9, 0x02}, {10, 0x58}, {11, 0x07}, {12, 0x08}, {13, 1}}));
    QCOMPARE(shared->prohibitSleepStatus(), 1);
    // Cleared so the wait below sees only commands sent after this keyboard-list reply.
    SimController::instance().clearReceivedReports(other.path());
    QVERIFY(other.deliver(payload(0x0A, {3, 5, 0xA5, 4, 2})));
    // Its side-light list came back and the chain went on.
    LUMTAR_TRY_VERIFY(commandIds(other.path()).contains(qMakePair(0x0D, 0)));
    QVERIFY(other.sync());
    // The hidden link keeps its own empty side list, while the shared flag still shows the shown
    // keyboard's side light.
    QVERIFY(hidden->sideLightModeList().modeCodes.empty());
    // The hidden keyboard's flag 0 does not reach the shared value of 1.
    QVERIFY(other.deliver({{0, 1}, {1, 0x14}, {2, 2}, {9, 0x02}, {10, 0x58}, {11, 0x07}, {12, 0x08}, {13, 0}}));
    QVERIFY(shared->hasSideLight());
    QCOMPARE(shared->prohibitSleepStatus(), 1);

    // Shown in its turn, the other keyboard brings the values it told.
    m_fx->link()->setShown(false);
    hidden->setShown(true);
    QCOMPARE(shared->maxSensitivityNum(), 25);
    QCOMPARE(shared->keyRateOfReturnNum(), 1);
    QCOMPARE(shared->keyAntiShakeNum(), 2);
    QVERIFY(!shared->hasSideLight());
    QCOMPARE(shared->prohibitSleepStatus(), 0);
    // And the first one, shown again, its own.
    hidden->setShown(false);
    m_fx->link()->setShown(true);
    QVERIFY(shared->hasSideLight());
    QCOMPARE(shared->prohibitSleepStatus(), 1);
    QCOMPARE(shared->maxSensitivityNum(), 40);
    m_fx->link()->setShown(false);
    hidden->setShown(true);
    // The no longer shown first keyboard's 41 does not reach the shared value, while the now shown
    // keyboard's travel reply does.
    QVERIFY(m_fx->deliver(payload(0x21, {4, 41})));
    QCOMPARE(shared->maxSensitivityNum(), 25);
    QVERIFY(other.deliver(payload(0x21, {1, 2, 5, 17})));
    QCOMPARE(travel.count(), 1);

    // The keyboard without a side light plugged in again while the one with
    // it is shown: its new link's lists stay its own.
    hidden->setShown(false);
    m_fx->link()->setShown(true);
    QVERIFY(shared->hasSideLight());
    // Opening again replaces the hidden link with a new one, so its values start fresh.
    QVERIFY(other.open("LT68HE", 0, false));
    QVERIFY(other.waitUntilReady());
    QVERIFY(other.sync());
    QVERIFY(other.link()->sideLightModeList().modeCodes.empty());
    QVERIFY(shared->hasSideLight());
    QCOMPARE(shared->prohibitSleepStatus(), 1);

    // Never told its sleep flag, the new link shows the initial 0 when it
    // becomes shown, not the flag of the keyboard shown before.
    m_fx->link()->setShown(false);
    other.link()->setShown(true);
    QCOMPARE(shared->prohibitSleepStatus(), 0);
    // A flag it takes (a confirmed sleep-time request) reaches the pages
    // only while it is shown, and comes back with it.
    other.link()->setShown(false);
    m_fx->link()->setShown(true);
    QCOMPARE(shared->prohibitSleepStatus(), 1);
    // The shown keyboard's own report with byte 13 equal to 0 clears the shared flag.
    QVERIFY(m_fx->deliver({{0, 1}, {1, 0x14}, {2, 2}, {9, 0x02}, {10, 0x58}, {11, 0x07}, {12, 0x08}, {13, 0}}));
    QCOMPARE(shared->prohibitSleepStatus(), 0);
    // A flag set on a link that is not shown stays with that link until it is shown.
    other.link()->setProhibitSleep(1);
    QCOMPARE(shared->prohibitSleepStatus(), 0);
    m_fx->link()->setShown(false);
    other.link()->setShown(true);
    QCOMPARE(shared->prohibitSleepStatus(), 1);
    other.link()->setShown(false);
    m_fx->link()->setShown(true);
    QCOMPARE(shared->prohibitSleepStatus(), 0);
}

void tst_KeyboardLink::travelRepliesGoToWhoAsked()
{
    // Queries through the link's queue: each reply goes to the query that
    // asked it, none to the trigger page's panel.
    QVERIFY(m_fx->open("LT68HE"));
    QVERIFY(m_fx->waitUntilReady());
    QVERIFY(m_fx->sync());
    SimController &sim = SimController::instance();
    // The simulator is given travel values for the keys (1, 0) and (2, 1).
    QVERIFY(sim.setKeyTravel(m_fx->path(), 1, 0, {5, 13, 15, 20, 3}));
    QVERIFY(sim.setKeyTravel(m_fx->path(), 2, 1, {1, 0, 12, 7, 9}));
    DDeviceKeyboardLink *link = m_fx->link();
    QSignalSpy clicked(DDataManager::getInstance(), &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo);
    QSignalSpy enter(DDataManager::getInstance(), &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo);
    QList<QVector<int>> got;
    // Both queries are queued at once with this test as context, and each callback appends its
    // values.
    for (const QPoint key : {QPoint(1, 0), QPoint(2, 1)})
        link->travelQueries()->ask(key.x(), key.y(), KeyTravelQueries::Urgency::Reading, this,
                                   [&got](const QVector<int> &values) { got << values; });
    LUMTAR_TRY_COMPARE(got.size(), 2);
    // Each reply holds six values: the five given to the simulator, with the fourth repeated, as
    // in 5, 13, 15, 20, 20, 3.
    QCOMPARE(got, (QList<QVector<int>>{{5, 13, 15, 20, 20, 3}, {1, 0, 12, 7, 7, 9}}));
    QCOMPARE(clicked.count() + enter.count(), 0);
    // Both answered queries have left the queue.
    QCOMPARE(link->travelQueries()->pending(), 0);

    // A reply no query of ours asked goes to the panel of the shown keyboard.
    QVERIFY(m_fx->deliver(payload(0x21, {5, 1, 2, 3, 4, 5})));
    QCOMPARE(got.size(), 2);
    QCOMPARE(clicked.count() + enter.count(), 1);
}

void tst_KeyboardLink::shortReportsIgnored_data()
{
    QTest::addColumn<QByteArray>("reply");
    // delivered is the number of bytes the read returns. Each is fewer than its reply needs, as
    // the row names say.
    QTest::addColumn<int>("delivered");
    QTest::newRow("light configuration in 12 bytes")
        << payload(0x07, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}) << 12;
    QTest::newRow("custom keys in 20 bytes") << payload(0x0E, filled(22, 0x3F)) << 20;
    QTest::newRow("side mode list without its values") << payload(0x02, {1, 2, 0xA5, 5, 5}) << 9;
    QTest::newRow("keyboard mode list without marker") << payload(0x0A, {1, 2, 3, 4, 5, 6}) << 12;
    QTest::newRow("text without its end") << payload(0x0D, filled(40, 'x')) << 30;
    QTest::newRow("sleep times in 12 bytes") << payload(0x14, {0, 0, 0, 9, 9, 9, 9, 1}, 2) << 12;
    QTest::newRow("all-keys calibration in 20 bytes") << payload(0x21, QList<int>{8, 1} << filled(22, 1)) << 20;
    QTest::newRow("function key in 10 bytes") << payload(0x20, {0, 0, 0, 4, 1}) << 10;
}

void tst_KeyboardLink::shortReportsIgnored()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, delivered);
    QVERIFY(m_fx->open("LT104RGB"));
    QVERIFY(m_fx->waitUntilReady());
    // Waits until the open chain has filled the custom key list, so the snapshots below cannot
    // change through the chain itself.
    LUMTAR_TRY_VERIFY(!m_fx->link()->customKeyPosList().isEmpty());
    QVERIFY(m_fx->sync());
    DDeviceKeyboardLink *link = m_fx->link();
    const colorInfoData kbBefore = link->keyboardLightConfig();
    const auto customBefore = link->customKeyPosList();
    const auto sideBefore = link->sideLightModeList().modeCodes;
    const auto kbListBefore = link->lightModeList().modeCodes;
    QSignalSpy text(link, &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d);
    // Cleared so that the check at the end sees any answer at all.
    SimController::instance().clearReceivedReports(m_fx->path());

    LogCapture log;
    lumtar::sim::SimFaults faults;
    // The shortReadBytes fault cuts the reads to this many bytes.
    faults.shortReadBytes = delivered;
    QVERIFY(SimController::instance().setFaults(m_fx->path(), faults));
    std::array<uint8_t, 64> r{};
    // The reply is copied into a zero-padded 64-byte report.
    std::copy(reply.begin(), reply.end(), r.begin());
    QVERIFY(SimController::instance().sendInputReport(m_fx->path(), r));
    LUMTAR_TRY_VERIFY(log.countContaining(QStringLiteral("ignored")) >= 1);
    // The faults are lifted before sync, so sync's own traffic arrives whole.
    QVERIFY(SimController::instance().setFaults(m_fx->path(), lumtar::sim::SimFaults()));
    QVERIFY(m_fx->sync());

    const colorInfoData kbAfter = link->keyboardLightConfig();
    // The record is compared byte for byte, including any padding.
    QCOMPARE(std::memcmp(&kbBefore, &kbAfter, sizeof kbAfter), 0);
    QCOMPARE(link->customKeyPosList(), customBefore);
    QCOMPARE(link->sideLightModeList().modeCodes, sideBefore);
    QCOMPARE(link->lightModeList().modeCodes, kbListBefore);
    QCOMPARE(text.count(), 0);
    // Nothing was sent in answer.
    QCOMPARE(SimReportLog::commands(m_fx->path()).size(), 0);
}

void tst_KeyboardLink::unplugWhileRunning()
{
    // LT108HE is used here; the link's I/O thread runs once the keyboard is ready.
    QVERIFY(m_fx->open("LT108HE"));
    QVERIFY(m_fx->waitUntilReady());
    LogCapture log;
    // Keep the thread busy while the keyboard goes away under it.
    for (int i = 0; i < 50; ++i)
        m_fx->link()->sendCheckSleepTime();
    QVERIFY(SimController::instance().unplug(m_fx->path()));
    // One read failure is logged, not one per queued request.
    LUMTAR_TRY_VERIFY(log.countContaining(QStringLiteral("HID read failed")) == 1);
    MainHidInterFace *io = m_fx->link()->hidInterface();
    // After the failed read, closing returns 0 and the thread is no longer running.
    QCOMPARE(io->closeHid(), 0);
    QVERIFY(!io->isRunning());
    // Cleared so the count below sees only the reset's message.
    log.clear();
    m_fx->link()->sendReset();
    // A reset sent after the unplug logs its failure exactly once.
    QCOMPARE(log.count(QStringLiteral("---------- *** [Reset] Failed *** ----------")), 1);
    m_fx->closeLink();
}

// Runs the tests under a core application, without a GUI.
QTEST_GUILESS_MAIN(tst_KeyboardLink)
#include "tst_keyboardlink.moc"
