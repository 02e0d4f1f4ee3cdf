// The performance page in the real main window against the simulated
// keyboard: the lock flags in their store order and their signal order,
// loading without side effects, what each model shows, the sleep-time
// submit, a key lock the profile store refuses, the gamepad question answered "No", the keyboard settings program
// started without waiting, and a profile path too long for the page.
#include <QtTest>

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "core/DDataManager.h"
#include "sdk/include/LumtarXml.h"
#include "sdk/sim/SimController.h"
#include "support/DevicePageProbe.h"
#include "support/EventWait.h"
#include "support/ModalAnswer.h"
#include "support/SimMainWindow.h"
#include "support/TempHome.h"
#include "support/UnwritableStoreFile.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/trigger/DPerformancePage.h"

using lumtar::sim::SimController;

// Each test starts its own main window over a freshly simulated keyboard, and cleanup closes it,
// so no widget state carries over. DDataManager is one object for the whole process and does carry
// over, so a test that changes it, such as visibilityByModel, puts its values back.
class tst_PerformancePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void lockFlagsStoreOrderAndSignalOrder();
    void lockRefusedByTheStore();
    void loadingShowsDefaultsAndEmitsNothing();
    void visibilityByModel_data();
    void visibilityByModel();
    void submitSleepTimes();
    void gamePadNoRestoresTheRadio();
    void keyboardPropertiesDoesNotWait();
    void profilePathTooLongIsRefused();

private:
    // Starts the window on the given model, sizes it to 1366 x 768, shows it and switches the
    // device page to its performance page. It returns null when the window does not start, and
    // m_page is then null too.
    DPerformancePage *startOnPerformancePage(const char *model);
    // Looks a widget up by object name inside the performance page of m_page, so it needs a
    // started window. A missing name ends the whole run through qFatal instead of failing one
    // test.
    template <typename T> T *on(const char *name) const
    {
        T *w = m_page->findChild<DPerformancePage *>()->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("missing %s", name);
        return w;
    }

    SimMainWindow m_window;
    DDevicePage *m_page = nullptr;
};

void tst_PerformancePage::initTestCase()
{
    QVERIFY(SimMainWindow::initialise());
}

// Runs after every test function. Closing the window and clearing m_page keeps on() from reaching
// a page that is gone.
void tst_PerformancePage::cleanup()
{
    m_window.close();
    m_page = nullptr;
}

DPerformancePage *tst_PerformancePage::startOnPerformancePage(const char *model)
{
    m_page = m_window.start(model);
    if (!m_page)
        return nullptr;
    // The window must be shown because the visibility checks below use isVisible, which is false
    // for every widget of a window that is not shown.
    m_page->window()->resize(1366, 768);
    m_page->window()->show();
    m_page->onCurIndexChangedMainPage(DDevicePage::PerformancePage);
    return m_page->findChild<DPerformancePage *>();
}

// The page keeps two orders for the same four locks. Clicking ALT+TAB emits {0, 0, 1, 0}, putting
// it third in the signal, but stores "1" in the first flag. Clicking the Windows key next emits
// {1, 0, 1, 0} and stores "1" in the fourth flag, giving 1, 0, 0, 1.
void tst_PerformancePage::lockFlagsStoreOrderAndSignalOrder()
{
    DPerformancePage *page = startOnPerformancePage("LT104RGB");
    QVERIFY(page);
    QSignalSpy locks(page, &DPerformancePage::sigLockWinKeyAbout);
    on<QCheckBox>("checkBox_disableALT_TAB")->click();
    QCOMPARE(locks.size(), 1);
    QCOMPARE(locks.last(), (QList<QVariant>{0, 0, 1, 0}));
    char flags[4][8] = {};
    const QByteArray path = DevicePageProbe(m_page).xmlProfilePath();
    // Reads the four stored flags of profile "1" from the profile file into the fixed buffers,
    // each as a short string.
    QVERIFY(CLumtarXML_GetProFileFunctionInfo(path.constData(), "1", flags));
    QCOMPARE((QStringList{flags[0], flags[1], flags[2], flags[3]}), (QStringList{"1", "0", "0", "0"}));
    // The keyboard gets the signal's order in its Win-lock report.
    LUMTAR_TRY_VERIFY(SimController::instance().state(m_window.path()).lockFlags != (std::array<int, 4>{}));

    on<QCheckBox>("checkBox_disableWindowsKey")->click();
    QCOMPARE(locks.last(), (QList<QVariant>{1, 0, 1, 0}));
    QVERIFY(CLumtarXML_GetProFileFunctionInfo(path.constData(), "1", flags));
    QCOMPARE((QStringList{flags[0], flags[1], flags[2], flags[3]}), (QStringList{"1", "0", "0", "1"}));
}

