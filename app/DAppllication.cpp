/*
 * Runs the application object: interface font, start language, a single running copy, and the path
 * from login widget to main window. Every copy first tries the local socket name. A copy that
 * reaches a listener sends its last argument and main then ends it. The key holder that reaches
 * none listens and raises the current activation window whenever a later copy connects. The
 * constructor sets the order: font and language, settings only for the key holder, the socket,
 * then the login widget only for a copy that keeps running. notify filters mouse moves and some
 * key presses for the whole application.
 */
#include "app/DAppllication.h"

#include <QDebug>
#include <QDir>
#include <QEasingCurve>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFont>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QSettings>
#include <QStandardPaths>
#include <QTextEdit>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include "app/DLoginWidget.h"
#include "core/DDataManager.h"
#include "core/UserSettings.h"
#include "core/QtLinguist.h"
#include "core/StartAtLogin.h"
#include "platform/CrashHandler.h"
#include "platform/FontAliases.h"
#include "platform/SingleInstanceKey.h"
#include "platform/TerminationSignalNotifier.h"
#include "ui/mainwidget/DMainWidget.h"

#include <memory>

namespace {

// How long a later copy keeps trying to reach the running copy, which may
// still be starting up.
constexpr int kLaterCopyConnectMs = 3000;
// Each connection attempt waits this long. It is also the key holder's whole budget, since the
// loop repeats only for a later copy.
constexpr int kConnectAttemptMs = 500;

} // namespace

DAppllication::DAppllication(const QString &appId, int &argc, char **argv, bool alreadyRunning)
    : QApplication(argc, argv)
{
    Q_UNUSED(appId);
    // The data folders are named after the executable, as the log folder was
    // before this object existed.
    setApplicationName(QFileInfo(applicationFilePath()).baseName());

    // The font is set before any widget exists, so every widget made later inherits it.
    useInterfaceFont();
    QtLinguist::keepLeftToRight();

    // A later copy skips system-info logging and the start language, because main ends it right
    // after the hand-over, whether or not it reached the running copy.
    if (!alreadyRunning)
        initAppSettings();
    initSingleInstance(alreadyRunning);
    // Even the key holder may reach a listener on the name; it then hands over and ends like a
    // later copy, so it gets no login widget.
    if (!alreadyRunning && !m_connected)
        createLoginWidget();
}

void DAppllication::useInterfaceFont()
{
    FontAliases::install();
    // The application's current font is kept and only its family and size change. A pixel size
    // keeps the text at 12 pixels whatever point-to-pixel scaling applies.
    QFont appFont = QApplication::font();
    appFont.setFamily(QStringLiteral("Microsoft YaHei"));
    appFont.setPixelSize(12);
    QApplication::setFont(appFont);
}

DAppllication::~DAppllication()
{
    // Both windows are made without a parent, so the application object deletes them itself.
    delete m_mainWidget;
    delete m_loginWidget;
}

// With a main window, its quit path closes devices and writes the exit line. Before login there is
// none, so the normal-exit line is written here and the event loop stops.
void DAppllication::onTerminationRequested(int signalNumber)
{
    qDebug().noquote() << "Ended by" << TerminationSignalNotifier::signalName(signalNumber);
    // The main window logs its own way out, once.
    if (m_mainWidget) {
        m_mainWidget->onQuitApp();
    } else {
        qDebug() << "------------------------- *** App Exit (Normal) *** ------------------------------ \n";
        quit();
    }
}

DAppllication *DAppllication::instance()
{
    // This is null before the application object exists, or if it is not a DAppllication.
    return qobject_cast<DAppllication *>(QCoreApplication::instance());
}

bool DAppllication::setLanguage(int language)
{
    return linguist()->setLanguage(language);
}

QtLinguist *DAppllication::linguist()
{
    // The linguist is made on first use with the application as parent, so it lives as long as the
    // application does.
    if (!m_linguist)
        m_linguist = new QtLinguist(this);
    return m_linguist;
}

void DAppllication::setActivationWindow(QWidget *window, bool activateOnMessage)
{
    // The field is a QPointer: if the window is deleted it reads null, and a later hand-over
    // raises nothing.
    m_activationWindow = window;
    m_activateOnMessage = activateOnMessage;
}

