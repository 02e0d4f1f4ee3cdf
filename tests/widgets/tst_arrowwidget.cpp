/*
 * Tests a frameless, always-on-top, translucent panel whose arrow sits on top (direction 0) or at
 * the bottom (direction 1). They cover its background and colour parsing from the theme, the
 * content margins that follow the arrow, the pure placement calculation that keeps it on a screen,
 * hiding with a single signal when it or its opener's window loses activation, enter and leave
 * signals, and painting. The theme is loaded once in initTestCase, and every test after it reads
 * that shared theme.
 */
#include "widgets/ArrowWidget.h"

#include "core/DDataManager.h"
#include "support/EventWait.h"
#include "support/TempHome.h"

#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestArrowWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void backgroundComesFromTheTheme();
    void themeColourText_data();
    void themeColourText();
    void contentMarginsFollowTheArrow_data();
    void contentMarginsFollowTheArrow();
    void placedWithinTheScreen_data();
    void placedWithinTheScreen();
    void deactivationHidesWithOneSignal();
    void anotherWindowTakingFocusHidesThePanel();
    void openersWindowLosingActivationHidesThePanel_data();
    void openersWindowLosingActivationHidesThePanel();
    void enterAndLeaveAreReported();
    void paintsBothDirections();

private:
    std::unique_ptr<TempHome> m_home;
};

void TestArrowWidget::initTestCase()
{
    // The temporary home is made and checked before the theme is loaded, so the theme that the
    // later tests read is loaded with it in place.
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->isValid());
    DDataManager::getInstance()->loadThemeConfig(0);
}

void TestArrowWidget::backgroundComesFromTheTheme()
{
    const QString bg = DDataManager::getInstance()->themeColor().AllBgColor;
    QVERIFY(!bg.isEmpty());
    ArrowWidget panel(1);
    // The theme's text goes through the same parser the tests below check, and the panel's colour
    // is always made opaque. A new panel's arrow starts at 50.
    QCOMPARE(panel.backgroundColor(), ArrowWidget::opaqueThemeColor(bg));
    QCOMPARE(panel.backgroundColor().alpha(), 255);
    QCOMPARE(panel.arrowPos(), 50);
    QVERIFY(panel.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(panel.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(panel.testAttribute(Qt::WA_TranslucentBackground));
    // Setting three components also gives alpha 255.
    panel.setBackgroundColor(1, 2, 3);
    QCOMPARE(panel.backgroundColor(), QColor(1, 2, 3, 255));
}

void TestArrowWidget::themeColourText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    // A fourth section is dropped and a missing one reads as 0: "10,20" gives blue 0, and "" gives
    // black. In "x,300,-4" the unreadable "x" gives 0 and the other two are held to 0..255, so 300
    // becomes 255 and -4 becomes 0.
    QTest::newRow("rgb") << "42,42,70" << QColor(42, 42, 70, 255);
    QTest::newRow("rgba drops alpha") << "52,52,86,128" << QColor(52, 52, 86, 255);
    QTest::newRow("two sections") << "10,20" << QColor(10, 20, 0, 255);
    QTest::newRow("empty") << "" << QColor(0, 0, 0, 255);
    QTest::newRow("garbage") << "x,300,-4" << QColor(0, 255, 0, 255);
}

void TestArrowWidget::themeColourText()
{
    QFETCH(QString, text);
    QTEST(ArrowWidget::opaqueThemeColor(text), "colour");
}

void TestArrowWidget::contentMarginsFollowTheArrow_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QRect>("content");
    // A 260 x 120 panel keeps 15 pixels on each side. With the arrow on top it keeps 25 above and
    // 15 below, giving 230 x 80; at the bottom it keeps 15 above and below, giving 230 x 90. The
    // arrow position 123 moves nothing sideways.
    QTest::newRow("arrow on top") << 0 << QRect(15, 25, 230, 80);
    QTest::newRow("arrow at the bottom") << 1 << QRect(15, 15, 230, 90);
}

