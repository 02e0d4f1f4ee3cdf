// Hot-plug churn as a soak: the seeded mixed plug and unplug cycles of the
// churn test (tests/support/HotplugChurn), as many as asked for, through the
// real main window and the simulated keyboards. Every hundred cycles it
// unplugs everything and prints how far open file descriptors, threads and
// resident memory grew since the hundred before (the totals since the first
// hundred at the end), and the longest the GUI thread did not turn.
//
//   LUMTAR_CHURN_CYCLES (default 1600), LUMTAR_CHURN_SEED (default 20261212)
//
// Target: no growth of descriptors or threads from one hundred to the next,
// memory flat once warm, no GUI stall above 100 ms (the 400 ms pauses of a
// download are timers, not stalls). A stall counts every moment the GUI
// thread did not run, so a loaded machine lengthens it: the load average is
// printed beside.
#include "support/HotplugChurn.h"
#include "support/TempHome.h"
#include "core/DDataManager.h"
#include "sdk/include/LumtarHid.h"
#include "sdk/include/LumtarXml.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>

namespace {

struct Usage
{
    int fds = 0;
    int threads = 0;
    long rssKb = 0;
};

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2)
                                          : QString();
}

Usage usage()
{
    Usage u;
    u.fds = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size();
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromLatin1(status.readAll());
        const QRegularExpressionMatch threads = QRegularExpression(QStringLiteral("Threads:\\s+(\\d+)")).match(text);
        const QRegularExpressionMatch rss = QRegularExpression(QStringLiteral("VmRSS:\\s+(\\d+)")).match(text);
        u.threads = threads.captured(1).toInt();
        u.rssKb = rss.captured(1).toLong();
    }
    return u;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TempHome home;
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("lumtar-bench"));
    const quint32 seed = HotplugChurn::seedFromEnvironment();
    const int cycles = HotplugChurn::cyclesFromEnvironment(1600);
    DDataManager::getInstance();
    if (CLumtarXML_Init() != 0 || CLumtarHid_Init() != 0) {
        std::printf("hot-plug churn: the SDK did not start\n");
        return 0;
    }
    std::printf("hot-plug churn: seed %u, %d cycles, load average %s\n", seed, cycles, qPrintable(loadAverage()));
    std::printf("%8s %10s %10s %12s %16s\n", "cycles", "fds +", "threads +", "memory + KiB", "longest stall ms");
    std::fflush(stdout);

    HotplugChurn churn(seed);
    if (!churn.start()) {
        std::printf("hot-plug churn: %s\n", qPrintable(churn.why()));
        return 0;
    }
    Usage base;
    Usage last;
    qint64 longestStall = 0;
    for (int i = 1; i <= cycles; ++i) {
        if (!churn.runCycle()) {
            std::printf("hot-plug churn: seed %u: %s\n", seed, qPrintable(churn.why()));
            break;
        }
        if (i % 100 != 0)
            continue;
        // Counted with nothing plugged, so that the keyboards plugged at
        // the moment do not count as growth.
        if (!churn.unplugEverything()) {
            std::printf("hot-plug churn: seed %u: %s\n", seed, qPrintable(churn.why()));
            break;
        }
        // The event loop lets deferred deletions go before counting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const Usage now = usage();
        if (i == 100)
            base = last = now;
        longestStall = qMax(longestStall, churn.longestStallMs());
        std::printf("%8d %10d %10d %12ld %16lld  (%s)\n", i, now.fds - last.fds, now.threads - last.threads,
                    now.rssKb - last.rssKb, static_cast<long long>(churn.longestStallMs()),
                    qPrintable(churn.longestStallCycle()));
        std::fflush(stdout);
        churn.resetLongestStall();
        last = now;
    }
    const Usage end = usage();
    longestStall = qMax(longestStall, churn.longestStallMs());
    std::printf("%s\nload average %s\n", qPrintable(churn.summary()), qPrintable(loadAverage()));
    std::printf("after the first hundred: fds %+d, threads %+d, memory %+ld KiB; longest GUI stall %lld ms\n",
                end.fds - base.fds, end.threads - base.threads, end.rssKb - base.rssKb,
                static_cast<long long>(longestStall));
    churn.stop();
    return 0;
}
