// The popups that wait for the user, the profile menu beside the profile
// box, a macro's menu and the key capture pop-up, under a real window
// manager: openbox on an X server, and mutter through its XWayland. Neither
// activates these tool-tip windows, so they never lose activation; yet a
// press elsewhere in the program closes each, Escape closes the menus (the
// key capture takes its keys as keys to capture), and so does their page or
// window going. After the profile menu was shown, the first click on the key
// field opens the key capture, whether the menu was still open or closed by
// Escape.
//
// Each row runs the main window, over a simulated keyboard, in a child copy
// of this test started in a desktop of its own; the clicks and keys reach it
// through the X server's XTEST, as a user's do, at the places its widgets
// show. The child is a Qt Test of its own: its log tells each step.
#include <QtTest>

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>

#include "support/EventWait.h"
#include "support/KeyAssignmentWindow.h"
#include "support/MutterSession.h"
#include "support/ProcessWait.h"
#include "support/TempHome.h"
#include "support/WindowWait.h"
#include "support/XTestInput.h"
#include "support/XvfbServer.h"
#include "ui/macro/DMacroListItem.h"
#include "ui/macro/DMacroPage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customKeys/CustomKeysPageTable.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/customKeys/DTargetKeyPage.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "widgets/ArrowWidget.h"
#include "widgets/CustomButton.h"

namespace {

// Set for the child copy: the row it runs.
const char kScenarioVariable[] = "LUMTAR_POPUP_SCENARIO";
const QSize kScreen(1920, 1080);
const int kKeyA = 4;
// X's key code of Escape.
const int kXEscape = 9;

const char *const kScenarios[] = {"profile menu", "macro item menu", "key capture pop-up",
                                  "key capture after the profile menu"};

// The popup open now whose opener is `opener`.
ArrowWidget *openedBy(const QWidget *opener)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *popup = qobject_cast<ArrowWidget *>(top);
        if (popup && popup->isVisible() && popup->opener() == opener)
            return popup;
    }
    return nullptr;
}

QPoint centreOf(const QWidget *widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

} // namespace

// ---- the child: the main window in the desktop --------------------------------------

class PopupsInDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void run();

private:
    // A widget looked up at each look: one the page may build anew (a
    // macro's row, when the macro store changes) is never held.
    using WidgetOf = std::function<QWidget *()>;
    static WidgetOf held(QWidget *widget)
    {
        return [guarded = QPointer<QWidget>(widget)] { return guarded.data(); };
    }
    void click(QWidget *widget) { click(held(widget)); }
    void click(const WidgetOf &widget) { clickAt(steadyCentre(widget)); }
    // Where the widget's centre shows once it holds still: a window manager
    // may move a window after it showed, a new row is laid out after it
    // was added.
    static QPoint steadyCentre(const WidgetOf &widget);
    void clickAt(QPoint at);
    void escape() { m_input.tap(kXEscape); }
    // Clicks the opener once and waits for its popup.
    void open(QWidget *opener) { open(held(opener)); }
    void open(const WidgetOf &opener);
    // A place of the main window's device page that does nothing when
    // pressed: the middle of its bottom strip, below the keyboard.
    QPoint quietPlace() const;
    // The Remap page of key A, its field shown; null where it does not show.
    DTargetKeyPage *showRemapPage();

    void profileMenu();
    void macroItemMenu();
    void keyCapture();
    void keyCaptureAfterProfileMenu();

    KeyAssignmentWindow m_window;
    XTestInput m_input;
};

void PopupsInDesktop::initTestCase()
{
    QVERIFY2(m_input.open(), "no X server with XTEST");
    QVERIFY(SimMainWindow::initialise());
    QVERIFY(m_window.start("LT108HE"));
    QWidget *main = m_window.page()->window();
    QVERIFY(WindowWait::exposed(main, LUMTAR_EVENT_WAIT_HERE));
    // The update offer of a fresh home opens on top of everything.
    QVERIFY(m_window.dismissFirmwareOffer());
    QVERIFY(WindowWait::active(main, LUMTAR_EVENT_WAIT_HERE));
}

