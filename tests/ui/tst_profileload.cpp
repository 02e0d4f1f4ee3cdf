// Loading the current profile of the shown keyboard into the device page:
// the profile box, the marks of keys that carry a function (and of keys with
// a heavy-press function on magnetic keyboards), a current index that names
// no profile, and a profile switch asked for by the keyboard's own key.
#include <QtTest>

#include <QComboBox>
#include <QPushButton>

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "sdk/include/LumtarHid.h"
#include "sdk/include/LumtarXml.h"
#include "sdk/sim/SimController.h"
#include "support/DevicePageProbe.h"
#include "support/EventWait.h"
#include "support/ModalAnswer.h"
#include "support/TempHome.h"
#include "support/UnwritableStoreFile.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "widgets/CbNotice.h"

#include <memory>
#include <optional>

using lumtar::sim::SimController;

namespace {

// Key codes (HID usages) of A, B, C, D and Q.
const int kA = 4, kB = 5, kC = 6, kD = 7, kQ = 20;

void addKey(const QByteArray &file, const char *profile, int code, const char *type = "5",
            const char *value = "0")
{
    const QByteArray codeText = QByteArray::number(code);
    QVERIFY(CLumtarXML_AddProFileMacroWithKeyInfoItem(file.constData(), profile, codeText.constData(), "key", type,
                                                      "0", "0", value));
}

// Returns the codes of all marked key buttons and skips null entries in the map. QMap iterates in
// key order, so the list is ascending. The expected lists, such as {kA, kB, kD} (4, 5, 7), rely on
// that order.
QList<int> markedKeys()
{
    QList<int> codes;
    const QMap<int, keyboardButCustom *> keys = DDataManager::getInstance()->keyButtonMap();
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        if (it.value() && it.value()->isMarked())
            codes << it.key();
    return codes;
}

} // namespace

// Each test plugs one simulated keyboard and builds a fresh main window on it. Cleanup destroys
// the window and unplugs every keyboard.
class tst_ProfileLoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void marksFollowTheCurrentProfile();
    void currentIndexNamingNoProfile();
    void keyboardSwitchesTheProfile_data();
    void keyboardSwitchesTheProfile();
    void busyPageIgnoresSwitchAndRefusesDownload();
    void switchToAMissingProfileChangesNothing();
    void downloadOfAProfileThatIsNotThereFails();

private:
    DDevicePage *startWindow(const char *model);
    std::unique_ptr<DMainWidget> m_window;
    std::string m_path;
};

// The singleton is created before the store and the device layer start. Both init calls must
// return 0, and unplugging removes any simulated keyboard left from before.
void tst_ProfileLoad::initTestCase()
{
    DDataManager::getInstance();
    QCOMPARE(CLumtarXML_Init(), 0);
    QCOMPARE(CLumtarHid_Init(), 0);
    SimController::instance().unplugAll();
}

void tst_ProfileLoad::cleanup()
{
    // The window is destroyed first, while its keyboard is still plugged. The short wait gives
    // events queued by the unplug time to be handled before the next test.
    m_window.reset();
    SimController::instance().unplugAll();
    QTest::qWait(50);
}

// Plugs the model and keeps its path for sendFunctionKey and the other simulator calls, then waits
// for the page's first enumeration. A timeout only warns, so the test's own checks report what is
// missing.
DDevicePage *tst_ProfileLoad::startWindow(const char *model)
{
    m_path = SimController::instance().plug(model);
    m_window.reset(new DMainWidget);
    DDevicePage *page = m_window->devicePage();
    if (!DevicePageProbe(page).waitUntilIdle(LUMTAR_EVENT_WAIT_HERE))
        qWarning("the first enumeration did not end");
    return page;
}

