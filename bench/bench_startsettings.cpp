// The whole program as a user starts it (bin/lumtar with one simulated
// LT108HE, as the README starts it, each run in a fresh home, on a private
// Xvfb), with a settings file of the usual few hundred bytes and with one of
// 2 MiB (the same keys, then other programs' keys and comments): the CPU
// time the process spent (utime + stime of /proc/<pid>/stat, all threads)
// until its window was mapped on the X server, and the wall time to it.
// Runs alternate between the two files; medians of each.
//
// Target: the 2 MiB file costs at most 1.3 x the CPU to the window of the
// small one.
//
// Usage: bench_startsettings [runs-of-each]
#include "support/XvfbServer.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QVector>

// After Qt: Xlib defines names that Qt's headers use.
#include "BenchChild.h"
#include "BenchMapWatch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

const char *const kKeyboard = "LT108HE";
const int kMapTimeoutMs = 60000;

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Where the program keeps its settings file in a home.
QString settingsPath(const QString &home)
{
    return home + QStringLiteral("/.local/share/lumtar/UserConfig/LumtarConfig.ini");
}

// CPU seconds (utime + stime) the process has spent so far.
double cpuSeconds(pid_t pid)
{
    const QByteArray line = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() <= 12)
        return -1;
    return (fields.at(11).toDouble() + fields.at(12).toDouble()) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Start {
    double cpuS = -1;
    double wallMs = -1;
};

// One start with this settings file (none: the program makes its own).
Start startOnce(bench::MapWatch &watch, const QByteArray &program, const QByteArray &settings,
                QByteArray *written = nullptr)
{
    watch.drain();
    bench::Child child;
    if (!settings.isEmpty() && !writeFile(settingsPath(child.homePath()), settings))
        return {};
    QElapsedTimer clock;
    clock.start();
    if (!child.start(program, kKeyboard))
        return {};
    Start out;
    out.wallMs = watch.waitForMap(clock, kMapTimeoutMs);
    if (out.wallMs >= 0)
        out.cpuS = cpuSeconds(child.pid());
    child.stop();
    if (written)
        *written = readFile(settingsPath(child.homePath()));
    return out;
}

double median(QVector<double> v)
{
    if (v.isEmpty())
        return -1;
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const QByteArray program = LUMTAR_PROGRAM;

    XvfbServer xvfb(QSize(1920, 1080));
    QString error;
    if (!xvfb.start(&error)) {
        std::printf("no private X server: %s\n", qPrintable(error));
        return 0;
    }
    bench::MapWatch watch;
    if (!watch.open()) {
        std::printf("cannot watch the private X server\n");
        return 0;
    }

    // The program's own file, as its first start writes it.
    QByteArray small;
    startOnce(watch, program, QByteArray(), &small);
    if (small.isEmpty()) {
        std::printf("the program wrote no settings file at %s\n", qPrintable(settingsPath(QStringLiteral("<home>"))));
        return 0;
    }
    QByteArray large = small + "\n; kept by hand\n[OtherProgram]\n";
    for (int i = 0; large.size() < 2 * 1024 * 1024; ++i)
        large += "entry" + QByteArray::number(i) + "=a value some other program stores here " + QByteArray::number(i)
                 + "\n# a comment line between them\n";

    std::printf("start to the window mapped, with a settings file of %d bytes and of %d bytes, %d runs each\n",
                small.size(), large.size(), runs);
    QVector<double> smallCpu, largeCpu, smallWall, largeWall;
    for (int i = 0; i < runs; ++i) {
        const Start s = startOnce(watch, program, small);
        const Start l = startOnce(watch, program, large);
        std::printf("  run %d: small %.2f s CPU, %.0f ms; 2 MiB %.2f s CPU, %.0f ms\n", i + 1, s.cpuS, s.wallMs,
                    l.cpuS, l.wallMs);
        std::fflush(stdout);
        if (s.cpuS >= 0 && l.cpuS >= 0) {
            smallCpu << s.cpuS;
            largeCpu << l.cpuS;
            smallWall << s.wallMs;
            largeWall << l.wallMs;
        }
    }
    const double smallMedian = median(smallCpu);
    const double largeMedian = median(largeCpu);
    std::printf("  median CPU to the window: small %.2f s, 2 MiB %.2f s = %.2f x (target <= 1.3 x)\n", smallMedian,
                largeMedian, smallMedian > 0 ? largeMedian / smallMedian : 0.0);
    std::printf("  median wall time to the window: small %.0f ms, 2 MiB %.0f ms\n", median(smallWall),
                median(largeWall));
    return 0;
}