void PopupsInDesktop::cleanupTestCase()
{
    m_window.stop();
    m_input.close();
}

void PopupsInDesktop::clickAt(QPoint at)
{
    qInfo("click at %d,%d", at.x(), at.y());
    m_input.clickAt(at);
}

QPoint PopupsInDesktop::steadyCentre(const WidgetOf &widgetOf)
{
    QPoint last;
    int same = 0;
    // Some twenty looks 10 ms apart at the least.
    EventWait::until(
        [&] {
            const QWidget *widget = widgetOf();
            const bool shown = widget && widget->isVisible();
            const QPoint now = shown ? centreOf(widget) : QPoint();
            same = now == last && shown ? same + 1 : 0;
            last = now;
            return same >= 20;
        },
        "the widget holds still", LUMTAR_EVENT_WAIT_HERE);
    return last;
}

void PopupsInDesktop::open(const WidgetOf &opener)
{
    click(opener);
    LUMTAR_TRY_VERIFY2(opener() && openedBy(opener()), "the opener opened nothing");
}

QPoint PopupsInDesktop::quietPlace() const
{
    const QWidget *page = m_window.page();
    return page->mapToGlobal(QPoint(page->width() / 2, page->height() - 6));
}

DTargetKeyPage *PopupsInDesktop::showRemapPage()
{
    keyboardButCustom *key = KeyAssignmentWindow::viewKey(kKeyA);
    DCustomKeysPage *host = m_window.host();
    if (!key || !host)
        return nullptr;
    key->click();
    host->functionButton(CustomKeysPageTable::RemapKeyPage)->click();
    auto *remap = qobject_cast<DTargetKeyPage *>(host->functionPage(CustomKeysPageTable::RemapKeyPage));
    if (!remap)
        return nullptr;
    EventWait::until([remap] { return remap->isVisible(); }, "the Remap page shows", LUMTAR_EVENT_WAIT_HERE);
    return remap->isVisible() ? remap : nullptr;
}

void PopupsInDesktop::run()
{
    const QByteArray scenario = qgetenv(kScenarioVariable);
    qInfo("%s under %s", scenario.constData(), qgetenv("LUMTAR_POPUP_DESKTOP").constData());
    if (scenario == kScenarios[0])
        profileMenu();
    else if (scenario == kScenarios[1])
        macroItemMenu();
    else if (scenario == kScenarios[2])
        keyCapture();
    else if (scenario == kScenarios[3])
        keyCaptureAfterProfileMenu();
    else
        QFAIL("no such scenario");
}

void PopupsInDesktop::profileMenu()
{
    auto *operate = m_window.page()->findChild<QAbstractButton *>(QStringLiteral("pushButton_ProfileOperate"));
    QVERIFY(operate);
    qInfo("a press elsewhere on the page");
    open(operate);
    clickAt(quietPlace());
    LUMTAR_TRY_VERIFY(!openedBy(operate));
    qInfo("Escape");
    open(operate);
    escape();
    LUMTAR_TRY_VERIFY(!openedBy(operate));
    qInfo("\"...\" once more");
    open(operate);
    click(operate);
    LUMTAR_TRY_VERIFY(!openedBy(operate));
    qInfo("the window goes (to the tray)");
    open(operate);
    m_window.page()->window()->hide();
    LUMTAR_TRY_VERIFY(!openedBy(operate));
}

