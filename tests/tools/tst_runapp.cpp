// tools/run-app.sh, the README's run command, as a normal user with sudo
// rights runs it on a fresh clone: sudo is asked only for what needs root,
// the build and the program are the user's, a second run asks nothing and
// installs nothing; run through sudo it stops before building anything. It
// asks for the packages of building and running the program only; the test
// command, tools/run-tests.sh, asks for the tests' too, and builds and tests
// as the user. Where sudo is missing, the command it prints for root works
// as root, from a clone whose path holds a space and a quote too, and so
// do the hints it prints. A quote in the clone's path costs no build work on
// later runs; a ";" or a "$(", which CMake and Ninja cannot build in, stops
// both scripts before CMake, saying so.
//
// The Debian packages counted present or missing by tools/setup-debian.sh
// come from a table of states a stand-in dpkg-query reports; its stand-in
// apt-get records what would be installed. The udev rules' generator stops
// the build when an argument is missing.
//
// The test makes that user (useradd, a file in /etc/sudoers.d, Debian's
// sudo), so it runs only as root, as in CI, and only in the /etc of its own
// that tests/support/sandbox.sh gives root's tests: the user ends with the
// sandbox, also when the test is killed, and runs side by side never meet. The
// clone holds the real scripts, the real rules' build step and generator,
// and a stand-in project around them whose program only says who started it:
// what is checked is the script's handling of users and root, not the
// build. The rules go to a folder of the test (LUMTAR_UDEV_RULES_DIR), never
// the system's. Packages are seen missing through a stand-in dpkg-query on
// the user's PATH; root's own check, through sudo, finds them installed.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder of the sources, above tests/data.
QString sourceDir()
{
    return QDir(qEnvironmentVariable("LUMTAR_TEST_DATA") + QStringLiteral("/../..")).canonicalPath();
}

bool writeFile(const QString &path, const QByteArray &text, QFileDevice::Permissions extra = {})
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size())
        return false;
    f.close();
    return !extra || f.setPermissions(f.permissions() | extra);
}

