// tools/run-app.sh, the README's run command, as a normal user with sudo
// rights runs it on a fresh clone: sudo is asked only for what needs root,
// the build and the program are the user's, a second run asks nothing and
// installs nothing; run through sudo it stops before building anything. It
// asks for the packages of building and running the program only; the test
// command, tools/run-tests.sh, asks for the tests' too, and builds and tests
// as the user. Where sudo is missing, the command it prints for root works
// as root, from a clone whose path holds a space too.
//
// The test makes that user (useradd, a file in /etc/sudoers.d, Debian's
// sudo) and removes it at the end, so it runs only as root, as in CI. The
// clone holds the real scripts and rule generator, but a stand-in project
// whose build writes the rules and a program that only says who started it:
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

struct Run
{
    int exitCode = -1;
    QString output;
};

Run run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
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

// The stand-in project: the real rule generator and tables, and a program
// that writes who started it, with its arguments, to ~/started.
const char kStandInProject[] = R"(cmake_minimum_required(VERSION 3.25)
project(run_app_stand_in LANGUAGES NONE)
set(bin ${CMAKE_BINARY_DIR}/bin)
set(data ${CMAKE_SOURCE_DIR}/sdk/data)
add_custom_command(OUTPUT ${bin}/70-lumtar.rules ${bin}/70-lumtar-input.rules
  COMMAND ${CMAKE_COMMAND} -E make_directory ${bin}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${data}/lumtar-devices.json -DFIRMWARE=${data}/lumtar-firmware.json
          -DOUTPUT=${bin}/70-lumtar.rules -DINPUT_OUTPUT=${bin}/70-lumtar-input.rules -P ${data}/GenerateUdevRules.cmake)
add_custom_target(rules ALL DEPENDS ${bin}/70-lumtar.rules)
file(COPY ${CMAKE_SOURCE_DIR}/stand-in/lumtar DESTINATION ${bin}
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
enable_testing()
add_test(NAME who COMMAND sh -c "id -un >${CMAKE_BINARY_DIR}/tested")
)";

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
    void userWithSudoRights();
    void startedThroughSudoStops();
    void inputAccessOnRequestOnly();
    void rootLoginAsBefore();
    void runSetOnly();
    void testCommandAsUser();
    void testCommandWithoutSudo();
    void withoutSudoPrintsWhatRootRuns_data();
    void withoutSudoPrintsWhatRootRuns();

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
    // program of /usr/bin but sudo.
    Run runAsUser(const QString &clone, const QStringList &args, bool viaSudo = false, bool withoutSudo = false);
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
    for (const char *dir : {"tools", "sdk/data", "stand-in"}) {
        if (!QDir().mkpath(folder + QLatin1Char('/') + QLatin1String(dir)))
            return false;
    }
    for (const char *file : {"tools/run-app.sh", "tools/run-tests.sh", "tools/setup-debian.sh", "sdk/data/GenerateUdevRules.cmake",
                             "sdk/data/lumtar-devices.json", "sdk/data/lumtar-firmware.json"}) {
        if (!QFile::copy(src + QLatin1Char('/') + QLatin1String(file), folder + QLatin1Char('/') + QLatin1String(file)))
            return false;
    }
    if (!writeFile(folder + QStringLiteral("/CMakeLists.txt"), kStandInProject)
        || !writeFile(folder + QStringLiteral("/stand-in/lumtar"), kStandInProgram, QFileDevice::ExeOwner))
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

