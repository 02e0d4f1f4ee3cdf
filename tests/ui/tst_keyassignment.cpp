// Key assignment end to end: the main window with simulated keyboards behind
// the real I/O thread. Keys are clicked on the keyboard view, functions
// removed on the Default page, the profile downloaded and the keyboard's
// memory read back; the Fn layer, heavy-press items and a disabled key's
// report to the computer.
#include <QtTest>

#include <QLabel>
#include <QMovie>
#include <QPushButton>

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "sdk/include/LumtarXml.h"
#include "sdk/sim/SimController.h"
#include "support/DevicePageProbe.h"
#include "support/EventWait.h"
#include "support/KeyAssignmentWindow.h"
#include "support/ProfileFileFixture.h"
#include "support/RecordingHostInput.h"
#include "support/TempHome.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customKeys/CustomKeysPageTable.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyFunctionPage.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "widgets/CustomButton.h"

using lumtar::sim::SimController;
using Fixture = ProfileFileFixture;
using Table = CustomKeysPageTable;

namespace {

// Key codes of the view's A, B and C keys; the page shown after clicking kA must label it "A".
const int kA = 4, kB = 5, kC = 6;

// Looks a key button up by its code through the window helper, so the slots need no path to the
// view.
keyboardButCustom *viewKey(int code)
{
    return KeyAssignmentWindow::viewKey(code);
}

} // namespace

// Each slot starts a main window on one simulated model through m_window and drives it by
// clicking; cleanup stops that window after every slot, so each slot begins with a fresh one.
class tst_KeyAssignment : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QtTest calls this after every test function, also after a failed one, so a window left
    // running never reaches the next slot.
    void cleanup();

    void pageOfAMagneticKeyboard();
    void removeAndDownload();
    void heavyPressItemOnAMagneticKeyboard();
    void heavyPressItemOnAPlainKeyboard();
    void fnLayer();

private:
    DDevicePage *startWindow(const char *model) { return m_window.start(model); }
    DCustomKeysPage *host() const { return m_window.host(); }
    QString toast() const { return m_window.toast(); }
    // Reads a key's entry back from the keyboard's memory; layer 0 holds what the Default layer
    // downloads and layer 2 what the Fn layer downloads, as fnLayer checks.
    QByteArray onboardKey(int layer, int code) const { return m_window.onboardKey(layer, code); }
    // Fails the calling slot through QVERIFY when the view has no button for the code, instead of
    // clicking a null pointer.
    void clickViewKey(int code);
    // Confirms the function page with that id through its OK button, found by object name.
    void clickOk(int pageId);

    KeyAssignmentWindow m_window;
};

void tst_KeyAssignment::initTestCase()
{
    // A failure here fails initTestCase, and QtTest then runs none of the other slots.
    QVERIFY(SimMainWindow::initialise());
}

void tst_KeyAssignment::cleanup()
{
    m_window.stop();
}

void tst_KeyAssignment::clickViewKey(int code)
{
    keyboardButCustom *key = viewKey(code);
    QVERIFY(key);
    key->click();
}

void tst_KeyAssignment::clickOk(int pageId)
{
    host()->functionPage(pageId)->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
}

