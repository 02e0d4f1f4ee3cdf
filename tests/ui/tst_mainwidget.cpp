// The main window: the SDK start-up order and its failure, the first-run
// defaults, the edge hit-test, closing to the tray or quitting, the dialogs
// over the dimming overlay, and the device-change handler.
#include <QtTest>

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>

#include <cstring>
#include <memory>

#include "core/DDataManager.h"
#include "core/QtLinguist.h"
#include "core/UserSettings.h"
#include "platform/autostart/AutoStartEntry.h"
#include "sdk/include/LumtarXml.h"
#include "sdk/sim/SimController.h"
#include "support/EventWait.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"
#include "support/NoAccessOverride.h"
#include "support/ProfileFileFixture.h"
#include "support/SettingsFileKinds.h"
#include "support/TempHome.h"
#include "support/WindowWait.h"
#include "ui/macro/DMacroPage.h"
#include "ui/mainwidget/BootloaderUpdate.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/DeviceChangeRouter.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/MacroCopyMarks.h"
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "ui/settings/DSettingsDia.h"

namespace {

// The autostart entry written anew, or removed, as a row asks: its stamp,
// empty where there is none.
QString placeAutoStartEntry(bool there)
{
    // The old entry is removed first in both cases, so the stamp returned below comes only from
    // this call's write, or is empty when the row wants no entry.
    const QString entryPath = AutoStartEntry::entryPath(QCoreApplication::applicationName());
    QFile::remove(entryPath);
    // Written with the same `--AutoUp` argument that firstRunDefaultsWrittenOnce expects on the
    // entry's Exec line.
    if (there)
        AutoStartEntry::write(QCoreApplication::applicationName(), QCoreApplication::applicationFilePath(),
                              QStringLiteral("--AutoUp"));
    // The tests compare this stamp after each start to show that the entry was neither rewritten
    // nor removed.
    return fileStamp(entryPath);
}

// A device SDK whose start-up calls are recorded and whose results are set
// by the test.
QStringList g_calls;
// The value fakeHidInit returns. init() resets it to 0 before each test. sdkStartUp sets it to 1,
// and after that no store is created and no supported list is asked for.
int g_hidInitResult = 0;
// The vendor and product id pairs that fakeSupportList reports, as given. deviceChangeMatching
// mixes upper and lower case here and repeats one pair.
QList<QPair<QByteArray, QByteArray>> g_supported;

// Each fake appends its own name to g_calls, so a test can compare the whole order of start-up
// calls against one list.
int fakeVersion(char *buffer)
{
    g_calls << "version";
    // Copies six bytes including the terminator, so the caller's buffer must hold at least that
    // many.
    std::strcpy(buffer, "9.8.7");
    return 0;
}
int fakeXmlInit()
{
    g_calls << "xmlInit";
    return 0;
}
int fakeHidInit()
{
    g_calls << "hidInit";
    return g_hidInitResult;
}
int fakeLightInit()
{
    g_calls << "lightInit";
    return 0;
}
bool fakeCreateMacro(const char *path)
{
    // Only the file name is recorded, so the expected calls do not depend on where the temporary
    // home lies.
    g_calls << QStringLiteral("createMacro %1").arg(QFileInfo(QString::fromLocal8Bit(path)).fileName());
    return true;
}
bool fakeCreateSenior(const char *path)
{
    g_calls << QStringLiteral("createSenior %1").arg(QFileInfo(QString::fromLocal8Bit(path)).fileName());
    return true;
}
bool fakeSeniorParent(const char *path)
{
    g_calls << QStringLiteral("seniorParent %1").arg(QFileInfo(QString::fromLocal8Bit(path)).fileName());
    return true;
}
// Appends one SupportInfoStu per pair and returns the count. With g_supported empty, nothing is
// appended and 0 is returned.
int fakeSupportList(std::list<SupportInfoStu> *list)
{
    g_calls << "supportList";
    for (const auto &ids : g_supported) {
        // Zero-initialised, so fields that lumtarCopyField does not write hold no stray bytes.
        SupportInfoStu info = {};
        lumtarCopyField(info.vendorId, ids.first.constData());
        lumtarCopyField(info.productId, ids.second.constData());
        list->push_back(info);
    }
    return int(g_supported.size());
}

// Fills only the eight entry points the window's start-up uses. A DMainWidget built with this
// table calls the fakes above in place of the linked SDK.
LumtarSdkStartup fakeSdk()
{
    LumtarSdkStartup sdk;
    sdk.versionStr = &fakeVersion;
    sdk.xmlInit = &fakeXmlInit;
    sdk.hidInit = &fakeHidInit;
    sdk.lightInit = &fakeLightInit;
    sdk.createMacroXmlFile = &fakeCreateMacro;
    sdk.createSeniorKeyXmlFile = &fakeCreateSenior;
    sdk.createSeniorKeyParentNode = &fakeSeniorParent;
    sdk.getSupportInfoList = &fakeSupportList;
    return sdk;
}

// deviceChangeMatching waits twice this long after the bootloader timer first fires, to show that
// a second arrival did not start it again.
const int kBootloaderDelayMs = 600;

QString userSettingsPath()
{
    // The INI file holding the tray and autostart choices. Tests write and read it directly with
    // QSettings.
    return DDataManager::getInstance()->userConfigDir() + QStringLiteral("/LumtarConfig.ini");
}

// Counts how often a widget was shown and hidden.
class VisibilityCounter : public QObject
{
public:
    int shows = 0;
    int hides = 0;
    // Only counts: returning false lets every event go on to the watched widget.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        else if (event->type() == QEvent::Hide)
            ++hides;
        return false;
    }
};

} // namespace

