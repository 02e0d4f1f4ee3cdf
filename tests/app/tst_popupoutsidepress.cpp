// The popups that wait for the user, the profile menu beside the profile
// box, a macro's menu and the key capture pop-up, under a real window
// manager: openbox on an X server, and mutter through its XWayland. Neither
// activates these tool-tip windows, so they never lose activation; yet a
// press elsewhere in the program closes each, Escape closes the menus (the
// key capture takes its keys as keys to capture), and so do their page or
// window going and the user turning to another program's window. A second
// press on a menu's button closes its menu, also where the menu's
// transparent margin lies over the button. Whatever the order of presses on
// the key field, elsewhere, Escape and page switches, the next click on the
// field opens the key capture, and a key typed meanwhile never lands in the
// field; after the profile menu was shown, the first click on the field
// opens it too, whether the menu was still open or closed by Escape.
//
// Each row runs the main window, over a simulated keyboard, in a child copy
// of this test started in a desktop of its own; the clicks and keys reach it
// through the X server's XTEST, as a user's do, at the places its widgets
// show. The child is a Qt Test of its own: its log tells each step. It
// counts only once the window manager runs.
#include <QtTest>

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>

#include <atomic>
#include <thread>

#include "support/EventWait.h"
#include "support/KeyAssignmentWindow.h"
#include "support/MutterSession.h"
#include "support/OtherXClientWindow.h"
#include "support/ProcessWait.h"
#include "support/TempHome.h"
#include "support/WindowWait.h"
#include "support/XTestInput.h"
#include "support/XWindowManager.h"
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

// Set for the child copy: the row it runs, and the name of the window
// manager it runs under.
const char kScenarioVariable[] = "LUMTAR_POPUP_SCENARIO";
const char kWindowManagerVariable[] = "LUMTAR_POPUP_WM";
const QSize kScreen(1920, 1080);
const int kKeyA = 4;
// X's key codes of Escape and of the letter Q.
const int kXEscape = 9;
const int kXLetterQ = 24;

const char *const kScenarios[] = {"profile menu",
                                  "macro item menu",
                                  "key capture: a second press on the field",
                                  "key capture: Escape and page switches",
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

// What reaches the program's widgets: each press of a mouse button and each
// key pressed, with the widget that got it first (after the window, which
// hands it on).
class InputLog : public QObject
{
public:
    int presses() const { return m_pressed.size(); }
    // Whether a press since the first `from` landed on widget or within it.
    bool pressedWithin(const QWidget *widget, int from = 0) const
    {
        for (int i = from; i < m_pressed.size(); ++i) {
            const QWidget *pressed = m_pressed.at(i);
            if (pressed && widget && (pressed == widget || widget->isAncestorOf(pressed)))
                return true;
        }
        return false;
    }
    int keys() const { return m_keyed.size(); }
    QWidget *keyReceiver(int index) const { return m_keyed.value(index); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // An event not taken goes on to the receiver's parents, and a
        // double click follows its press: the first delivery of each press
        // counts, told by its time.
        const QEvent::Type type = event->type();
        if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) && watched->isWidgetType()) {
            const ulong time = static_cast<const QInputEvent *>(event)->timestamp();
            if (time != m_lastPress)
                m_pressed << QPointer<QWidget>(static_cast<QWidget *>(watched));
            m_lastPress = time;
        } else if (type == QEvent::KeyPress && watched->isWidgetType()) {
            const ulong time = static_cast<const QInputEvent *>(event)->timestamp();
            if (time != m_lastKey)
                m_keyed << QPointer<QWidget>(static_cast<QWidget *>(watched));
            m_lastKey = time;
        }
        return false;
    }

private:
    QList<QPointer<QWidget>> m_pressed;
    QList<QPointer<QWidget>> m_keyed;
    ulong m_lastPress = 0;
    ulong m_lastKey = 0;
};

// What the user does around the key field, in the order of a row.
enum class FieldStep {
    Open,       // a click on the field, which opens the capture
    FieldAgain, // a press on the field while the capture is open
    Elsewhere,  // a press on an empty place of the page
    Escape,
    PageSwitch, // to another function's page and back
    Type,       // a letter typed while the capture is closed
};