void TestArrowWidget::contentMarginsFollowTheArrow()
{
    QFETCH(int, direction);
    ArrowWidget panel(direction);
    panel.setWidgetSize(260, 120);
    panel.setArrowPos(123);
    auto *label = new QLabel(QStringLiteral("content"));
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    panel.setCenterWidget(label);
    // Activating the layout gives the label its geometry without the panel being shown.
    panel.layout()->activate();
    QTEST(label->geometry(), "content");
    // Setting the centre widget leaves the size from setWidgetSize as it was.
    QCOMPARE(panel.size(), QSize(260, 120));
}

void TestArrowWidget::placedWithinTheScreen_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<QPoint>("placed");
    QTest::addColumn<int>("arrow");
    // A 1050 x 345 panel, its arrow at 460, on 1366 x 768 with a 40-pixel
    // panel at the bottom.
    const QRect small(0, 0, 1366, 728);
    // The largest left edge is 1366 - 1050 = 316 and the largest top is 728 - 345 = 383. A wanted
    // point past them is pulled back.
    QTest::newRow("fits") << small << QPoint(100, 300) << QPoint(100, 300) << 460;
    QTest::newRow("touches the right edge") << small << QPoint(316, 300) << QPoint(316, 300) << 460;
    // The panel moves left by 500 - 316 = 184, and the arrow moves right by as much (460 + 184 =
    // 644), so it still points at the same screen spot.
    QTest::newRow("past the right edge") << small << QPoint(500, 300) << QPoint(316, 300) << 644;
    // The shift of 884 would put the arrow at 1344. It is held to 1015, which is 35 short of the
    // panel's width.
    QTest::newRow("far past the right edge") << small << QPoint(1200, 300) << QPoint(316, 300) << 1015;
    QTest::newRow("past the left edge") << small << QPoint(-100, 300) << QPoint(0, 300) << 360;
    // A left edge at -100 moves right by 100, so the arrow moves to 360. At -900 the arrow would
    // be -440 and is held at 20.
    QTest::newRow("far past the left edge") << small << QPoint(-900, 300) << QPoint(0, 300) << 20;
    QTest::newRow("above the top") << small << QPoint(100, -50) << QPoint(100, 0) << 460;
    QTest::newRow("below the bottom") << small << QPoint(100, 500) << QPoint(100, 383) << 460;
    // A panel wider than the area gets left edge 0, and the arrow grows by the 233 it moved (693).
    QTest::newRow("wider than the screen") << QRect(0, 0, 800, 600) << QPoint(233, 100) << QPoint(0, 100) << 693;
    // The area's own origin counts: 1366 + 1920 - 1050 = 2236, a shift of 264, so the arrow lands
    // at 724.
    QTest::newRow("second screen, past its right edge")
        << QRect(1366, 0, 1920, 1040) << QPoint(2500, 400) << QPoint(2236, 400) << 724;
    // With an empty area nothing is clamped.
    QTest::newRow("no screen") << QRect() << QPoint(5000, -5000) << QPoint(5000, -5000) << 460;
}

void TestArrowWidget::placedWithinTheScreen()
{
    QFETCH(QRect, area);
    QFETCH(QPoint, wanted);
    // placeWithin is static, so placement is checked without showing any window.
    const ArrowWidget::Placement placement = ArrowWidget::placeWithin(wanted, QSize(1050, 345), 460, area);
    QTEST(placement.topLeft, "placed");
    QTEST(placement.arrowPos, "arrow");
}

void TestArrowWidget::deactivationHidesWithOneSignal()
{
    ArrowWidget panel(1);
    panel.setWidgetSize(250, 70);
    QSignalSpy hidden(&panel, &ArrowWidget::sigArrowWidgetHide);
    panel.show();
    QVERIFY(panel.isVisible());

    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&panel, &deactivate);
    QVERIFY(!panel.isVisible());
    QCOMPARE(hidden.count(), 1);
    // An already hidden panel adds no second signal when deactivated again.
    QCoreApplication::sendEvent(&panel, &deactivate);
    QCOMPARE(hidden.count(), 1);

    // Hidden by its caller: no signal.
    panel.show();
    panel.hide();
    QCOMPARE(hidden.count(), 1);
}