QString DAppllication::localServerName()
{
    // Two copies of the same executable file get the same name. For example, runtime folder R and
    // executable /opt/x/app give "R/app".
    return SingleInstanceKey::runtimeDir() + QLatin1Char('/')
        + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

void DAppllication::initAppSettings()
{
    setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    setApplicationVersion(QStringLiteral("1.0.0.0"));
    setQuitOnLastWindowClosed(true);

    DDataManager::getInstance()->logSystemInfo();
    linguist()->applyStartLanguage(DDataManager::getInstance()->userConfigDir());
    // This applies to QSettings objects built without an explicit format after this point.
    QSettings::setDefaultFormat(QSettings::IniFormat);
}

void DAppllication::initSingleInstance(bool alreadyRunning)
{
    m_connected = false;
    m_localServer = nullptr;
    m_activationWindow = nullptr;
    m_serverName = localServerName();
    connectToRunningInstance(alreadyRunning);
}

void DAppllication::connectToRunningInstance(bool alreadyRunning)
{
    m_connected = false;
    QLocalSocket socket;
    QElapsedTimer waited;
    waited.start();
    // A later copy gives a running copy that is still starting up 3000 ms to answer. The key
    // holder tries once for at most 500 ms.
    const int budget = alreadyRunning ? kLaterCopyConnectMs : kConnectAttemptMs;
    // A refused connection fails at once, so each round costs about the 100 ms sleep and some
    // thirty fit in the budget. An attempt that waits out its 500 ms leaves room for about five
    // rounds.
    do {
        socket.connectToServer(m_serverName, QIODevice::ReadWrite);
        if (socket.waitForConnected(kConnectAttemptMs)) {
            m_connected = true;
            break;
        }
        // The attempt is dropped so the next connectToServer starts from an unconnected socket.
        socket.abort();
        if (alreadyRunning)
            QThread::msleep(100);
    } while (alreadyRunning && waited.elapsed() < budget);

    if (m_connected) {
        const QStringList args = QCoreApplication::arguments();
        QTextStream stream(&socket);
        // Only an argument beyond the program name is sent. With none, an empty string is written,
        // which puts no bytes on the socket; the running copy then reacts to the disconnect
        // instead.
        stream << (args.size() > 1 ? args.last() : QString());
        stream.flush();
        socket.waitForBytesWritten(30000);
        socket.disconnectFromServer();
        return;
    }

    // A later copy never listens and never removes the name; the running copy would lose its
    // socket if it did.
    if (alreadyRunning) {
        // Only the copy that owns the key may listen or remove the socket.
        m_orphan = true;
        qDebug() << "Another copy holds the single-instance key but does not answer on" << m_serverName;
        return;
    }
    startLocalServer();
}

void DAppllication::startLocalServer()
{
    m_localServer = new QLocalServer(this);
    // Only the user who runs the program may connect.
    m_localServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_localServer, &QLocalServer::newConnection, this, &DAppllication::newLocalConnection);
    bool listening = m_localServer->listen(m_serverName);
    // Only the key holder gets here, so a socket already on the name is left from an earlier run;
    // it is removed and listening is tried once more.
    if (!listening && m_localServer->serverError() == QAbstractSocket::AddressInUseError) {
        QLocalServer::removeServer(m_serverName);
        listening = m_localServer->listen(m_serverName);
    }
    if (listening) {
        qDebug() << "Single-instance server listening on" << m_serverName;
        return;
    }
    // Without a listener this copy still runs, but later copies reach no one and end as orphans.
    qDebug() << "Single-instance server not listening:" << m_localServer->errorString();
}

void DAppllication::newLocalConnection()
{
    // Every pending connection is taken: one signal may stand for several.
    while (QLocalSocket *socket = m_localServer->nextPendingConnection())
        awaitHandOver(socket);
}

void DAppllication::awaitHandOver(QLocalSocket *socket)
{
    // The hand-over is not read: its arrival, the later copy closing the
    // connection (an empty argument is no bytes at all) or the end of the
    // wait raises the window, once. Nothing here waits on the GUI thread, so
    // a connection that sends nothing, from any process of the user, cannot
    // hold up the window.
    auto *limit = new QTimer(socket);
    // The timer is the socket's child, so it goes when the socket is deleted.
    limit->setSingleShot(true);
    // The flag is shared by the four connected copies of the lambda, so only the first signal to
    // fire acts. Any signal that abort itself raises finds the flag set.
    auto done = std::make_shared<bool>(false);
    auto over = [this, socket, limit, done] {
        if (*done)
            return;
        *done = true;
        limit->stop();
        socket->abort();
        socket->deleteLater();
        raiseActivationWindow();
    };
    connect(socket, &QLocalSocket::readyRead, this, over);
    connect(socket, &QLocalSocket::disconnected, this, over);
    connect(socket, &QLocalSocket::errorOccurred, this, over);
    connect(limit, &QTimer::timeout, this, over);
    limit->start(HandOverWaitMs);
    // Bytes or a disconnect may have come before the connections existed. Checking now still
    // raises the window, for example when a copy without an argument has already closed.
    if (socket->bytesAvailable() > 0 || socket->state() != QLocalSocket::ConnectedState)
        over();
}

