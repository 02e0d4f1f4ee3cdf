// Function keys run on the computer (input report 0x20): typing a text,
// switching the profile and launching a program, with the desktop edge
// recorded; and the desktop's own host input with and without an X display.
// A program launched by a key gets the user's environment, not what the
// program set for itself before Qt started.
#include "device/DDeviceKeyboardLink.h"
#include "platform/DisplayCheck.h"
#include "platform/OwnEnvironment.h"
#include "platform/WaylandSession.h"
#include "platform/hostinput/X11HostInput.h"
#include "sdk/include/LumtarXml.h"
#include "sdk/sim/SimController.h"
#include "support/DeviceLinkFixture.h"
#include "support/EventWait.h"
#include "support/LogCapture.h"
#include "support/RecordingHostInput.h"
#include "support/XvfbServer.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using lumtar::sim::SimController;
using Key = RecordingHostInput::KeyEvent;

namespace {

// The key sequence one paste must produce: 0x11 down, 0x56 down and up, then 0x11 up, so the first
// key stays held around the second. functionKey repeats it pasteKeys times and compares the result
// with the recorded events.
const QList<Key> kPasteKeys{{0x11, true}, {0x56, true}, {0x56, false}, {0x11, false}};

// The desktop edge of the real host input, callable from the test.
class ExposedX11HostInput : public X11HostInput
{
public:
    using X11HostInput::sendKeyEvent;
    using X11HostInput::setClipboardText;
};

} // namespace

// Qt Test runs each private slot as a case in declared order, initTestCase first. Each _data slot
// feeds rows to the slot of the same name without the suffix.
class tst_HostFunctions : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other cases. It makes the shared files inside m_files, which removes
    // them when the test object is destroyed.
    void initTestCase();
    void functionKey_data();
    void functionKey();
    void keyWithoutItemRunsNothing();
    void launchNeverUsesAShell();
    void launchedProgramGetsTheUsersEnvironment_data();
    void launchedProgramGetsTheUsersEnvironment();
    void typingWithoutDisplayFails();
    void typingOnAnXServer();

private:
    // Owns the shared files for the whole run. m_program and m_document hold their absolute paths,
    // which replace the $PROGRAM and $DOCUMENT placeholders in the rows.
    QTemporaryDir m_files;
    QString m_program;
    QString m_document;
};