void tst_KeyAssignment::pageOfAMagneticKeyboard()
{
    // On this model the senior keys and side light buttons are shown and the game pad button is
    // hidden.
    DDevicePage *page = startWindow("LT108HE");
    QVERIFY(DevicePageProbe(page).isKeyboardShown());
    DCustomKeysPage *keys = host();
    QVERIFY(keys->isVisible());
    QVERIFY(keys->functionButton(Table::SeniorKeysPage)->isVisible());
    QVERIFY(keys->functionButton(Table::SideLightPage)->isVisible());
    QVERIFY(!keys->functionButton(Table::GamePadPage)->isVisible());
    for (const char *name : {"pushButton_DefaultLayer", "pushButton_FnLayer", "pushButton_Download"})
        QVERIFY2(keys->findChild<QPushButton *>(QString::fromLatin1(name))->isVisible(), name);

    // The soft keyboards of the remap and key-combination pages filled the shared maps.
    QCOMPARE(DDataManager::getInstance()->vkToKeyCodeMap().size(), 112);
    // Both maps must hold 112 entries after the window starts.
    QCOMPARE(DDataManager::getInstance()->keyCodeNameMap().size(), 112);

    // No key yet: every function button says so.
    for (const Table::Page &function : Table::pages()) {
        CustomButton *button = keys->functionButton(function.id);
        if (!button->isVisible())
            continue;
        button->click();
        QCOMPARE(toast(), QStringLiteral("Please select one Key first"));
        QCOMPARE(keys->shownFunctionPage(), keys->functionPage(Table::DefaultPage));
    }

    // A has no function yet, so clicking it records its code and opens the Default page on that
    // key.
    clickViewKey(kA);
    QCOMPARE(DDataManager::getInstance()->clickedKeyCode(), kA);
    QCOMPARE(keys->currentPageId(), int(Table::DefaultPage));
    QCOMPARE(keys->shownFunctionPage()->keyItem().keyCode(), kA);
    QCOMPARE(keys->shownFunctionPage()->findChild<QLabel *>(QStringLiteral("label_KeyChar"))->text(),
             QStringLiteral("A"));
}

void tst_KeyAssignment::removeAndDownload()
{
    DDevicePage *page = startWindow("LT108HE");
    DevicePageProbe probe(page);
    QVERIFY(probe.isKeyboardShown());
    const QByteArray defaults = probe.xmlProfilePath();
    // These bindings make clicking A open the Disable page and B the Macro page, as checked below;
    // the macro copy with id 3 belongs to B's binding.
    QVERIFY(Fixture::bind(defaults, "1", kA, "5", "-1"));
    QVERIFY(Fixture::bind(defaults, "1", kB, "1", "3"));
    QVERIFY(Fixture::addMacroCopy(defaults, "1", 3));
    QVERIFY(Fixture::bind(defaults, "1", kC, "6", "typed"));
    // Reloads the profile after its file was edited, which marks the bound keys on the view.
    page->loadProfileKeyAndLightInfo();
    QVERIFY(viewKey(kA)->isMarked() && viewKey(kB)->isMarked());
    DCustomKeysPage *keys = host();

    clickViewKey(kA);
    QCOMPARE(keys->currentPageId(), int(Table::DisablePage));
    clickViewKey(kB);
    QCOMPARE(keys->currentPageId(), int(Table::MacroPage));
    // B is still the clicked key, so OK on the Default page removes B's function: A and C stay in
    // the profile, macro copy 3 goes with B, and only B loses its mark.
    keys->functionButton(Table::DefaultPage)->click();
    clickOk(Table::DefaultPage);
    QCOMPARE(toast(), QStringLiteral("Operate successful"));
    QCOMPARE(Fixture::keyCodes(defaults, "1"), QList<int>({kA, kC}));
    QVERIFY(!Fixture::hasMacroCopy(defaults, "1", 3));
    QVERIFY(!viewKey(kB)->isMarked());
    QVERIFY(viewKey(kA)->isMarked());

    // "Download": the movie plays, a second click while it runs sends nothing.
    QSignalSpy asked(keys, &DCustomKeysPage::sigTheKeyboardIntoDownloading);
    auto *download = keys->findChild<QPushButton *>(QStringLiteral("pushButton_Download"));
    auto *loading = keys->findChild<QLabel *>(QStringLiteral("label_Loading"));
    bool playedWhileRunning = false;
    // Fires 10 ms after the first click, while the download is running: it records whether the
    // loading movie plays, then clicks again.
    QTimer::singleShot(10, this, [&]() {
        playedWhileRunning = loading->isVisible() && loading->movie()->state() == QMovie::Running;
        download->click();
    });
    download->click();
    // Waited for while the event loop runs, which is also what lets the timer above fire.
    LUMTAR_TRY_COMPARE(toast(), QStringLiteral("Download config successful"));
    LUMTAR_TRY_VERIFY(!keys->isDownloading());
    QVERIFY(playedWhileRunning);
    QCOMPARE(asked.count(), 1);
    QVERIFY(!loading->isVisible());
    // The keyboard's memory after the download, read at layer 0: A is still disabled and B has its
    // function removed.
    QCOMPARE(onboardKey(0, kA), QByteArray("00000000"));
    QCOMPARE(onboardKey(0, kB), QByteArray("00050000"));

    // The disabled key's report runs nothing on the computer; the text key's does.
    RecordingHostInput recorder;
    // recorder is a local, so the link takes it only for this part, and its address is taken back
    // below before the recorder goes out of scope.
    probe.currentLink()->setHostInput(&recorder);
    // Presses A and then C on the simulated keyboard at layer 0, as if the user pressed them.
    QVERIFY(SimController::instance().sendFunctionKey(m_window.path(), 0, kA, true));
    QVERIFY(SimController::instance().sendFunctionKey(m_window.path(), 0, kC, true));
    LUMTAR_TRY_COMPARE(recorder.clipboardTexts, QStringList{QStringLiteral("typed")});
    QCOMPARE(recorder.keyEvents.size(), 4); // Ctrl+V for the text only
    QVERIFY(recorder.startedPrograms.isEmpty() && recorder.openedUrls.isEmpty());
    probe.currentLink()->setHostInput(nullptr);
}

