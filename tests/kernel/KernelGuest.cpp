/*
 * Helpers the kernel tests share in the guest: checking node access, polling waits that keep the
 * Qt event loop running, plugging a keyboard of the device table, copying the generated udev rules
 * into place, and starting or restarting the guest's udev daemon before asking "udevadm test"
 * about a node. startUdevDaemon and restartUdevDaemon share the udevDaemonRunning flag. Only
 * launchUdevDaemon sets it, once the daemon's control socket appears. Restart reads the flag to
 * decide whether a daemon must first be told to exit.
 */
#include "kernel/KernelGuest.h"

#include "kernel/ConventionSides.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <unistd.h>

namespace KernelGuest {

bool haveNodes(const QStringList &nodes)
{
    // access() checks both permissions for the real user id. The first node failing either check
    // fails the whole list, and an empty list passes.
    for (const QString &node : nodes) {
        if (access(QFile::encodeName(node).constData(), R_OK | W_OK) != 0)
            return false;
    }
    return true;
}

bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // done() is checked before the deadline, so a condition that already holds returns true even
    // with timeoutMs 0. qWait(5) processes events between polls, so the work the condition depends
    // on keeps running.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
    return true;
}

UhidDevice::Config foreignKeyboard(const std::string &uniq, const std::vector<uint8_t> &descriptor)
{
    UhidDevice::Config c;
    c.name = "Foreign keyboard";
    c.uniq = uniq;
    c.vendorId = 0x1209;
    c.productId = 0x0001;
    c.descriptor = descriptor;
    return c;
}

std::unique_ptr<KernelKeyboard> plugKeyboard(const char *model, const std::string &serial, KernelKeyboard::Bus bus)
{
    // The model must be one the device table knows, since the lookup's result is dereferenced as
    // it is.
    auto keyboard = std::make_unique<KernelKeyboard>(*deviceTable().findModel(model), serial, bus);
    std::string error;
    // The caller only sees null; the reason goes to the warning log.
    if (!keyboard->plug(&error)) {
        qWarning("%s", error.c_str());
        return nullptr;
    }
    qInfo("%s (%s) is %s", model, serial.c_str(), keyboard->node().c_str());
    return keyboard;
}

bool installUdevRules(bool withInputRule, QString *rules)
{
    const QString folder = QStringLiteral("/run/udev/rules.d/");
    *rules = qEnvironmentVariable("LUMTAR_BIN_DIR");
    if (!QDir().mkpath(folder))
        return false;
    // Both files are removed first, because QFile::copy does not overwrite. 70-lumtar.rules is
    // always copied back; with withInputRule false, the input rule stays removed.
    for (const QString &name : {QStringLiteral("70-lumtar.rules"), QStringLiteral("70-lumtar-input.rules")}) {
        QFile::remove(folder + name);
        const bool wanted = withInputRule || name == QLatin1String("70-lumtar.rules");
        if (wanted && !QFile::copy(*rules + QLatin1Char('/') + name, folder + name))
            return false;
    }
    return true;
}

namespace {

const QString kUdevDaemon = QStringLiteral("/lib/systemd/systemd-udevd");
const QString kUdevControl = QStringLiteral("/run/udev/control");
// Set only by launchUdevDaemon, and cleared by restartUdevDaemon after a successful exit request.
bool udevDaemonRunning = false;

bool launchUdevDaemon()
{
    // execute blocks until the forking command returns. Readiness is judged by the control socket
    // appearing within 5 s.
    QProcess::execute(kUdevDaemon, {QStringLiteral("--daemon")});
    udevDaemonRunning = waitFor([] { return QFile::exists(kUdevControl); }, 5000);
    return udevDaemonRunning;
}

} // namespace

bool startUdevDaemon()
{
    // A running daemon gives true without a new launch. A missing binary with no daemon gives
    // false.
    if (udevDaemonRunning || !QFile::exists(kUdevDaemon))
        return udevDaemonRunning;
    return launchUdevDaemon();
}

bool restartUdevDaemon()
{
    if (!QFile::exists(kUdevDaemon))
        return false;
    if (udevDaemonRunning) {
        // The tests run in a chroot of the host's root, where udevadm would
        // ignore the request.
        QProcess stop;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("SYSTEMD_IGNORE_CHROOT"), QStringLiteral("1"));
        stop.setProcessEnvironment(env);
        stop.start(QStandardPaths::findExecutable(QStringLiteral("udevadm")), {QStringLiteral("control"), QStringLiteral("--exit")});
        // A timeout or a nonzero exit returns false and leaves the flag set.
        if (!stop.waitForFinished(60000) || stop.exitCode() != 0)
            return false;
        udevDaemonRunning = false;
        // Its socket stays behind: gone, it tells when the new daemon listens.
        QFile::remove(kUdevControl);
    }
    return launchUdevDaemon();
}

UdevTest udevTest(const QString &sysPath)
{
    UdevTest result;
    QProcess udev;
    udev.start(QStandardPaths::findExecutable(QStringLiteral("udevadm")), {QStringLiteral("test"), sysPath});
    // On timeout only finished is false; exitCode stays -1 and output stays empty.
    result.finished = udev.waitForFinished(30000);
    if (!result.finished)
        return result;
    result.exitCode = udev.exitCode();
    // Standard error is appended after standard output, so the line filter sees both.
    result.output = QString::fromLocal8Bit(udev.readAllStandardOutput() + udev.readAllStandardError());
    QStringList relevant{sysPath};
    for (const QString &line : result.output.split(QLatin1Char('\n'))) {
        if (line.contains(QStringLiteral("lumtar")) || line.contains(QStringLiteral("uaccess"))
            || line.startsWith(QStringLiteral("TAGS=")) || line.startsWith(QStringLiteral("CURRENT_TAGS=")))
            relevant << line;
    }
    result.summary = relevant.join(QLatin1Char('\n'));
    // MultilineOption lets ^ match at each line start, and the tag must sit between colons. For
    // example, "CURRENT_TAGS=:seat:uaccess:" matches.
    result.uaccess = QRegularExpression(QStringLiteral("^CURRENT_TAGS=.*:uaccess:"), QRegularExpression::MultilineOption)
                         .match(result.output)
                         .hasMatch();
    return result;
}

} // namespace KernelGuest