// For each of the four boxes, the file is unwritable only during the click inside the inner block.
// Leaving the block makes it writable again before the notice, the box and the spy are checked,
// and before the next box is tried.
void tst_PerformancePage::lockRefusedByTheStore()
{
    DPerformancePage *page = startOnPerformancePage("LT104RGB");
    QVERIFY(page);
    const QByteArray path = DevicePageProbe(m_page).xmlProfilePath();
    QSignalSpy locks(page, &DPerformancePage::sigLockWinKeyAbout);
    for (const char *box : {"checkBox_disableWindowsKey", "checkBox_disableALT_TAB", "checkBox_disableALT_F4",
                            "checkBox_disableSHIFT_TAB"}) {
        auto *check = on<QCheckBox>(box);
        QVERIFY(!check->isChecked());
        {
            // A profile file and folder that cannot be written.
            const UnwritableStoreFile unwritable(QFile::decodeName(path));
            check->click();
        }
        // Told as a failure; the box shows what is stored and no lock goes out.
        QCOMPARE(ModalAnswer::notice(m_page), QStringLiteral("Operate failed"));
        // The box name is the failure message, so a failure tells which of the four boxes kept its
        // check.
        QVERIFY2(!check->isChecked(), box);
        QCOMPARE(locks.size(), 0);
    }
    // The stored flags (a profile that never stored any reads as all off).
    char flags[4][8] = {"0", "0", "0", "0"};
    // The result is not checked. When the profile holds no flags, the buffers keep their "0" start
    // values.
    CLumtarXML_GetProFileFunctionInfo(path.constData(), "1", flags);
    QCOMPARE((QStringList{flags[0], flags[1], flags[2], flags[3]}), (QStringList{"0", "0", "0", "0"}));

    // Writable again, the same click stores and locks.
    auto *windowsKey = on<QCheckBox>("checkBox_disableWindowsKey");
    // The spy counts only this click, because none of the four refused clicks emitted anything.
    windowsKey->click();
    QVERIFY(windowsKey->isChecked());
    QCOMPARE(locks.size(), 1);
}

// A page built on its own, outside any window, is given a path to no file. Loading then falls back
// to 600 for the light field and 30 for the keyboard field, leaves every lock box clear and emits
// neither signal.
void tst_PerformancePage::loadingShowsDefaultsAndEmitsNothing()
{
    DPerformancePage page;
    QSignalSpy locks(&page, &DPerformancePage::sigLockWinKeyAbout);
    QSignalSpy sleep(&page, &DPerformancePage::sigLightAndKeyboardSleepTime);
    page.setXmlProfilePath("/nonexistent/profile.xml");
    page.loadPerformanceInfo();
    QCOMPARE(page.findChild<QLineEdit *>("lineEdit_LightSleep")->text(), QStringLiteral("600"));
    QCOMPARE(page.findChild<QLineEdit *>("lineEdit_KeyboardSleep")->text(), QStringLiteral("30"));
    for (const char *box : {"checkBox_disableWindowsKey", "checkBox_disableSHIFT_TAB", "checkBox_disableALT_TAB",
                            "checkBox_disableALT_F4"})
        QVERIFY(!page.findChild<QCheckBox *>(box)->isChecked());
    QCOMPARE(locks.size(), 0);
    QCOMPARE(sleep.size(), 0);
    // This uses isHidden, not isVisible, because this page is never shown and isVisible would be
    // false for every child.
    QVERIFY(page.findChild<QPushButton *>("pushButton_Restore")->isHidden());
}

// sleep says whether frame_Center shows, and prohibit says whether frame_ProhibitSleep is set to
// show inside it.
void tst_PerformancePage::visibilityByModel_data()
{
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<bool>("sleep");
    QTest::addColumn<bool>("prohibit");
    QTest::newRow("magnetic") << QByteArray("LT108HE") << false << false;
    QTest::newRow("prohibit-sleep model") << QByteArray("LT104RGB") << true << true;
}