void tst_KeyAssignment::heavyPressItemOnAMagneticKeyboard()
{
    DDevicePage *page = startWindow("LT108HE");
    DevicePageProbe probe(page);
    QVERIFY(probe.isKeyboardShown());
    // Heavy-press items live in a profile file of their own in the profile folder.
    const QByteArray heavy = QFile::encodeName(probe.profileFolder() + QStringLiteral("/appProfile_Magnetic.xml"));
    QVERIFY(Fixture::bind(heavy, "1", kA, "0", "41"));
    page->loadProfileKeyAndLightInfo();
    QVERIFY(viewKey(kA)->isMarked());
    // The first outline of a key with a heavy-press item has this green border.
    QCOMPARE(viewKey(kA)->outlinePlan().first().border, QColor(30, 200, 35));

    clickViewKey(kA);
    // A heavy-press item opens the remap page, not the Default page.
    QCOMPARE(host()->currentPageId(), int(Table::RemapKeyPage));
}

void tst_KeyAssignment::heavyPressItemOnAPlainKeyboard()
{
    // LT104RGB is used as the plain keyboard here, so the test makes the heavy-press file itself
    // with a profile "1" parent node and gives its path to the data manager.
    DDevicePage *page = startWindow("LT104RGB");
    DevicePageProbe probe(page);
    QVERIFY(probe.isKeyboardShown());
    const QByteArray heavy = QFile::encodeName(probe.profileFolder() + QStringLiteral("/appProfile_Magnetic.xml"));
    QVERIFY(CLumtarXML_CreateXMLFile(heavy.constData()));
    QVERIFY(CLumtarXML_CreateProFileXmlParentNode(heavy.constData(), "1", "Profile1", 0));
    QVERIFY(Fixture::bind(heavy, "1", kA, "0", "41"));
    DDataManager::getInstance()->setMagneticXmlPath(heavy.constData());
    page->loadProfileKeyAndLightInfo();

    DCustomKeysPage *keys = host();
    QVERIFY(!keys->functionButton(Table::SeniorKeysPage)->isVisible());
    QVERIFY(!keys->functionButton(Table::SideLightPage)->isVisible());
    clickViewKey(kA);
    QCOMPARE(keys->currentPageId(), int(Table::DefaultPage));
    // On this keyboard the heavy-press item neither marks A nor changes which page opens.
    QVERIFY(!viewKey(kA)->isMarked());
}

