// Key functions end to end: the main window with a simulated keyboard behind
// the real I/O thread. A key is given a text, a program, a profile switch, a
// device function, a macro or an advanced key on its page, the profile is
// downloaded and the keyboard's memory read back, and the keyboard's report
// of the key (0x20) types, starts or switches on the computer.
#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <cstring>
#include <list>
#include <optional>

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/DOnboardDownloader.h"
#include "device/OnboardMacroPacket.h"
#include "device/OnboardSeniorKeyPacket.h"
#include "sdk/include/LumtarXml.h"
#include "sdk/sim/SimController.h"
#include "support/EventWait.h"
#include "support/FormActions.h"
#include "support/DevicePageProbe.h"
#include "support/KeyAssignmentWindow.h"
#include "support/ProfileFileFixture.h"
#include "support/RecordingHostInput.h"
#include "support/SimReportLog.h"
#include "support/TempHome.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customKeys/CustomKeysPageTable.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyFunctionPage.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "widgets/CustomButton.h"
#include "widgets/OpenFileDialog.h"

using lumtar::sim::SimController;
using Fixture = ProfileFileFixture;
using Table = CustomKeysPageTable;

namespace {

// Key codes of the first and second key under test; kB is used where a second key is needed.
const int kA = 4, kB = 5;

// findText gives -1 when the combo has no such entry, and the failure message then names the
// missing text.
void pick(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    pickEntry(combo, index);
}

// Writes a shell script that appends "run " and its first argument to the marker file, and makes
// it readable, writable and executable by its owner. Returns false if the file cannot be opened or
// its permissions cannot be set.
bool writeProgram(const QString &path, const QString &marker)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // One line per start, with its first argument.
    file.write("#!/bin/sh\nprintf 'run %s\\n' \"$1\" >> '" + QFile::encodeName(marker) + "'\n");
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A missing file gives an empty list, so polling before the first start sees no lines.
// SkipEmptyParts drops the empty piece after the final newline.
QStringList lines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// Counts the logged reports whose second byte is the advanced-key command; reports shorter than
// two bytes are skipped.
int seniorKeyReports(const std::string &path)
{
    int count = 0;
    for (const QByteArray &r : SimReportLog::commands(path))
        count += r.size() > 1 && quint8(r.at(1)) == OnboardSeniorKeyPacket::Command;
    return count;
}

// The download's reports the keyboard received, by command: key records,
// macro slots and advanced-key records.
QMap<int, int> onboardReports(const std::string &path)
{
    // Every counted command starts at zero, so a command never seen still compares as 0. Reports
    // with other commands, or shorter than two bytes (command -1), are ignored.
    QMap<int, int> count{{0x17, 0}, {OnboardMacroPacket::Command, 0}, {OnboardSeniorKeyPacket::Command, 0}};
    for (const QByteArray &r : SimReportLog::commands(path)) {
        const int command = r.size() > 1 ? quint8(r.at(1)) : -1;
        if (count.contains(command))
            ++count[command];
    }
    return count;
}

} // namespace

class tst_KeyFunctionDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void textIsTyped();
    void programIsStarted();
    void profileIsSwitched();
    void deviceFunctions_data();
    void deviceFunctions();
    void macroPlaysFromItsSlot();
    void advancedKey();
    void lateAcknowledgementsPaceTheMacroReports_data();
    void lateAcknowledgementsPaceTheMacroReports();

private:
    DCustomKeysPage *host() const { return m_window.host(); }
    void clickViewKey(int code);
    // Opens a function page for the clicked key and returns the page then shown.
    DKeyFunctionPage *open(int pageId);

    KeyAssignmentWindow m_window;
};

void tst_KeyFunctionDownload::initTestCase()
{
    QVERIFY(SimMainWindow::initialise());
}

void tst_KeyFunctionDownload::cleanup()
{
    // The dialog answer holds a lambda that captures locals of programIsStarted by reference, so
    // it is cleared before any later test can call it.
    OpenFileDialog::setAnswerForTesting({});
    m_window.stop();
}

void tst_KeyFunctionDownload::clickViewKey(int code)
{
    keyboardButCustom *key = KeyAssignmentWindow::viewKey(code);
    QVERIFY(key);
    key->click();
    QCOMPARE(DDataManager::getInstance()->clickedKeyCode(), code);
}

