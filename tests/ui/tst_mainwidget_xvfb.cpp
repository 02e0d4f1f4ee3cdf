// The main window on a real X display (a private Xvfb): closing to the tray
// when the desktop offers one, where it is after a window manager moved it
// without telling, and pictures of the empty window in the five themes,
// saved under the build folder for a look by eye.
#include <QtTest>

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QSettings>
#include <QStackedWidget>

#include "core/DDataManager.h"
#include "support/EventWait.h"
#include "support/TempHome.h"
#include "support/WindowWait.h"
#include "support/XvfbServer.h"
#include "ui/mainwidget/DMainWidget.h"

#include <X11/Xlib.h>

namespace {

bool g_haveDisplay = false;

} // namespace

class tst_MainWidgetXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void closeButtonWithTray_data();
    void closeButtonWithTray();
    void placeLearntAtThePressAfterAnUntoldMove();
    void emptyWindowInEveryTheme_data();
    void emptyWindowInEveryTheme();

private:
    Display *m_trayDisplay = nullptr;
};

void tst_MainWidgetXvfb::initTestCase()
{
    if (!g_haveDisplay)
        QSKIP("no private X server");
    QApplication::setQuitOnLastWindowClosed(false);
    // A desktop with a tray: some client owns the tray selection.
    m_trayDisplay = XOpenDisplay(nullptr);
    QVERIFY(m_trayDisplay);
    const Window owner = XCreateSimpleWindow(m_trayDisplay, DefaultRootWindow(m_trayDisplay), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(m_trayDisplay, XInternAtom(m_trayDisplay, "_NET_SYSTEM_TRAY_S0", False), owner, CurrentTime);
    XSync(m_trayDisplay, False);
    LUMTAR_TRY_VERIFY(QSystemTrayIcon::isSystemTrayAvailable());
}

void tst_MainWidgetXvfb::cleanupTestCase()
{
    if (m_trayDisplay)
        XCloseDisplay(m_trayDisplay);
}

void tst_MainWidgetXvfb::closeButtonWithTray_data()
{
    QTest::addColumn<bool>("closeToTray");
    QTest::newRow("to the tray") << true;
    QTest::newRow("end the program") << false;
}

void tst_MainWidgetXvfb::closeButtonWithTray()
{
    QFETCH(bool, closeToTray);
    DMainWidget w;
    QSettings(DDataManager::getInstance()->userConfigDir() + QStringLiteral("/LumtarConfig.ini"), QSettings::IniFormat)
        .setValue(QStringLiteral("CloseToTray/isCloseToTray"), closeToTray);
    w.show();
    QVERIFY(WindowWait::exposed(&w, LUMTAR_EVENT_WAIT_HERE));

    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(77); });
    QTimer::singleShot(0, &w, [&] {
        w.findChild<QAbstractButton *>(QStringLiteral("pushButton_Close"))->click();
        stillRunning.start(1000);
    });
    QCOMPARE(QCoreApplication::exec(), closeToTray ? 77 : 0);
    QVERIFY(!w.isVisible());
    if (closeToTray) {
        // The tray brings it back.
        w.iconActivated(QSystemTrayIcon::Trigger);
        QVERIFY(w.isVisible());
    }
}

void tst_MainWidgetXvfb::placeLearntAtThePressAfterAnUntoldMove()
{
    DMainWidget w;
    w.show();
    QVERIFY(WindowWait::exposed(&w, LUMTAR_EVENT_WAIT_HERE));
    QWindow *window = w.windowHandle();

    // A window manager as weston's: it puts the window in a frame of its own
    // and moves the frame, which tells the window nothing. The real pointer
    // stays away, so that only the events sent here reach the window.
    Display *dpy = XOpenDisplay(nullptr);
    QVERIFY(dpy);
    auto closeDisplay = qScopeGuard([dpy] { XCloseDisplay(dpy); });
    const Window root = DefaultRootWindow(dpy);
    XWarpPointer(dpy, None, root, 0, 0, 0, 0, 1919, 1079);
    const Window frame = XCreateSimpleWindow(dpy, root, 0, 0, unsigned(w.width()), unsigned(w.height()), 0, 0, 0);
    XMapWindow(dpy, frame);
    XReparentWindow(dpy, Window(w.winId()), frame, 0, 0);
    XSync(dpy, False);
    LUMTAR_TRY_VERIFY(window->isExposed());
    auto placeFrame = [&](QPoint at) {
        XMoveWindow(dpy, frame, at.x(), at.y());
        XSync(dpy, False);
    };

    // The pointer comes in while the move is still under way; the last step
    // reaches the server only after that, and then the user clicks.
    const QPoint underWay(60, 40);
    const QPoint placed(110, 70);
    placeFrame(underWay);
    // (Moves a few moments apart, each to a new point: the window asks the
    // server at most so often, and a move to where the pointer is is none.)
    int step = 0;
    LUMTAR_TRY_VERIFY([&] {
        QTest::mouseMove(window, QPoint(600 + ++step % 2, 300));
        return w.mapToGlobal(QPoint(0, 0)) == underWay;
    }());
    placeFrame(placed);
    QTest::mouseMove(window, QPoint(610, 305));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(610, 305));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(610, 305));
    QCOMPARE(w.mapToGlobal(QPoint(0, 0)), placed);
    XReparentWindow(dpy, Window(w.winId()), root, placed.x(), placed.y());
    XDestroyWindow(dpy, frame);
    XSync(dpy, False);
}

void tst_MainWidgetXvfb::emptyWindowInEveryTheme_data()
{
    QTest::addColumn<int>("theme");
    const char *names[] = {"Black", "Light", "Blue", "Pink", "Other"};
    for (int i = 0; i < 5; ++i)
        QTest::newRow(names[i]) << i;
}

void tst_MainWidgetXvfb::emptyWindowInEveryTheme()
{
    QFETCH(int, theme);
    DDataManager::getInstance()->loadThemeConfig(theme);
    DMainWidget w;
    w.onChangAppTheme(theme);
    w.show();
    QVERIFY(WindowWait::exposed(&w, LUMTAR_EVENT_WAIT_HERE));
    auto *pages = w.findChild<QStackedWidget *>(QStringLiteral("stackedWidget_3"));
    QVERIFY(pages);
    LUMTAR_TRY_COMPARE(pages->currentWidget()->objectName(), QStringLiteral("page_TipShow"));
    auto *tip = w.findChild<QLabel *>(QStringLiteral("label_Tip"));
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->text(), QStringLiteral("Device not connected"));
    QTest::qWait(300); // the scroll-bar sheet follows the theme

    const QImage picture = w.grab().toImage();
    QVERIFY(!picture.isNull());
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    QVERIFY(QDir().mkpath(dir));
    QVERIFY(picture.save(dir + QStringLiteral("/mainwidget_%1.png").arg(QLatin1String(QTest::currentDataTag()))));
}

int main(int argc, char **argv)
{
    TempHome home;
    XvfbServer xvfb(QSize(1920, 1080));
    g_haveDisplay = xvfb.startForApplication();
    QApplication app(argc, argv);
    tst_MainWidgetXvfb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwidget_xvfb.moc"
