#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>

#include "app/DAppllication.h"
#include "app/LogHandler.h"
#include "platform/CrashHandler.h"
#include "platform/DisplayCheck.h"
#include "platform/OwnEnvironment.h"
#include "platform/SingleInstanceKey.h"
#include "platform/TerminationSignalNotifier.h"
#include "platform/WaylandSession.h"
#include "platform/hostinput/HostInput.h"

namespace {

const char kInstanceKey[] = "Z770-Q28V2.0_1.2.0.1";

} // namespace

int main(int argc, char *argv[])
{
    const QString baseName = QFileInfo(QString::fromLocal8Bit(argc > 0 ? argv[0] : "lumtar")).baseName();
    const QString appDataDir =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') + baseName;
    CrashHandler::install(appDataDir + QStringLiteral("/dump"));

    SingleInstanceKey instanceKey(QString::fromLatin1(kInstanceKey));
    const bool alreadyRunning = !instanceKey.acquire();
    const QString keyUnavailable = instanceKey.unavailableReason();
    if (alreadyRunning && keyUnavailable.isEmpty())
        qDebug() << "--------------- EXE already runing -----------------";

    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    // Everything is drawn by the raster engine. On X the GL integration
    // would load the system's GL driver, with a software renderer some
    // 50 MB of memory, for nothing.
    OwnEnvironment::setUnlessSet("QT_XCB_GL_INTEGRATION", "none");

    cleanLogDir(baseName);
    qInstallMessageHandler(logMessageHandler);

    // In a Wayland session the program runs through XWayland when it can
    // (the keyboard hook is an X client), natively when there is none.
    const WaylandSession::Environment session = WaylandSession::current(argc, argv);
    WaylandSession::choosePlatform(argc, argv);

    // Where no window can be opened (no display, as over SSH or on a text
    // console, or one no server answers on) Qt would end the program with
    // abort(), as if it had crashed, or wait for good on a display that
    // stays mute: it is said in one line instead, on standard error and in
    // the log, and the program ends. Kept until the application object has
    // gone: an X authority file that can be read only once is handed to
    // every X connection of the program as a private copy, which goes with
    // it.
    DisplayCheck::Outcome display = DisplayCheck::check(argc, argv);
    if (!display.failure.isEmpty()) {
        qCritical().noquote() << display.failure;
        return 1;
    }
    // A platform that cannot open the window is not tried again: Qt would
    // wait for good on a display that takes the connection and stays mute.
    if (!display.passedOver.isEmpty())
        qInfo().noquote() << display.passedOver;
    DisplayCheck::pointQtAt(display, argc, argv);

    // Without a key no copy can tell whether another runs: none starts, as
    // when one runs, but the cause is told as it is.
    if (!keyUnavailable.isEmpty()) {
        qDebug().noquote() << "Not started: the single-instance key cannot be made:" << keyUnavailable;
        std::fprintf(stderr, "This program cannot start: its single-instance key cannot be made (%s).\n",
                     keyUnavailable.toLocal8Bit().constData());
        return 2;
    }

    DAppllication app(QString::fromLatin1(kInstanceKey), argc, argv, alreadyRunning);
    // Qt holds its own connection now.
    display.held.close();
    // What the program set for Qt goes back to the user's values, for the
    // programs it starts.
    OwnEnvironment::giveBack();
    const QString platformNote = WaylandSession::startNote(session, QGuiApplication::platformName());
    if (!platformNote.isEmpty())
        qInfo().noquote() << platformNote;
    if (app.isConnectedToRunningInstance())
        return 1;
    if (app.isOrphanCopy()) {
        std::fprintf(stderr, "Another copy of this program holds the single-instance key but does not answer.\n"
                             "Close it, or end it if it hangs, and start again.\n");
        return 2;
    }
    // The virtual keyboard of text keys is made now: a desktop takes a
    // moment to add a new keyboard.
    HostInput::systemInput();
    // Logout, kill and Ctrl+C end the program the way its Quit does.
    TerminationSignalNotifier termination;
    QObject::connect(&termination, &TerminationSignalNotifier::sigTerminationRequested, &app,
                     &DAppllication::onTerminationRequested);
    return app.exec();
}