// A visible button is clicked. A hidden one gets the page through the same slot a click would
// reach, so a page offered only for some key types can still be opened.
DKeyFunctionPage *tst_KeyFunctionDownload::open(int pageId)
{
    CustomButton *button = host()->functionButton(pageId);
    if (button->isVisible())
        button->click();
    else // its page opens only for a key of its type; opened as a click would
        host()->onCurIndexChanged_Key(pageId);
    return host()->shownFunctionPage();
}

void tst_KeyFunctionDownload::textIsTyped()
{
    DDevicePage *page = m_window.start("LT108HE");
    QVERIFY(page);
    DevicePageProbe probe(page);
    clickViewKey(kA);
    DKeyFunctionPage *textPage = open(Table::TextPage);
    QCOMPARE(textPage, host()->functionPage(Table::TextPage));
    // é and ö take two bytes each in UTF-8, and the stored value is compared with the UTF-8 bytes
    // of the whole text.
    const QString text = QStringLiteral("héllo wörld");
    // Typed key by key, each key with its text.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, namedChild<QTextEdit>(textPage, "textEdit_keyText"), Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
    namedChild<QPushButton>(textPage, "pushButton_OK")->click();
    QCOMPARE(m_window.toast(), QStringLiteral("Operate successful"));
    const std::optional<KeyOperateInfoStu> item = Fixture::item(probe.xmlProfilePath(), "1", kA);
    QCOMPARE(QByteArray(item->type), QByteArray("6"));
    QCOMPARE(QByteArray(item->value), text.toUtf8());
    QVERIFY(KeyAssignmentWindow::viewKey(kA)->isMarked());

    QVERIFY(m_window.download());
    QCOMPARE(m_window.onboardKey(0, kA), QByteArray("16000004"));

    // Catches the host effects of the key's report in place of the system. It is set on the link
    // only for this check and cleared at the end.
    RecordingHostInput recorder;
    probe.currentLink()->setHostInput(&recorder);
    // A press report and a release report, sent as the keyboard would send them.
    QVERIFY(SimController::instance().sendFunctionKey(m_window.path(), 0, kA, true));
    QVERIFY(SimController::instance().sendFunctionKey(m_window.path(), 0, kA, false));
    // The text reaches the clipboard once, and the recorded key events are counted after it.
    LUMTAR_TRY_COMPARE(recorder.clipboardTexts, QStringList{text});
    QCOMPARE(recorder.keyEvents.size(), 4); // Ctrl+V, once
    probe.currentLink()->setHostInput(nullptr);
}

void tst_KeyFunctionDownload::programIsStarted()
{
    // The directory and everything in it are removed when it goes out of scope.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder name holds shell syntax: a semicolon, a $( ) substitution and an ampersand. The
    // checks at the end confirm that no "pwned" file appeared, so the path reached the program
    // without any shell reading it.
    const QString folder = dir.filePath(QStringLiteral("my apps; $(touch pwned) & more"));
    QVERIFY(QDir().mkpath(folder));
    const QString marker = dir.filePath(QStringLiteral("runs"));
    // The program name contains a space as well.
    const QString program = folder + QStringLiteral("/count runs");
    QVERIFY(writeProgram(program, marker));
    const QString launcher = folder + QStringLiteral("/counter.desktop");
    QFile desktop(launcher);
    QVERIFY(desktop.open(QIODevice::WriteOnly));
    // The launcher's Exec line quotes the program path and passes one quoted argument plus a %U
    // field code.
    desktop.write("[Desktop Entry]\nType=Application\nName=Counter\nExec=\"" + QFile::encodeName(program)
                  + "\" \"from a launcher\" %U\n");
    desktop.close();

    DDevicePage *page = m_window.start("LT108HE");
    QVERIFY(page);
    DevicePageProbe probe(page);
    // Captured by reference, so changing it at the end of the first pass makes the dialog return
    // the launcher for kB.
    QString answer = program;
    OpenFileDialog::setAnswerForTesting([&](const OpenFileDialog::Request &) { return answer; });
    // kA gets the program itself and kB the launcher.
    for (int code : {kA, kB}) {
        clickViewKey(code);
        DKeyFunctionPage *appPage = open(Table::OpenAppPage);
        namedChild<QPushButton>(appPage, "pushButton_selectAppPath")->click();
        // The dialog answers after the click.
        // The item is absent until then: never read an empty optional.
        const auto storedValue = [&] {
            const std::optional<KeyOperateInfoStu> item = Fixture::item(probe.xmlProfilePath(), "1", code);
            return item ? QString::fromUtf8(item->value) : QString();
        };
        LUMTAR_TRY_COMPARE(storedValue(), answer);
        QCOMPARE(QByteArray(Fixture::item(probe.xmlProfilePath(), "1", code)->type), QByteArray("8"));
        QCOMPARE(m_window.toast(), QStringLiteral("Operate successful"));
        answer = launcher;
    }

    QVERIFY(m_window.download());
    QCOMPARE(m_window.onboardKey(0, kA), QByteArray("16000004"));
    QCOMPARE(m_window.onboardKey(0, kB), QByteArray("16000005"));

    // The system's own host input: the program really starts, once per press.
    QVERIFY(SimController::instance().sendFunctionKey(m_window.path(), 0, kA, true));
    QVERIFY(SimController::instance().sendFunctionKey(m_window.path(), 0, kA, false));
    // Started with no argument, the script's printf writes "run " with a trailing space.
    LUMTAR_TRY_COMPARE(lines(marker), QStringList{QStringLiteral("run ")});
    // kB gets a press only, with no release.
    QVERIFY(SimController::instance().sendFunctionKey(m_window.path(), 0, kB, true));
    LUMTAR_TRY_COMPARE(lines(marker).size(), 2);
    // Waiting 300 ms lets any second start from the same press show up before the exact
    // comparison.
    QTest::qWait(300);
    // The launcher's quoted argument arrives as $1, and the %U code adds nothing to it.
    QCOMPARE(lines(marker), QStringList({QStringLiteral("run "), QStringLiteral("run from a launcher")}));
    QVERIFY(!QFile::exists(folder + QStringLiteral("/pwned")));
    QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
}

