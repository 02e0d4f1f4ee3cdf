// The check that a test process built with LeakSanitizer loads no library
// of the graphics stack unless it means to (support/GraphicsStackCheck.h).
// A child copy of this test shows a window on a private X server: with the
// GL integration left to Qt, which loads the system's GL driver, the check
// fails the child and names what it loaded, before LeakSanitizer looks, so
// whether or not the driver leaks on this processor; without a GL
// integration, as the program starts, the child passes, and so it does
// where it means to load the stack and the leak suppressions name it; meant
// but not named, the check fails it again.
#include <QtTest>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QWidget>

#include "support/EventWait.h"
#include "support/GraphicsStackCheck.h"
#include "support/ProcessWait.h"
#include "support/TempHome.h"
#include "support/WindowWait.h"
#include "support/XvfbServer.h"

namespace {

const char kChildFlag[] = "--show-window";

// Leak suppressions that name each library the GL integration loads on an
// X server run by Mesa.
const char kStackNamed[] = "leak:libqxcb-glx-integration.so\n"
                           "leak:libGLX_mesa.so\n"
                           "leak:libglapi.so\n"
                           "leak:libdrm\n"
                           "leak:_dri.so\n"
                           "leak:libgallium\n";

// The suppressions file this test runs with (LSAN_OPTIONS).
QString suppressionsFile()
{
    const QRegularExpression option(QStringLiteral("(?:^|[:, ])suppressions=([^:, ]+)"));
    QString file;
    QRegularExpressionMatchIterator it = option.globalMatch(QString::fromLocal8Bit(qgetenv("LSAN_OPTIONS")));
    while (it.hasNext())
        file = it.next().captured(1);
    return file;
}

} // namespace

class tst_GraphicsStackCheck : public QObject
{
    Q_OBJECT

private slots:
    void graphicsLibraries_data();
    void graphicsLibraries();
    void childShowingAWindow_data();
    void childShowingAWindow();
};

void tst_GraphicsStackCheck::graphicsLibraries_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("graphics");
    const QString lib = QStringLiteral("/usr/lib/x86_64-linux-gnu/");
    const QString plugins = lib + QStringLiteral("qt5/plugins/");
    // Linked by Qt's GUI libraries, loading no driver of their own.
    QTest::newRow("libGL") << lib + "libGL.so.1" << false;
    QTest::newRow("libGLX") << lib + "libGLX.so.0" << false;
    QTest::newRow("libGLdispatch") << lib + "libGLdispatch.so.0" << false;
    QTest::newRow("X platform") << plugins + "platforms/libqxcb.so" << false;
    QTest::newRow("offscreen platform") << plugins + "platforms/libqoffscreen.so" << false;
    QTest::newRow("Wayland platform") << plugins + "platforms/libqwayland-generic.so" << false;
    QTest::newRow("xcb's DRI3 protocol") << lib + "libxcb-dri3.so.0" << false;
    // The stack.
    QTest::newRow("Qt's GLX integration") << plugins + "xcbglintegrations/libqxcb-glx-integration.so" << true;
    QTest::newRow("Qt's EGL integration") << plugins + "xcbglintegrations/libqxcb-egl-integration.so" << true;
    QTest::newRow("Qt's Wayland EGL") << plugins + "wayland-graphics-integration-client/libqt-plugin-wayland-egl.so"
                                      << true;
    QTest::newRow("Wayland EGL platform") << plugins + "platforms/libqwayland-egl.so" << true;
    QTest::newRow("EGLFS platform") << plugins + "platforms/libqeglfs.so" << true;
    QTest::newRow("Mesa's GLX") << lib + "libGLX_mesa.so.0" << true;
    QTest::newRow("EGL") << lib + "libEGL.so.1" << true;
    QTest::newRow("Mesa's EGL") << lib + "libEGL_mesa.so.0" << true;
    QTest::newRow("GLES") << lib + "libGLESv2.so.2" << true;
    QTest::newRow("DRI driver") << lib + "dri/swrast_dri.so" << true;
    QTest::newRow("glapi") << lib + "libglapi.so.0" << true;
    QTest::newRow("DRM") << lib + "libdrm.so.2" << true;
    QTest::newRow("DRM for AMD") << lib + "libdrm_amdgpu.so.1" << true;
    QTest::newRow("GBM") << lib + "libgbm.so.1" << true;
    QTest::newRow("Vulkan") << lib + "libvulkan.so.1" << true;
    QTest::newRow("Wayland EGL") << lib + "libwayland-egl.so.1" << true;
}