// Each slot builds its own DMainWidget, mostly over fakeSdk(), so no window state passes between
// rows. init() clears the fake SDK's globals before every slot.
class tst_MainWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void sdkStartUp_data();
    void sdkStartUp();
    void firstRunDefaultsWrittenOnce();
    void minimumSizeFitsTheScreen();
    void edgeHitTest_data();
    void edgeHitTest();
    void closeButton_data();
    void closeButton();
    void dialogOverOverlay_data();
    void dialogOverOverlay();
    void deviceChangeMatching_data();
    void deviceChangeMatching();
    void simulatedKeyboardReachesDevicePage();
    void headerNamesOnlyAShownKeyboard();
    void pendingMacroCopiesFinishedAtStart();
    void fullDiskStart_data();
    void fullDiskStart();
    void startOnAFileTakingNoWrite_data();
    void startOnAFileTakingNoWrite();
    void firstStartOverAReadOnlyFile_data();
    void firstStartOverAReadOnlyFile();

private:
    // Gives dialogOverOverlay the window's dimming overlay, so it can check that the same widget
    // is used in both rounds.
    static QWidget *overlayOf(DMainWidget &w) { return w.m_overlay; }
};

void tst_MainWidget::initTestCase()
{
    // So that hiding the last window does not end QCoreApplication::exec() in closeButton; only an
    // explicit quit from the window gives the exit code checked there.
    QApplication::setQuitOnLastWindowClosed(false);
    // Creates the data manager before any test asks it for userConfigDir.
    DDataManager::getInstance();
}

void tst_MainWidget::init()
{
    // Resets the fake SDK's call log, HID result and supported list, so each row starts from a
    // successful, empty SDK.
    g_calls.clear();
    g_hidInitResult = 0;
    g_supported.clear();
}

void tst_MainWidget::sdkStartUp_data()
{
    QTest::addColumn<int>("hidInitResult");
    QTest::addColumn<bool>("storesExist");
    QTest::addColumn<QStringList>("calls");
    // The four init calls come first in this order in every row; the rows add what follows them.
    const QStringList init = {"version", "xmlInit", "hidInit", "lightInit"};
    QTest::newRow("ready, new stores") << 0 << false
                                       << init + QStringList{"createMacro appMacro.xml",
                                                             "createSenior SeniorKeyConfig.xml",
                                                             "seniorParent SeniorKeyConfig.xml", "supportList"};
    // With both stores already on disk, no create call is made, and only the supported list
    // follows.
    QTest::newRow("ready, stores kept") << 0 << true << init + QStringList{"supportList"};
    // A failed HID start still reaches lightInit but stops there: no store is created and no
    // supported list is read.
    QTest::newRow("HID start-up fails") << 1 << false << init;
}

void tst_MainWidget::sdkStartUp()
{
    QFETCH(int, hidInitResult);
    QFETCH(bool, storesExist);
    QFETCH(QStringList, calls);

    const QString userDir = DDataManager::getInstance()->userConfigDir();
    // Each row creates both stores or deletes them, so the row decides whether the start must
    // create them.
    for (const char *name : {"/appMacro.xml", "/SeniorKeyConfig.xml"}) {
        QFile file(userDir + QLatin1String(name));
        if (storesExist) {
            // Opening WriteOnly creates an empty file, which is enough for the store to count as
            // existing.
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            file.remove();
        }
    }
    g_hidInitResult = hidInitResult;
    g_supported = {{"1209", "7472"}};

    // The constructor runs the whole start-up sequence, so g_calls is complete when it returns.
    DMainWidget w(fakeSdk());
    QCOMPARE(g_calls, calls);

    // The paths are copied into PathBufferSize buffers; after a failed start they stay empty, as
    // the else branch checks.
    char macroPath[DDataManager::PathBufferSize];
    DDataManager::getInstance()->copyMacroXmlPath(macroPath);
    char seniorPath[DDataManager::PathBufferSize];
    DDataManager::getInstance()->copySeniorKeyXmlPath(seniorPath);
    QVERIFY(w.devicePage());
    if (hidInitResult == 0) {
        QCOMPARE(QString::fromLocal8Bit(macroPath), userDir + QStringLiteral("/appMacro.xml"));
        QCOMPARE(QString::fromLocal8Bit(seniorPath), userDir + QStringLiteral("/SeniorKeyConfig.xml"));
        QCOMPARE(int(w.m_supportInfoList.size()), 1);
        QVERIFY(!w.findChild<QMessageBox *>(QStringLiteral("sdkFailureNotice")));
    } else {
        QCOMPARE(QString::fromLocal8Bit(macroPath), QString());
        QCOMPARE(QString::fromLocal8Bit(seniorPath), QString());
        QVERIFY(w.m_supportInfoList.empty());
        // The user is told, without the window being blocked.
        w.show();
        QMessageBox *notice = w.findChild<QMessageBox *>(QStringLiteral("sdkFailureNotice"));
        QVERIFY(notice);
        // The notice exists before show(), but it only becomes visible from the event loop, so the
        // test waits for that.
        LUMTAR_TRY_VERIFY(notice->isVisible());
        QCOMPARE(notice->windowModality(), Qt::WindowModal);
        // No arrival is passed on without the supported list.
        QSignalSpy into(&w, &DMainWidget::sigHidDeviceConnectChanging_Into);
        // The name carries the 1209/7472 pair that was set as supported, so only the empty list
        // can explain why no signal comes.
        w.onDeviceChangeNotify(true, QStringLiteral("hid#vid_1209&pid_7472&mi_01#sim/1"));
        // Twice the router's settle delay, which is longer than it holds back any burst it would
        // pass on.
        QTest::qWait(2 * DeviceChangeRouter::SettleDelayMs);
        QCOMPARE(into.count(), 0);
    }
}