void tst_KeyFunctionDownload::profileIsSwitched()
{
    DDevicePage *page = m_window.start("LT108HE");
    QVERIFY(page);
    DevicePageProbe probe(page);
    const QByteArray profiles = probe.xmlProfilePath();
    // Profile management comes later: the second profile by the store call.
    QVERIFY(CLumtarXML_CreateProFileXmlParentNode(profiles.constData(), "2", "Profile2", 0));
    QCOMPARE(probe.currentProfileIndex(), 1);

    clickViewKey(kB);
    DKeyFunctionPage *switchPage = open(Table::SwitchProfilePage);
    QCOMPARE(switchPage, host()->functionPage(Table::SwitchProfilePage));
    pick(namedChild<QComboBox>(switchPage, "comboBox_Profile"), QStringLiteral("Profile2"));
    QCOMPARE(m_window.toast(), QStringLiteral("Operate successful"));
    const std::optional<KeyOperateInfoStu> item = Fixture::item(profiles, "1", kB);
    // Type 7 with value "2", the index of the chosen profile.
    QCOMPARE(QByteArray(item->type), QByteArray("7"));
    QCOMPARE(QByteArray(item->value), QByteArray("2"));
    // The key opens its page again.
    clickViewKey(kB);
    // Clicking the key again shows the switch page.
    QCOMPARE(host()->currentPageId(), int(Table::SwitchProfilePage));

    QVERIFY(m_window.download());
    QCOMPARE(m_window.onboardKey(0, kB), QByteArray("16000005"));
    // A press alone switches the profile. The probe, the data manager and the profile file's own
    // index must all follow, and the last two are checked once the first has reached 2.
    QVERIFY(SimController::instance().sendFunctionKey(m_window.path(), 0, kB, true));
    LUMTAR_TRY_COMPARE(probe.currentProfileIndex(), 2);
    QCOMPARE(DDataManager::getInstance()->currentProfileIndex(), 2);
    QCOMPARE(CLumtarXML_GetCreateXMLFileProfileIndex(profiles.constData()), 2);
}

void tst_KeyFunctionDownload::deviceFunctions_data()
{
    QTest::addColumn<QString>("model");
    // offered is the number of visible radio buttons on the device-function page for the model.
    QTest::addColumn<int>("offered");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("LT108HE: lock keyboard") << "LT108HE" << 2 << "radioButton_LockKeyboard" << QByteArray("11000000");
    QTest::newRow("LT104RGB: USB switching") << "LT104RGB" << 8 << "radioButton_USB" << QByteArray("110b0200");
}

