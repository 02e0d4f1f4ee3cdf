// The program on a small desktop without a compositing manager (a private
// 1366 x 768 Xvfb): the whole keyboard and the page below it fit the
// window, a drop-down list near the foot of the screen opens upwards, and
// popups are drawn opaque unless a compositing manager runs; the rounded
// corners of the Settings and firmware dialogs then show what lies behind
// them as the X server holds the screen, never black.
#include <QtTest>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>

#include "core/DDataManager.h"
#include "sdk/sim/SimController.h"
#include "support/DevicePageProbe.h"
#include "support/EventWait.h"
#include "support/SimMainWindow.h"
#include "support/EventWait.h"
#include "support/TempHome.h"
#include "support/WindowWait.h"
#include "support/XWindowImage.h"
#include "support/XvfbServer.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/settings/DSettingsDia.h"
#include "widgets/ThemeColorText.h"
#include "widgets/ArrowWidget.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyFunctionPage.h"

#include <X11/Xlib.h>

#include <memory>

using lumtar::sim::SimController;

namespace {

bool g_haveDisplay = false;
const QSize kScreen(1366, 768);

QRect rectInWindow(const QWidget *widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

} // namespace

class tst_SmallDesktopXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void wholeKeyboardFits_data();
    void wholeKeyboardFits();
    void dropDownNearTheBottomOpensUpwards();
    void popupsOpaqueWithoutCompositing();
    void dialogCornersWithoutCompositing_data();
    void dialogCornersWithoutCompositing();
};

void tst_SmallDesktopXvfb::initTestCase()
{
    if (!g_haveDisplay)
        QSKIP("no private X server");
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(SimMainWindow::initialise());
}

void tst_SmallDesktopXvfb::cleanup()
{
    SimController::instance().unplugAll();
    QTest::qWait(50);
}

void tst_SmallDesktopXvfb::wholeKeyboardFits_data()
{
    QTest::addColumn<QString>("model");
    // Hidden while the keyboard opens, as when the program starts to the tray.
    QTest::addColumn<bool>("hiddenAtOpen");
    QTest::newRow("LT108HE") << "LT108HE" << false;
    QTest::newRow("LT104RGB") << "LT104RGB" << false;
    QTest::newRow("LT68HE") << "LT68HE" << false;
    QTest::newRow("LT108HE, window hidden at the open") << "LT108HE" << true;
    QTest::newRow("LT104RGB, window hidden at the open") << "LT104RGB" << true;
}