void tst_PerformancePage::visibilityByModel()
{
    QFETCH(QByteArray, model);
    QFETCH(bool, sleep);
    QFETCH(bool, prohibit);
    QVERIFY(startOnPerformancePage(model.constData()));
    QCOMPARE(on<QWidget>("frame_Center")->isVisible(), sleep);
    // isVisibleTo asks only whether the frame would show if frame_Center did. The check therefore
    // still means something for the model whose frame_Center is hidden.
    QCOMPARE(on<QWidget>("frame_ProhibitSleep")->isVisibleTo(on<QWidget>("frame_Center")), prohibit);
    // The gamepad block follows the singleton's gamepad mode for the started model; -1 means no
    // block.
    QCOMPARE(on<QWidget>("frame_GamePad")->isVisible(), DDataManager::getInstance()->gamePadMode() != -1);

    // A layout of type 5 has no sleep settings either; gamepad -1 no gamepad block.
    DPerformancePage *page = m_page->findChild<DPerformancePage *>();
    const int type = DDataManager::getInstance()->hidDeviceType();
    const int gamepad = DDataManager::getInstance()->gamePadMode();
    // Device type and gamepad mode live in the singleton, so both are saved first and put back at
    // the end. The reload makes the page apply the new values.
    DDataManager::getInstance()->setHidDeviceType(5);
    DDataManager::getInstance()->setGamePadMode(-1);
    page->loadPerformanceInfo();
    QVERIFY(!on<QWidget>("frame_Center")->isVisible());
    QVERIFY(!on<QWidget>("frame_GamePad")->isVisible());
    DDataManager::getInstance()->setHidDeviceType(type);
    DDataManager::getInstance()->setGamePadMode(gamepad);
}

// The signal carries light seconds, keyboard value and the prohibit flag. With the light field
// empty and 1 in the keyboard field it carries {0, 60, 0]. With 300 and 5 it carries {300, 300,
// 1}. So the keyboard value arrives multiplied by 60, while the light value arrives as typed.
void tst_PerformancePage::submitSleepTimes()
{
    DPerformancePage *page = startOnPerformancePage("LT104RGB");
    QVERIFY(page);
    QSignalSpy sleep(page, &DPerformancePage::sigLightAndKeyboardSleepTime);
    QLineEdit *light = on<QLineEdit>("lineEdit_LightSleep");
    QLineEdit *keyboard = on<QLineEdit>("lineEdit_KeyboardSleep");
    light->clear();
    keyboard->clear();
    QTest::keyClicks(keyboard, QStringLiteral("1"));
    on<QPushButton>("pushButton_SubmitSleepTime")->click();
    QCOMPARE(sleep.size(), 1);
    QCOMPARE(sleep.last(), (QList<QVariant>{0, 60, 0}));
    // The notice comes after the signal has already gone out, and the check retries until it
    // shows.
    LUMTAR_TRY_COMPARE(ModalAnswer::notice(m_page), QStringLiteral("Keyboard enters sleep time is too short"));

    light->clear();
    QTest::keyClicks(light, QStringLiteral("60001"));
    // The final keystroke is refused, leaving 6000; in the same way, typing 1001 into the keyboard
    // field leaves 100.
    QCOMPARE(light->text(), QStringLiteral("6000"));
    keyboard->clear();
    QTest::keyClicks(keyboard, QStringLiteral("1001"));
    QCOMPARE(keyboard->text(), QStringLiteral("100"));

    // With "Prohibit Sleep" the keyboard field is read-only but still sent.
    on<QCheckBox>("checkBox_ProhibitSleep")->click();
    QVERIFY(keyboard->isReadOnly());
    light->setText(QStringLiteral("300"));
    keyboard->setText(QStringLiteral("5"));
    on<QPushButton>("pushButton_SubmitSleepTime")->click();
    QCOMPARE(sleep.last(), (QList<QVariant>{300, 300, 1}));
    // The simulated keyboard gets the values asynchronously. The test waits for the first value,
    // then reads the other two once it has arrived.
    LUMTAR_TRY_COMPARE(SimController::instance().state(m_window.path()).keyboardSleepSeconds, 300);
    QCOMPARE(SimController::instance().state(m_window.path()).lightSleepSeconds, 300);
    QCOMPARE(SimController::instance().state(m_window.path()).prohibitSleep, 1);
}

// The single-shot timer is queued before the click, so it runs inside the question dialog's own
// event loop and answers "No". After that, the disable radio must be checked again and the
// keyboard's gamepad mode must still be 0.
void tst_PerformancePage::gamePadNoRestoresTheRadio()
{
    QVERIFY(startOnPerformancePage("LT108HE"));
    QCOMPARE(DDataManager::getInstance()->gamePadMode(), 0);
    QRadioButton *xbox = on<QRadioButton>("radioButton_GamePadXbox360");
    QVERIFY(on<QRadioButton>("radioButton_GamePadDisable")->isChecked());
    QTimer::singleShot(0, this, [] { ModalAnswer::clickButton(QStringLiteral("No")); });
    // Clicks near the left edge at mid-height, inside the radio button.
    QTest::mouseClick(xbox, Qt::LeftButton, Qt::NoModifier, QPoint(6, xbox->height() / 2));
    LUMTAR_TRY_VERIFY(on<QRadioButton>("radioButton_GamePadDisable")->isChecked());
    QVERIFY(!xbox->isChecked());
    QCOMPARE(SimController::instance().state(m_window.path()).gamepadMode, 0);
}