void tst_MainWidget::firstRunDefaultsWrittenOnce()
{
    // Removing both the settings file and the autostart entry makes the next window's start a
    // first run.
    QFile::remove(userSettingsPath());
    const QString entry = AutoStartEntry::entryPath(QCoreApplication::applicationName());
    QFile::remove(entry);
    {
        // The window is destroyed at the end of this block, before the settings file is read.
        DMainWidget w(fakeSdk());
    }
    QSettings user(userSettingsPath(), QSettings::IniFormat);
    for (const char *key : {"AutoStart/isAutoStart", "MinimizeToTray/isMinimizeToTray", "CloseToTray/isCloseToTray"}) {
        QVERIFY2(user.contains(QLatin1String(key)), key);
        QCOMPARE(user.value(QLatin1String(key)).toBool(), true);
    }
    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The Exec line must quote the application path and pass `--AutoUp`, and it must stand on its
    // own line.
    QVERIFY2(text.contains(QStringLiteral("\nExec=\"%1\" --AutoUp\n").arg(QCoreApplication::applicationFilePath())),
             qPrintable(text));
    file.close();

    // A second start writes nothing, even after the user removed the entry
    // and turned the options off.
    QVERIFY(QFile::remove(entry));
    user.setValue(QStringLiteral("CloseToTray/isCloseToTray"), false);
    user.setValue(QStringLiteral("AutoStart/isAutoStart"), false);
    // Written out now, so that the second window's start reads the options turned off.
    user.sync();
    {
        DMainWidget w(fakeSdk());
    }
    // Re-reads the file, so anything the second window wrote would show in the values checked
    // below.
    user.sync();
    QVERIFY(!QFile::exists(entry));
    QCOMPARE(user.value(QStringLiteral("CloseToTray/isCloseToTray")).toBool(), false);
    QCOMPARE(user.value(QStringLiteral("AutoStart/isAutoStart")).toBool(), false);
}

void tst_MainWidget::minimumSizeFitsTheScreen()
{
    DMainWidget w(fakeSdk());
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    // boundedTo takes the smaller value in each dimension. On a 1600×900 available area, for
    // example, the minimum is 1600×900, while on 1920×1040 it stays 1700×950.
    QCOMPARE(w.minimumSize(), QSize(1700, 950).boundedTo(available));
}

void tst_MainWidget::edgeHitTest_data()
{
    // Bottom-right rows add the offset to the last pixel inside the window, so negative values
    // move inward.
    QTest::addColumn<QPoint>("offset"); // from the top-left pixel; negative values count from the bottom-right
    QTest::addColumn<bool>("fromBottomRight");
    QTest::addColumn<int>("region");
    QTest::addColumn<int>("cursor");
    using R = DMainWidget;
    // The resize band is five pixels deep: offsets 0 to 4 from an edge hit it, and 5 is inside, on
    // both the top-left and the bottom-right sides.
    QTest::newRow("top-left corner") << QPoint(0, 0) << false << int(R::LeftTop) << int(Qt::SizeFDiagCursor);
    QTest::newRow("L+4, T+4 is still the corner") << QPoint(4, 4) << false << int(R::LeftTop)
                                                  << int(Qt::SizeFDiagCursor);
    QTest::newRow("L+5, T+5 is inside") << QPoint(5, 5) << false << int(R::None) << int(Qt::ArrowCursor);
    QTest::newRow("bottom-right corner") << QPoint(0, 0) << true << int(R::RightBottom) << int(Qt::SizeFDiagCursor);
    QTest::newRow("R-4, B-4") << QPoint(-4, -4) << true << int(R::RightBottom) << int(Qt::SizeFDiagCursor);
    QTest::newRow("left edge") << QPoint(2, 300) << false << int(R::Left) << int(Qt::SizeHorCursor);
    QTest::newRow("top edge") << QPoint(300, 3) << false << int(R::Up) << int(Qt::SizeVerCursor);
    // (-4, -300) is four pixels left of the right edge and far from either corner, so only the
    // right edge is hit.
    QTest::newRow("right edge") << QPoint(-4, -300) << true << int(R::Right) << int(Qt::SizeHorCursor);
    // (-300, -1) is one pixel above the bottom edge.
    QTest::newRow("bottom edge") << QPoint(-300, -1) << true << int(R::Down) << int(Qt::SizeVerCursor);
    QTest::newRow("R-5 is inside") << QPoint(-5, -300) << true << int(R::None) << int(Qt::ArrowCursor);
}