void tst_HostFunctions::initTestCase()
{
    // If this fails, initTestCase fails, and Qt Test then runs none of the other cases.
    QVERIFY(DeviceLinkFixture::prepareEnvironment());
    QVERIFY(m_files.isValid());
    m_program = m_files.filePath(QStringLiteral("tool.sh"));
    QFile program(m_program);
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\nexit 0\n");
    program.close();
    // Owner read, write and execute: the script must be executable to be started as a program
    // rather than opened as a document.
    QVERIFY(program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The name holds a space and a non-ASCII letter, so the expected document URL in functionKey
    // depends on QUrl::fromLocalFile encoding them.
    m_document = m_files.filePath(QStringLiteral("notes ä.txt"));
    QFile document(m_document);
    QVERIFY(document.open(QIODevice::WriteOnly));
    // The file is not closed explicitly; QFile closes it, writing the content, when `document`
    // goes out of scope.
    document.write("notes\n");
}

void tst_HostFunctions::functionKey_data()
{
    // type and value are the item stored for key 41, pressed and layer describe the report sent.
    // The remaining columns are what must be recorded afterwards: clipboard texts, paste
    // sequences, started programs, opened URLs and profile-switch arguments.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<int>("layer");
    QTest::addColumn<QStringList>("clipboard");
    QTest::addColumn<int>("pasteKeys");
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<QVariantList>("profiles");

    // Non-Latin scripts, quotes, $HOME and backticks must reach the clipboard unchanged, with
    // nothing expanded.
    const QString text = QStringLiteral("Grüße, 世界 ✓ \"quoted\" $HOME `x`");
    const QString longText(5000, QLatin1Char('z'));
    // Each text row expects the value once on the clipboard and then exactly one paste sequence;
    // release rows expect nothing recorded.
    QTest::newRow("text") << 6 << text << true << 0 << QStringList{text} << 1 << QStringList() << QStringList() << QVariantList();
    QTest::newRow("text of 5000 characters") << 6 << longText << true << 0 << QStringList{longText} << 1 << QStringList()
                                             << QStringList() << QVariantList();
    // An empty value is still put on the clipboard and pasted once.
    QTest::newRow("empty text still pastes") << 6 << QString() << true << 0 << QStringList{QString()} << 1 << QStringList()
                                             << QStringList() << QVariantList();
    QTest::newRow("text on release: nothing") << 6 << text << false << 0 << QStringList() << 0 << QStringList()
                                              << QStringList() << QVariantList();
    QTest::newRow("text on the Fn layer") << 6 << QStringLiteral("fn") << true << 2 << QStringList{QStringLiteral("fn")} << 1
                                          << QStringList() << QStringList() << QVariantList();
    // The value "3" expects one signal whose first argument equals the integer 3; "three" is not a
    // number and expects no signal.
    QTest::newRow("switch profile") << 7 << QStringLiteral("3") << true << 0 << QStringList() << 0 << QStringList()
                                    << QStringList() << QVariantList{3};
    QTest::newRow("switch profile, not a number") << 7 << QStringLiteral("three") << true << 0 << QStringList() << 0
                                                  << QStringList() << QStringList() << QVariantList();
    QTest::newRow("switch profile on release: nothing") << 7 << QStringLiteral("3") << false << 0 << QStringList() << 0
                                                        << QStringList() << QStringList() << QVariantList();
    // A program path is expected among startedPrograms, while a document or web address is
    // expected among openedUrls instead.
    QTest::newRow("launch a program") << 8 << QStringLiteral("$PROGRAM") << true << 0 << QStringList() << 0
                                      << QStringList{QStringLiteral("$PROGRAM")} << QStringList() << QVariantList();
    QTest::newRow("launch a document") << 8 << QStringLiteral("$DOCUMENT") << true << 0 << QStringList() << 0 << QStringList()
                                       << QStringList{QStringLiteral("$DOCUMENT_URL")} << QVariantList();
    QTest::newRow("launch a web address") << 8 << QStringLiteral("https://example.org/a?b=1") << true << 0 << QStringList() << 0
                                          << QStringList() << QStringList{QStringLiteral("https://example.org/a?b=1")}
                                          << QVariantList();
    // A bare name expects the full path that QStandardPaths::findExecutable resolves on the search
    // path.
    QTest::newRow("launch a program on the search path") << 8 << QStringLiteral("true") << true << 0 << QStringList() << 0
                                                         << QStringList{QStringLiteral("$TRUE")} << QStringList() << QVariantList();
    QTest::newRow("launch a missing file") << 8 << QStringLiteral("/no/such/program") << true << 0 << QStringList() << 0
                                           << QStringList() << QStringList() << QVariantList();
    // By their row names, types 5, 9 and 1 are the disabled key and functions run in the keyboard;
    // each expects no host action at all.
    QTest::newRow("disabled key") << 5 << QStringLiteral("0") << true << 0 << QStringList() << 0 << QStringList()
                                  << QStringList() << QVariantList();
    QTest::newRow("shortcut runs in the keyboard") << 9 << QStringLiteral("2") << true << 0 << QStringList() << 0
                                                   << QStringList() << QStringList() << QVariantList();
    QTest::newRow("macro runs in the keyboard") << 1 << QStringLiteral("1") << true << 0 << QStringList() << 0
                                                << QStringList() << QStringList() << QVariantList();
}

void tst_HostFunctions::functionKey()
{
    QFETCH(int, type);
    QFETCH(QString, value);
    QFETCH(bool, pressed);
    QFETCH(int, layer);
    QFETCH(QStringList, clipboard);
    QFETCH(int, pasteKeys);
    QFETCH(QStringList, programs);
    QFETCH(QStringList, urls);
    QFETCH(QVariantList, profiles);

    // Order matters: $DOCUMENT_URL is replaced before $DOCUMENT because the latter is its prefix.
    // Replacing $DOCUMENT first would turn "$DOCUMENT_URL" into the path followed by "_URL".
    auto expand = [this](QString s) {
        s.replace(QLatin1String("$PROGRAM"), m_program);
        s.replace(QLatin1String("$DOCUMENT_URL"), QUrl::fromLocalFile(m_document).toString());
        s.replace(QLatin1String("$DOCUMENT"), m_document);
        // findExecutable returns an empty string when "true" is not found, so the expected program
        // becomes empty.
        s.replace(QLatin1String("$TRUE"), QStandardPaths::findExecutable(QStringLiteral("true")));
        return s;
    };
    value = expand(value);
    for (QString &p : programs)
        p = expand(p);
    for (QString &u : urls)
        u = expand(u);

    // The fixture is local, so each row gets a new one, which is torn down when the row ends.
    DeviceLinkFixture fx;
    QVERIFY(fx.open("LT104RGB"));
    QVERIFY(fx.waitUntilReady());
    RecordingHostInput host;
    // The recording host input replaces the desktop's own before any key is sent, so actions land
    // in lists instead of reaching the desktop.
    fx.link()->setHostInput(&host);
    // The spy is attached before the key is sent, so a switch emitted while the report is handled
    // is caught.
    QSignalSpy profileSwitch(fx.link(), &DDeviceKeyboardLink::sigCustomEventChangProfile);
    const int keyId = 41;
    const QByteArray typeText = QByteArray::number(type);
    // Stores one item for key 41, labelled Esc, with the row's type and its value as UTF-8. The
    // "41" here must match keyId, which sendFunctionKey uses below.
    QVERIFY(CLumtarXML_AddProFileMacroWithKeyInfoItem(fx.profilePath().constData(), "1", "41", "Esc",
                                                      typeText.constData(), "1", "0", value.toUtf8().constData()));

    QVERIFY(SimController::instance().sendFunctionKey(fx.path(), layer, keyId, pressed));
    // All comparisons run only after sync succeeds, so the report has been handled before the
    // lists are read.
    QVERIFY(fx.sync());

    QCOMPARE(host.clipboardTexts, clipboard);
    QList<Key> expectedKeys;
    // Concatenates kPasteKeys pasteKeys times: 0 gives an empty list, 1 gives the four events.
    for (int i = 0; i < pasteKeys; ++i)
        expectedKeys += kPasteKeys;
    QCOMPARE(host.keyEvents, expectedKeys);
    QCOMPARE(host.startedPrograms, programs);
    QStringList opened;
    // URLs are compared as strings so the rows can list plain expected text; qAsConst avoids
    // detaching the recorded list.
    for (const QUrl &u : qAsConst(host.openedUrls))
        opened << u.toString();
    QCOMPARE(opened, urls);
    QVariantList switched;
    // Each spy entry is the argument list of one emission. Only its first argument is kept, so one
    // switch to 3 yields QVariantList{3}.
    for (const QList<QVariant> &args : qAsConst(profileSwitch))
        switched << args.first();
    QCOMPARE(switched, profiles);
}

// No item is stored before key 77 is pressed, so every recording list and the spy must stay empty.
void tst_HostFunctions::keyWithoutItemRunsNothing()
{
    DeviceLinkFixture fx;
    QVERIFY(fx.open("LT104RGB"));
    QVERIFY(fx.waitUntilReady());
    RecordingHostInput host;
    fx.link()->setHostInput(&host);
    QSignalSpy profileSwitch(fx.link(), &DDeviceKeyboardLink::sigCustomEventChangProfile);
    QVERIFY(SimController::instance().sendFunctionKey(fx.path(), 0, 77, true));
    QVERIFY(fx.sync());
    QVERIFY(host.clipboardTexts.isEmpty());
    QVERIFY(host.keyEvents.isEmpty());
    QVERIFY(host.startedPrograms.isEmpty());
    QVERIFY(host.openedUrls.isEmpty());
    QCOMPARE(profileSwitch.count(), 0);
}

// Calls launch directly, without a device. The marker file would exist only if some string had
// been run as a shell command.
void tst_HostFunctions::launchNeverUsesAShell()
{
    // A stored text with shell syntax names no file: nothing starts, and
    // nothing is handed to a shell or a handler that would run it.
    RecordingHostInput host;
    LogCapture log;
    const QString marker = m_files.filePath(QStringLiteral("ran"));
    QVERIFY(!host.launch(QStringLiteral("%1; touch %2").arg(m_program, marker)));
    QVERIFY(!host.launch(QStringLiteral("sh -c 'touch %1'").arg(marker)));
    QVERIFY(!host.launch(QStringLiteral("$(touch %1)").arg(marker)));
    // Whitespace alone is rejected as well.
    QVERIFY(!host.launch(QStringLiteral("   ")));
    QVERIFY(host.startedPrograms.isEmpty());
    QVERIFY(host.openedUrls.isEmpty());
    QVERIFY(!QFile::exists(marker));
    // The four rejected calls must produce at least four log lines containing "Launch" between
    // them.
    QVERIFY(log.countContaining(QStringLiteral("Launch")) >= 4);
}

void tst_HostFunctions::launchedProgramGetsTheUsersEnvironment_data()
{
    // The variable, the user's value of it ("<unset>": not set) and how the
    // program sets it for itself before Qt starts, as its main() does:
    // "gl" no GL integration unless the user chose one, "session" the
    // platform of a Wayland session with XWayland, "passed over" the rest of
    // the user's list once its first platform cannot open the window.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("users");
    QTest::addColumn<QString>("how");
    // "<unset>" is a marker distinct from an empty QByteArray, so the "set empty" row covers a
    // variable that is set to an empty value.
    const QByteArray unset("<unset>");
    QTest::newRow("GL integration, unset") << QByteArray("QT_XCB_GL_INTEGRATION") << unset << "gl";
    QTest::newRow("GL integration, the user's") << QByteArray("QT_XCB_GL_INTEGRATION") << QByteArray("xcb_egl")
                                                << "gl";
    QTest::newRow("GL integration, set empty") << QByteArray("QT_XCB_GL_INTEGRATION") << QByteArray() << "gl";
    QTest::newRow("platform, unset in a Wayland session") << QByteArray("QT_QPA_PLATFORM") << unset << "session";
    QTest::newRow("platform, the user's list passed over")
        << QByteArray("QT_QPA_PLATFORM") << QByteArray("wayland;xcb") << "passed over";
}

// A key bound to a program that writes its environment to a file: the
// variable is there as the user had it, set or unset, whatever the program
// set it to for itself.
void tst_HostFunctions::launchedProgramGetsTheUsersEnvironment()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, users);
    QFETCH(QString, how);
    const bool usersSet = users != "<unset>";

    QHash<QByteArray, QByteArray> saved;
    // Each variable the case changes is saved if set, then restored or unset by the guard. The
    // guard runs on every return, including an early one after a failed QCOMPARE.
    const QByteArrayList touched{name, "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "DISPLAY"};
    for (const QByteArray &variable : touched) {
        if (qEnvironmentVariableIsSet(variable.constData()))
            saved.insert(variable, qgetenv(variable.constData()));
    }
    const auto restore = qScopeGuard([&] {
        for (const QByteArray &variable : touched) {
            if (saved.contains(variable))
                qputenv(variable.constData(), saved.value(variable));
            else
                qunsetenv(variable.constData());
        }
    });
    if (usersSet)
        qputenv(name.constData(), users);
    else
        qunsetenv(name.constData());

    // A main()-style argument vector: one program name and the terminating null, passed with argc
    // 1.
    char program[] = "lumtar";
    char *argv[] = {program, nullptr};
    if (how == QLatin1String("gl")) {
        // setUnlessSet keeps any value that is set, even an empty one. For "xcb_egl" the variable
        // stays xcb_egl, for the empty row it stays empty, and only when unset does it become
        // "none".
        OwnEnvironment::setUnlessSet("QT_XCB_GL_INTEGRATION", "none");
        QCOMPARE(qgetenv(name.constData()), usersSet ? users : QByteArray("none"));
    } else if (how == QLatin1String("session")) {
        // All three session variables are set, so choosePlatform must succeed and put
        // "xcb;wayland" in QT_QPA_PLATFORM.
        qputenv("WAYLAND_DISPLAY", "wayland-0");
        qputenv("XDG_SESSION_TYPE", "wayland");
        qputenv("DISPLAY", ":0");
        QVERIFY(WaylandSession::choosePlatform(1, argv));
        QCOMPARE(qgetenv(name.constData()), QByteArray("xcb;wayland"));
    } else {
        DisplayCheck::Outcome outcome;
        outcome.platforms = "xcb";
        // pointQtAt writes the outcome's platforms into QT_QPA_PLATFORM, replacing the user's
        // "wayland;xcb" with "xcb".
        DisplayCheck::pointQtAt(outcome, 1, argv);
        QCOMPARE(qgetenv(name.constData()), QByteArray("xcb"));
    }
    // The application object is made: what the program set goes back.
    OwnEnvironment::giveBack();

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString written = folder.filePath(QStringLiteral("environment"));
    const QString tool = folder.filePath(QStringLiteral("write-environment"));
    QFile script(tool);
    QVERIFY(script.open(QIODevice::WriteOnly));
    const QByteArray target = QFile::encodeName(written);
    // The script writes to a .part file and renames it, so `written` appears only once complete
    // and the wait below never reads half a file.
    script.write("#!/bin/sh\nenv > '" + target + ".part' && mv '" + target + ".part' '" + target + "'\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    DeviceLinkFixture fx;
    QVERIFY(fx.open("LT104RGB"));
    QVERIFY(fx.waitUntilReady());
    fx.link()->setHostInput(nullptr); // the desktop's own
    const int keyId = 41;
    // Type "8", as in the launch rows of functionKey, with the script's encoded path as the value.
    QVERIFY(CLumtarXML_AddProFileMacroWithKeyInfoItem(fx.profilePath().constData(), "1", "41", "Esc", "8", "1", "0",
                                                      QFile::encodeName(tool).constData()));
    QVERIFY(SimController::instance().sendFunctionKey(fx.path(), 0, keyId, true));
    // Polls until the launched script has renamed its output into place.
    LUMTAR_TRY_VERIFY(QFile::exists(written));

    QFile environment(written);
    QVERIFY(environment.open(QIODevice::ReadOnly));
    std::optional<QByteArray> got;
    // The last line starting with NAME= wins. A line "NAME=" leaves got engaged with an empty
    // value, which matches the "set empty" row.
    for (const QByteArray &line : environment.readAll().split('\n')) {
        if (line.startsWith(name + '='))
            got = line.mid(name.size() + 1);
    }
    // got must exist exactly when the user's value was set, whatever value the process gave itself
    // earlier ("none", "xcb;wayland" or "xcb").
    QCOMPARE(bool(got), usersSet);
    if (usersSet)
        QCOMPARE(*got, users);
}

// With DISPLAY removed, both typeText and sendKeyEvent must fail and log "no X display". The inner
// scope destroys host and log before DISPLAY is put back.
void tst_HostFunctions::typingWithoutDisplayFails()
{
    const QByteArray display = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    {
        ExposedX11HostInput host;
        LogCapture log;
        QVERIFY(!host.typeText(QStringLiteral("abc")));
        QVERIFY(!host.sendKeyEvent(0x11, true));
        QVERIFY(log.countContaining(QStringLiteral("no X display")) >= 1);
    }
    // Only a non-empty earlier value is restored; an empty one leaves DISPLAY unset.
    if (!display.isEmpty())
        qputenv("DISPLAY", display);
}

void tst_HostFunctions::typingOnAnXServer()
{
    // Skips rather than fails on machines without Xvfb.
    if (!XvfbServer::available())
        QSKIP("Xvfb is not installed");
    XvfbServer server;
    QString error;
    // On failure, start fills error, which becomes the failure message.
    QVERIFY2(server.start(&error), qPrintable(error));
    {
        ExposedX11HostInput host;
        QVERIFY(host.typeText(QStringLiteral("pasted ✓")));
        // typeText must leave the text on the application clipboard, read here through
        // QGuiApplication.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("pasted ✓"));
        // Every key code the paste needs exists on the server's keyboard.
        QVERIFY(host.sendKeyEvent('A', true));
        QVERIFY(host.sendKeyEvent('A', false));
        QVERIFY(!host.sendKeyEvent(0xFE, true)); // no key for it
    }
    // The server stops only after the inner scope has destroyed host.
    server.stop();
}

// QTEST_MAIN creates the application object that the clipboard checks need and runs every slot.
// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_HostFunctions)
#include "tst_hostfunctions.moc"