void tst_KeyFunctionDownload::deviceFunctions()
{
    QFETCH(QString, model);
    QFETCH(int, offered);
    QFETCH(QString, choice);
    QFETCH(QByteArray, record);
    DDevicePage *page = m_window.start(model.toLatin1().constData());
    QVERIFY(page);
    clickViewKey(kA);
    DKeyFunctionPage *configPage = open(Table::KeyConfigPage);
    QCOMPARE(configPage, host()->functionPage(Table::KeyConfigPage));
    int visible = 0;
    for (QRadioButton *button : configPage->findChildren<QRadioButton *>())
        visible += button->isVisible();
    QCOMPARE(visible, offered);
    clickRadio(namedChild<QRadioButton>(configPage, choice.toLatin1().constData()));
    QCOMPARE(m_window.toast(), QStringLiteral("Operate successful"));

    QVERIFY(m_window.download());
    QCOMPARE(m_window.onboardKey(0, kA), record);
    // Advanced keys belong to magnetic-switch keyboards only.
    const bool magnetic = model == QLatin1String("LT108HE");
    QCOMPARE(host()->functionButton(Table::SeniorKeysPage)->isVisible(), magnetic);
    // The simulator's report log must show advanced-key reports after the download only on
    // LT108HE.
    QCOMPARE(seniorKeyReports(m_window.path()) > 0, magnetic);
}

void tst_KeyFunctionDownload::macroPlaysFromItsSlot()
{
    DDevicePage *page = m_window.start("LT108HE");
    QVERIFY(page);
    DevicePageProbe probe(page);
    // The buffer is zeroed, so the path copied into it ends at a NUL and the QByteArray takes
    // exactly the path.
    char buffer[DDataManager::PathBufferSize] = {};
    DDataManager::getInstance()->copyMacroXmlPath(buffer);
    const QByteArray macros(buffer);
    // Macro ids 2 and 3 with their names; the last argument gives the number of keys.
    QVERIFY(Fixture::addMacro(macros, 2, "Two keys", 2));
    QVERIFY(Fixture::addMacro(macros, 3, "Three keys", 3)); // six events

    clickViewKey(kA);
    DKeyFunctionPage *macroPage = open(Table::MacroPage);
    QCOMPARE(macroPage, host()->functionPage(Table::MacroPage));
    pick(namedChild<QComboBox>(macroPage, "comboBox_Macro"), QStringLiteral("Three keys"));
    clickRadio(namedChild<QRadioButton>(macroPage, "radioButton_playMany"));
    auto *count = namedChild<QLineEdit>(macroPage, "lineEdit_playMany");
    // Selecting all first makes the typed 5 replace the field's current count rather than add to
    // it.
    count->selectAll();
    QTest::keyClicks(count, QStringLiteral("5"));
    QCOMPARE(m_window.toast(), QStringLiteral("Operate successful"));
    const QByteArray profiles = probe.xmlProfilePath();
    const std::optional<KeyOperateInfoStu> item = Fixture::item(profiles, "1", kA);
    // Type 1, count 5, mode 2 and value 3, which is the macro's id, all joined with slashes.
    QCOMPARE(QByteArray(item->type) + "/" + item->count + "/" + item->mode + "/" + item->value,
             QByteArray("1/5/2/3"));
    std::list<KeyOrMouseEventStu> copy;
    // Choosing the macro puts a copy of its events into profile "1" under macro "3" and name
    // "Macro3"; macro 2, never chosen, gets no copy.
    QVERIFY(CLumtarXML_ProFileMacroWithKeyInfoSelectAll(profiles.constData(), "1", "3", "Macro3", &copy));
    QCOMPARE(int(copy.size()), 6);
    QVERIFY(!Fixture::hasMacroCopy(profiles, "1", 2));

    // A second key on macro 3 writes no new copy, though the macro grew.
    std::list<KeyOrMouseEventStu> more{Fixture::keyEvent(8, 30, true), Fixture::keyEvent(8, 30, false)};
    QVERIFY(CLumtarXML_AddKeyOrMouseEventItem(macros.constData(), more, "3"));
    clickViewKey(kB);
    macroPage = open(Table::MacroPage);
    pick(namedChild<QComboBox>(macroPage, "comboBox_Macro"), QStringLiteral("Three keys"));
    std::list<KeyOrMouseEventStu> after;
    QVERIFY(CLumtarXML_ProFileMacroWithKeyInfoSelectAll(profiles.constData(), "1", "3", "Macro3", &after));
    QCOMPARE(int(after.size()), 6);

    QVERIFY(m_window.download());
    const QByteArray record = m_window.onboardKey(0, kA);
    // The record's first four characters and last two are fixed, and characters 4 and 5 hold the
    // slot in hex; "0a", for example, gives slot 10.
    QCOMPARE(record.left(4), QByteArray("1004"));
    QCOMPARE(record.right(2), QByteArray("00"));
    const int slot = record.mid(4, 2).toInt(nullptr, 16);
    const std::vector<uint8_t> image = SimController::instance().onboardMacro(m_window.path(), slot);
    QCOMPARE(int(image.size()), OnboardMacroPacket::SlotSize);
    QCOMPARE(int(image[1]), 1);  // mode 2
    QCOMPARE(int(image[3]), 24); // six events of four bytes
    QCOMPARE(int(image[5]), 5);  // five times
    // The expected image is built from the six-event copy with mode 2 and five plays. A
    // byte-for-byte match shows that the download used the profile's copy and not the grown macro.
    const OnboardMacroPacket::SlotImage expected = OnboardMacroPacket::slotImage(copy, 2, 5);
    QVERIFY(std::equal(image.begin(), image.end(), expected.begin()));
    // Bytes 32 and 33 (8 + 4 × 6) are the first two bytes after the six four-byte events.
    QVERIFY(image[8 + 4 * 6] == 0 && image[8 + 4 * 6 + 1] == 0); // nothing after the sixth
}