void DAppllication::raiseActivationWindow()
{
    if (QWidget *window = m_activationWindow) {
        window->raise();
        window->activateWindow();
        // The minimized bit is cleared so a window lying in the taskbar is restored, not just
        // activated.
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window->show();
        qDebug() << "A later copy was started: main window raised";
    }
}

void DAppllication::createLoginWidget()
{
    m_loginWidget = new DLoginWidget;
    // A later copy started during login brings the login widget forward.
    setActivationWindow(m_loginWidget, true);
    connect(m_loginWidget, &DLoginWidget::sigLoginFinished, this, &DAppllication::onLoginFinished);
    m_loginWidget->login();
}

void DAppllication::onLoginFinished(bool ok)
{
    // On a failed login the login widget stays as it is.
    if (!ok)
        return;

    // The effect and the animation belong to the login widget. The 100 ms fade from opacity 1 to 0
    // hides the widget when it ends and then deletes itself.
    auto *effect = new QGraphicsOpacityEffect(m_loginWidget);
    m_loginWidget->setGraphicsEffect(effect);
    auto *fade = new QPropertyAnimation(effect, "opacity", m_loginWidget);
    fade->setDuration(100);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    fade->setEasingCurve(QEasingCurve::OutBack);
    connect(fade, &QPropertyAnimation::finished, m_loginWidget, &QWidget::hide);
    fade->start(QAbstractAnimation::DeleteWhenStopped);

    m_mainWidget = new DMainWidget;
    m_mainWidget->activateWindow();
    m_mainWidget->show();
    // From now on a later copy raises the main window, not the faded login.
    setActivationWindow(m_mainWidget, true);

    // A login start (the autostart entry's) stays in the tray.
    const UserSettings user(DDataManager::getInstance()->userConfigDir());
    // The window stays hidden only if both hold. For example, "app -AutoUp" with start-at-login
    // on; with start-at-login off, the window shows.
    if (isAutoUpCommandLine(QCoreApplication::arguments()) && StartAtLogin::isOn(user))
        m_mainWidget->hide();

    showPendingCrashNotice();
}

void DAppllication::showPendingCrashNotice()
{
    const QString dumpDir =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/dump");
    if (!CrashHandler::takePendingNotice(dumpDir))
        return;
    // The previous run crashed: say so now, without blocking the start.
    auto *box = new QMessageBox(QMessageBox::Critical, QObject::tr("Software exit"),
                                QStringLiteral("<FONT size=3><div><b>%1</b></div>")
                                    .arg(QObject::tr("Conflict, software out of operation!")),
                                QMessageBox::Ok);
    // open returns at once, so the start goes on. The box deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("crashNotice"));
    box->open();
}

bool DAppllication::isSwallowedKeyPress(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    // Only these three keys are dropped. Every other key press goes through.
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool DAppllication::takesTypedLines(const QObject *receiver)
{
    // Only QTextEdit and QPlainTextEdit that are not read-only count. Other widgets, such as line
    // edits, do not, so Space and Enter are dropped there.
    if (const auto *edit = qobject_cast<const QTextEdit *>(receiver))
        return !edit->isReadOnly();
    if (const auto *edit = qobject_cast<const QPlainTextEdit *>(receiver))
        return !edit->isReadOnly();
    return false;
}

bool DAppllication::isAutoUpCommandLine(const QStringList &arguments)
{
    // Arguments are joined with spaces and searched case-sensitively, so any argument containing
    // "AutoUp" matches; "-autoup" does not.
    return arguments.join(QLatin1Char(' ')).contains(QLatin1String("AutoUp"), Qt::CaseSensitive);
}

bool DAppllication::notify(QObject *receiver, QEvent *event)
{
    // Every mouse move, whatever its receiver, feeds the main window's edge hit-test with global
    // coordinates, and is still delivered.
    if (event->type() == QEvent::MouseMove && m_mainWidget) {
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPos();
        m_mainWidget->hitTestResizeEdge(global.x(), global.y());
    } else if (isSwallowedKeyPress(event)
               // A key reaches the window first, then its focus widget.
               && !takesTypedLines(receiver->isWindowType() ? focusWidget() : receiver)) {
        // Returning false without calling the base class means no widget sees the key.
        return false;
    }
    return QApplication::notify(receiver, event);
}
