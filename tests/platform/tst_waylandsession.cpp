// When the program points Qt at XWayland: a Wayland session with an X
// server, and no platform chosen by the user; and what it says at start of
// the platform it runs on.
#include <QtTest>

#include "platform/WaylandSession.h"

class tst_WaylandSession : public QObject
{
    Q_OBJECT

private slots:
    void runsThroughXWayland_data();
    void runsThroughXWayland();
    void inputHookSaysWhatItSees_data();
    void inputHookSaysWhatItSees();
};

void tst_WaylandSession::runsThroughXWayland_data()
{
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<bool>("platformArgument");
    QTest::addColumn<bool>("throughXWayland");
    // The platform Qt then loaded, and what the program says of it at start
    // (empty: nothing).
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("noteSays");

    QTest::newRow("GNOME or KDE on Wayland") << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray()
                                             << QByteArray(":0") << false << true << "xcb"
                                             << "running through XWayland";
    QTest::newRow("Wayland socket only") << QByteArray("wayland-0") << QByteArray() << QByteArray() << QByteArray(":1")
                                         << false << true << "xcb" << "running through XWayland";
    QTest::newRow("session type only") << QByteArray() << QByteArray("wayland") << QByteArray() << QByteArray(":0")
                                       << false << true << "xcb" << "running through XWayland";
    QTest::newRow("XWayland does not answer") << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray()
                                              << QByteArray(":5") << false << true << "wayland"
                                              << "the X server :5 does not answer, running on wayland";
    QTest::newRow("X11 session") << QByteArray() << QByteArray("x11") << QByteArray() << QByteArray(":0") << false
                                 << false << "xcb" << QString();
    QTest::newRow("no X server") << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray() << QByteArray()
                                 << false << false << "wayland" << "start it with QT_QPA_PLATFORM unset or set to xcb";
    QTest::newRow("the user chose wayland") << QByteArray("wayland-0") << QByteArray("wayland")
                                            << QByteArray("wayland") << QByteArray(":0") << false << false << "wayland"
                                            << "macro recording and key capture see no key";
    QTest::newRow("the user chose wayland-egl") << QByteArray("wayland-0") << QByteArray("wayland")
                                                << QByteArray("wayland-egl") << QByteArray(":0") << false << false
                                                << "wayland-egl" << "to run through XWayland";
    QTest::newRow("the user chose xcb") << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray("xcb")
                                        << QByteArray(":0") << false << false << "xcb" << QString();
    QTest::newRow("-platform on the command line") << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray()
                                                   << QByteArray(":0") << true << false << "wayland"
                                                   << "macro recording and key capture see no key";
}

void tst_WaylandSession::runsThroughXWayland()
{
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, display);
    QFETCH(bool, platformArgument);
    QFETCH(bool, throughXWayland);
    QFETCH(QString, loaded);
    QFETCH(QString, noteSays);
    WaylandSession::Environment environment;
    environment.waylandDisplay = waylandDisplay;
    environment.sessionType = sessionType;
    environment.platform = platform;
    environment.display = display;
    environment.platformArgument = platformArgument;
    QCOMPARE(WaylandSession::runsThroughXWayland(environment), throughXWayland);
    const QString note = WaylandSession::startNote(environment, loaded);
    QVERIFY2(noteSays.isEmpty() ? note.isEmpty() : note.contains(noteSays), qPrintable(note));
}

void tst_WaylandSession::inputHookSaysWhatItSees_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("says");

    QTest::newRow("through XWayland") << "xcb" << "Input hook on XWayland: only input to X applications is seen";
    QTest::newRow("native Wayland") << "wayland" << "no key typed into this program's window";
}

void tst_WaylandSession::inputHookSaysWhatItSees()
{
    QFETCH(QString, platform);
    QFETCH(QString, says);
    const QString note = WaylandSession::inputHookNote(platform);
    QVERIFY2(note.contains(says), qPrintable(note));
    QCOMPARE(note.contains(QLatin1String("no key typed")), platform != QLatin1String("xcb"));
}

QTEST_GUILESS_MAIN(tst_WaylandSession)
#include "tst_waylandsession.moc"