void TestArrowWidget::anotherWindowTakingFocusHidesThePanel()
{
    ArrowWidget panel(0);
    panel.setWidgetSize(165, 130);
    QSignalSpy hidden(&panel, &ArrowWidget::sigArrowWidgetHide);
    panel.show();
    panel.activateWindow();
    QApplication::setActiveWindow(&panel);
    // The check means something only if the panel really became the active window; some platforms
    // refuse that for this kind of window.
    if (QApplication::activeWindow() != &panel)
        QSKIP("the platform does not activate tool-tip windows");

    QWidget other;
    other.resize(100, 100);
    other.show();
    QApplication::setActiveWindow(&other);
    LUMTAR_TRY_VERIFY(!panel.isVisible());
    QCOMPARE(hidden.count(), 1);
}

void TestArrowWidget::openersWindowLosingActivationHidesThePanel_data()
{
    QTest::addColumn<bool>("inDialog");   // the opener lies in a dialog over the main window
    QTest::addColumn<bool>("withOpener"); // the panel is told its opener
    QTest::addColumn<int>("activated");   // then: 0 no window of the program, 1 another one of its windows
    QTest::addColumn<bool>("hides");
    QTest::newRow("the program loses activation") << false << true << 0 << true;
    QTest::newRow("another window of the program activated") << false << true << 1 << true;
    QTest::newRow("its dialog loses activation") << true << true << 0 << true;
    QTest::newRow("the main window activated over its dialog") << true << true << 1 << true;
    QTest::newRow("a panel told no opener stays") << false << false << 0 << false;
}

void TestArrowWidget::openersWindowLosingActivationHidesThePanel()
{
    QFETCH(bool, inDialog);
    QFETCH(bool, withOpener);
    QFETCH(int, activated);
    QFETCH(bool, hides);

    QWidget main;
    main.resize(300, 200);
    main.show();
    QDialog dialog(&main);
    QWidget *holder = &main;
    if (inDialog) {
        dialog.resize(200, 100);
        dialog.show();
        holder = &dialog;
    }
    auto *opener = new QPushButton(QStringLiteral("..."), holder);
    opener->show();
    // The holder must be active before the panel shows, so the later change of active window is a
    // loss for the opener's window.
    QApplication::setActiveWindow(holder);
    QCOMPARE(QApplication::activeWindow(), holder);

    ArrowWidget panel(0, holder);
    panel.setWidgetSize(165, 130);
    if (withOpener)
        panel.setOpener(opener);
    QSignalSpy hidden(&panel, &ArrowWidget::sigArrowWidgetHide);
    panel.show();
    QVERIFY(panel.isVisible());
    QCOMPARE(QApplication::activeWindow(), holder); // shown, not activated

    QWidget other;
    QWidget *next = nullptr;
    if (activated == 1) {
        // In the dialog case the main window under the dialog is the other window of the program;
        // otherwise a fresh top-level widget is.
        next = inDialog ? &main : &other;
        next->show();
    }
    // When activated is 0, next is null, so no window of the program stays active.
    QApplication::setActiveWindow(next);
    QCOMPARE(QApplication::activeWindow(), next);
    QCOMPARE(panel.isVisible(), !hides);
    QCOMPARE(hidden.count(), hides ? 1 : 0);
}

void TestArrowWidget::enterAndLeaveAreReported()
{
    ArrowWidget panel(1);
    QSignalSpy entered(&panel, &ArrowWidget::sigArrowWidgetMouseEnter);
    QSignalSpy left(&panel, &ArrowWidget::sigArrowWidgetMouseLeave);
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    // The events are sent straight to the panel, so no real pointer movement is needed.
    QCoreApplication::sendEvent(&panel, &enter);
    QCoreApplication::sendEvent(&panel, &leave);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(left.count(), 1);
}

void TestArrowWidget::paintsBothDirections()
{
    for (int direction : {0, 1}) {
        ArrowWidget panel(direction);
        panel.setWidgetSize(1050, 345);
        panel.setArrowPos(460);
        panel.setCenterWidget(new QLabel(QStringLiteral("keyboard")));
        // grab renders through the panel's painting for each arrow direction, and only a non-null
        // image is required.
        const QImage image = panel.grab().toImage();
        QVERIFY(!image.isNull());
    }
}

// QTEST_MAIN creates the application object that the panels, dialogs and activation calls need.
QTEST_MAIN(TestArrowWidget)
#include "tst_arrowwidget.moc"