const char *nameOf(FieldStep step)
{
    switch (step) {
    case FieldStep::Open:
        return "a click on the field";
    case FieldStep::FieldAgain:
        return "a second press on the field";
    case FieldStep::Elsewhere:
        return "a press elsewhere";
    case FieldStep::Escape:
        return "Escape";
    case FieldStep::PageSwitch:
        return "a page switch";
    case FieldStep::Type:
        return "a letter typed";
    }
    return "?";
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
    // Opens the popup, then presses its opener once more: the popup closes
    // and takes no press.
    void secondPressCloses(const WidgetOf &opener);
    // Opens the popup while another program's window shows, then clicks
    // that window: once the window manager gave it the focus, the popup has
    // closed. back is a quiet place of the opener's window, clicked first.
    void anotherProgramCloses(const WidgetOf &opener, QPoint back);
    // A place of the main window's device page that does nothing when
    // pressed: the middle of its bottom strip, below the keyboard.
    QPoint quietPlace() const;
    // The page of key A of a function (a CustomKeysPageTable id), its field
    // shown; null where it does not show.
    DTargetKeyPage *showTargetPage(int pageId);
    // Runs the steps on the Key Combination page, each checked.
    void fieldSteps(const QVector<FieldStep> &steps);

    void profileMenu();
    void macroItemMenu();
    void keyCaptureSecondPress();
    void keyCaptureEscapeAndPageSwitches();
    void keyCaptureAfterProfileMenu();

    KeyAssignmentWindow m_window;
    XTestInput m_input;
    InputLog m_log;
};

void PopupsInDesktop::initTestCase()
{
    QVERIFY2(m_input.open(), "no X server with XTEST");
    // Rows without their window manager would count for nothing.
    const QString wanted = qEnvironmentVariable(kWindowManagerVariable);
    QVERIFY(!wanted.isEmpty());
    LUMTAR_TRY_COMPARE(XWindowManager::running(), wanted);
    QVERIFY(SimMainWindow::initialise());
    QVERIFY(m_window.start("LT108HE"));
    QWidget *main = m_window.page()->window();
    QVERIFY(WindowWait::exposed(main, LUMTAR_EVENT_WAIT_HERE));
    // The update offer of a fresh home opens on top of everything.
    QVERIFY(m_window.dismissFirmwareOffer());
    QVERIFY(WindowWait::active(main, LUMTAR_EVENT_WAIT_HERE));
    qApp->installEventFilter(&m_log);
}

void PopupsInDesktop::cleanupTestCase()
{
    qApp->removeEventFilter(&m_log);
    // The window manager ran throughout.
    QCOMPARE(XWindowManager::running(), qEnvironmentVariable(kWindowManagerVariable));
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

void PopupsInDesktop::secondPressCloses(const WidgetOf &opener)
{
    open(opener);
    const QPointer<ArrowWidget> popup = openedBy(opener());
    const int from = m_log.presses();
    click(opener);
    // Closed on the click; a press the popup took would leave it open.
    LUMTAR_TRY_VERIFY(!popup || !popup->isVisible() || m_log.pressedWithin(popup, from));
    QVERIFY2(!m_log.pressedWithin(popup, from), "the popup took the press on its opener");
    QVERIFY(m_log.pressedWithin(opener(), from));
    QVERIFY(!openedBy(opener()));
}

void PopupsInDesktop::anotherProgramCloses(const WidgetOf &opener, QPoint back)
{
    // A corner of the screen that none of the program's windows covers.
    QList<QRect> ours;
    for (const QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible()) {
            ours << top->frameGeometry();
            qInfo("%s at %d,%d %dx%d", top->metaObject()->className(), ours.last().x(), ours.last().y(),
                  ours.last().width(), ours.last().height());
        }
    }
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Small: the main window leaves a narrow margin of a 1920 x 1080 screen.
    const QSize size(80, 60);
    const int margin = 10;
    QRect place;
    for (const QPoint corner : {screen.topLeft() + QPoint(margin, margin),
                                screen.topRight() + QPoint(1 - margin - size.width(), margin),
                                screen.bottomLeft() + QPoint(margin, 1 - margin - size.height()),
                                screen.bottomRight() + QPoint(1 - margin - size.width(), 1 - margin - size.height())}) {
        const QRect candidate(corner, size);
        if (std::none_of(ours.cbegin(), ours.cend(), [&](const QRect &r) { return r.intersects(candidate); })) {
            place = candidate;
            break;
        }
    }
    QVERIFY2(place.isValid(), "the program's windows cover every corner of the screen");
    OtherXClientWindow other;
    QVERIFY(other.show(place, LUMTAR_EVENT_WAIT_HERE));
    // Where the window manager put it, once it holds still.
    QRect shown;
    int same = 0;
    EventWait::until(
        [&] {
            const QRect now = other.geometry();
            same = now == shown && now.isValid() ? same + 1 : 0;
            shown = now;
            return same >= 20;
        },
        "the other program's window holds still", LUMTAR_EVENT_WAIT_HERE);
    qInfo("the other program's window at %d,%d %dx%d", shown.x(), shown.y(), shown.width(), shown.height());
    QVERIFY(std::none_of(ours.cbegin(), ours.cend(), [&](const QRect &r) { return r.intersects(shown); }));
    // The program has the focus still, which the new window did not take.
    clickAt(back);
    LUMTAR_TRY_VERIFY(!other.hasFocus() && opener() && opener()->isActiveWindow());
    open(opener);
    clickAt(shown.center());
    LUMTAR_TRY_VERIFY2(other.hasFocus(), "the other program's window was not activated");
    LUMTAR_TRY_VERIFY2(!opener() || !openedBy(opener()), "the popup stays over the other program");
    QVERIFY(!opener() || !opener()->isActiveWindow());
}

