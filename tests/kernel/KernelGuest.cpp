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
    for (const QString &node : nodes) {
        if (access(QFile::encodeName(node).constData(), R_OK | W_OK) != 0)
            return false;
    }
    return true;
}

bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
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
    auto keyboard = std::make_unique<KernelKeyboard>(*deviceTable().findModel(model), serial, bus);
    std::string error;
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
    for (const QString &name : {QStringLiteral("70-lumtar.rules"), QStringLiteral("70-lumtar-input.rules")}) {
        QFile::remove(folder + name);
        const bool wanted = withInputRule || name == QLatin1String("70-lumtar.rules");
        if (wanted && !QFile::copy(*rules + QLatin1Char('/') + name, folder + name))
            return false;
    }
    return true;
}

bool startUdevDaemon()
{
    static bool running = false;
    const QString daemon = QStringLiteral("/lib/systemd/systemd-udevd");
    if (running || !QFile::exists(daemon))
        return running;
    QProcess::execute(daemon, {QStringLiteral("--daemon")});
    running = waitFor([] { return QFile::exists(QStringLiteral("/run/udev/control")); }, 5000);
    return running;
}

UdevTest udevTest(const QString &sysPath)
{
    UdevTest result;
    QProcess udev;
    udev.start(QStandardPaths::findExecutable(QStringLiteral("udevadm")), {QStringLiteral("test"), sysPath});
    result.finished = udev.waitForFinished(30000);
    if (!result.finished)
        return result;
    result.exitCode = udev.exitCode();
    result.output = QString::fromLocal8Bit(udev.readAllStandardOutput() + udev.readAllStandardError());
    QStringList relevant{sysPath};
    for (const QString &line : result.output.split(QLatin1Char('\n'))) {
        if (line.contains(QStringLiteral("lumtar")) || line.contains(QStringLiteral("uaccess"))
            || line.startsWith(QStringLiteral("TAGS=")) || line.startsWith(QStringLiteral("CURRENT_TAGS=")))
            relevant << line;
    }
    result.summary = relevant.join(QLatin1Char('\n'));
    result.uaccess = QRegularExpression(QStringLiteral("^CURRENT_TAGS=.*:uaccess:"), QRegularExpression::MultilineOption)
                         .match(result.output)
                         .hasMatch();
    return result;
}

} // namespace KernelGuest
