// A click on another keyboard while the shown magnetic-switch keyboard's
// keys are read from a keyboard slow to answer them, against the same click
// on an idle page, with the real main window against simulated keyboards:
// an LT68HE whose travel replies come 1.1 s late (its 68 keys take more
// than 75 s to read) and an LT104RGB. Each run clicks the LT104RGB's item
// and times it until the LT104RGB is shown and its open is over; between
// runs the LT68HE is shown again, its reading running (slow) or over
// (control, its replies prompt).
//
// Target: the click while the slow keyboard is read within 10 % (or 50 ms)
// of the control's median; the floor is the control, the LT104RGB's own
// open (its first replies and profile files).
#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "sdk/sim/SimController.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/KeyTravelReader.h"

#include "BenchGui.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>
#include <cstdio>
#include <vector>

using lumtar::sim::SimController;

namespace {

bool readingRuns(DDevicePage *page)
{
    for (const KeyTravelReader *reader : page->findChildren<KeyTravelReader *>())
        if (reader->isRunning())
            return true;
    return false;
}

void click(QWidget *item)
{
    const QPoint at(item->width() / 2, item->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, item->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, item->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(item, &press);
    QApplication::sendEvent(item, &release);
}

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    bench::prepareApplication(home, "");
    QApplication app(argc, argv);
    auto &sim = SimController::instance();
    const QString slow = QString::fromStdString(sim.plug("LT68HE"));
    const QString plain = QString::fromStdString(sim.plug("LT104RGB"));

    DMainWidget window;
    window.setGeometry(0, 0, 1366, 768);
    window.show();
    DDevicePage *page = window.devicePage();
    const auto shownAndOpen = [page](const QString &path) {
        return page->deviceItemMap().value(path) && page->currentHidItem() == page->deviceItemMap().value(path)
            && page->currentKeyboardLink() && !page->isDeviceWorkRunning();
    };
    if (!bench::idleUntil([&] { return page->currentKeyboardLink() && !page->isDeviceWorkRunning(); }, 30000)) {
        std::printf("the simulated keyboards did not open\n");
        return 0;
    }

    std::vector<double> slowRuns;
    std::vector<double> idleRuns;
    std::vector<int> slowAsked;
    for (int run = 0; run < 10; ++run) {
        const bool whileReading = run % 2 == 0;
        lumtar::sim::SimFaults faults;
        faults.travelReplyDelayMs = whileReading ? 1100 : 0;
        sim.setFaults(slow.toStdString(), faults);
        click(page->deviceItemMap().value(slow));
        if (!bench::idleUntil([&] { return shownAndOpen(slow) && readingRuns(page) == whileReading; }, 120000)) {
            std::printf("the LT68HE was not shown %s\n", whileReading ? "while read" : "read");
            return 0;
        }
        bench::idle(whileReading ? 500 : 200);
        if (whileReading && !readingRuns(page)) {
            std::printf("the LT68HE's reading ended before the click\n");
            return 0;
        }
        QElapsedTimer timer;
        timer.start();
        click(page->deviceItemMap().value(plain));
        if (!bench::idleUntil([&] { return shownAndOpen(plain); }, 120000)) {
            std::printf("the LT104RGB was not shown\n");
            return 0;
        }
        (whileReading ? slowRuns : idleRuns).push_back(bench::millis(timer));
    }
    const double slowMs = median(slowRuns);
    const double idleMs = median(idleRuns);
    std::printf("click on another keyboard until it is shown and open (median of 5)\n");
    std::printf("  idle page (control)                        %8.1f ms (min %.1f, max %.1f)\n", idleMs,
                *std::min_element(idleRuns.begin(), idleRuns.end()),
                *std::max_element(idleRuns.begin(), idleRuns.end()));
    std::printf("  while the LT68HE's keys are read (1.1 s)   %8.1f ms (min %.1f, max %.1f)\n", slowMs,
                *std::min_element(slowRuns.begin(), slowRuns.end()),
                *std::max_element(slowRuns.begin(), slowRuns.end()));
    std::printf("  ratio %.2f; target within 10 %% or 50 ms of the control: %s\n", slowMs / idleMs,
                slowMs <= std::max(idleMs * 1.1, idleMs + 50) ? "met" : "missed");
    return 0;
}
