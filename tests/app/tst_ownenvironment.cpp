// The program on an X server draws with the raster engine and loads no GL
// integration, as it sets for itself, although it gives the user's
// environment back for the programs it starts; a GL integration the user
// chose is loaded.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>

#include <csignal>

#include "support/ChildProcess.h"
#include "support/EventWait.h"
#include "support/ProcessWait.h"
#include "support/ProgramLog.h"
#include "support/ProgramRun.h"
#include "support/TempHome.h"
#include "support/XDesktop.h"
#include "support/XvfbServer.h"

class tst_OwnEnvironment : public QObject
{
    Q_OBJECT

private slots:
    void glIntegration_data();
    void glIntegration();
};

void tst_OwnEnvironment::glIntegration_data()
{
    // QT_XCB_GL_INTEGRATION as the user set it ("<unset>": not set), and the
    // GL integration plugin the program then has loaded once its window
    // shows (empty: none).
    QTest::addColumn<QString>("users");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("unset") << "<unset>" << QString();
    QTest::newRow("the user's GLX") << "xcb_glx" << "xcbglintegrations/libqxcb-glx-integration.so";
}

void tst_OwnEnvironment::glIntegration()
{
    QFETCH(QString, users);
    QFETCH(QString, loaded);
    QVERIFY2(QFile::exists(ProgramRun::programPath()), "build the program first");
    if (!XvfbServer::available())
        QSKIP("Xvfb is not installed");
    XvfbServer server(QSize(1366, 768));
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));

    TempHome home;
    QProcess app;
    QProcessEnvironment env = home.environment();
    for (const char *name : {"WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE", "QT_XCB_GL_INTEGRATION"})
        env.remove(QLatin1String(name));
    if (users != QLatin1String("<unset>"))
        env.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), users);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), server.displayName());
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    env.insert(QStringLiteral("LUMTAR_SIMULATED_DEVICES"), QStringLiteral("LT108HE"));
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto end = qScopeGuard([&app] {
        if (app.state() != QProcess::NotRunning) {
            ChildProcess::end(pid_t(app.processId()), SIGKILL);
            LUMTAR_WAIT_FINISHED(app);
        }
    });
    app.start(ProgramRun::programPath(), QStringList());
    QVERIFY(LUMTAR_WAIT_STARTED(app));

    const XDesktop::XDisplay display(server.displayName());
    QVERIFY2(!programWindowOn(app, display, LUMTAR_EVENT_WAIT_HERE).id.isEmpty()
                 && app.state() != QProcess::NotRunning,
             "the program's window did not show");

    QFile maps(QStringLiteral("/proc/%1/maps").arg(app.processId()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY(mapped.contains("platforms/libqxcb.so"));
    if (!loaded.isEmpty()) {
        // The check sees a GL integration that is loaded.
        QVERIFY2(mapped.contains(loaded.toLatin1()), qPrintable(loaded));
        return;
    }
    QVERIFY2(!mapped.contains("xcbglintegrations/"), "a GL integration is loaded");

    ::kill(pid_t(app.processId()), SIGTERM);
    QVERIFY(LUMTAR_WAIT_FINISHED(app));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_OwnEnvironment)
#include "tst_ownenvironment.moc"