void PopupsInDesktop::macroItemMenu()
{
    auto *main = qobject_cast<DMainWidget *>(m_window.page()->window());
    QVERIFY(main);
    main->onShowMacroPage();
    DMacroPage *macros = main->findChild<DMacroPage *>();
    QVERIFY(macros);
    QVERIFY(WindowWait::exposed(macros, LUMTAR_EVENT_WAIT_HERE));
    macros->findChild<QAbstractButton *>(QStringLiteral("pushButton_Add"))->click();
    // The first macro's menu button, looked up at each use: the list is
    // built anew whenever the macro store changes, the add's own write too.
    const WidgetOf operate = [macros]() -> QWidget * {
        const QList<DMacroListItem *> rows = macros->macroRows();
        return rows.isEmpty() ? nullptr
                              : rows.constFirst()->findChild<QAbstractButton *>(QStringLiteral("pushButton_MacroOperate"));
    };
    LUMTAR_TRY_VERIFY(operate());
    // An empty stretch of the editor: the middle of its bottom edge.
    const QPoint quiet = macros->mapToGlobal(QPoint(macros->width() / 2, macros->height() - 8));
    auto closed = [&operate] { return !operate() || !openedBy(operate()); };
    qInfo("a press elsewhere in the editor");
    open(operate);
    clickAt(quiet);
    LUMTAR_TRY_VERIFY(closed());
    qInfo("Escape, which leaves the editor open");
    open(operate);
    escape();
    LUMTAR_TRY_VERIFY(closed());
    QVERIFY(macros->isVisible());
    qInfo("the editor goes");
    open(operate);
    macros->hide();
    LUMTAR_TRY_VERIFY(closed());
}

void PopupsInDesktop::keyCapture()
{
    DTargetKeyPage *remap = showRemapPage();
    QVERIFY2(remap, "the Remap page is not shown");
    auto *field = remap->findChild<QLineEdit *>();
    QVERIFY(field);
    qInfo("a press elsewhere on the page");
    click(field);
    LUMTAR_TRY_VERIFY2(remap->isPopupOpen(), "the first click on the field opened no key capture");
    clickAt(quietPlace());
    LUMTAR_TRY_VERIFY(!remap->isPopupOpen());
    qInfo("the page goes");
    click(field);
    LUMTAR_TRY_VERIFY2(remap->isPopupOpen(), "the first click on the field opened no key capture");
    m_window.host()->functionButton(CustomKeysPageTable::CombinationKeyPage)->click();
    LUMTAR_TRY_VERIFY(!remap->isPopupOpen());
}

void PopupsInDesktop::keyCaptureAfterProfileMenu()
{
    DTargetKeyPage *remap = showRemapPage();
    QVERIFY2(remap, "the Remap page is not shown");
    auto *field = remap->findChild<QLineEdit *>();
    auto *operate = m_window.page()->findChild<QAbstractButton *>(QStringLiteral("pushButton_ProfileOperate"));
    QVERIFY(field && operate);
    qInfo("the menu open");
    open(operate);
    click(field);
    LUMTAR_TRY_VERIFY2(remap->isPopupOpen(), "the first click on the field opened no key capture");
    QVERIFY(!openedBy(operate));
    clickAt(quietPlace());
    LUMTAR_TRY_VERIFY(!remap->isPopupOpen());
    qInfo("the menu closed by Escape");
    open(operate);
    escape();
    LUMTAR_TRY_VERIFY(!openedBy(operate));
    click(field);
    LUMTAR_TRY_VERIFY2(remap->isPopupOpen(), "the first click on the field opened no key capture");
}

// ---- the parent: a desktop for each row ----------------------------------------------

class tst_PopupOutsidePress : public QObject
{
    Q_OBJECT

private slots:
    void closesAndCaptureOpens_data();
    void closesAndCaptureOpens();
};

void tst_PopupOutsidePress::closesAndCaptureOpens_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("scenario");
    for (const char *desktop : {"openbox", "mutter"}) {
        for (const char *scenario : kScenarios)
            QTest::addRow("%s: %s", desktop, scenario) << QString::fromLatin1(desktop) << QString::fromLatin1(scenario);
    }
}

