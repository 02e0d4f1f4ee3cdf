// Key capture and macro recording with the program's windows native Wayland
// ones (weston's headless backend, XWayland beside it), through the real
// input hook: the hook runs on XWayland, where keys typed into X
// applications still reach it, while the compositor gives the keys typed
// into the program's own window to that window alone. The capture pop-up
// and the macro window say so, in a line the user can act on.
#include <QtTest>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>

#include "core/DDataManager.h"
#include "support/EventWait.h"
#include "support/GraphicsStackCheck.h"
#include "support/KeyAssignmentWindow.h"
#include "support/TempHome.h"
#include "support/WestonCompositor.h"
#include "support/XTestInput.h"
#include "ui/macro/DCatchKeyAndMouseItem.h"
#include "ui/macro/DMacroPage.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customKeys/CustomKeysPageTable.h"
#include "ui/mainwidget/devicePage/customKeys/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/customKeys/DVirtualKeyboardTool.h"
#include "ui/mainwidget/devicePage/customKeys/HookModePlan.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "widgets/CustomButton.h"

using Table = CustomKeysPageTable;

namespace {

// Whether the compositor came up before the application was made, and why
// not.
bool g_haveCompositor = false;
QString g_compositorError;

// The key of the keyboard view whose target is captured (A).
const int kA = 4;
// X key codes (evdev numbering); B is the keyboard's key 5.
constexpr int kXF5 = 71, kXB = 56;


} // namespace

class tst_KeyCaptureWayland : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void keysOfTheOwnWindowGoUnseen_data();
    void keysOfTheOwnWindowGoUnseen();

private:
    XTestInput m_x;
    KeyAssignmentWindow m_window;
};

void tst_KeyCaptureWayland::initTestCase()
{
    if (!WestonCompositor::available())
        QSKIP("weston or Xwayland is not installed");
    QVERIFY2(g_haveCompositor, qPrintable(g_compositorError));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    // A start of this version before the test's own keeps the firmware
    // window's offer, which comes after a version's first start, away.
    { DDataManager earlierStart; }
    QVERIFY(!DDataManager::getInstance()->isVersionChanged());
    QVERIFY(SimMainWindow::initialise());
    // XTEST on XWayland: an X application's keys.
    QVERIFY(m_x.open());
    QVERIFY(m_window.start("LT108HE"));
}

void tst_KeyCaptureWayland::cleanupTestCase()
{
    m_window.stop();
    m_x.close();
}

void tst_KeyCaptureWayland::keysOfTheOwnWindowGoUnseen_data()
{
    // What the user asks for, and the line the window shows then.
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("line");
    QTest::newRow("key capture") << "capture"
                                 << "Keys are not captured in a native Wayland window: pick the key here, or restart "
                                    "without QT_QPA_PLATFORM=wayland";
    QTest::newRow("macro recording")
        << "record"
        << "Keys are not recorded in a native Wayland window: restart the program without QT_QPA_PLATFORM=wayland";
}