void tst_MainWidget::edgeHitTest()
{
    QFETCH(QPoint, offset);
    QFETCH(bool, fromBottomRight);
    QFETCH(int, region);
    QFETCH(int, cursor);

    DMainWidget w(fakeSdk());
    // At (50, 40) with a size of 700×500, rect().bottomRight() is (699, 499), so bottomRight below
    // is the last pixel inside the window.
    w.setGeometry(50, 40, 700, 500);
    w.show();
    QVERIFY(WindowWait::exposed(&w, LUMTAR_EVENT_WAIT_HERE));
    const QPoint topLeft = w.mapToGlobal(w.rect().topLeft());
    const QPoint bottomRight = w.mapToGlobal(w.rect().bottomRight());
    const QPoint bottomLeft(topLeft.x(), bottomRight.y());
    const QPoint topRight(bottomRight.x(), topLeft.y());
    const QPoint global = (fromBottomRight ? bottomRight : topLeft) + offset;

    // resizeRegionAt only classifies the point; hitTestResizeEdge is what sets the cursor, and it
    // is checked next.
    QCOMPARE(int(w.resizeRegionAt(global)), region);
    w.hitTestResizeEdge(global.x(), global.y());
    QCOMPARE(int(w.cursor().shape()), cursor);

    // The other two corners.
    QCOMPARE(int(w.resizeRegionAt(bottomLeft)), int(DMainWidget::LeftBottom));
    QCOMPARE(int(w.resizeRegionAt(topRight)), int(DMainWidget::RightTop));

    // While the left button is held the cursor stays as it is.
    w.setCursor(Qt::WaitCursor);
    // The press lands at (300, 300), well inside, so it starts no resize by itself.
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    w.hitTestResizeEdge(global.x(), global.y());
    QCOMPARE(w.cursor().shape(), Qt::WaitCursor);
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
}

void tst_MainWidget::closeButton_data()
{
    QTest::addColumn<QVariant>("closeToTray");
    QTest::addColumn<bool>("quits");
    // This display has no tray: hiding would leave nothing to bring the window back.
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
    QTest::newRow("close to tray, no tray") << QVariant(true) << true;
    // Every row expects a quit: without a tray even close-to-tray ends the program, and so does a
    // missing setting.
    QTest::newRow("close ends the program") << QVariant(false) << true;
    QTest::newRow("setting missing") << QVariant() << true;
}

void tst_MainWidget::closeButton()
{
    QFETCH(QVariant, closeToTray);
    QFETCH(bool, quits);

    DMainWidget w(fakeSdk());
    {
        QSettings user(userSettingsPath(), QSettings::IniFormat);
        if (closeToTray.isValid())
            user.setValue(QStringLiteral("CloseToTray/isCloseToTray"), closeToTray);
        else
            user.remove(QStringLiteral("CloseToTray/isCloseToTray"));
    }
    w.show();
    QVERIFY(WindowWait::exposed(&w, LUMTAR_EVENT_WAIT_HERE));

    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    // The fallback: it ends the loop with 77, which would mark a click that did not quit.
    connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(77); });
    // Queued with a delay of 0, so the click runs inside exec() below, and a quit from the click
    // ends that very loop with code 0.
    QTimer::singleShot(0, &w, [&] {
        w.findChild<QAbstractButton *>(QStringLiteral("pushButton_Close"))->click();
        // Ends the loop when the click did not; a quit ends it long before.
        stillRunning.start(1000);
    });
    const int code = QCoreApplication::exec();
    QCOMPARE(code, quits ? 0 : 77);
    // The window is checked to be hidden after the loop ends.
    QVERIFY(!w.isVisible());
}

void tst_MainWidget::dialogOverOverlay_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QSize>("size");
    // The fixed size each dialog must have, together with its object name for findChild.
    QTest::newRow("macro editor") << "DMacroPage" << QSize(1050, 750);
    QTest::newRow("advanced keys") << "DSeniorKeysPage" << QSize(930, 650);
    QTest::newRow("settings") << "DSettingsDia" << QSize(700, 500);
}