Run tst_RunApp::runAsUser(const QString &clone, const QStringList &args, bool viaSudo, bool withoutSudo)
{
    const QString path = withoutSudo ? home() + QStringLiteral("/bin-without-sudo")
                                     : home() + QStringLiteral("/bin:/usr/local/bin:/usr/bin:/bin");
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

void tst_RunApp::userWithSudoRights()
{
    const QString clone = home() + QStringLiteral("/lumtar");
    QVERIFY(makeClone(clone, m_user));
    const QString rule = rulesDir() + QStringLiteral("/70-lumtar.rules");
    QFile::remove(rule);
    QFile::remove(home() + QStringLiteral("/sudo.log"));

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
}

void tst_RunApp::startedThroughSudoStops()
{
    const QString clone = home() + QStringLiteral("/through-sudo");
    QVERIFY(makeClone(clone, m_user));
    QFile::remove(home() + QStringLiteral("/started"));
    const Run r = runAsUser(clone, {}, true);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.output.contains(QStringLiteral("run it as yourself, without sudo")), qPrintable(r.output));
    // Nothing built, nothing started, nothing of root's left in the clone.
    QVERIFY(!QFileInfo::exists(clone + QStringLiteral("/build")));
    QVERIFY(!QFileInfo::exists(home() + QStringLiteral("/started")));
    const Run notTheUsers = run(QStringLiteral("find"), {clone, QStringLiteral("!"), QStringLiteral("-user"), m_user});
    QVERIFY2(notTheUsers.output.isEmpty(), qPrintable(notTheUsers.output));
}

void tst_RunApp::inputAccessOnRequestOnly()
{
    const QString clone = home() + QStringLiteral("/input-access");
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

    // Taken away the same way.
    const Run revoked = runAsUser(clone, {QStringLiteral("--no-input-access")});
    QVERIFY2(revoked.exitCode == 0, qPrintable(revoked.output));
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
    for (const char *package : {"cmake", "qtbase5-dev", "libhidapi-dev", "fonts-noto-cjk", "acl", "sudo"})
        QVERIFY2(missing.contains(QLatin1String(package)), qPrintable(package + QStringLiteral(" not in: ") + missing.join(QLatin1Char(' '))));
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
}

void tst_RunApp::withoutSudoPrintsWhatRootRuns_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("ruleName");
    QTest::addColumn<bool>("ruleThere");
    QTest::addColumn<int>("exitCode");
    // The default rule: the program starts without it (only root could open
    // the keyboards); the command puts the built rule in place.
    QTest::newRow("first run, clone path with a space") << QString() << "70-lumtar.rules" << true << 0;
    // The optional rule: root runs this script with the same argument (the
    // rule it made is gone by then).
    QTest::newRow("--input-access, clone path with a space") << "--input-access" << "70-lumtar-input.rules" << true << 1;
    QTest::newRow("--no-input-access, clone path with a space")
        << "--no-input-access" << "70-lumtar-input.rules" << false << 1;
}

void tst_RunApp::withoutSudoPrintsWhatRootRuns()
{
    QFETCH(QString, argument);
    QFETCH(QString, ruleName);
    QFETCH(bool, ruleThere);
    QFETCH(int, exitCode);
    QVERIFY(makeBinWithoutSudo());
    const QString clone = home() + QStringLiteral("/my clones/lumtar");
    if (!QFileInfo::exists(clone))
        QVERIFY(makeClone(clone, m_user));
    const QString rule = rulesDir() + QLatin1Char('/') + ruleName;
    QFile::remove(rule);
    if (!ruleThere)
        QVERIFY(writeFile(rule, "# installed earlier\n"));

    const Run asUser = runAsUser(clone, argument.isEmpty() ? QStringList() : QStringList{argument}, false, true);
    QVERIFY2(asUser.exitCode == exitCode, qPrintable(asUser.output));
    QVERIFY2(asUser.output.contains(QStringLiteral("sudo is missing. As root, run:")), qPrintable(asUser.output));
    QCOMPARE(QFileInfo::exists(rule), !ruleThere);
    const QStringList lines = asUser.output.split(QLatin1Char('\n'));
    const int said = lines.indexOf(QRegularExpression(QStringLiteral(".*As root, run:$")));
    QVERIFY2(said >= 0 && said + 1 < lines.size(), qPrintable(asUser.output));
    const QString printed = lines.at(said + 1).trimmed();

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

QTEST_GUILESS_MAIN(tst_RunApp)
#include "tst_runapp.moc"