// The fake settings program writes its arguments to a file named after itself plus ".args", then
// sleeps 60 seconds. A caller that waited for it would block the test.
void tst_PerformancePage::keyboardPropertiesDoesNotWait()
{
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    // The settings program records its arguments and stays open a long while.
    const QString script = bin.path() + QStringLiteral("/xfce4-keyboard-settings");
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\necho \"$@\" > \"$0.args\"\nsleep 60\n");
    file.close();
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

    // With an XFCE desktop, the program is found by name in the given folder. A folder without it
    // yields an invalid command.
    QCOMPARE(KeyboardProperties::find(QStringLiteral("XFCE"), bin.path()).program, script);
    QVERIFY(!KeyboardProperties::find(QStringLiteral("XFCE"), bin.path() + QStringLiteral("/none")).isValid());

    DPerformancePage page;
    // An empty command hides the button together with its frame_Right panel.
    page.setKeyboardProperties(KeyboardProperties::Command());
    QVERIFY(page.findChild<QPushButton *>("pushButton_keyboardProperties")->isHidden());
    // Its panel holds nothing else: no empty frame stays behind.
    QVERIFY(page.findChild<QWidget *>("frame_Right")->isHidden());
    // At this point the folder holds only the XFCE program, yet a GNOME desktop still gets a
    // command. Clicking runs that same script, as the ".args" file it leaves shows.
    page.setKeyboardProperties(KeyboardProperties::find(QStringLiteral("ubuntu:GNOME"), bin.path()));
    QVERIFY(!page.findChild<QPushButton *>("pushButton_keyboardProperties")->isHidden());
    QVERIFY(!page.findChild<QWidget *>("frame_Right")->isHidden());
    // Returns while the program still runs (it sleeps a minute).
    page.findChild<QPushButton *>("pushButton_keyboardProperties")->click();
    LUMTAR_TRY_VERIFY(QFile::exists(script + QStringLiteral(".args")));

    // A desktop with an argument: recorded as given.
    const QString gnome = bin.path() + QStringLiteral("/gnome-control-center");
    QVERIFY(QFile::copy(script, gnome));
    QVERIFY(QFile(gnome).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const KeyboardProperties::Command command = KeyboardProperties::find(QStringLiteral("ubuntu:GNOME"), bin.path());
    QCOMPARE(command.program, gnome);
    QCOMPARE(command.arguments, QStringList{QStringLiteral("keyboard")});
    // Once gnome-control-center exists, it is chosen for GNOME with the single argument keyboard,
    // and open reports success.
    QVERIFY(KeyboardProperties::open(command));
    LUMTAR_TRY_VERIFY(QFile::exists(gnome + QStringLiteral(".args")));
    const auto recorded = [&gnome] {
        QFile args(gnome + QStringLiteral(".args"));
        return args.open(QIODevice::ReadOnly) ? args.readAll().trimmed() : QByteArray();
    };
    // The shell redirect creates the file before echo writes to it, so the content is compared
    // with retries instead of being read once.
    LUMTAR_TRY_COMPARE(recorded(), QByteArray("keyboard"));
}

// A path of PathCapacity bytes (256, as the warning says) is refused and leaves the stored path
// empty. One byte less is accepted, so the longest path kept is PathCapacity - 1 bytes.
void tst_PerformancePage::profilePathTooLongIsRefused()
{
    DPerformancePage page;
    page.setXmlProfilePath("/tmp/ok.xml");
    QCOMPARE(QByteArray(page.xmlProfilePath()), QByteArray("/tmp/ok.xml"));
    const QByteArray tooLong(DPerformancePage::PathCapacity, 'a');
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("profile path of 256 bytes")));
    page.setXmlProfilePath(tooLong.constData());
    QCOMPARE(QByteArray(page.xmlProfilePath()), QByteArray());
    const QByteArray fits(DPerformancePage::PathCapacity - 1, 'b');
    page.setXmlProfilePath(fits.constData());
    QCOMPARE(QByteArray(page.xmlProfilePath()), fits);
}

int main(int argc, char **argv)
{
    // TempHome is made before the application and lives until the tests return.
    TempHome home;
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("lumtar-test"));
    tst_PerformancePage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_performancepage.moc"