// Profile 1 gets A and B, a second profile "Games" gets C, and the heavy-press file gets D under
// profile 1. Code 9999 matches no button and marks nothing. Loading marks A, B and D. After the
// stored index turns to 2 the marks are C and D, so D stays marked across the switch.
void tst_ProfileLoad::marksFollowTheCurrentProfile()
{
    DDevicePage *page = startWindow("LT108HE");
    DevicePageProbe probe(page);
    QVERIFY(probe.isKeyboardShown());
    QVERIFY(markedKeys().isEmpty());
    const QByteArray defaults = probe.xmlProfilePath();
    const QByteArray heavy = QFile::encodeName(probe.profileFolder() + "/appProfile_Magnetic.xml");

    addKey(defaults, "1", kA);
    addKey(defaults, "1", kB);
    QVERIFY(CLumtarXML_CreateProFileXmlParentNode(defaults.constData(), "2", "Games", 0));
    addKey(defaults, "2", kC);
    addKey(heavy, "1", kD);
    addKey(defaults, "1", 9999); // a code without a key button

    page->loadProfileKeyAndLightInfo();
    QCOMPARE(markedKeys(), QList<int>({kA, kB, kD}));
    const QColor heavyMark = DDataManager::getInstance()->customizedKeyMarkColor();
    // The heavy-press mark has the customised-key colour, the others the theme's.
    const QColor dFill = DDataManager::getInstance()->keyButtonMap().value(kD)->outlinePlan().first().fill;
    const QColor aFill = DDataManager::getInstance()->keyButtonMap().value(kA)->outlinePlan().first().fill;
    // Only the RGB bits are compared; masking with 0xffffff drops alpha.
    QCOMPARE(dFill.rgb() & 0xffffff, heavyMark.rgb() & 0xffffff);
    QVERIFY((aFill.rgb() & 0xffffff) != (heavyMark.rgb() & 0xffffff));
    // The box lists both profiles and keeps each profile's index as item data, which is 2 for
    // "Games" below.
    QCOMPARE(probe.profileBox()->count(), 2);
    QCOMPARE(probe.profileBox()->currentText(), QString("Profile1"));
    QCOMPARE(DDataManager::getInstance()->currentProfileIndex(), 1);

    QVERIFY(CLumtarXML_ModifyXMLFileProfileIndex(defaults.constData(), 2));
    page->loadProfileKeyAndLightInfo();
    QCOMPARE(markedKeys(), QList<int>({kC, kD}));
    QCOMPARE(probe.currentProfileIndex(), 2);
    QCOMPARE(probe.profileBox()->currentText(), QString("Games"));
    QCOMPARE(probe.profileBox()->currentData().toInt(), 2);
    QCOMPARE(DDataManager::getInstance()->currentProfileIndex(), 2);
    // The path copied out of the singleton must be the page's own profile file after the switch.
    char shared[DDataManager::PathBufferSize] = {};
    DDataManager::getInstance()->copyXmlProfilePath(shared);
    QCOMPARE(QByteArray(shared), defaults);
}

// Index 7 names no profile in a file that lists only profile 1. No key is marked and the box shows
// nothing selected. Picking its one entry makes profile 1 current, writes index 1 to the file and
// marks A.
void tst_ProfileLoad::currentIndexNamingNoProfile()
{
    DDevicePage *page = startWindow("LT104RGB");
    DevicePageProbe probe(page);
    QVERIFY(probe.isKeyboardShown());
    const QByteArray defaults = probe.xmlProfilePath();
    addKey(defaults, "1", kA);
    QVERIFY(CLumtarXML_ModifyXMLFileProfileIndex(defaults.constData(), 7));

    page->loadProfileKeyAndLightInfo();
    QCOMPARE(probe.currentProfileIndex(), 7);
    QVERIFY(markedKeys().isEmpty());
    QCOMPARE(probe.profileBox()->count(), 1);
    // The box names no profile rather than one that is not current, and
    // the listed one can be picked.
    QCOMPARE(probe.profileBox()->currentIndex(), -1);
    QCOMPARE(probe.profileBox()->currentText(), QString());
    probe.profileBox()->setCurrentIndex(0); // as the user picks it
    QCOMPARE(probe.currentProfileIndex(), 1);
    QCOMPARE(CLumtarXML_GetCreateXMLFileProfileIndex(defaults.constData()), 1);
    QCOMPARE(markedKeys(), QList<int>({kA}));
}

void tst_ProfileLoad::keyboardSwitchesTheProfile_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("writable profile file") << false;
    // The store refuses a file without write permission, root's process too:
    // the page stays on profile 1 and says so.
    QTest::newRow("read-only profile file") << true;
}

