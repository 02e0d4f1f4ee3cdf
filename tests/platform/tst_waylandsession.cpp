// When the program points Qt at XWayland: a Wayland session with an X
// server, and no platform chosen by the user.
#include <QtTest>

#include "platform/WaylandSession.h"

class tst_WaylandSession : public QObject
{
    Q_OBJECT

private slots:
    void runsThroughXWayland_data();
    void runsThroughXWayland();
};

void tst_WaylandSession::runsThroughXWayland_data()
{
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<bool>("platformArgument");
    QTest::addColumn<bool>("throughXWayland");

    QTest::newRow("GNOME or KDE on Wayland") << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray()
                                             << QByteArray(":0") << false << true;
    QTest::newRow("Wayland socket only") << QByteArray("wayland-0") << QByteArray() << QByteArray() << QByteArray(":1")
                                         << false << true;
    QTest::newRow("session type only") << QByteArray() << QByteArray("wayland") << QByteArray() << QByteArray(":0")
                                       << false << true;
    QTest::newRow("X11 session") << QByteArray() << QByteArray("x11") << QByteArray() << QByteArray(":0") << false
                                 << false;
    QTest::newRow("no X server") << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray() << QByteArray()
                                 << false << false;
    QTest::newRow("the user chose wayland") << QByteArray("wayland-0") << QByteArray("wayland")
                                            << QByteArray("wayland") << QByteArray(":0") << false << false;
    QTest::newRow("the user chose xcb") << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray("xcb")
                                        << QByteArray(":0") << false << false;
    QTest::newRow("-platform on the command line") << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray()
                                                   << QByteArray(":0") << true << false;
}

void tst_WaylandSession::runsThroughXWayland()
{
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, display);
    QFETCH(bool, platformArgument);
    QFETCH(bool, throughXWayland);
    WaylandSession::Environment environment;
    environment.waylandDisplay = waylandDisplay;
    environment.sessionType = sessionType;
    environment.platform = platform;
    environment.display = display;
    environment.platformArgument = platformArgument;
    QCOMPARE(WaylandSession::runsThroughXWayland(environment), throughXWayland);
}

QTEST_GUILESS_MAIN(tst_WaylandSession)
#include "tst_waylandsession.moc"