void tst_KeyAssignment::fnLayer()
{
    DDevicePage *page = startWindow("LT108HE");
    DevicePageProbe probe(page);
    QVERIFY(probe.isKeyboardShown());
    const QString folder = probe.profileFolder();
    const QByteArray fn = QFile::encodeName(folder + QStringLiteral("/appProfile_FN.xml"));
    QVERIFY(Fixture::bind(fn, "1", kA, "3", "3")); // play / pause on the Fn layer
    DCustomKeysPage *keys = host();
    auto *fnButton = keys->findChild<QPushButton *>(QStringLiteral("pushButton_FnLayer"));
    auto *defaultButton = keys->findChild<QPushButton *>(QStringLiteral("pushButton_DefaultLayer"));

    // Switching to the Fn layer changes the profile path both in the page and in the data
    // manager's shared buffer, and turns the heavy-press layer off.
    fnButton->click();
    QCOMPARE(probe.xmlProfilePath(), fn);
    // Zero-filled so the buffer reads as a terminated string of the copied path.
    char shared[DDataManager::PathBufferSize] = {};
    DDataManager::getInstance()->copyXmlProfilePath(shared);
    QCOMPARE(QByteArray(shared), fn);
    QVERIFY(fnButton->isChecked());
    QVERIFY(!DDataManager::getInstance()->isHeavyPressLayerEnabled());
    QVERIFY(viewKey(kA)->isMarked());
    // The keys the keyboard lists as custom keys (the simulated one: all) are
    // fixed on the Fn layer.
    const QList<QPair<int, int>> fixed = probe.currentLink()->customKeyPosList();
    QVERIFY(fixed.contains(qMakePair(viewKey(kA)->gridRow(), viewKey(kA)->gridColumn())));
    // A fixed key cannot be edited: clicking it records no key (-1) and leaves the Default page
    // shown.
    QVERIFY(!viewKey(kA)->isEditable());
    clickViewKey(kA);
    QCOMPARE(DDataManager::getInstance()->clickedKeyCode(), -1);
    QCOMPARE(keys->currentPageId(), int(Table::DefaultPage));

    // A download writes both layers, whichever is shown.
    keys->findChild<QPushButton *>(QStringLiteral("pushButton_Download"))->click();
    LUMTAR_TRY_COMPARE(toast(), QStringLiteral("Download config successful"));
    // Layer 2 holds A's Fn binding and layer 0 A's Default-layer entry, both written by one
    // download.
    QCOMPARE(onboardKey(2, kA), QByteArray("07130000"));
    QCOMPARE(onboardKey(0, kA), QByteArray("00040000"));

    // Back on the Default layer the path is the Default file again, heavy press is on, and A is
    // unmarked and editable, so clicking it records its code.
    defaultButton->click();
    QCOMPARE(probe.xmlProfilePath(), QFile::encodeName(folder + QStringLiteral("/appProfile_Default.xml")));
    QVERIFY(defaultButton->isChecked());
    QVERIFY(DDataManager::getInstance()->isHeavyPressLayerEnabled());
    QVERIFY(!viewKey(kA)->isMarked());
    QVERIFY(viewKey(kA)->isEditable());
    clickViewKey(kA);
    QCOMPARE(keys->currentPageId(), int(Table::DefaultPage));
    QCOMPARE(DDataManager::getInstance()->clickedKeyCode(), kA);
}

int main(int argc, char **argv)
{
    // Built before the QApplication and, as locals are destroyed in reverse order, destroyed after
    // it, so it spans the whole run.
    TempHome home;
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("lumtar-test"));
    tst_KeyAssignment test;
    // Runs the private slots in order, with cleanup after each one, and returns the number of
    // failures as the exit code.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keyassignment.moc"