void tst_MainWidget::dialogOverOverlay()
{
    QFETCH(QString, dialog);
    QFETCH(QSize, size);

    DMainWidget w(fakeSdk());
    // For the macro editor at 1200×800, the expected position is x = (1200 − 1050) / 2 = 75 and y
    // = (800 − 750) / 2 = 25, each added to the window's position.
    w.setGeometry(0, 0, 1200, 800);
    w.show();
    QVERIFY(WindowWait::exposed(&w, LUMTAR_EVENT_WAIT_HERE));
    auto open = [&] {
        if (dialog == QLatin1String("DMacroPage"))
            emit w.devicePage()->sigShowMacroPage();
        else if (dialog == QLatin1String("DSeniorKeysPage"))
            emit w.devicePage()->sigShowSeniorKeysPage();
        else
            w.findChild<QAbstractButton *>(QStringLiteral("pushButton_Setting"))->click();
    };

    VisibilityCounter counter;
    // Two rounds show that closing one dialog and opening another reuses the same overlay.
    for (int round = 0; round < 2; ++round) {
        open();
        QWidget *overlay = overlayOf(w);
        QVERIFY(overlay);
        if (round == 0)
            overlay->installEventFilter(&counter); // it was shown before it could be watched
        QVERIFY(overlay->isVisible());
        QCOMPARE(overlay->size(), w.size());

        QWidget *shown = w.findChild<QWidget *>(dialog);
        QVERIFY(shown);
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->size(), size);
        QCOMPARE(shown->windowModality(), Qt::WindowModal);
        QCOMPARE(shown->pos(), QPoint(w.x() + (w.width() - size.width()) / 2, w.y() + (w.height() - size.height()) / 2));

        // A second request while the dialog is open opens nothing more.
        open();
        // Exactly one dialog of that name proves the second request built none.
        QCOMPARE(w.findChildren<QWidget *>(dialog).size(), 1);

        QPointer<QWidget> guard(shown);
        shown->findChild<QAbstractButton *>(QStringLiteral("pushButton_Close"))->click();
        QVERIFY(!overlay->isVisible());
        // Runs pending deleteLater calls, so the guard turns null only if closing really deleted
        // the dialog.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);
        QCOMPARE(counter.shows, round);
        QCOMPARE(counter.hides, round + 1);
        // The overlay stays the same widget, not one built anew for each dialog.
        QCOMPARE(overlayOf(w), overlay);
    }
}

void tst_MainWidget::deviceChangeMatching_data()
{
    QTest::addColumn<bool>("arrived");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("into");
    QTest::addColumn<int>("remove");
    QTest::addColumn<bool>("bootloader");
    // Ids match whatever their case: the name is lower case here and upper case in the next row,
    // while the stored pair is mixed.
    QTest::newRow("lower-case ids") << true << "hidraw#vid_1a2b&pid_4c5d#/devices/x" << 1 << 0 << false;
    QTest::newRow("upper-case ids") << true << "USB#VID_1A2B&PID_4C5D#X" << 1 << 0 << false;
    // The 1209/7472 pair is listed twice, but the arrival is passed on only once.
    QTest::newRow("two entries match, one notice") << true << "usb#vid_1209&pid_7472#/d" << 1 << 0 << false;
    QTest::newRow("removal") << false << "hid#vid_1209&pid_7472&mi_01#sim/4" << 0 << 1 << false;
    // A matching vendor with an unlisted product passes nothing on.
    QTest::newRow("vendor only") << true << "usb#vid_1209&pid_0001#/d" << 0 << 0 << false;
    // Only these two arrivals start the bootloader timer. The second one is also in the supported
    // list, so it is passed on as well. A removal, or the other product in the last row, starts
    // nothing.
    QTest::newRow("bootloader") << true << "usb#vid_0416&pid_3f00#/d" << 0 << 0 << true;
    QTest::newRow("supported bootloader") << true << "usb#vid_1fc9&pid_f7df#/d" << 1 << 0 << true;
    QTest::newRow("bootloader gone") << false << "usb#vid_0416&pid_3f01#/d" << 0 << 0 << false;
    QTest::newRow("0416 alone") << true << "usb#vid_0416&pid_3f02#/d" << 0 << 0 << false;
}

void tst_MainWidget::deviceChangeMatching()
{
    QFETCH(bool, arrived);
    QFETCH(QString, name);
    QFETCH(int, into);
    QFETCH(int, remove);
    QFETCH(bool, bootloader);

    // Mixed case, one duplicate pair, and one bootloader pair that is also supported.
    g_supported = {{"1A2B", "4c5d"}, {"1209", "7472"}, {"1209", "7472"}, {"1FC9", "F7DF"}};
    DMainWidget w(fakeSdk());
    QSignalSpy intoSpy(&w, &DMainWidget::sigHidDeviceConnectChanging_Into);
    QSignalSpy removeSpy(&w, &DMainWidget::sigHidDeviceConnectChanging_Remove);

    // An update started from the update window waits for its bootloader.
    w.m_bootloaderUpdate->m_pending = true;
    w.onDeviceChangeNotify(arrived, name);
    QCOMPARE(w.m_bootloaderUpdate->m_arrivalTimer->isActive(), bootloader);
    if (bootloader) {
        // A second arrival of the bootloader does not start another upgrade.
        QSignalSpy fired(w.m_bootloaderUpdate->m_arrivalTimer, &QTimer::timeout);
        w.onDeviceChangeNotify(true, name);
        QVERIFY(EventWait::forSignal(fired));
        QTest::qWait(kBootloaderDelayMs * 2);
        QCOMPARE(fired.count(), 1);
    }

    // Passed on once the burst has settled.
    if (into || remove) {
        // Waits until the router has passed on the expected number of signals after the burst
        // settles.
        LUMTAR_TRY_COMPARE(intoSpy.count() + removeSpy.count(), into + remove);
    } else {
        // With nothing expected, waits past the settle time so any late signal would still be
        // counted.
        QTest::qWait(2 * DeviceChangeRouter::SettleDelayMs);
    }
    QCOMPARE(intoSpy.count(), into);
    QCOMPARE(removeSpy.count(), remove);
    if (into)
        QCOMPARE(intoSpy.at(0).at(0).toString(), name);
    if (remove)
        QCOMPARE(removeSpy.at(0).at(0).toString(), name);
}