// A system tool: on root's PATH, or in /usr/sbin and /sbin, which a user's
// PATH leaves out.
QString systemTool(const char *name)
{
    const QString tool = QString::fromLatin1(name);
    const QString found = QStandardPaths::findExecutable(tool);
    return found.isEmpty() ? QStandardPaths::findExecutable(tool, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
                           : found;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whether /etc is a mount of its own here, as in root's sandbox.
bool etcIsItsOwn()
{
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    if (!mounts.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : mounts.readAll().split('\n')) {
        if (line.split(' ').value(4) == "/etc")
            return true;
    }
    return false;
}

struct Run
{
    int exitCode = -1;
    QString output;
};

Run run(const QString &program, const QStringList &args, const QString &folder = {})
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (!folder.isEmpty())
        p.setWorkingDirectory(folder);
    p.start(program, args);
    Run r;
    if (!p.waitForFinished(300000)) {
        p.kill();
        p.waitForFinished();
        r.output = QStringLiteral("did not finish: ") + program + QLatin1Char(' ') + args.join(QLatin1Char(' '));
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.output = QString::fromLocal8Bit(p.readAll());
    return r;
}

// The stand-in project: the real rules' build step with its generator and
// tables, a program that writes who started it, with its arguments, to
// ~/started, and a small C program whose header the compiler lists in its
// dependency file, as every object of the real build does.
const char kStandInProject[] = R"(cmake_minimum_required(VERSION 3.25)
project(run_app_stand_in LANGUAGES C)
add_executable(stand_in_compiled stand-in/compiled.c)
set(bin ${CMAKE_BINARY_DIR}/bin)
set(LUMTAR_BIN_DIR ${bin})
set(LUMTAR_DEVICE_TABLE ${CMAKE_SOURCE_DIR}/sdk/data/lumtar-devices.json)
set(LUMTAR_FIRMWARE_TABLE ${CMAKE_SOURCE_DIR}/sdk/data/lumtar-firmware.json)
include(${CMAKE_SOURCE_DIR}/sdk/data/UdevRules.cmake)
file(COPY ${CMAKE_SOURCE_DIR}/stand-in/lumtar DESTINATION ${bin}
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
enable_testing()
add_test(NAME who COMMAND sh -c "id -un >${CMAKE_BINARY_DIR}/tested")
add_test(NAME desktop_who COMMAND sh -c "id -un >${CMAKE_BINARY_DIR}/tested-desktop")
set_tests_properties(desktop_who PROPERTIES LABELS desktop)
add_custom_target(desktop_tests DEPENDS stand_in_compiled)
)";

const char kStandInSource[] = "#include \"compiled.h\"\nint main(void) { return kStatus; }\n";
const char kStandInHeader[] = "enum { kStatus = 0 };\n";

const char kStandInProgram[] = "#!/bin/sh\n{ id -un; for a; do printf '%s\\n' \"$a\"; done; } >\"$HOME/started\"\n";

// Records each call of sudo as one line of ~/sudo.log, then calls it.
const char kSudoRecorder[] = "#!/bin/sh\n{ printf '%s ' \"$@\" | tr '\\n' ' '; echo; } >>\"$HOME/sudo.log\"\n"
                             "exec /usr/bin/sudo \"$@\"\n";

// Finds no package installed.
const char kNothingInstalled[] = "#!/bin/sh\nexit 1\n";
// A sudo that records its call and refuses.
const char kSudoRefused[] = "#!/bin/sh\n{ printf '%s ' \"$@\"; echo; } >>\"$HOME/sudo.log\"\nexit 1\n";

// Packages of the tests alone, never asked for by the run command.
const char *const kTestOnlyPackages[] = {"clang", "qemu-system-x86", "linux-image-amd64", "busybox-static", "usbip",
                                         "weston", "openbox", "mutter", "dbus-daemon", "xvfb", "xdotool", "pulseaudio"};

// A path as bash's printf %q writes it when it holds no control characters:
// every character outside the ones a shell leaves alone behind a backslash.
QString shellQuoted(const QString &path)
{
    static const QRegularExpression plain(QStringLiteral("[A-Za-z0-9_./,:=+@%-]"));
    QString quoted;
    for (const QChar c : path) {
        if (!plain.match(QString(c)).hasMatch())
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    return quoted;
}

// The line after the one ending in `said` in a script's output, trimmed;
// empty when there is none.
QString lineAfter(const QString &output, const QString &said)
{
    const QStringList lines = output.split(QLatin1Char('\n'));
    for (int i = 0; i + 1 < lines.size(); ++i) {
        if (lines.at(i).endsWith(said))
            return lines.at(i + 1).trimmed();
    }
    return {};
}

// The packages named on the "Missing packages:" line of a script's output.
QStringList missingPackages(const QString &output)
{
    const QString key = QStringLiteral("Missing packages: ");
    const int at = output.indexOf(key);
    if (at < 0)
        return {};
    const int end = output.indexOf(QLatin1Char('\n'), at);
    return output.mid(at + key.size(), end < 0 ? -1 : end - at - key.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

class tst_RunApp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void userWithSudoRights_data();
    void userWithSudoRights();
    void startedThroughSudoStops();
    void inputAccessOnRequestOnly();
    void rootLoginAsBefore();
    void runSetOnly();
    void testCommandAsUser();
    void testCommandWithoutSudo();
    void unbuildablePathStops_data();
    void unbuildablePathStops();
    void withoutSudoPrintsWhatRootRuns_data();
    void withoutSudoPrintsWhatRootRuns();
    void packageStates_data();
    void packageStates();
    void generatorStopsWithoutItsArguments_data();
    void generatorStopsWithoutItsArguments();

private:
    // A fresh clone in `folder`, owned by `owner`.
    bool makeClone(const QString &folder, const QString &owner);
    // A script of the clone as the user, with `standIns` (a folder with
    // stand-ins of system tools) first on the PATH.
    Run scriptAsUser(const QString &clone, const QString &script, const QString &standIns = {});
    // A folder of stand-ins, owned by the user, holding `name` with `text`.
    bool makeStandIn(const QString &folder, const QString &name, const QByteArray &text);
    // tools/run-app.sh of the clone as the user (through sudo with viaSudo),
    // with a clean environment. With withoutSudo, the user's PATH holds every
    // program of /usr/bin but sudo; `standIns` comes first on it.
    Run runAsUser(const QString &clone, const QStringList &args, bool viaSudo = false, bool withoutSudo = false,
                  const QString &standIns = {});
    // A command line a script printed, run by bash as the user from /, with
    // a clean environment.
    Run lineAsUser(const QString &line);
    // A folder of links to every program of /usr/bin but sudo.
    bool makeBinWithoutSudo();
    QString home() const { return m_root.path() + QStringLiteral("/home"); }
    QString rulesDir() const { return m_root.path() + QStringLiteral("/rules.d"); }

    QTemporaryDir m_root;
    QString m_user;
    QString m_sudoers;
    bool m_made = false;
};

void tst_RunApp::initTestCase()
{
    if (geteuid() != 0)
        QSKIP("makes a user with sudo rights: runs only as root (as in CI)");
    for (const char *tool : {"sudo", "useradd", "userdel", "runuser", "cmake", "ninja", "ctest"}) {
        if (systemTool(tool).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is missing (tools/setup-debian.sh installs it)").arg(tool)));
    }
    // With a package missing the script would install it.
    const Run check = run(QStringLiteral("bash"), {sourceDir() + QStringLiteral("/tools/setup-debian.sh"), QStringLiteral("--check")});
    if (check.exitCode != 0)
        QSKIP(qPrintable(check.output.trimmed()));
    QVERIFY2(etcIsItsOwn(), "/etc is the machine's: run this test through tests/support/sandbox.sh (ctest), which gives "
                            "it an /etc of its own for the user it makes");
    QVERIFY(m_root.isValid());
    QVERIFY(QFile::setPermissions(m_root.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                     | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                     | QFileDevice::ReadOther | QFileDevice::ExeOther));
    QVERIFY(QDir().mkpath(rulesDir()));

    m_user = QStringLiteral("ltrunapp%1").arg(getpid());
    const Run added = run(systemTool("useradd"), {QStringLiteral("--create-home"), QStringLiteral("--home-dir"), home(),
                                                      QStringLiteral("--shell"), QStringLiteral("/bin/bash"),
                                                      QStringLiteral("--user-group"), m_user});
    QVERIFY2(added.exitCode == 0, qPrintable(added.output));
    m_made = true;
    m_sudoers = QStringLiteral("/etc/sudoers.d/") + m_user;
    QVERIFY(writeFile(m_sudoers, m_user.toUtf8() + " ALL=(ALL:ALL) NOPASSWD: ALL\n"));
    QVERIFY(QFile::setPermissions(m_sudoers, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    // sudo through the recorder of its calls.
    QVERIFY(QDir().mkpath(home() + QStringLiteral("/bin")));
    QVERIFY(writeFile(home() + QStringLiteral("/bin/sudo"), kSudoRecorder, QFileDevice::ExeOwner | QFileDevice::ExeOther));
    QCOMPARE(run(QStringLiteral("chown"), {QStringLiteral("-R"), m_user + QLatin1Char(':') + m_user, home()}).exitCode, 0);
}

void tst_RunApp::cleanupTestCase()
{
    if (!m_sudoers.isEmpty())
        QFile::remove(m_sudoers);
    if (m_made)
        run(systemTool("userdel"), {QStringLiteral("--remove"), m_user});
}

bool tst_RunApp::makeClone(const QString &folder, const QString &owner)
{
    const QString src = sourceDir();
    for (const char *dir : {"tools", "tests/support", "sdk/data", "stand-in"}) {
        if (!QDir().mkpath(folder + QLatin1Char('/') + QLatin1String(dir)))
            return false;
    }
    for (const char *file : {"tools/run-app.sh", "tools/run-tests.sh", "tools/setup-debian.sh", "tools/build-paths.sh",
                             "tools/steps.sh",
                             "tests/support/sandbox.sh", "sdk/data/GenerateUdevRules.cmake",
                             "sdk/data/UdevRules.cmake", "sdk/data/lumtar-devices.json", "sdk/data/lumtar-firmware.json"}) {
        if (!QFile::copy(src + QLatin1Char('/') + QLatin1String(file), folder + QLatin1Char('/') + QLatin1String(file)))
            return false;
    }
    if (!writeFile(folder + QStringLiteral("/CMakeLists.txt"), kStandInProject)
        || !writeFile(folder + QStringLiteral("/stand-in/lumtar"), kStandInProgram, QFileDevice::ExeOwner)
        || !writeFile(folder + QStringLiteral("/stand-in/compiled.c"), kStandInSource)
        || !writeFile(folder + QStringLiteral("/stand-in/compiled.h"), kStandInHeader))
        return false;
    return run(QStringLiteral("chown"), {QStringLiteral("-R"), owner + QLatin1Char(':') + owner, folder}).exitCode == 0;
}

bool tst_RunApp::makeBinWithoutSudo()
{
    const QString folder = home() + QStringLiteral("/bin-without-sudo");
    if (QFileInfo::exists(folder))
        return true;
    if (!QDir().mkpath(folder))
        return false;
    const QDir usrBin(QStringLiteral("/usr/bin"));
    for (const QString &name : usrBin.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        if (name != QLatin1String("sudo") && !QFile::link(usrBin.filePath(name), folder + QLatin1Char('/') + name))
            return false;
    }
    return true;
}

Run tst_RunApp::runAsUser(const QString &clone, const QStringList &args, bool viaSudo, bool withoutSudo,
                          const QString &standIns)
{
    QString path = withoutSudo ? home() + QStringLiteral("/bin-without-sudo")
                               : home() + QStringLiteral("/bin:/usr/local/bin:/usr/bin:/bin");
    if (!standIns.isEmpty())
        path.prepend(standIns + QLatin1Char(':'));
    QStringList command{QStringLiteral("-u"), m_user, QStringLiteral("--"), QStringLiteral("env"), QStringLiteral("-i"),
                        QStringLiteral("HOME=") + home(), QStringLiteral("USER=") + m_user,
                        QStringLiteral("PATH=") + path,
                        QStringLiteral("LUMTAR_UDEV_RULES_DIR=") + rulesDir()};
    if (viaSudo)
        command << QStringLiteral("sudo") << QStringLiteral("-n")
                << QStringLiteral("LUMTAR_UDEV_RULES_DIR=") + rulesDir();
    command << QStringLiteral("bash") << clone + QStringLiteral("/tools/run-app.sh") << args;
    return run(systemTool("runuser"), command);
}

Run tst_RunApp::lineAsUser(const QString &line)
{
    return run(systemTool("runuser"),
               {QStringLiteral("-u"), m_user, QStringLiteral("--"), QStringLiteral("env"), QStringLiteral("-i"),
                QStringLiteral("HOME=") + home(), QStringLiteral("USER=") + m_user,
                QStringLiteral("PATH=") + home() + QStringLiteral("/bin:/usr/local/bin:/usr/bin:/bin"), QStringLiteral("bash"),
                QStringLiteral("-c"), line},
               QStringLiteral("/"));
}

Run tst_RunApp::scriptAsUser(const QString &clone, const QString &script, const QString &standIns)
{
    QString path = home() + QStringLiteral("/bin:/usr/local/bin:/usr/bin:/bin");
    if (!standIns.isEmpty())
        path.prepend(standIns + QLatin1Char(':'));
    return run(systemTool("runuser"), {QStringLiteral("-u"), m_user, QStringLiteral("--"), QStringLiteral("env"), QStringLiteral("-i"),
                                       QStringLiteral("HOME=") + home(), QStringLiteral("USER=") + m_user,
                                       QStringLiteral("PATH=") + path, QStringLiteral("LUMTAR_UDEV_RULES_DIR=") + rulesDir(),
                                       QStringLiteral("bash"), clone + QLatin1Char('/') + script});
}

bool tst_RunApp::makeStandIn(const QString &folder, const QString &name, const QByteArray &text)
{
    return QDir().mkpath(folder) && writeFile(folder + QLatin1Char('/') + name, text, QFileDevice::ExeOwner | QFileDevice::ExeOther)
           && run(QStringLiteral("chown"), {QStringLiteral("-R"), m_user + QLatin1Char(':') + m_user, folder}).exitCode == 0;
}

void tst_RunApp::userWithSudoRights_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("clone in a plain folder") << "lumtar";
    // Every path of the build reaches the build steps whole.
    QTest::newRow("clone path with a space and a quote") << "my project's files/lumtar";
}

void tst_RunApp::userWithSudoRights()
{
    QFETCH(QString, folder);
    const QString clone = home() + QLatin1Char('/') + folder;
    QVERIFY(makeClone(clone, m_user));
    const QString rule = rulesDir() + QStringLiteral("/70-lumtar.rules");
    QFile::remove(rule);
    QFile::remove(home() + QStringLiteral("/sudo.log"));
    QFile::remove(home() + QStringLiteral("/started"));

    // First run: sudo only for the rule, the program started as the user.
    const Run first = runAsUser(clone, {QStringLiteral("--first")});
    QVERIFY2(first.exitCode == 0, qPrintable(first.output));
    QCOMPARE(readFile(home() + QStringLiteral("/started")), m_user.toUtf8() + "\n--first\n");
    const QByteArray asked = readFile(home() + QStringLiteral("/sudo.log"));
    QCOMPARE(asked.count('\n'), 1);
    QVERIFY2(asked.contains(rule.toUtf8()), asked.constData());
    QCOMPARE(readFile(rule), readFile(clone + QStringLiteral("/build/bin/70-lumtar.rules")));
    QVERIFY(!readFile(rule).isEmpty());
    // The rule is root's; everything in build/ is the user's.
    QCOMPARE(QFileInfo(rule).ownerId(), 0u);
    const Run notTheUsers = run(QStringLiteral("find"), {clone, QStringLiteral("!"), QStringLiteral("-user"), m_user});
    QCOMPARE(notTheUsers.exitCode, 0);
    QVERIFY2(notTheUsers.output.isEmpty(), qPrintable(notTheUsers.output));
    const QDateTime installed = QFileInfo(rule).lastModified();

    // Second run: asks nothing, installs nothing, starts the program again.
    QVERIFY(QFile::remove(home() + QStringLiteral("/started")));
    const Run second = runAsUser(clone, {QStringLiteral("--second")});
    QVERIFY2(second.exitCode == 0, qPrintable(second.output));
    QCOMPARE(readFile(home() + QStringLiteral("/started")), m_user.toUtf8() + "\n--second\n");
    QCOMPARE(readFile(home() + QStringLiteral("/sudo.log")), asked);
    QCOMPARE(QFileInfo(rule).lastModified(), installed);
    QVERIFY2(!second.output.contains(QStringLiteral("needs root")), qPrintable(second.output));
    // Nor does it build anything again: every dependency the compiler
    // listed is found as it was.
    QVERIFY2(second.output.contains(QStringLiteral("ninja: no work to do.")), qPrintable(second.output));
    QVERIFY2(!second.output.contains(QStringLiteral("Building C object")), qPrintable(second.output));
    const Run explained = run(systemTool("runuser"), {QStringLiteral("-u"), m_user, QStringLiteral("--"), systemTool("ninja"),
                                                      QStringLiteral("-C"), clone + QStringLiteral("/build"), QStringLiteral("-n"),
                                                      QStringLiteral("-d"), QStringLiteral("explain")});
    QVERIFY2(explained.exitCode == 0, qPrintable(explained.output));
    QVERIFY2(explained.output.contains(QStringLiteral("ninja: no work to do.")), qPrintable(explained.output));
    QVERIFY2(!explained.output.contains(QStringLiteral("ninja explain:")), qPrintable(explained.output));
}

void tst_RunApp::startedThroughSudoStops()
{
    const QString clone = home() + QStringLiteral("/through sudo's clone");
    QVERIFY(makeClone(clone, m_user));
    QFile::remove(home() + QStringLiteral("/started"));
    const Run r = runAsUser(clone, {QStringLiteral("--an argument")}, true);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.output.contains(QStringLiteral("run it as yourself, without sudo")), qPrintable(r.output));
    // Nothing built, nothing started, nothing of root's left in the clone.
    QVERIFY(!QFileInfo::exists(clone + QStringLiteral("/build")));
    QVERIFY(!QFileInfo::exists(home() + QStringLiteral("/started")));
    const Run notTheUsers = run(QStringLiteral("find"), {clone, QStringLiteral("!"), QStringLiteral("-user"), m_user});
    QVERIFY2(notTheUsers.output.isEmpty(), qPrintable(notTheUsers.output));

    // The command it advises names the script by its absolute path, quoted,
    // and runs as printed from another folder.
    const QString advised = lineAfter(r.output, QStringLiteral("run it as yourself, without sudo:"));
    const QString script = shellQuoted(clone + QStringLiteral("/tools/run-app.sh"));
    QVERIFY2(advised.contains(QStringLiteral("bash ") + script + QStringLiteral(" --an\\ argument")), qPrintable(r.output));
    const Run asAdvised = lineAsUser(advised);
    QVERIFY2(asAdvised.exitCode == 0, qPrintable(advised + QLatin1Char('\n') + asAdvised.output));
    QCOMPARE(readFile(home() + QStringLiteral("/started")), m_user.toUtf8() + "\n--an argument\n");

    // The test command advises the same way.
    const Run tests = run(systemTool("runuser"),
                          {QStringLiteral("-u"), m_user, QStringLiteral("--"), QStringLiteral("env"), QStringLiteral("-i"),
                           QStringLiteral("HOME=") + home(), QStringLiteral("USER=") + m_user,
                           QStringLiteral("PATH=") + home() + QStringLiteral("/bin:/usr/local/bin:/usr/bin:/bin"), QStringLiteral("sudo"),
                           QStringLiteral("-n"), QStringLiteral("bash"), clone + QStringLiteral("/tools/run-tests.sh"), QStringLiteral("-R"),
                           QStringLiteral("a test")});
    QCOMPARE(tests.exitCode, 1);
    QCOMPARE(lineAfter(tests.output, QStringLiteral("run it as yourself, without sudo:")),
             QStringLiteral("bash ") + shellQuoted(clone + QStringLiteral("/tools/run-tests.sh")) + QStringLiteral(" -R a\\ test"));
    QVERIFY(!QFileInfo::exists(clone + QStringLiteral("/build-tests")));
}

void tst_RunApp::inputAccessOnRequestOnly()
{
    const QString clone = home() + QStringLiteral("/input access's clone");
    QVERIFY(makeClone(clone, m_user));
    const QString rule = rulesDir() + QStringLiteral("/70-lumtar-input.rules");
    QFile::remove(rule);
    QFile::remove(home() + QStringLiteral("/started"));

    // It says what the rule grants, installs it and starts nothing.
    const Run granted = runAsUser(clone, {QStringLiteral("--input-access")});
    QVERIFY2(granted.exitCode == 0, qPrintable(granted.output));
    const int said = granted.output.indexOf(QStringLiteral("type and click into any window"));
    QVERIFY2(said >= 0, qPrintable(granted.output));
    QVERIFY2(granted.output.indexOf(QStringLiteral("asking sudo")) > said, qPrintable(granted.output));
    QVERIFY(granted.output.contains(QStringLiteral("SysRq")));
    QVERIFY(granted.output.contains(QStringLiteral("read every key typed on our keyboards")));
    const QByteArray text = readFile(rule);
    QVERIFY(text.contains("KERNEL==\"uinput\""));
    QVERIFY(text.contains("SUBSYSTEM==\"input\""));
    QVERIFY(!QFileInfo::exists(home() + QStringLiteral("/started")));
    QVERIFY(!QFileInfo::exists(clone + QStringLiteral("/build")));

    // Taken away by the command it named, as printed, from another folder.
    const QString hint = granted.output.section(QStringLiteral("Remove it with: "), 1).section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(hint.contains(QStringLiteral("bash ") + shellQuoted(clone + QStringLiteral("/tools/run-app.sh"))
                           + QStringLiteral(" --no-input-access")),
             qPrintable(granted.output));
    const Run revoked = lineAsUser(hint);
    QVERIFY2(revoked.exitCode == 0, qPrintable(hint + QLatin1Char('\n') + revoked.output));
    QVERIFY2(revoked.output.contains(QStringLiteral("removed ") + rule), qPrintable(revoked.output));
    QVERIFY(!QFileInfo::exists(rule));
    QVERIFY(!QFileInfo::exists(home() + QStringLiteral("/started")));
}

void tst_RunApp::rootLoginAsBefore()
{
    // Root with no user behind it: everything as root, the rule installed
    // without sudo, the program started.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString clone = folder.path() + QStringLiteral("/lumtar");
    QVERIFY(makeClone(clone, QStringLiteral("root")));
    const QString rule = rulesDir() + QStringLiteral("/70-lumtar.rules");
    QFile::remove(rule);
    const Run r = run(QStringLiteral("env"), {QStringLiteral("-i"), QStringLiteral("HOME=") + folder.path(),
                                              QStringLiteral("PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin"),
                                              QStringLiteral("LUMTAR_UDEV_RULES_DIR=") + rulesDir(), QStringLiteral("bash"),
                                              clone + QStringLiteral("/tools/run-app.sh")});
    QVERIFY2(r.exitCode == 0, qPrintable(r.output));
    QCOMPARE(readFile(folder.path() + QStringLiteral("/started")), QByteArray("root\n"));
    QCOMPARE(readFile(rule), readFile(clone + QStringLiteral("/build/bin/70-lumtar.rules")));
    QVERIFY(!r.output.contains(QStringLiteral("asking sudo")));
}

void tst_RunApp::runSetOnly()
{
    // Every package seen missing: the run command asks sudo for those of
    // building and running the program, none of the tests'.
    const QString clone = home() + QStringLiteral("/run-set");
    QVERIFY(makeClone(clone, m_user));
    const QString standIns = home() + QStringLiteral("/nothing-installed");
    QVERIFY(makeStandIn(standIns, QStringLiteral("dpkg-query"), kNothingInstalled));
    QFile::remove(home() + QStringLiteral("/sudo.log"));
    QFile::remove(rulesDir() + QStringLiteral("/70-lumtar.rules"));

    const Run r = scriptAsUser(clone, QStringLiteral("tools/run-app.sh"), standIns);
    QVERIFY2(r.exitCode == 0, qPrintable(r.output));
    const QStringList missing = missingPackages(r.output);
    for (const char *package : {"cmake", "qtbase5-dev", "libhidapi-dev", "fonts-noto-cjk", "acl"})
        QVERIFY2(missing.contains(QLatin1String(package)), qPrintable(package + QStringLiteral(" not in: ") + missing.join(QLatin1Char(' '))));
    // The sudo command is there: its package is not asked for.
    QVERIFY2(!missing.contains(QStringLiteral("sudo")), qPrintable(missing.join(QLatin1Char(' '))));
    for (const char *package : kTestOnlyPackages)
        QVERIFY2(!missing.contains(QLatin1String(package)), qPrintable(package + QStringLiteral(" in: ") + missing.join(QLatin1Char(' '))));
    const QList<QByteArray> asked = readFile(home() + QStringLiteral("/sudo.log")).split('\n');
    QVERIFY2(asked.size() >= 2 && asked.first().contains("bash tools/setup-debian.sh run "), asked.join('\n').constData());
    QCOMPARE(readFile(home() + QStringLiteral("/started")), m_user.toUtf8() + "\n");
}

void tst_RunApp::testCommandAsUser()
{
    // The test command asks sudo for the missing packages of both sets and
    // nothing else; the build and the tests are the user's.
    const QString clone = home() + QStringLiteral("/tests");
    QVERIFY(makeClone(clone, m_user));
    const QString standIns = home() + QStringLiteral("/nothing-installed");
    QVERIFY(makeStandIn(standIns, QStringLiteral("dpkg-query"), kNothingInstalled));
    QFile::remove(home() + QStringLiteral("/sudo.log"));

    const Run r = scriptAsUser(clone, QStringLiteral("tools/run-tests.sh"), standIns);
    QVERIFY2(r.exitCode == 0, qPrintable(r.output));
    const QStringList missing = missingPackages(r.output);
    for (const char *package : {"cmake", "acl"})
        QVERIFY2(missing.contains(QLatin1String(package)), qPrintable(missing.join(QLatin1Char(' '))));
    for (const char *package : kTestOnlyPackages)
        QVERIFY2(missing.contains(QLatin1String(package)), qPrintable(package + QStringLiteral(" not in: ") + missing.join(QLatin1Char(' '))));
    const QByteArray asked = readFile(home() + QStringLiteral("/sudo.log"));
    QCOMPARE(asked.count('\n'), 1);
    QVERIFY2(asked.contains("bash tools/setup-debian.sh tests "), asked.constData());
    QCOMPARE(readFile(clone + QStringLiteral("/build-tests/tested")), m_user.toUtf8() + "\n");
    // The users' build runs the tests labelled desktop, and only those.
    QCOMPARE(readFile(clone + QStringLiteral("/build-users/tested-desktop")), m_user.toUtf8() + "\n");
    QVERIFY(!QFileInfo::exists(clone + QStringLiteral("/build-users/tested")));
    const Run notTheUsers = run(QStringLiteral("find"), {clone, QStringLiteral("!"), QStringLiteral("-user"), m_user});
    QCOMPARE(notTheUsers.exitCode, 0);
    QVERIFY2(notTheUsers.output.isEmpty(), qPrintable(notTheUsers.output));

    // A second run asks nothing.
    const Run again = scriptAsUser(clone, QStringLiteral("tools/run-tests.sh"));
    QVERIFY2(again.exitCode == 0, qPrintable(again.output));
    QCOMPARE(readFile(home() + QStringLiteral("/sudo.log")), asked);
}

void tst_RunApp::testCommandWithoutSudo()
{
    // Where sudo does not do it, the test command prints the one command to
    // run as root and stops before building anything.
    const QString clone = home() + QStringLiteral("/no sudo");
    QVERIFY(makeClone(clone, m_user));
    const QString standIns = home() + QStringLiteral("/sudo-refused");
    QVERIFY(makeStandIn(standIns, QStringLiteral("dpkg-query"), kNothingInstalled));
    QVERIFY(makeStandIn(standIns, QStringLiteral("sudo"), kSudoRefused));

    const Run r = scriptAsUser(clone, QStringLiteral("tools/run-tests.sh"), standIns);
    QCOMPARE(r.exitCode, 1);
    const QString command = QStringLiteral("bash ") + QString(clone + QStringLiteral("/tools/setup-debian.sh")).replace(QLatin1Char(' '), QStringLiteral("\\ "))
                            + QStringLiteral(" tests");
    QVERIFY2(r.output.contains(QStringLiteral("As root, run:\n    ") + command + QLatin1Char('\n')), qPrintable(r.output));
    QVERIFY(!QFileInfo::exists(clone + QStringLiteral("/build-tests")));
    QVERIFY(!QFileInfo::exists(clone + QStringLiteral("/build-users")));
}

void tst_RunApp::unbuildablePathStops_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("character");
    // CMake splits a path at ";" (and leaves a folder beside the clone);
    // Ninja stops at "$(".
    QTest::newRow("run command, clone path with a semicolon") << "tools/run-app.sh" << "my;clone" << ";";
    QTest::newRow("run command, clone path with $(") << "tools/run-app.sh" << "my $(clone)" << "$(";
    QTest::newRow("test command, clone path with a semicolon") << "tools/run-tests.sh" << "my;clone" << ";";
    QTest::newRow("test command, clone path with $(") << "tools/run-tests.sh" << "my $(clone)" << "$(";
}

void tst_RunApp::unbuildablePathStops()
{
    // Both scripts stop before CMake, naming the folder and the character,
    // and leave nothing beside the clone or in it.
    QFETCH(QString, script);
    QFETCH(QString, folder);
    QFETCH(QString, character);
    static int row = 0;
    const QString parent = home() + QStringLiteral("/unbuildable-%1").arg(++row);
    const QString clone = parent + QLatin1Char('/') + folder;
    QVERIFY(makeClone(clone, m_user));
    QCOMPARE(run(QStringLiteral("chown"), {m_user + QLatin1Char(':') + m_user, parent}).exitCode, 0);
    const QStringList cloneBefore = QDir(clone).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QFile::remove(home() + QStringLiteral("/sudo.log"));
    QFile::remove(home() + QStringLiteral("/started"));

    const Run r = scriptAsUser(clone, script);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.output.contains(QStringLiteral("the clone's folder %1 holds \"%2\"").arg(clone, character)), qPrintable(r.output));
    QVERIFY2(r.output.contains(QStringLiteral("move or rename the clone")), qPrintable(r.output));
    QVERIFY2(!r.output.contains(QStringLiteral("-- Configuring")), qPrintable(r.output));
    QCOMPARE(QDir(parent).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{folder});
    QCOMPARE(QDir(clone).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), cloneBefore);
    QVERIFY(!QFileInfo::exists(home() + QStringLiteral("/sudo.log")));
    QVERIFY(!QFileInfo::exists(home() + QStringLiteral("/started")));
}

void tst_RunApp::withoutSudoPrintsWhatRootRuns_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("sudoMissing");
    QTest::addColumn<QString>("ruleName");
    QTest::addColumn<bool>("ruleThere");
    QTest::addColumn<int>("exitCode");
    // The default rule, sudo there but refusing: the program starts without
    // it (only root could open the keyboards); the command puts the built
    // rule in place.
    QTest::newRow("first run, clone path with a space and a quote") << QString() << false << "70-lumtar.rules" << true << 0;
    // Without the sudo command its package is missing: the command root
    // runs first is the packages' (nothing built yet, no rule).
    QTest::newRow("first run without sudo, clone path with a space and a quote")
        << QString() << true << QString() << false << 1;
    // The optional rule: root runs this script with the same argument (the
    // rule it made is gone by then).
    QTest::newRow("--input-access, clone path with a space and a quote")
        << "--input-access" << true << "70-lumtar-input.rules" << true << 1;
    QTest::newRow("--no-input-access, clone path with a space and a quote")
        << "--no-input-access" << true << "70-lumtar-input.rules" << false << 1;
}

void tst_RunApp::withoutSudoPrintsWhatRootRuns()
{
    QFETCH(QString, argument);
    QFETCH(bool, sudoMissing);
    QFETCH(QString, ruleName);
    QFETCH(bool, ruleThere);
    QFETCH(int, exitCode);
    QVERIFY(makeBinWithoutSudo());
    const QString refusing = home() + QStringLiteral("/sudo-refuses");
    QVERIFY(makeStandIn(refusing, QStringLiteral("sudo"), kSudoRefused));
    const QString clone = home() + QStringLiteral("/my project's clones/lumtar");
    if (!QFileInfo::exists(clone))
        QVERIFY(makeClone(clone, m_user));
    const bool packagesFirst = ruleName.isEmpty();
    const QString rule = rulesDir() + QLatin1Char('/') + (packagesFirst ? QStringLiteral("70-lumtar.rules") : ruleName);
    QFile::remove(rule);
    if (!ruleThere && !packagesFirst)
        QVERIFY(writeFile(rule, "# installed earlier\n"));

    const Run asUser = runAsUser(clone, argument.isEmpty() ? QStringList() : QStringList{argument}, false, sudoMissing,
                                 sudoMissing ? QString() : refusing);
    QVERIFY2(asUser.exitCode == exitCode, qPrintable(asUser.output));
    QVERIFY2(asUser.output.contains(sudoMissing ? QStringLiteral("sudo is missing. As root, run:")
                                                : QStringLiteral("sudo did not do it. As root, run:")),
             qPrintable(asUser.output));
    QCOMPARE(QFileInfo::exists(rule), !ruleThere && !packagesFirst);
    const QStringList lines = asUser.output.split(QLatin1Char('\n'));
    const int said = lines.indexOf(QRegularExpression(QStringLiteral(".*As root, run:$")));
    QVERIFY2(said >= 0 && said + 1 < lines.size(), qPrintable(asUser.output));
    const QString printed = lines.at(said + 1).trimmed();
    if (packagesFirst) {
        QCOMPARE(printed, QStringLiteral("bash ") + shellQuoted(clone + QStringLiteral("/tools/setup-debian.sh")) + QStringLiteral(" run"));
        QVERIFY2(!asUser.output.contains(QStringLiteral("starting")), qPrintable(asUser.output));
    }

    // Run by root as printed, from another folder.
    QProcess root;
    root.setProcessChannelMode(QProcess::MergedChannels);
    root.setWorkingDirectory(QStringLiteral("/"));
    root.start(QStringLiteral("bash"), {QStringLiteral("-c"), printed});
    QVERIFY(root.waitForFinished(300000));
    const QString said2 = QString::fromLocal8Bit(root.readAll());
    QVERIFY2(root.exitStatus() == QProcess::NormalExit && root.exitCode() == 0,
             qPrintable(printed + QLatin1Char('\n') + said2));
    QCOMPARE(QFileInfo::exists(rule), ruleThere);
    if (ruleName == QLatin1String("70-lumtar.rules"))
        QCOMPARE(readFile(rule), readFile(clone + QStringLiteral("/build/bin/70-lumtar.rules")));
    else if (ruleThere)
        QVERIFY(readFile(rule).contains("KERNEL==\"uinput\""));
    QFile::remove(rule);
}

void tst_RunApp::packageStates_data()
{
    // The packages' states as dpkg reports them ("package=wanted error
    // state"; nothing after "=": dpkg knows no such package), whether the
    // sudo command is there, and what the check finds missing.
    QTest::addColumn<QString>("states");
    QTest::addColumn<bool>("sudoCommand");
    QTest::addColumn<QStringList>("missing");
    QTest::newRow("every package installed") << QString() << true << QStringList();
    QTest::newRow("cmake held") << "cmake=hold ok installed" << true << QStringList();
    QTest::newRow("cmake to be removed, still installed") << "cmake=deinstall ok installed" << true << QStringList();
    QTest::newRow("cmake removed, its configuration kept") << "cmake=deinstall ok config-files" << true
                                                           << QStringList{"cmake"};
    QTest::newRow("cmake half installed") << "cmake=install reinstreq half-installed" << true << QStringList{"cmake"};
    // Configured, its triggers left to another apt run going on (an
    // unattended upgrade): installed and usable.
    QTest::newRow("cmake triggers-pending") << "cmake=install ok triggers-pending" << true << QStringList();
    QTest::newRow("cmake triggers-awaited") << "cmake=install ok triggers-awaited" << true << QStringList();
    QTest::newRow("cmake unknown to dpkg") << "cmake=" << true << QStringList{"cmake"};
    // sudo-ldap provides the command, conflicts with sudo and replaces it.
    QTest::newRow("sudo-ldap in place of sudo") << "sudo=;sudo-ldap=install ok installed" << true << QStringList();
    QTest::newRow("no sudo command") << "sudo=" << false << QStringList{"sudo"};
}

void tst_RunApp::packageStates()
{
    QFETCH(QString, states);
    QFETCH(bool, sudoCommand);
    QFETCH(QStringList, missing);
    QVERIFY(makeBinWithoutSudo());
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString standIns = folder.path() + QStringLiteral("/bin");
    const QString installs = folder.path() + QStringLiteral("/apt-get.log");
    // A stand-in dpkg-query that reports the row's states, every other
    // package installed; an apt-get that records what it is asked.
    QByteArray query = "#!/bin/sh\nstatus=0\nfor p; do\n  case \"$p\" in -*) continue ;; esac\n  case \"$p\" in\n";
    for (const QString &state : states.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString package = state.section(QLatin1Char('='), 0, 0), status = state.section(QLatin1Char('='), 1);
        query += "    " + package.toUtf8() + ") ";
        query += status.isEmpty() ? "echo \"dpkg-query: no packages found matching $p\" >&2; status=1 ;;\n"
                                  : "echo \"$p " + status.toUtf8() + "\" ;;\n";
    }
    query += "    *) echo \"$p install ok installed\" ;;\n  esac\ndone\nexit $status\n";
    QVERIFY(QDir().mkpath(standIns));
    QVERIFY(writeFile(standIns + QStringLiteral("/dpkg-query"), query, QFileDevice::ExeOwner));
    QVERIFY(writeFile(standIns + QStringLiteral("/apt-get"), "#!/bin/sh\necho \"$*\" >>'" + installs.toUtf8() + "'\n",
                      QFileDevice::ExeOwner));
    const QString path = standIns + QLatin1Char(':')
                         + (sudoCommand ? QStringLiteral("/usr/local/bin:/usr/bin:/bin") : home() + QStringLiteral("/bin-without-sudo"))
                         + QStringLiteral(":/usr/sbin:/sbin");
    const QString script = sourceDir() + QStringLiteral("/tools/setup-debian.sh");
    auto setUp = [&](const QStringList &args) {
        return run(QStringLiteral("env"), QStringList{QStringLiteral("-i"), QStringLiteral("PATH=") + path, QStringLiteral("bash"), script} + args);
    };

    // The check names what is missing and fails when anything is.
    const Run checked = setUp({QStringLiteral("--check"), QStringLiteral("run")});
    QVERIFY2(checked.exitCode == (missing.isEmpty() ? 0 : 1), qPrintable(checked.output));
    QCOMPARE(missingPackages(checked.output), missing);
    QVERIFY(!QFileInfo::exists(installs));

    // As root it installs exactly that, and never at the cost of another
    // package; with nothing missing it asks apt-get nothing.
    const Run installed = setUp({QStringLiteral("run")});
    QVERIFY2(installed.exitCode == 0, qPrintable(installed.output));
    const QByteArray asked = readFile(installs);
    if (missing.isEmpty()) {
        QVERIFY2(asked.isEmpty(), asked.constData());
    } else {
        QCOMPARE(asked, "update -qq\ninstall -y -qq --no-install-recommends --no-remove " + missing.join(QLatin1Char(' ')).toUtf8() + "\n");
    }
}

void tst_RunApp::generatorStopsWithoutItsArguments_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");
    const QString rules = QStringLiteral("GenerateUdevRules.cmake"), table = QStringLiteral("EmbedDeviceTable.cmake");
    QTest::newRow("rules without OUTPUT") << rules << QStringList{"INPUT"} << "-DOUTPUT=<path> is missing";
    QTest::newRow("rules without INPUT") << rules << QStringList{"OUTPUT", "INPUT_OUTPUT"} << "-DINPUT=<path> is missing";
    QTest::newRow("table without OUTPUT") << table << QStringList{"INPUT"} << "-DOUTPUT=<path> is missing";
    QTest::newRow("table without INPUT") << table << QStringList{"OUTPUT"} << "-DINPUT=<path> is missing";
    // Given whole, paths with a space and a quote are written as named.
    QTest::newRow("rules, every argument") << rules << QStringList{"INPUT", "OUTPUT", "INPUT_OUTPUT"} << QString();
    QTest::newRow("table, every argument") << table << QStringList{"INPUT", "OUTPUT"} << QString();
}