void tst_SmallDesktopXvfb::wholeKeyboardFits()
{
    QFETCH(QString, model);
    QFETCH(bool, hiddenAtOpen);
    SimController::instance().plug(model.toStdString());
    DMainWidget window;
    DDevicePage *page = window.devicePage();
    if (hiddenAtOpen)
        QVERIFY(DevicePageProbe(page).waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    window.show();
    QVERIFY(WindowWait::exposed(&window, LUMTAR_EVENT_WAIT_HERE));
    QVERIFY(DevicePageProbe(page).waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    QVERIFY(DevicePageProbe(page).isKeyboardShown());
    QTest::qWait(100); // the layout settles

    QVERIFY(window.height() <= kScreen.height());
    const QRect inside(QPoint(0, 0), window.size());
    auto *view = page->findChild<hidDeviceJoinFrame *>();
    QVERIFY(view);
    const QRect keyboard = rectInWindow(view->canvas());
    const QRect below = rectInWindow(page->findChild<QWidget *>(QStringLiteral("frame_9")));
    const QRect pages = rectInWindow(page->findChild<QWidget *>(QStringLiteral("widget_RightBottom")));
    QVERIFY2(inside.contains(keyboard), qPrintable(QStringLiteral("keyboard %1,%2 %3x%4")
                                                       .arg(keyboard.x()).arg(keyboard.y())
                                                       .arg(keyboard.width()).arg(keyboard.height())));
    QVERIFY2(keyboard.bottom() < below.top(), qPrintable(QString::number(keyboard.bottom())));
    QVERIFY(inside.contains(pages));
    // Nothing of the keyboard is hidden by the frame that holds it.
    const QRect holder = rectInWindow(page->findChild<QWidget *>(QStringLiteral("hidDeviceShowFrame")));
    QVERIFY(holder.contains(keyboard));

    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    QVERIFY(QDir().mkpath(dir));
    QVERIFY(window.grab().toImage().save(
        dir + QStringLiteral("/small_desktop_%1%2.png").arg(model, hiddenAtOpen ? QStringLiteral("_hidden") : QString())));
}

void tst_SmallDesktopXvfb::dropDownNearTheBottomOpensUpwards()
{
    // A key page's drop-down list (the "Assign Macro" box) near the foot of
    // the screen opens above the box, whole, and never past the screen's edge.
    DDataManager *data = DDataManager::getInstance();
    data->loadThemeConfig(0);
    QWidget holder;
    holder.setGeometry(300, kScreen.height() - 120, 420, 80);
    auto *combo = new QComboBox(&holder);
    combo->setGeometry(10, 30, 400, 28);
    for (int i = 1; i <= 12; ++i)
        combo->addItem(QStringLiteral("Macro%1").arg(i));
    DKeyFunctionPage::styleComboBox(combo, data->themeColor());
    holder.show();
    QVERIFY(WindowWait::exposed(&holder, LUMTAR_EVENT_WAIT_HERE));
    combo->showPopup();
    QWidget *list = combo->view()->window();
    LUMTAR_TRY_VERIFY(list->isVisible());
    QTest::qWait(100);
    const QRect screen(QPoint(0, 0), kScreen);
    const QRect shown = list->frameGeometry();
    const QRect box(combo->mapToGlobal(QPoint(0, 0)), combo->size());
    QVERIFY2(screen.contains(shown), qPrintable(QStringLiteral("list %1,%2 %3x%4").arg(shown.x()).arg(shown.y())
                                                    .arg(shown.width()).arg(shown.height())));
    QVERIFY2(shown.bottom() <= box.top(), qPrintable(QStringLiteral("list bottom %1, box top %2")
                                                         .arg(shown.bottom()).arg(box.top())));
    // Its rows are whole: the last one shown ends within the list.
    QAbstractItemView *view = combo->view();
    const QRect last = view->visualRect(view->indexAt(QPoint(5, view->viewport()->height() - 1)));
    QVERIFY(last.isValid());
    QVERIFY(last.bottom() < view->viewport()->height());
    combo->hidePopup();
}

void tst_SmallDesktopXvfb::popupsOpaqueWithoutCompositing()
{
    {
        // Xvfb alone runs no compositing manager.
        ArrowWidget panel(1);
        QVERIFY(!panel.isTranslucent());
        QVERIFY(!panel.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(panel.windowOpacity(), 1.0);
        panel.setWidgetSize(200, 80);
        panel.show();
        QVERIFY(WindowWait::exposed(&panel, LUMTAR_EVENT_WAIT_HERE));
        // Cut to the panel and its arrow; the corners are not part of it.
        QVERIFY(!panel.mask().isEmpty());
        QVERIFY(panel.mask().contains(QPoint(100, 40)));
        QVERIFY(!panel.mask().contains(QPoint(1, 1)));
    }

    // A compositing manager starts: the next panel is translucent.
    Display *display = XOpenDisplay(nullptr);
    QVERIFY(display);
    const Window owner = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const QByteArray selection = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    XSetSelectionOwner(display, XInternAtom(display, selection.constData(), False), owner, CurrentTime);
    XSync(display, False);
    {
        ArrowWidget panel(1);
        QVERIFY(panel.isTranslucent());
        QVERIFY(panel.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(panel.mask().isEmpty());
    }
    XCloseDisplay(display);
}

void tst_SmallDesktopXvfb::dialogCornersWithoutCompositing_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("settings") << "settings";
    QTest::newRow("firmware window") << "firmware window";
}

void tst_SmallDesktopXvfb::dialogCornersWithoutCompositing()
{
    QFETCH(QString, dialog);
    // The Light theme's page lies behind the dialog, as the main window does.
    DDataManager *data = DDataManager::getInstance();
    data->loadThemeConfig(1);
    const QColor pageColour = themeRgb(data->themeColor().DeviceRightBgColor);
    QWidget backdrop;
    backdrop.setWindowFlags(Qt::FramelessWindowHint);
    QPalette palette = backdrop.palette();
    palette.setColor(QPalette::Window, pageColour);
    backdrop.setPalette(palette);
    backdrop.setAutoFillBackground(true);
    backdrop.setGeometry(QRect(QPoint(0, 0), kScreen));
    backdrop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&backdrop));

    std::unique_ptr<QDialog> shown;
    if (dialog == QLatin1String("settings"))
        shown.reset(new DSettingsDia(&backdrop));
    else
        shown.reset(new DUpdateFirmwareDia(&backdrop));
    shown->setAttribute(Qt::WA_DeleteOnClose, false);
    shown->move(300, 120);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));

    // The screen as the X server holds it, once it shows the dialog's middle.
    const QRect onScreen(shown->mapToGlobal(QPoint(0, 0)), shown->size());
    const QRgb middle = shown->grab().toImage().pixel(shown->width() / 2, shown->height() / 2);
    const QString display = QString::fromLocal8Bit(qgetenv("DISPLAY"));
    QImage screen;
    QVERIFY(EventWait::until(
        [&] {
            screen = XWindowImage::grab(display, QString(), 0);
            return !screen.isNull() && screen.pixel(onScreen.center()) == middle
                && screen.pixel(onScreen.topLeft() - QPoint(2, 2)) == pageColour.rgb();
        },
        "the X server shows the dialog over the page"));

    // Each corner's square of the rounding (12 px): no pixel pure black.
    const int radius = 12;
    QStringList black;
    const QList<QPoint> corners = {onScreen.topLeft(), onScreen.topRight() - QPoint(radius - 1, 0),
                                   onScreen.bottomLeft() - QPoint(0, radius - 1),
                                   onScreen.bottomRight() - QPoint(radius - 1, radius - 1)};
    for (const QPoint &corner : corners) {
        for (int y = 0; y < radius; ++y) {
            for (int x = 0; x < radius; ++x) {
                const QPoint at = corner + QPoint(x, y);
                if ((screen.pixel(at) & 0xffffff) == 0)
                    black << QStringLiteral("(%1,%2)").arg(at.x() - onScreen.x()).arg(at.y() - onScreen.y());
            }
        }
    }
    QVERIFY2(black.isEmpty(), qPrintable(QStringLiteral("%1 black pixels in the corners: %2")
                                             .arg(black.size())
                                             .arg(black.mid(0, 12).join(QLatin1Char(' ')))));
    // Outside the rounding the page shows through.
    QCOMPARE(screen.pixel(onScreen.topLeft()), pageColour.rgb());
    QCOMPARE(screen.pixel(onScreen.bottomRight()), pageColour.rgb());
}

int main(int argc, char **argv)
{
    TempHome home;
    XvfbServer xvfb(kScreen);
    g_haveDisplay = xvfb.startForApplication();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("lumtar-test"));
    tst_SmallDesktopXvfb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smalldesktop_xvfb.moc"