// Q carries the switch to profile 2, which holds B. Pressing Q on the simulated keyboard moves the
// page and the file to index 2, marks only B and shows "Work". With the file unwritable, the page
// shows "Operate failed" and everything stays on profile 1.
void tst_ProfileLoad::keyboardSwitchesTheProfile()
{
    QFETCH(bool, readOnly);
    DDevicePage *page = startWindow("LT104RGB");
    DevicePageProbe probe(page);
    QVERIFY(probe.isKeyboardShown());
    const QByteArray defaults = probe.xmlProfilePath();
    QVERIFY(CLumtarXML_CreateProFileXmlParentNode(defaults.constData(), "2", "Work", 0));
    addKey(defaults, "1", kQ, "7", "2"); // Q switches to profile 2
    addKey(defaults, "2", kB);
    page->loadProfileKeyAndLightInfo();
    QCOMPARE(markedKeys(), QList<int>({kQ}));
    const QString file = QFile::decodeName(defaults);
    // The optional keeps the file unwritable until the test function ends, and only in the
    // read-only row. applied() confirms the change took hold before the key is pressed.
    std::optional<UnwritableStoreFile> unwritable;
    if (readOnly) {
        unwritable.emplace(file, UnwritableStoreFile::FileOnly);
        QVERIFY(unwritable->applied());
    }
    // Collects the text of every notice under the page; the retry below polls it until the failure
    // notice appears.
    const auto told = [page] {
        QStringList texts;
        for (const CbNotice *notice : page->findChildren<CbNotice *>())
            texts << notice->text();
        return texts;
    };

    QVERIFY(SimController::instance().sendFunctionKey(m_path, 0, kQ, true));
    if (readOnly) {
        LUMTAR_TRY_VERIFY(told().contains(QStringLiteral("Operate failed")));
        QCOMPARE(probe.currentProfileIndex(), 1);
        QCOMPARE(CLumtarXML_GetCreateXMLFileProfileIndex(defaults.constData()), 1);
        QCOMPARE(markedKeys(), QList<int>({kQ}));
        QCOMPARE(probe.profileBox()->currentText(), QString("Profile1"));
        return;
    }
    LUMTAR_TRY_COMPARE(probe.currentProfileIndex(), 2);
    QCOMPARE(CLumtarXML_GetCreateXMLFileProfileIndex(defaults.constData()), 2);
    QCOMPARE(markedKeys(), QList<int>({kB}));
    QCOMPARE(probe.profileBox()->currentText(), QString("Work"));
}

// The reset is answered Yes and then runs slowly, because every reply is delayed 300 ms. While it
// runs, a Q press must not switch the profile. A download request must be refused with a busy
// notice, start no download and leave the keyboard's onboard keys empty.
void tst_ProfileLoad::busyPageIgnoresSwitchAndRefusesDownload()
{
    // Device work that takes its time: a profile reset that reads the
    // travel values of every key back from a magnetic keyboard whose every
    // reply comes late.
    DDevicePage *page = startWindow("LT108HE");
    DevicePageProbe probe(page);
    QVERIFY(probe.isKeyboardShown());
    const QByteArray defaults = probe.xmlProfilePath();
    QVERIFY(CLumtarXML_CreateProFileXmlParentNode(defaults.constData(), "2", "Work", 0));
    addKey(defaults, "1", kQ, "7", "2"); // Q switches to profile 2
    // Waits for any key-travel read left from start-up to end before the replies are slowed.
    LUMTAR_TRY_VERIFY(!probe.isReadingKeyTravel());
    lumtar::sim::SimFaults slow;
    slow.replyDelayMs = 300;
    QVERIFY(SimController::instance().setFaults(m_path, slow));
    auto *reset = page->findChild<QPushButton *>(QStringLiteral("pushButton_Reset"));
    QVERIFY(reset);
    reset->click();
    QVERIFY(ModalAnswer::clickButton(QStringLiteral("Yes")));
    QVERIFY(page->isProfileResetRunning());
    QVERIFY(page->isDeviceWorkRunning());

    QVERIFY(SimController::instance().sendFunctionKey(m_path, 0, kQ, true));
    QTest::qWait(300); // the key report has long been dispatched
    QVERIFY(page->isDeviceWorkRunning());
    QCOMPARE(probe.currentProfileIndex(), 1);
    QCOMPARE(CLumtarXML_GetCreateXMLFileProfileIndex(defaults.constData()), 1);

    auto *customKeys = page->findChild<DCustomKeysPage *>();
    QVERIFY(customKeys);
    emit customKeys->sigTheKeyboardIntoDownloading();
    QStringList told; // the window is not shown here: read the toast's text
    for (const CbNotice *notice : page->findChildren<CbNotice *>())
        told << notice->text();
    QVERIFY2(told.contains(QStringLiteral("The keyboard is busy, please try again")), qPrintable(told.join('|')));
    QVERIFY(!page->isDownloadRunning());
    QTest::qWait(100);
    QVERIFY(SimController::instance().onboardKeys(m_path, 0).empty());
}