namespace {

QStringList g_log;
QtMessageHandler g_previousHandler = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Each message text is kept for counting and then handed to the previous handler, so the
    // normal output still appears.
    g_log << text;
    g_previousHandler(type, context, text);
}

} // namespace

void tst_MainWidget::simulatedKeyboardReachesDevicePage()
{
    DMainWidget w; // the SDK linked into the program
    QVERIFY(w.m_sdkReady);
    QVERIFY(!w.m_supportInfoList.empty());
    g_log.clear();
    g_previousHandler = qInstallMessageHandler(recordMessage);
    auto count = [](const char *line) { return int(g_log.count(QString::fromLatin1(line))); };
    // The exact banner lines the window logs when a keyboard arrives and when one leaves; counting
    // them tells how often each path ran.
    const char *insert = "-------------------- *** [Insert Start] *** --------------------";
    const char *removal = "--------------- *** [OutPut Start] *** ---------------";

    auto &sim = lumtar::sim::SimController::instance();
    const std::string path = sim.plug("LT108HE");
    QVERIFY(!path.empty());
    LUMTAR_TRY_COMPARE(count(insert), 1);
    QVERIFY(sim.unplug(path));
    LUMTAR_TRY_COMPARE(count(removal), 1);
    // After this wait the counts are compared again, showing that no second insert or removal
    // followed.
    QTest::qWait(400);
    // Restored before the comparisons, because a failing QCOMPARE returns from the function and
    // would leave recordMessage installed.
    qInstallMessageHandler(g_previousHandler);
    QCOMPARE(count(insert), 1);
    QCOMPARE(count(removal), 1);
}

void tst_MainWidget::headerNamesOnlyAShownKeyboard()
{
    g_supported = {{"1209", "7472"}};
    DMainWidget w(fakeSdk());
    auto *product = w.findChild<QLabel *>(QStringLiteral("label_ProductName"));
    auto *like = w.findChild<QLabel *>(QStringLiteral("label_DeviceName"));
    QVERIFY(product && like);
    QCOMPARE(product->text(), QString());
    QCOMPARE(like->text(), QString());

    // The first argument fills the product label and the second the device label.
    emit w.devicePage()->sigReturnHidLikeName(QStringLiteral("Lumtar LT104 RGB"), QStringLiteral("LT104 RGB"));
    QCOMPARE(product->text(), QStringLiteral("Lumtar LT104 RGB"));
    QCOMPARE(like->text(), QStringLiteral("LT104 RGB"));

    // The device page's words for no keyboard put no placeholder in the header.
    emit w.devicePage()->sigReturnHidLikeName(QStringLiteral("RGB"), QStringLiteral("HID"));
    QCOMPARE(product->text(), QString());
    QCOMPARE(like->text(), QString());
    // A full UI refresh after that also leaves the header empty.
    w.omUpdataAllUI();
    QCOMPARE(product->text(), QString());
    QCOMPARE(like->text(), QString());
}

// A macro edit that was cut after the macro store took it: the start writes
// the new events into the profiles' copies and clears the mark.
void tst_MainWidget::pendingMacroCopiesFinishedAtStart()
{
    const QString userDir = DDataManager::getInstance()->userConfigDir();
    const QString folder = userDir + QStringLiteral("/LT104RGB/00112233");
    QVERIFY(QDir().mkpath(folder));
    const QByteArray profiles = QFile::encodeName(folder + QStringLiteral("/appProfile_Default.xml"));
    QFile::remove(QFile::decodeName(profiles));
    QVERIFY(CLumtarXML_CreateXMLFile(profiles.constData()));
    QVERIFY(CLumtarXML_CreateProFileXmlParentNode(profiles.constData(), "1", "Profile1", 0));
    QVERIFY(ProfileFileFixture::bind(profiles, "1", 4, "1", "3"));
    // Before the start, the profile's copy of macro 3 has size 1 (checked below), and the mark
    // records macro 3 as pending.
    QVERIFY(ProfileFileFixture::addMacroCopy(profiles, "1", 3));
    const QByteArray macros = QFile::encodeName(userDir + QStringLiteral("/appMacro.xml"));
    QFile::remove(QFile::decodeName(macros));
    QVERIFY(CLumtarXML_CreateXMLFile(macros.constData()));
    QVERIFY(MacroCopyMarks::mark(userDir, 3));
    QVERIFY(ProfileFileFixture::addMacro(macros, 3, "Macro3", 2));
    QCOMPARE(ProfileFileFixture::macroCopySize(profiles, "1", 3), 1);

    {
        DMainWidget w(fakeSdk());
    }
    // After one start, the copy has size 4 and no mark is left pending.
    QCOMPARE(ProfileFileFixture::macroCopySize(profiles, "1", 3), 4);
    QCOMPARE(MacroCopyMarks::pending(userDir), QList<int>());
    // Removes the device folder and the macro store, so later tests start without them.
    QDir(userDir + QStringLiteral("/LT104RGB")).removeRecursively();
    QFile::remove(QFile::decodeName(macros));
}