void tst_KeyFunctionDownload::advancedKey()
{
    DDevicePage *page = m_window.start("LT108HE");
    QVERIFY(page);
    DevicePageProbe probe(page);
    char buffer[DDataManager::PathBufferSize] = {};
    DDataManager::getInstance()->copySeniorKeyXmlPath(buffer);
    const QByteArray store(buffer);
    // The store's file and parent node are created before any advanced key is added.
    CLumtarXML_SeniorKey_CreateXMLFile(store.constData());
    CLumtarXML_SeniorKey_CreateProFileXmlParentNode(store.constData());
    // Key 5 gets "2,7" in its second slot and a hold time of 300.
    SeniorKeyInfoStu five = Fixture::seniorKey(5, "Crouch", LUMTAR_SENIOR_MT);
    std::strcpy(five.keySlot[1], "2,7");
    five.holdDuration = 300;
    // The keys are added in the order 7, 2, 5, but the combo must list their ids in ascending
    // order.
    QVERIFY(Fixture::addSeniorKey(store, Fixture::seniorKey(7, "Seven", LUMTAR_SENIOR_TGL)));
    QVERIFY(Fixture::addSeniorKey(store, Fixture::seniorKey(2, "Two", LUMTAR_SENIOR_TGL)));
    QVERIFY(Fixture::addSeniorKey(store, five));

    clickViewKey(kA);
    DKeyFunctionPage *seniorPage = open(Table::SeniorKeysPage);
    QCOMPARE(seniorPage, host()->functionPage(Table::SeniorKeysPage));
    auto *combo = namedChild<QComboBox>(seniorPage, "comboBox_SeniorKeys");
    QStringList listed;
    for (int i = 0; i < combo->count(); ++i)
        listed << combo->itemData(i).toString();
    QCOMPARE(listed, QStringList({"2", "5", "7"}));
    // Picked by its caption; the stored value is the key's id, 5.
    pick(combo, QStringLiteral("Crouch"));
    QCOMPARE(m_window.toast(), QStringLiteral("Operate successful"));
    const std::optional<KeyOperateInfoStu> item = Fixture::item(probe.xmlProfilePath(), "1", kA);
    QCOMPARE(QByteArray(item->type) + "/" + item->value, QByteArray("40/5"));

    QVERIFY(m_window.download());
    const QByteArray record = m_window.onboardKey(0, kA);
    // The record starts with "17" and ends with "0000", and characters 2 and 3 hold the index in
    // hex.
    QCOMPARE(record.left(2), QByteArray("17"));
    QCOMPARE(record.right(4), QByteArray("0000"));
    const int index = record.mid(2, 2).toInt(nullptr, 16);
    const std::vector<uint8_t> onboard = SimController::instance().onboardSeniorKey(m_window.path(), index);
    // More than 15 bytes, so byte 6 and the compared bytes below can be read.
    QVERIFY(onboard.size() > 15);
    QCOMPARE(int(onboard[6]), LUMTAR_SENIOR_MT);
    // The record as the key's own report carried it: kind, slots, hold time.
    const HidReportBuff sent = OnboardSeniorKeyPacket::build(index, five);
    for (int b = 0; b < HidReportBuff::Size && b < int(onboard.size()); ++b)
        QCOMPARE(int(onboard[size_t(b)]), int(sent[b]));
}