void tst_PopupOutsidePress::closesAndCaptureOpens()
{
    QFETCH(QString, desktop);
    QFETCH(QString, scenario);
    const bool mutter = desktop == QLatin1String("mutter");
    if (mutter && !MutterSession::available())
        QSKIP("mutter, dbus-run-session or Xwayland is not installed");
    if (!mutter && (!XvfbServer::available() || QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()))
        QSKIP("Xvfb or openbox is not installed");

    TempHome home;
    QProcessEnvironment env = home.environment();
    env.insert(QString::fromLatin1(kScenarioVariable), scenario);
    env.insert(QStringLiteral("LUMTAR_POPUP_DESKTOP"), desktop);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The tray and the rest stay off the desktop's own session bus.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    const QString outputFile = home.path() + QStringLiteral("/output.txt");
    auto output = [&outputFile] {
        QFile file(outputFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QString self = QCoreApplication::applicationFilePath();
    const QStringList arguments{QStringLiteral("-maxwarnings"), QStringLiteral("0")};

    XvfbServer xvfb(kScreen);
    QProcess windowManager;
    QProcess child;
    MutterSession session(kScreen);
    QProcess &launcher = mutter ? session.process() : child;
    auto end = qScopeGuard([&] {
        if (mutter) {
            session.stop(launcher.state() != QProcess::NotRunning ? session.programId(self) : 0);
        } else if (child.state() != QProcess::NotRunning) {
            child.kill();
            LUMTAR_WAIT_FINISHED(child);
        }
        if (windowManager.state() != QProcess::NotRunning) {
            windowManager.terminate();
            if (!LUMTAR_WAIT_FINISHED(windowManager))
                windowManager.kill();
            LUMTAR_WAIT_FINISHED(windowManager);
        }
    });
    if (mutter) {
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
        session.start(self, arguments, env, outputFile);
    } else {
        QString error;
        QVERIFY2(xvfb.start(&error), qPrintable(error));
        QProcessEnvironment wmEnv = QProcessEnvironment::systemEnvironment();
        wmEnv.insert(QStringLiteral("DISPLAY"), xvfb.displayName());
        windowManager.setProcessEnvironment(wmEnv);
        windowManager.setStandardOutputFile(home.path() + QStringLiteral("/openbox.txt"));
        windowManager.setStandardErrorFile(home.path() + QStringLiteral("/openbox.txt"));
        windowManager.start(QStringLiteral("openbox"), QStringList());
        QVERIFY(LUMTAR_WAIT_STARTED(windowManager));
        env.insert(QStringLiteral("DISPLAY"), xvfb.displayName());
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("x11"));
        child.setProcessEnvironment(env);
        child.setStandardOutputFile(outputFile);
        child.setStandardErrorFile(outputFile, QIODevice::Append);
        child.start(self, arguments);
    }
    QVERIFY(LUMTAR_WAIT_STARTED(launcher));
    // Each step of the child waits on its own event within the shared
    // limit, and logs: the child is waited for while its log goes on
    // growing, each time within that limit and half as much again, which
    // leaves a child whose own wait ran out the time to tell of it.
    QElapsedTimer running;
    running.start();
    QElapsedTimer quiet;
    quiet.start();
    qint64 logged = -1;
    while (launcher.state() != QProcess::NotRunning && quiet.elapsed() < EventWait::limitMs() + EventWait::kLimitMs / 2) {
        launcher.waitForFinished(1000);
        if (QFileInfo(outputFile).size() != logged) {
            logged = QFileInfo(outputFile).size();
            quiet.restart();
        }
    }
    EventWait::record("the child ends, its log growing meanwhile", LUMTAR_EVENT_WAIT_HERE, running.elapsed(),
                      launcher.state() == QProcess::NotRunning);
    // The child's log but for the program's own debug lines.
    QByteArrayList steps;
    for (const QByteArray &line : output().split('\n')) {
        if (!line.startsWith("QDEBUG"))
            steps << line;
    }
    qInfo("the child's log:\n%s", steps.join('\n').constData());
    QVERIFY2(launcher.state() == QProcess::NotRunning, "the child hangs; its log is above");
    QVERIFY2(launcher.exitStatus() == QProcess::NormalExit && launcher.exitCode() == 0,
             qPrintable(QStringLiteral("the child failed (exit code %1); its log is above").arg(launcher.exitCode())));
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kScenarioVariable)) {
        // In the parent's row's home.
        QApplication app(argc, argv);
        app.setApplicationName(QStringLiteral("lumtar-test"));
        PopupsInDesktop test;
        return QTest::qExec(&test, argc, argv);
    }
    // Each row starts a desktop and the program in it: more than Qt Test's
    // five minutes for all of them.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "1780000");
    QCoreApplication app(argc, argv);
    tst_PopupOutsidePress test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_popupoutsidepress.moc"