void tst_MainWidget::fullDiskStart_data()
{
    QTest::addColumn<QString>("missingKey");
    QTest::addColumn<QString>("storedVersion");
    QTest::newRow("nothing to write") << QString() << "V_2.04.02";
    // An older stored version than in the first row; the other keys stay the same.
    QTest::newRow("new version to store") << QString() << "V_2.04.01";
    // Leaves out the close-to-tray key.
    QTest::newRow("no close-to-tray choice") << "CloseToTray/isCloseToTray" << "V_2.04.02";
}

// A start on a full disk keeps the whole settings file, and with it the
// user's choices: nothing comes back on that was turned off.
void tst_MainWidget::fullDiskStart()
{
    QFETCH(QString, missingKey);
    QFETCH(QString, storedVersion);
    const QString userDir = DDataManager::getInstance()->userConfigDir();
    const QString path = UserSettings::filePath(userDir);
    const QString entry = AutoStartEntry::entryPath(QCoreApplication::applicationName());
    QFile::remove(entry);
    const QVariantMap stored = {{QStringLiteral("Language/selectLanguageIndex"), 13},
                                {QStringLiteral("Theme/selectThemeIndex"), 2},
                                {QStringLiteral("ThemeBgImage/BgImageIsUsing"), true},
                                {QStringLiteral("oldVersion/VersionInfo"), storedVersion},
                                {QStringLiteral("AutoStart/isAutoStart"), false},
                                {QStringLiteral("MinimizeToTray/isMinimizeToTray"), false},
                                {QStringLiteral("CloseToTray/isCloseToTray"), false}};
    {
        UserSettings user(userDir);
        // Cleared first, so the file holds only the keys listed above.
        user.clear();
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            if (it.key() != missingKey)
                user.setValue(it.key(), it.value());
        user.sync();
        // Checked before the disk is filled, so that every key is on disk.
        QCOMPARE(user.status(), QSettings::NoError);
    }
    const auto bytes = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    };
    const QByteArray before = bytes();
    QVERIFY(before.contains("[ThemeBgImage]"));
    {
        FullDisk full(userDir);
        // The disk under the user folder stays full until this block ends; the error text explains
        // a failed fill.
        QVERIFY2(full.isFull(), qPrintable(full.error()));
        QtLinguist linguist;
        // The stored language index 13 is still applied when nothing can be written.
        QCOMPARE(linguist.applyStartLanguage(userDir), 13);
        DDataManager startState;
        QCOMPARE(startState.isBgImageUsing(), true);
        {
            DMainWidget w(fakeSdk());
        }
        // The file is byte for byte the same after the start, even in the row with the older
        // version.
        QCOMPARE(bytes(), before);
    }
    QCOMPARE(bytes(), before);
    // No autostart entry appears, matching the stored choice of false.
    QVERIFY(!QFile::exists(entry));

    // What could not be stored is written once the disk has room again; the
    // next test starts without a file.
    UserSettings(userDir).sync();
    // Removed so the next test starts with no settings file.
    QFile::remove(path);
}

void tst_MainWidget::startOnAFileTakingNoWrite_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("entry");
    // Four kinds, each with the entry absent and present, gives eight rows.
    for (const char *kind : {"stray line", "empty key", "0200", "UTF-16"}) {
        QTest::addRow("%s, autostart entry absent", kind) << kind << false;
        QTest::addRow("%s, autostart entry present", kind) << kind << true;
    }
}

// A settings file the program cannot write (a line that names no key, one
// with nothing before its '=', mode 0200, a UTF-16 mark) and that stores no
// start at login: it may have been turned off before the file became so.
// Start after start, the autostart entry is left as it was, absent or
// present, nothing of the first start is stored or tried, and the file stays
// as it was; a file read in part gives its language.
void tst_MainWidget::startOnAFileTakingNoWrite()
{
    QFETCH(QString, kind);
    QFETCH(bool, entry);
    const QString userDir = DDataManager::getInstance()->userConfigDir();
    const QString path = UserSettings::filePath(userDir);
    const QString entryPath = AutoStartEntry::entryPath(QCoreApplication::applicationName());
    const QString entryBefore = placeAutoStartEntry(entry);
    QCOMPARE(entryBefore.isEmpty(), !entry);

    // The contents hold no AutoStart key, so the file stores no start at login.
    const QByteArray keys("[CloseToTray]\nisCloseToTray=false\n[Language]\nselectLanguageIndex=13\n"
                          "[MinimizeToTray]\nisMinimizeToTray=false\n[Theme]\nselectThemeIndex=2\n"
                          "[oldVersion]\nVersionInfo=V_2.04.02\n");
    const QByteArray before = settingsFileOfKind(kind, keys);
    // Tells whether this kind of file still yields its keys when read; only then is the language
    // checked.
    const bool keysRead = settingsFileKeysRead(kind);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(before), qint64(before.size()));
    }
    if (kind == QLatin1String("0200"))
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    const auto bytes = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    };

    LogCapture log;
    for (int start = 1; start <= 3; ++start) {
        {
            // As another user, or root without its override, meets such a file.
            std::unique_ptr<NoAccessOverride> asAnotherUser;
            // Applied only for the 0200 kind, so that it meets even a root run as it would meet
            // another user.
            if (kind == QLatin1String("0200")) {
                asAnotherUser.reset(new NoAccessOverride);
                QVERIFY(asAnotherUser->applied());
            }
            QtLinguist linguist;
            const int language = linguist.applyStartLanguage(userDir);
            if (keysRead)
                QCOMPARE(language, int(QtLinguist::French));
            DDataManager startState;
            // With the stored version V_2.04.02, the start sees no version change in any row.
            QVERIFY(!startState.isVersionChanged());
            {
                DMainWidget w(fakeSdk());
            }
        }
        // Made readable for the byte comparison, then set back to 0200 below before the next
        // start.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY2(bytes() == before, qPrintable(QStringLiteral("start %1").arg(start)));
        if (kind == QLatin1String("0200"))
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        QCOMPARE(fileStamp(entryPath), entryBefore);
        // The first-run message is logged once per start, so after start n its count is n.
        QCOMPARE(log.countContaining(QStringLiteral("First-run settings not written")), start);
        // No write of the file was tried.
        QCOMPARE(log.countContaining(QStringLiteral("Settings not written")), 0);
    }
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QFile::remove(path);
    QFile::remove(entryPath);
}