QPoint PopupsInDesktop::quietPlace() const
{
    const QWidget *page = m_window.page();
    return page->mapToGlobal(QPoint(page->width() / 2, page->height() - 6));
}

DTargetKeyPage *PopupsInDesktop::showTargetPage(int pageId)
{
    keyboardButCustom *key = KeyAssignmentWindow::viewKey(kKeyA);
    DCustomKeysPage *host = m_window.host();
    if (!key || !host)
        return nullptr;
    key->click();
    host->functionButton(pageId)->click();
    auto *page = qobject_cast<DTargetKeyPage *>(host->functionPage(pageId));
    if (!page)
        return nullptr;
    EventWait::until([page] { return page->isVisible(); }, "the page shows", LUMTAR_EVENT_WAIT_HERE);
    return page->isVisible() ? page : nullptr;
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
        keyCaptureSecondPress();
    else if (scenario == kScenarios[3])
        keyCaptureEscapeAndPageSwitches();
    else if (scenario == kScenarios[4])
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
    secondPressCloses(held(operate));
    qInfo("another program's window activated");
    anotherProgramCloses(held(operate), quietPlace());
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
    qInfo("the menu's button once more");
    secondPressCloses(operate);
    qInfo("another program's window activated");
    anotherProgramCloses(operate, quiet);
    qInfo("the editor goes");
    open(operate);
    macros->hide();
    LUMTAR_TRY_VERIFY(closed());
}

void PopupsInDesktop::fieldSteps(const QVector<FieldStep> &steps)
{
    DTargetKeyPage *page = showTargetPage(CustomKeysPageTable::CombinationKeyPage);
    QVERIFY2(page, "the Key Combination page is not shown");
    auto *field = page->findChild<QLineEdit *>();
    QVERIFY(field);
    for (int i = 0; i < steps.size(); ++i) {
        const FieldStep step = steps.at(i);
        qInfo("step %d: %s", i + 1, nameOf(step));
        const int pressesBefore = m_log.presses();
        switch (step) {
        case FieldStep::Open:
            QVERIFY(!page->isPopupOpen());
            click(field);
            LUMTAR_TRY_VERIFY2(page->isPopupOpen(), "the click on the field opened no key capture");
            break;
        case FieldStep::FieldAgain:
            QVERIFY(page->isPopupOpen());
            click(field);
            LUMTAR_TRY_VERIFY(m_log.pressedWithin(field, pressesBefore));
            QVERIFY2(page->isPopupOpen(), "the press on the field closed the key capture");
            break;
        case FieldStep::Elsewhere:
            clickAt(quietPlace());
            LUMTAR_TRY_VERIFY(m_log.pressedWithin(m_window.page(), pressesBefore));
            LUMTAR_TRY_VERIFY(!page->isPopupOpen());
            break;
        case FieldStep::Escape: {
            // The capture, while open, takes it as a key to capture, and
            // the program sees nothing of it.
            const bool open = page->isPopupOpen();
            const int keys = m_log.keys();
            escape();
            if (!open)
                LUMTAR_TRY_VERIFY(m_log.keys() > keys);
            break;
        }
        case FieldStep::PageSwitch: {
            DCustomKeysPage *host = m_window.host();
            click(host->functionButton(CustomKeysPageTable::RemapKeyPage));
            LUMTAR_TRY_VERIFY(!page->isVisible());
            LUMTAR_TRY_VERIFY(!page->isPopupOpen());
            click(host->functionButton(CustomKeysPageTable::CombinationKeyPage));
            LUMTAR_TRY_VERIFY(page->isVisible());
            break;
        }
        case FieldStep::Type: {
            QVERIFY(!page->isPopupOpen());
            const QString text = field->text();
            const int keys = m_log.keys();
            m_input.tap(kXLetterQ);
            LUMTAR_TRY_VERIFY2(m_log.keys() > keys, "the typed letter reached no widget of the program");
            QVERIFY2(m_log.keyReceiver(keys) != field, "the typed letter went to the field");
            QCOMPARE(field->text(), text);
            break;
        }
        }
        QVERIFY2(!field->hasFocus(), "the field holds the keyboard focus");
    }
    if (page->isPopupOpen()) {
        clickAt(quietPlace());
        LUMTAR_TRY_VERIFY(!page->isPopupOpen());
    }
}