void tst_RunApp::generatorStopsWithoutItsArguments()
{
    QFETCH(QString, script);
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = root.path() + QStringLiteral("/my project's build");
    QVERIFY(QDir().mkpath(folder));
    const QMap<QString, QString> paths{{QStringLiteral("INPUT"), sourceDir() + QStringLiteral("/sdk/data/lumtar-devices.json")},
                                       {QStringLiteral("OUTPUT"), folder + QStringLiteral("/first output")},
                                       {QStringLiteral("INPUT_OUTPUT"), folder + QStringLiteral("/second output")}};
    QStringList args;
    for (const QString &name : arguments)
        args << QStringLiteral("-D%1=%2").arg(name, paths.value(name));
    args << QStringLiteral("-P") << sourceDir() + QStringLiteral("/sdk/data/") + script;
    const Run r = run(QStringLiteral("cmake"), args, folder);
    const QStringList written = QDir(folder).entryList(QDir::Files);
    if (!said.isEmpty()) {
        QVERIFY2(r.exitCode != 0, qPrintable(r.output));
        QVERIFY2(r.output.contains(script + QStringLiteral(": ") + said), qPrintable(r.output));
        QVERIFY2(written.isEmpty(), qPrintable(written.join(QLatin1Char(' '))));
        return;
    }
    QVERIFY2(r.exitCode == 0, qPrintable(r.output));
    QStringList expected;
    for (const QString &name : arguments) {
        if (name != QLatin1String("INPUT"))
            expected << QFileInfo(paths.value(name)).fileName();
    }
    QCOMPARE(written, expected);
    for (const QString &name : expected)
        QVERIFY(!readFile(folder + QLatin1Char('/') + name).isEmpty());
}


QTEST_GUILESS_MAIN(tst_RunApp)
#include "tst_runapp.moc"