void tst_MainWidget::firstStartOverAReadOnlyFile_data()
{
    QTest::addColumn<QString>("readOnly"); // "file": mode 0444; "folder": its folder 0555
    QTest::addColumn<bool>("entry");
    for (const char *readOnly : {"file", "folder"}) {
        QTest::addRow("read-only %s, autostart entry there", readOnly) << readOnly << true;
        QTest::addRow("read-only %s, autostart entry removed by hand", readOnly) << readOnly << false;
    }
}

// A settings file read whole that stores no start at login, but cannot be
// written (the file read-only, or its folder): every start is a first one,
// and none can store the flag. The autostart entry is written only along
// with a stored flag: start after start it is left as it was, the same file
// where it is there, and gone where the user removed it; the file stays as
// it was.
void tst_MainWidget::firstStartOverAReadOnlyFile()
{
    QFETCH(QString, readOnly);
    QFETCH(bool, entry);
    const QString userDir = DDataManager::getInstance()->userConfigDir();
    const QString path = UserSettings::filePath(userDir);
    const QString entryPath = AutoStartEntry::entryPath(QCoreApplication::applicationName());
    const QString entryBefore = placeAutoStartEntry(entry);
    QCOMPARE(entryBefore.isEmpty(), !entry);

    const QByteArray before("[CloseToTray]\nisCloseToTray=false\n[MinimizeToTray]\nisMinimizeToTray=false\n"
                            "[Theme]\nselectThemeIndex=2\n[oldVersion]\nVersionInfo=V_2.04.02\n");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(before), qint64(before.size()));
    }
    // The file itself or the user folder, whichever this row makes read-only.
    const QString locked = readOnly == QLatin1String("file") ? path : userDir;
    // The original permissions, which the guard puts back.
    const QFileDevice::Permissions writable = QFileInfo(locked).permissions();
    // However the row ends, the next test finds them writable, and no
    // change of start at login left waiting to be written.
    const auto restore = qScopeGuard([&] {
        UserSettings(userDir).revert(QStringLiteral("AutoStart/isAutoStart"));
        QFile::setPermissions(locked, writable);
        QFile::remove(path);
        QFile::remove(entryPath);
    });
    // Clears every write bit and keeps the rest of the permissions.
    QVERIFY(QFile::setPermissions(locked, writable & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser
                                                       | QFileDevice::WriteGroup | QFileDevice::WriteOther)));
    const auto bytes = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    };

    LogCapture log;
    for (int start = 1; start <= 3; ++start) {
        {
            // As another user, or root without its override, meets such a folder.
            NoAccessOverride asAnotherUser;
            QVERIFY(asAnotherUser.applied());
            DMainWidget w(fakeSdk());
        }
        const QString at = QStringLiteral("start %1").arg(start);
        QVERIFY2(bytes() == before, qPrintable(at));
        QVERIFY2(fileStamp(entryPath) == entryBefore, qPrintable(at));
        // The start-at-login flag is never stored in any of the starts.
        QVERIFY2(!UserSettings(userDir).contains(QStringLiteral("AutoStart/isAutoStart")), qPrintable(at));
        // Each start logs both messages once, so each count equals the start number.
        QCOMPARE(log.countContaining(QStringLiteral("First-run settings not stored")), start);
        QCOMPARE(log.countContaining(QStringLiteral("Autostart entry not written")), start);
    }
}

int main(int argc, char **argv)
{
    // Declared first, so the temporary home outlives the QApplication and the test object, which
    // are destroyed before it.
    TempHome home;
    QApplication app(argc, argv);
    // The application name decides the autostart entry's path, which the tests derive through
    // AutoStartEntry::entryPath.
    app.setApplicationName(QStringLiteral("lumtar-test"));
    tst_MainWidget test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwidget.moc"