void PopupsInDesktop::keyCaptureSecondPress()
{
    QVector<FieldStep> steps;
    for (int cycle = 0; cycle < 5; ++cycle)
        steps << FieldStep::Open << FieldStep::FieldAgain << FieldStep::Elsewhere << FieldStep::Type;
    steps << FieldStep::Open;
    fieldSteps(steps);
}

void PopupsInDesktop::keyCaptureEscapeAndPageSwitches()
{
    using S = FieldStep;
    fieldSteps({S::Open, S::FieldAgain, S::Escape, S::Elsewhere, S::Type,    // Escape, captured
                S::Open, S::FieldAgain, S::PageSwitch, S::Type,               // the page goes
                S::Open, S::Elsewhere, S::Escape, S::Type,                    // Escape while closed
                S::Open, S::FieldAgain, S::FieldAgain, S::Elsewhere, S::Type, // two more presses
                S::Open, S::PageSwitch, S::Escape, S::Type, S::Open});        // Escape after the page came back
}

void PopupsInDesktop::keyCaptureAfterProfileMenu()
{
    DTargetKeyPage *remap = showTargetPage(CustomKeysPageTable::RemapKeyPage);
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
    void windowManagerCheckLeavesItsStartAlone();
    void closesAndCaptureOpens_data();
    void closesAndCaptureOpens();
};

// The child checks, again and again, whether the window manager runs yet,
// while it starts: the check must never hold what the manager takes, or the
// manager finds another one running and quits.
void tst_PopupOutsidePress::windowManagerCheckLeavesItsStartAlone()
{
    if (!XvfbServer::available() || QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
        QSKIP("Xvfb or openbox is not installed");
    TempHome home;
    XvfbServer xvfb(kScreen);
    QString error;
    QVERIFY2(xvfb.start(&error), qPrintable(error));
    const QString display = xvfb.displayName();
    std::atomic<bool> checking{true};
    std::atomic<int> checks{0};
    std::thread checker([&] {
        while (checking) {
            XWindowManager::running(display);
            ++checks;
        }
    });
    auto end = qScopeGuard([&] {
        checking = false;
        checker.join();
    });
    QProcessEnvironment env = home.environment();
    env.insert(QStringLiteral("DISPLAY"), display);
    for (int round = 0; round < 40; ++round) {
        QProcess windowManager;
        windowManager.setProcessEnvironment(env);
        windowManager.setProcessChannelMode(QProcess::MergedChannels);
        windowManager.start(QStringLiteral("openbox"), QStringList());
        QVERIFY(LUMTAR_WAIT_STARTED(windowManager));
        const int before = checks;
        LUMTAR_TRY_VERIFY(windowManager.state() == QProcess::NotRunning ||
                          (XWindowManager::running(display) == QLatin1String("Openbox") && checks > before + 10));
        QVERIFY2(windowManager.state() == QProcess::Running,
                 qPrintable(QStringLiteral("round %1: openbox quit: %2")
                                .arg(round)
                                .arg(QString::fromLocal8Bit(windowManager.readAll()))));
        windowManager.terminate();
        QVERIFY(LUMTAR_WAIT_FINISHED(windowManager));
        LUMTAR_TRY_COMPARE(XWindowManager::running(display), QString());
    }
}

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
    // The name each window manager gives itself.
    env.insert(QString::fromLatin1(kWindowManagerVariable),
               mutter ? QStringLiteral("Mutter") : QStringLiteral("Openbox"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // As the program starts: no GL integration, which would load the
    // system's GL driver (and keep its memory past the end).
    env.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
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
    if (!mutter) {
        QFile log(home.path() + QStringLiteral("/openbox.txt"));
        qInfo("openbox %s; its log:\n%s", windowManager.state() == QProcess::NotRunning ? "ended" : "runs",
              log.open(QIODevice::ReadOnly) ? log.readAll().constData() : "(none)");
    }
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
