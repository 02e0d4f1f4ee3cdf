// Resetting and restoring the current profile on the device page of the
// real main window, against the simulated keyboard: the question, the
// keyboard's default travel read back onto the key caps (magnetic-switch
// keyboards only), the profile made anew with its defaults, the keyboard's
// reset command; refusals while the keyboard is busy, and failures told as
// failures with nothing sent.
#include <QtTest>

#include <QComboBox>
#include <QPushButton>

#include <list>
#include <string>
#include <sys/stat.h>

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "sdk/include/LumtarHid.h"
#include "sdk/include/LumtarXml.h"
#include "sdk/sim/SimController.h"
#include "support/DevicePageProbe.h"
#include "support/EventWait.h"
#include "support/KeyTravelMarks.h"
#include "support/ModalAnswer.h"
#include "support/SimMainWindow.h"
#include "support/SimReportLog.h"
#include "support/TempHome.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"

using lumtar::sim::SimController;

namespace {

// Travel mode 13 with press 31, release 32 and rapid 4 / 5 for every key.
void setTravelOnKeyboard(const std::string &path)
{
    // Opens the simulated keyboard straight through the HID library, bypassing the window; a
    // failed QVERIFY here returns from this helper at once, before any write.
    const int handle = CLumtarHid_OpenPath(path.c_str());
    QVERIFY(handle > 0);
    // Bytes not listed in the initialiser start as zero. Byte 6 is 13, so the filter on byte 6 in
    // reportsOf never counts this setup write.
    unsigned char report[64] = {0x01, 0x29, 0x00, 0x00, 0x00, 0x18, 13};
    // Fills bytes 7 to 28, one byte for each of the 22 columns.
    for (int column = 0; column < 22; ++column)
        report[7 + column] = 0x3F;
    report[29] = 31;
    report[30] = 32;
    report[31] = 4;
    report[32] = 5;
    // The write counts only if the whole 64-byte report is reported as written.
    QCOMPARE(CLumtarHid_HidWriteBuff(handle, report, path.c_str()), 64);
    CLumtarHid_Close(handle);
}

// Counts the logged reports whose byte 1 is command; a negative sub or byte6 turns that filter
// off. For example, (path, 0x29, -1, 6) counts command 0x29 with byte 6 equal to 6 and any byte 2.
int reportsOf(const std::string &path, int command, int sub = -1, int byte6 = -1)
{
    int count = 0;
    // Indexes bytes 1, 2 and 6 of each logged report without a size check, so every logged command
    // must be at least 7 bytes long.
    for (const QByteArray &r : SimReportLog::commands(path))
        if (uchar(r[1]) == command && (sub < 0 || uchar(r[2]) == sub) && (byte6 < 0 || uchar(r[6]) == byte6))
            ++count;
    return count;
}

} // namespace

// Each test opens the real main window on a simulated keyboard through m_window, and cleanup
// closes it again. m_page and m_path tie the page to the simulator's state for that keyboard.
class tst_ProfileReset : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void resetOnMagneticKeyboard();
    void resetAnsweredNo();
    void resetWithoutTravel();
    void refusedWhileTheKeyboardIsBusy();
    void restoreOfAProfileTheFileLacks();
    void restoreThatCannotBeWritten();

private:
    // Keeps the page and its HID path together so that later SimController lookups use the same
    // keyboard the window opened.
    DDevicePage *startWindow(const char *model)
    {
        m_page = m_window.start(model);
        m_path = m_window.path();
        return m_page;
    }
    // Looks the button up by object name on every call; it returns null if the page has no such
    // child.
    QPushButton *resetButton() const { return m_page->findChild<QPushButton *>("pushButton_Reset"); }
    // A profile with something of its own: a key function, a renamed scheme.
    void personalise(const QByteArray &path);
    // Checks that the file holds only profile 1 under the given name, with no key entries and the
    // default sleep times, schemes and lights.
    void checkDefaultsOnly(const QByteArray &path, const QString &name);

    // Closed and reopened for each test by cleanup and the start calls.
    SimMainWindow m_window;
    DDevicePage *m_page = nullptr;
    // The keyboard's HID path, the key for every SimController state and report-log query.
    std::string m_path;
};

void tst_ProfileReset::initTestCase()
{
    // Fails the whole run before any test if the window support cannot be set up.
    QVERIFY(SimMainWindow::initialise());
}