void tst_GraphicsStackCheck::graphicsLibraries()
{
    QFETCH(QString, path);
    QFETCH(bool, graphics);
    QCOMPARE(GraphicsStackCheck::isGraphicsLibrary(path.toStdString()), graphics);
}

void tst_GraphicsStackCheck::childShowingAWindow_data()
{
    // QT_XCB_GL_INTEGRATION for the child (empty: not set), whether it
    // means to load the stack, whether its suppressions name the stack,
    // and what the check's line says: empty for none, the child passing.
    QTest::addColumn<QString>("integration");
    QTest::addColumn<bool>("meant");
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("says");
    QTest::newRow("GL integration left to Qt") << QString() << false << false << "does not mean to load it";
    QTest::newRow("no GL integration, as the program starts") << "none" << false << false << QString();
    QTest::newRow("no GL integration, meant") << "none" << true << false << QString();
    QTest::newRow("GL integration left to Qt, meant and named") << QString() << true << true << QString();
    QTest::newRow("GL integration left to Qt, meant but not named")
        << QString() << true << false << "no leak suppression names them";
}

void tst_GraphicsStackCheck::childShowingAWindow()
{
    QFETCH(QString, integration);
    QFETCH(bool, meant);
    QFETCH(bool, named);
    QFETCH(QString, says);
    if (!GraphicsStackCheck::active())
        QSKIP("the check runs where LeakSanitizer does: in the sanitizer build");
    if (!XvfbServer::available())
        QSKIP("Xvfb is not installed");
    XvfbServer xvfb;
    QString error;
    QVERIFY2(xvfb.start(&error), qPrintable(error));

    TempHome home;
    QFile ours(suppressionsFile());
    QVERIFY2(ours.open(QIODevice::ReadOnly), "LSAN_OPTIONS names no suppressions file");
    const QString suppressions = home.path() + QStringLiteral("/lsan.supp");
    QFile theirs(suppressions);
    QVERIFY(theirs.open(QIODevice::WriteOnly));
    theirs.write(ours.readAll() + '\n' + (named ? QByteArray(kStackNamed) : QByteArray()));
    theirs.close();

    QProcessEnvironment env = home.environment();
    env.insert(QStringLiteral("DISPLAY"), xvfb.displayName());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    env.insert(QStringLiteral("LSAN_OPTIONS"),
               QStringLiteral("suppressions=%1:print_suppressions=0").arg(suppressions));
    if (integration.isEmpty())
        env.remove(QStringLiteral("QT_XCB_GL_INTEGRATION"));
    else
        env.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), integration);
    const QString meantVariable = QString::fromLatin1(GraphicsStackCheck::kMeantVariable);
    if (meant)
        env.insert(meantVariable, QStringLiteral("1"));
    else
        env.remove(meantVariable);

    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kChildFlag)});
    QVERIFY(LUMTAR_WAIT_STARTED(child));
    QVERIFY(LUMTAR_WAIT_FINISHED(child));
    const QByteArray output = child.readAll();
    qInfo("the child's output:\n%s", output.constData());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    // The window showed either way.
    QVERIFY(output.contains("for the window exposed"));
    QVERIFY(!output.contains("ran out"));
    QVERIFY2(!output.contains("ERROR: LeakSanitizer"), "LeakSanitizer reported leaks");

    QByteArrayList lines;
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith(GraphicsStackCheck::kPrefix))
            lines << line;
    }
    if (says.isEmpty()) {
        QVERIFY2(lines.isEmpty(), lines.join('\n').constData());
        QCOMPARE(child.exitCode(), 0);
        return;
    }
    // One line, said when found; the status at exit is what it says.
    QVERIFY2(lines.size() == 1, lines.join('\n').constData());
    QVERIFY2(lines.at(0).contains(says.toUtf8()), lines.at(0).constData());
    // What was loaded, by name: Qt's GLX integration and Mesa's GLX.
    QVERIFY2(lines.at(0).contains("libqxcb-glx-integration.so"), lines.at(0).constData());
    QVERIFY2(lines.at(0).contains("libGLX_mesa.so"), lines.at(0).constData());
    QCOMPARE(child.exitCode(), 1);
}

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], kChildFlag) == 0) {
        QApplication app(argc, argv);
        QWidget window;
        window.resize(320, 200);
        window.show();
        return WindowWait::exposed(&window, LUMTAR_EVENT_WAIT_HERE) ? 0 : 2;
    }
    QCoreApplication app(argc, argv);
    tst_GraphicsStackCheck test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_graphicsstackcheck.moc"