void tst_KeyFunctionDownload::lateAcknowledgementsPaceTheMacroReports_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("seniorRecords");
    QTest::newRow("LT104RGB") << "LT104RGB" << 0;
    // The expected number of advanced-key records: none on LT104RGB and 40 on LT108HE.
    QTest::newRow("LT108HE: advanced-key records too") << "LT108HE" << 40;
}

void tst_KeyFunctionDownload::lateAcknowledgementsPaceTheMacroReports()
{
    // Each acknowledgement comes 20 ms late and reaches the download once,
    // through the device page: a macro report goes only once the one
    // before it was taken.
    QFETCH(QString, model);
    QFETCH(int, seniorRecords);
    constexpr int kAckDelayMs = 20;
    DDevicePage *page = m_window.start(model.toLatin1().constData());
    QVERIFY(page);
    // The downloader is looked up among the device page's children, so its signal and resend count
    // can be read.
    auto *downloader = page->findChild<DOnboardDownloader *>();
    QVERIFY(downloader);
    lumtar::sim::SimFaults faults;
    faults.ackDelayMs = kAckDelayMs;
    // The delay is set on the simulated keyboard, and the received log is cleared, so the counts
    // cover only this download.
    QVERIFY(SimController::instance().setFaults(m_window.path(), faults));
    SimController::instance().clearReceivedReports(m_window.path());
    int acks = 0;
    QElapsedTimer clock;
    // -1 until that acknowledgement is seen; the first check after the download catches a missing
    // one.
    qint64 firstAck = -1;
    qint64 fiftiethAck = -1;
    DDeviceKeyboardLink *link = DevicePageProbe(page).currentLink();
    QVERIFY(link);
    // Counts the acknowledgements the link reports and takes the time of the first and the
    // fiftieth.
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, this, [&] {
        ++acks;
        if (acks == 1)
            firstAck = clock.elapsed();
        if (acks == 50)
            fiftiethAck = clock.elapsed();
    });
    // What the keyboard holds when the outcome is told.
    QMap<int, int> heldAtOutcome;
    int acksAtOutcome = -1;
    // Takes a snapshot of the report counts and the acknowledgement count at the moment the
    // downloader reports its outcome.
    connect(downloader, &DOnboardDownloader::sigFinished, this, [&] {
        heldAtOutcome = onboardReports(m_window.path());
        acksAtOutcome = acks;
    });
    // Started just before the download, so the elapsed times are measured from its start.
    clock.start();
    QVERIFY(m_window.download());
    // Fifty macro reports, each sent once the one before it was
    // acknowledged: from the first acknowledgement to the fiftieth at
    // least 49 times the delay (a report taken on another's
    // acknowledgement would make it shorter; it can only be longer).
    QVERIFY(firstAck >= 0 && fiftiethAck >= 0);
    // With a 20 ms delay the gap must be at least 49 × 20 = 980 ms, and the failure message prints
    // the measured gap.
    QVERIFY2(fiftiethAck - firstAck >= 49 * kAckDelayMs, qPrintable(QString::number(fiftiethAck - firstAck)));
    // Resent macro reports add to both the held count and the acknowledgements, so both expect 50
    // plus the resends.
    const int resent = downloader->macroReportsResent();
    QCOMPARE(heldAtOutcome.value(OnboardMacroPacket::Command), 50 + resent);
    QCOMPARE(heldAtOutcome.value(OnboardSeniorKeyPacket::Command), seniorRecords);
    QVERIFY(heldAtOutcome.value(0x17) > 0);
    QCOMPARE(acksAtOutcome, 50 + resent);
    // Nothing comes after the outcome.
    QTest::qWait(500);
    QCOMPARE(onboardReports(m_window.path()), heldAtOutcome);
    QCOMPARE(acks, acksAtOutcome);
}

int main(int argc, char **argv)
{
    // Created before QApplication, so it is destroyed after it: locals are destroyed in reverse
    // order (test, app, home).
    TempHome home;
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("lumtar-test"));
    tst_KeyFunctionDownload test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keyfunctiondownload.moc"