void tst_ProfileReset::cleanup()
{
    // Runs after every test, so each test starts a fresh window. Nulling m_page keeps a closed
    // page from being reached.
    m_window.close();
    m_page = nullptr;
}

void tst_ProfileReset::personalise(const QByteArray &path)
{
    // Renames profile 1 to "Mine", adds one key entry for code 4, renames scheme 0 to "Letters"
    // and sets the sleep times to 600 and 45. A reset must undo everything here except the name.
    QVERIFY(CLumtarXML_ModifyProfileNodeInfo(path.constData(), "1", "Mine"));
    QVERIFY(CLumtarXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", "4", "A", "5", "0", "0", "0"));
    QVERIFY(CLumtarXML_ModifyProFileCustomLightNodeName(path.constData(), "1", "0", "Letters"));
    QVERIFY(CLumtarXML_SetProFileIntoSleepTimeInfo(path.constData(), "1", 600, 45));
    // Reloads the page so that it works from the changed file and not from what it read before.
    m_page->loadProfileKeyAndLightInfo();
}

void tst_ProfileReset::checkDefaultsOnly(const QByteArray &path, const QString &name)
{
    LumtarIndexNameList profiles;
    QVERIFY(CLumtarXML_SelectProFileAllNodes(path.constData(), &profiles));
    QCOMPARE(int(profiles.size()), 1);
    // The index is compared as text because the XML library keeps indexes as strings.
    QCOMPARE(QString::fromStdString(profiles.front().first), QStringLiteral("1"));
    QCOMPARE(QString::fromUtf8(profiles.front().second.c_str()), name);
    std::list<std::string> codes;
    CLumtarXML_ProFileKeyInfoSelectAll(path.constData(), "1", &codes);
    // An empty list means the key entry from personalise is gone.
    QVERIFY(codes.empty());
    // The sleep times are the keyboard's, which it reports after its reset.
    const lumtar::sim::SimKeyboardState state = SimController::instance().state(m_path);
    int light = 0, minutes = 0;
    // Retried until the read succeeds, since the reset may still be writing the file. Minutes are
    // whole minutes: 300 seconds compare as 5.
    LUMTAR_TRY_VERIFY(CLumtarXML_GetProFileIntoSleepTimeInfo(path.constData(), "1", &light, &minutes));
    QCOMPARE(light, state.lightSleepSeconds);
    QCOMPARE(minutes, state.keyboardSleepSeconds / 60);
    std::list<CustomLightNodeStu> nodes;
    QVERIFY(CLumtarXML_SelectProFileCustomLightAllNodes(path.constData(), "1", &nodes));
    QCOMPARE(int(nodes.size()), 5);
    // "Alphabets" rather than personalise's "Letters" shows that the schemes were made anew.
    QCOMPARE(QString::fromUtf8(nodes.front().name), QStringLiteral("Alphabets"));
    // Light kinds 0, 1 and 2 must each have an entry again.
    for (int kind = 0; kind < 3; ++kind)
        QVERIFY(CLumtarXML_IsProFileAlreadyHaveLightInfo(path.constData(), "1", kind, 2));
}

void tst_ProfileReset::resetOnMagneticKeyboard()
{
    // The keyboard is plugged in and given its travel before the window starts, so the first open
    // reads these values.
    m_path = SimController::instance().plug("LT108HE");
    setTravelOnKeyboard(m_path);
    m_page = m_window.startOver(m_path);
    DevicePageProbe probe(m_page);
    // The key caps are read only after the page has finished its start-up work.
    QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    QVERIFY(probe.isKeyboardShown());
    const QByteArray path = probe.xmlProfilePath();
    // Key code 4 is the key whose layout place the rules test checks at row 3, column 1.
    keyboardButCustom *a = DDataManager::getInstance()->keyButtonMap().value(4);
    QVERIFY(a);
    // The keys are read once the open is over.
    LUMTAR_TRY_COMPARE(KeyTravelMarks::shown(a), QStringList({"0.4", "0.5", "3.1"}));
    personalise(path);

    resetButton()->click();
    // The reset only goes ahead after the Yes answer in the question dialog.
    QVERIFY(ModalAnswer::clickButton(QStringLiteral("Yes")));
    // The profile controls wait for the reset to end.
    QVERIFY(m_page->isProfileResetRunning());
    QVERIFY(!resetButton()->isEnabled());
    QVERIFY(!probe.profileBox()->isEnabled());
    // The reset counts as device work, so other device actions see the keyboard as busy.
    QVERIFY(m_page->isDeviceWorkRunning());
    // Retried because the reset runs asynchronously after the answer.
    LUMTAR_TRY_VERIFY(!m_page->isProfileResetRunning());
    QCOMPARE(ModalAnswer::notice(m_page), QStringLiteral("Operate successful"));
    QVERIFY(resetButton()->isEnabled());
    QVERIFY(probe.profileBox()->isEnabled());

    // The reset command is the last report: the I/O thread may still carry it.
    LUMTAR_TRY_COMPARE(SimController::instance().state(m_path).resetCount, 1);
    const lumtar::sim::SimKeyboardState state = SimController::instance().state(m_path);
    // An empty travel table in the simulator means every key is back at the keyboard's default.
    QVERIFY(state.travel.empty()); // its default travel again
    // Exactly one travel read-back follows the reset; the setup write is left out by its byte 6.
    QCOMPARE(reportsOf(m_path, 0x29, -1, 6), 1);
    // Every key cap shows the default travel the keyboard reported back.
    int keys = 0;
    for (keyboardButCustom *key : DDataManager::getInstance()->keyButtonList()) {
        // Null entries and entries with key code 0 have no travel to show.
        if (!key || key->keyCode() == 0)
            continue;
        ++keys;
        QCOMPARE(KeyTravelMarks::shown(key), QStringList({"2.0"}));
    }
    // Stops an empty or nearly empty key list from passing the loop above without checking
    // anything.
    QVERIFY(keys > 100);
    checkDefaultsOnly(path, QStringLiteral("Mine"));
    // The profile menu keeps the name that the reset left in place.
    QCOMPARE(probe.profileBox()->currentText(), QStringLiteral("Mine"));
}

void tst_ProfileReset::resetAnsweredNo()
{
    startWindow("LT108HE");
    const QByteArray path = DevicePageProbe(m_page).xmlProfilePath();
    personalise(path);
    // Waits until the page has finished reading the travel values; clearing the log afterwards
    // leaves only the reports caused by the click.
    LUMTAR_TRY_VERIFY(!DevicePageProbe(m_page).isReadingKeyTravel());
    SimController::instance().clearReceivedReports(m_path);
    resetButton()->click();
    QVERIFY(ModalAnswer::clickButton(QStringLiteral("No")));
    // Long enough for a reset that had started to send something.
    QTest::qWait(800); // longer than a reset's pauses
    QVERIFY(!m_page->isProfileResetRunning());
    QCOMPARE(SimController::instance().state(m_path).resetCount, 0);
    QCOMPARE(reportsOf(m_path, 0x29), 0);
    std::list<std::string> codes;
    CLumtarXML_ProFileKeyInfoSelectAll(path.constData(), "1", &codes);
    // The key entry from personalise is still there.
    QCOMPARE(int(codes.size()), 1);
}

void tst_ProfileReset::resetWithoutTravel()
{
    // A model without magnetic switches, so no travel read-back is expected.
    startWindow("LT104RGB");
    const QByteArray path = DevicePageProbe(m_page).xmlProfilePath();
    personalise(path);
    SimController::instance().clearReceivedReports(m_path);
    QElapsedTimer clock;
    clock.start();
    resetButton()->click();
    QVERIFY(ModalAnswer::clickButton(QStringLiteral("Yes")));
    LUMTAR_TRY_VERIFY(!m_page->isProfileResetRunning());
    // Both pauses, but no travel read-back on a keyboard without magnetic switches.
    QVERIFY(clock.elapsed() >= 2 * 250);
    QCOMPARE(reportsOf(m_path, 0x29), 0);
    LUMTAR_TRY_COMPARE(SimController::instance().state(m_path).resetCount, 1);
    QCOMPARE(ModalAnswer::notice(m_page), QStringLiteral("Operate successful"));
    checkDefaultsOnly(path, QStringLiteral("Mine"));
}

void tst_ProfileReset::refusedWhileTheKeyboardIsBusy()
{
    // An open that takes its time: every reply comes late, so reading the
    // travel values of the keys lasts long.
    m_path = SimController::instance().plug("LT108HE");
    // Every reply from this keyboard is delayed by 300 ms, which keeps the page's open running
    // while the test acts.
    lumtar::sim::SimFaults slow;
    slow.replyDelayMs = 300;
    QVERIFY(SimController::instance().setFaults(m_path, slow));
    m_page = m_window.startOver(m_path);
    DevicePageProbe probe(m_page);
    // Retried until the page knows its profile file and link, while the slow open is still going
    // on.
    LUMTAR_TRY_VERIFY(!probe.xmlProfilePath().isEmpty() && probe.currentLink());
    QVERIFY(m_page->isDeviceWorkRunning());
    const QByteArray path = probe.xmlProfilePath();
    // A marker written straight to the file; if it survives, the refused reset did not rebuild the
    // profile.
    QVERIFY(CLumtarXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", "4", "A", "5", "0", "0", "0"));

    // The slot is called directly so that the busy refusal is reached without going through the
    // button.
    m_page->onResetoreCurrentProfile();
    QCOMPARE(ModalAnswer::notice(m_page), QStringLiteral("The keyboard is busy, please try again"));
    resetButton()->click();
    // Clicking the button while the keyboard is busy must not open any dialog.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(SimController::instance().state(m_path).resetCount, 0);
    std::list<std::string> codes;
    CLumtarXML_ProFileKeyInfoSelectAll(path.constData(), "1", &codes);
    QCOMPARE(int(codes.size()), 1);
}

void tst_ProfileReset::restoreOfAProfileTheFileLacks()
{
    startWindow("LT104RGB");
    DevicePageProbe probe(m_page);
    const QByteArray path = probe.xmlProfilePath();
    // The file gets profiles 1 and 2, and its current index is set to 7, which neither of them
    // has.
    QVERIFY(CLumtarXML_CreateProFileXmlParentNode(path.constData(), "2", "Two", 0));
    QVERIFY(CLumtarXML_ModifyXMLFileProfileIndex(path.constData(), 7));
    m_page->loadProfileKeyAndLightInfo();
    // The page takes index 7 from the file.
    QCOMPARE(probe.currentProfileIndex(), 7);

    m_page->onResetoreCurrentProfile();
    QCOMPARE(ModalAnswer::notice(m_page), QStringLiteral("Operate failed"));
    // Gives queued events time to run before the test checks that no reset command was sent.
    QTest::qWait(100);
    QCOMPARE(SimController::instance().state(m_path).resetCount, 0);
    // No profile 7 was made up; the page is on one the file has.
    LumtarIndexNameList profiles;
    QVERIFY(CLumtarXML_SelectProFileAllNodes(path.constData(), &profiles));
    QCOMPARE(int(profiles.size()), 2);
    QCOMPARE(probe.currentProfileIndex(), 1);
    // The index stored in the file also moves back to 1, and not only the page's view of it.
    QCOMPARE(CLumtarXML_GetCreateXMLFileProfileIndex(path.constData()), 1);
}

void tst_ProfileReset::restoreThatCannotBeWritten()
{
    startWindow("LT104RGB");
    DevicePageProbe probe(m_page);
    const QByteArray path = probe.xmlProfilePath();
    personalise(path);
    QFile file(QFile::decodeName(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A snapshot of the file before the restore, used to prove the failed restore wrote nothing.
    const QByteArray before = file.readAll();
    file.close();
    // No write bit: the store refuses the file.
    QVERIFY(::chmod(path.constData(), 0444) == 0);

    m_page->onResetoreCurrentProfile();
    QCOMPARE(ModalAnswer::notice(m_page), QStringLiteral("Operate failed"));
    QTest::qWait(100);
    QCOMPARE(SimController::instance().state(m_path).resetCount, 0);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is still byte for byte the same as before.
    QCOMPARE(file.readAll(), before);
    file.close();
    QCOMPARE(probe.currentProfileIndex(), 1);
    // Gives the file back its write bit.
    QVERIFY(::chmod(path.constData(), 0644) == 0);
}

int main(int argc, char **argv)
{
    // Lives for all of main, across every test that qExec runs.
    TempHome home;
    QApplication app(argc, argv);
    // Set before any test creates a window.
    app.setApplicationName(QStringLiteral("lumtar-test"));
    tst_ProfileReset test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_profilereset.moc"