// The hook starts and holds the X keyboard, a key typed at XWayland reaches
// it, and the window says that the keys typed into it do not.
void tst_KeyCaptureWayland::keysOfTheOwnWindowGoUnseen()
{
    QFETCH(QString, asked);
    QFETCH(QString, line);
    DCustomKeysPage *host = m_window.host();
    QVERIFY(host);
    QVERIFY(m_x.othersCanGrab());

    if (asked == QLatin1String("capture")) {
        KeyAssignmentWindow::viewKey(kA)->click();
        host->functionButton(Table::RemapKeyPage)->click();
        auto *page = qobject_cast<DChangeKeyPage *>(host->shownFunctionPage());
        QVERIFY(page);
        const auto closePopup = qScopeGuard([page] { page->closePopup(); });
        // The headless compositor has no seat to give the window the
        // keyboard: the field is told it has the focus.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(page->findChild<QLineEdit *>(), &focusIn);
        QVERIFY(page->isPopupOpen());
        QCOMPARE(host->runningHookMode(), 2);
        QVERIFY(!m_x.othersCanGrab());
        QCOMPARE(page->virtualKeyboard()->notice(), line);
        // F5 typed at XWayland becomes the target.
        m_x.tap(kXF5);
        LUMTAR_TRY_COMPARE(KeyAssignmentWindow::storedItem(kA), QByteArray("0:62"));
        QCOMPARE(page->fieldText(), QStringLiteral("F5"));
        page->closePopup();
        QVERIFY(!page->isPopupOpen());
        QCOMPARE(host->runningHookMode(), HookModePlan::NoMode);
        LUMTAR_TRY_VERIFY(m_x.othersCanGrab());
        return;
    }

    emit m_window.page()->sigShowMacroPage();
    QPointer<DMacroPage> macros = m_window.page()->window()->findChild<DMacroPage *>();
    QVERIFY(macros);
    const auto closeMacros = qScopeGuard([&macros] { delete macros.data(); });
    // The list is read from the event loop a little after the window is
    // built: it shows rows, or turns to its empty page.
    auto *stack = macros->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_2"));
    LUMTAR_TRY_VERIFY(!macros->macroRows().isEmpty()
                      || stack->currentWidget() == macros->findChild<QWidget *>(QStringLiteral("page_isEmpty")));
    if (macros->macroRows().isEmpty())
        macros->findChild<QPushButton *>(QStringLiteral("pushButton_Add"))->click();
    LUMTAR_TRY_VERIFY(!macros->macroRows().isEmpty());
    auto *tip = macros->findChild<QLabel *>(QStringLiteral("label_SmallTip"));
    QVERIFY(tip->text().startsWith(QLatin1String("Tip:")));

    QTest::mouseClick(macros->findChild<QFrame *>(QStringLiteral("frame_Record")), Qt::LeftButton);
    QVERIFY(macros->isRecording());
    const auto stopRecording = qScopeGuard([&macros] {
        if (macros && macros->isRecording())
            QTest::mouseClick(macros->findChild<QFrame *>(QStringLiteral("frame_Record")), Qt::LeftButton);
    });
    QVERIFY(!m_x.othersCanGrab());
    QCOMPARE(tip->text(), line);
    // B typed at XWayland is recorded, pressed and released.
    m_x.tap(kXB, 20);
    LUMTAR_TRY_COMPARE(macros->eventRows().size(), 2);
    QStringList rows;
    for (const DCatchKeyAndMouseItem *row : macros->eventRows())
        rows << QStringLiteral("%1 %2 %3").arg(row->type(), row->keyCode(), row->operateExplain());
    QCOMPARE(rows, (QStringList{"key 5 down", "key 5 up"}));
    QTest::mouseClick(macros->findChild<QFrame *>(QStringLiteral("frame_Record")), Qt::LeftButton);
    QVERIFY(!macros->isRecording());
    LUMTAR_TRY_VERIFY(m_x.othersCanGrab());
    QCOMPARE(tip->text(), line);
}

int main(int argc, char **argv)
{
    TempHome home;
    // The compositor comes up before the application, which is made on its
    // Wayland platform; the hook finds XWayland by DISPLAY.
    WestonCompositor weston;
    if (WestonCompositor::available()) {
        g_haveCompositor = weston.start(&g_compositorError);
        if (g_haveCompositor) {
            qputenv("QT_QPA_PLATFORM", "wayland");
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(weston.runtimeDir()));
            qputenv("WAYLAND_DISPLAY", weston.waylandDisplay().toLocal8Bit());
            qputenv("DISPLAY", weston.xDisplay().toLocal8Bit());
            // The tray and the rest stay off any session bus.
            qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
            // Natively on Wayland Qt loads its EGL integration, as for the
            // program: tests/lsan.supp names what that brings.
            qputenv(GraphicsStackCheck::kMeantVariable, "1");
        }
    }
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("lumtar-test"));
    tst_KeyCaptureWayland test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keycapture_wayland.moc"