// Profile 9 does not exist, so pressing Q changes neither the index nor the marks. The download
// then sends profile 1. Key records are 4 bytes each, in keyButtonList order, so A's record starts
// at 4 times A's position and must read 00 05 00 00.
void tst_ProfileLoad::switchToAMissingProfileChangesNothing()
{
    DDevicePage *page = startWindow("LT104RGB");
    DevicePageProbe probe(page);
    QVERIFY(probe.isKeyboardShown());
    const QByteArray defaults = probe.xmlProfilePath();
    addKey(defaults, "1", kA, "0", "5"); // A types B
    addKey(defaults, "1", kQ, "7", "9"); // Q switches to profile 9, which is not there
    page->loadProfileKeyAndLightInfo();

    QVERIFY(SimController::instance().sendFunctionKey(m_path, 0, kQ, true));
    QTest::qWait(300); // the key report has long been dispatched
    QCOMPARE(probe.currentProfileIndex(), 1);
    QCOMPARE(CLumtarXML_GetCreateXMLFileProfileIndex(defaults.constData()), 1);
    QCOMPARE(probe.profileBox()->currentText(), QString("Profile1"));
    QCOMPARE(markedKeys(), QList<int>({kA, kQ}));

    // The download sends profile 1 as it is, and says so.
    auto *customKeys = page->findChild<DCustomKeysPage *>();
    QVERIFY(customKeys);
    emit customKeys->sigTheKeyboardIntoDownloading();
    LUMTAR_TRY_VERIFY(!page->isDownloadRunning());
    QStringList told;
    for (const CbNotice *notice : page->findChildren<CbNotice *>())
        told << notice->text();
    QVERIFY2(told.contains(QStringLiteral("Download config successful")), qPrintable(told.join('|')));
    const QList<keyboardButCustom *> keys = DDataManager::getInstance()->keyButtonList();
    int position = -1;
    for (int i = 0; i < keys.size(); ++i)
        if (keys.at(i) && keys.at(i)->keyCode() == kA)
            position = i;
    QVERIFY(position >= 0);
    // Waits until the onboard data is long enough to hold A's whole record, then reads it once.
    LUMTAR_TRY_VERIFY(SimController::instance().onboardKeys(m_path, 0).size() >= size_t(4 * (position + 1)));
    const std::vector<uint8_t> onboard = SimController::instance().onboardKeys(m_path, 0);
    const QByteArray record(reinterpret_cast<const char *>(onboard.data()) + 4 * position, 4);
    QCOMPARE(record.toHex(), QByteArray("00050000"));
}

// The received reports are cleared just before the download, so the last loop checks only what was
// sent since. No such report may have 0x17, 0x18 or 0x2A at byte 1.
void tst_ProfileLoad::downloadOfAProfileThatIsNotThereFails()
{
    // A hand-edited file whose current profile is not listed: nothing is
    // sent, and the user is told it failed.
    DDevicePage *page = startWindow("LT104RGB");
    DevicePageProbe probe(page);
    QVERIFY(probe.isKeyboardShown());
    QVERIFY(CLumtarXML_ModifyXMLFileProfileIndex(probe.xmlProfilePath().constData(), 7));
    SimController::instance().clearReceivedReports(m_path);
    auto *customKeys = page->findChild<DCustomKeysPage *>();
    emit customKeys->sigTheKeyboardIntoDownloading();
    LUMTAR_TRY_VERIFY(!page->isDownloadRunning());
    QStringList told;
    for (const CbNotice *notice : page->findChildren<CbNotice *>())
        told << notice->text();
    QVERIFY2(told.contains(QStringLiteral("Download config failed, Please try again")), qPrintable(told.join('|')));
    for (const auto &report : SimController::instance().receivedReports(m_path))
        QVERIFY(report[1] != 0x17 && report[1] != 0x18 && report[1] != 0x2A);
}

int main(int argc, char **argv)
{
    // TempHome is made before the application and lives until the tests return.
    TempHome home;
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("lumtar-test"));
    tst_ProfileLoad test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_profileload.moc"
