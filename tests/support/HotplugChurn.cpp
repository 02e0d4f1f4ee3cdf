/*
 * Drives the real main window through random hotplug cycles against simulated keyboards, then
 * checks after each cycle that the device page matches what is plugged. start() builds the window
 * and hooks the downloader's finish signal. runCycle() rolls a kind of cycle from the seeded
 * generator and acts through SimController, often from single-shot timers. settle() then runs the
 * event loop until mismatch() finds nothing wrong. m_plugged mirrors what the churn has plugged
 * and is the reference for every check, while downloads record what their keyboard received for
 * onDownloadFinished() to verify.
 */
#include "support/HotplugChurn.h"

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/DOnboardDownloader.h"
#include "device/MainHidInterFace.h"
#include "sdk/sim/SimController.h"
#include "support/DevicePageProbe.h"
#include "support/EventWait.h"
#include "platform/udev/DeviceChangeMonitor.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/DeviceChangeRouter.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"

#include <QPushButton>
#include <QSet>
#include <QTest>

#include <algorithm>

using lumtar::sim::SimController;

namespace {

// Models plugged by cable are drawn from these three with pick(3).
const char *const kModels[] = { "LT108HE", "LT104RGB", "LT68HE" };
// The only model with a receiver.
const char kReceiverModel[] = "LT108HE";
// At this count or above, a cycle only unplugs or downloads; a download that finds nothing shown
// plugs one more instead.
constexpr int kMostPlugged = 3;

// Simulator paths are std::string, while the page keys its links and items by QString.
QString qpath(const std::string &path)
{
    return QString::fromStdString(path);
}

} // namespace

// The same seed gives the same sequence of picks, so a failing run can be repeated with it.
HotplugChurn::HotplugChurn(quint32 seed)
    : m_random(seed)
{
    // A precise 5 ms tick: any gap between ticks beyond 5 ms is counted as a stall of the GUI
    // thread.
    m_tick.setInterval(5);
    m_tick.setTimerType(Qt::PreciseTimer);
    connect(&m_tick, &QTimer::timeout, this, &HotplugChurn::onTick);
}

HotplugChurn::~HotplugChurn()
{
    stop();
}

bool HotplugChurn::start()
{
    // Starting from no keyboard lets the window's first enumeration find nothing, so an empty
    // m_plugged matches it.
    SimController::instance().unplugAll();
    m_plugged.clear();
    // Resetting the pointer destroys any earlier window first.
    m_window.reset(new DMainWidget);
    m_page = m_window->devicePage();
    // Held in a QPointer, so a destroyed downloader reads as null.
    m_downloader = m_page->findChild<DOnboardDownloader *>();
    if (!m_downloader) {
        m_why = QStringLiteral("the device page has no download");
        return false;
    }
    // The enum outcome is passed on as an int; onDownloadFinished() ignores it once m_downloadOver
    // is set.
    connect(m_downloader.data(), &DOnboardDownloader::sigFinished, this,
            [this](DOnboardDownloader::Outcome outcome) { onDownloadFinished(static_cast<int>(outcome)); });
    // Started together, so the first tick's stall is measured from here.
    m_sinceTick.start();
    m_tick.start();
    return settle("start");
}

bool HotplugChurn::unplugEverything()
{
    // unplug() erases the entry it removes, so taking the back on each pass empties the list.
    while (!m_plugged.empty())
        unplug(m_plugged.back().path);
    return settle("unplug everything");
}

void HotplugChurn::stop()
{
    m_tick.stop();
    // The window is destroyed before the simulated keyboards go, so the unplugs reach no page;
    // m_page is cleared so mismatch() reports no window.
    m_window.reset();
    m_page = nullptr;
    SimController::instance().unplugAll();
    m_plugged.clear();
}

QString HotplugChurn::summary() const
{
    // The QMap counts each kind and sorts them by name, e.g. "12 cycles (3 download, 9 plug by
    // cable); ...". m_kinds can outnumber m_cycle, since fallbacks and the replug checks append
    // kinds without a new cycle.
    QMap<QString, int> kinds;
    for (const QString &kind : m_kinds)
        ++kinds[kind];
    QStringList parts;
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it)
        parts << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());
    return QStringLiteral("%1 cycles (%2); downloads told %3, successful %4")
        .arg(m_cycle)
        .arg(parts.join(QStringLiteral(", ")))
        .arg(m_downloadsTold)
        .arg(m_downloadsSucceeded);
}

void HotplugChurn::onTick()
{
    // restart() returns the time since the last tick and restarts the clock; a tick 37 ms after
    // the previous one gives a stall of 32 ms.
    const qint64 stall = m_sinceTick.restart() - m_tick.interval();
    if (stall > m_longestStallMs) {
        m_longestStallMs = stall;
        // The stall is charged to the kind of cycle last recorded.
        m_longestStallCycle = m_kinds.isEmpty() ? QStringLiteral("start") : m_kinds.last();
    }
}

// ---- one cycle ------------------------------------------------------------------

bool HotplugChurn::runCycle()
{
    // m_why is cleared so a failure reports only this cycle's cause.
    ++m_cycle;
    m_why.clear();
    // Two keyboards at once at most most of the time; with none, plug one.
    const int plugged = static_cast<int>(m_plugged.size());
    // With one or two keyboards plugged, the roll 0..99 splits as 15 plug by cable, 12 plug
    // receiver, 28 download, 12 replug, 10 receiver link toggle, 10 unplug the shown keyboard and
    // 13 unplug; a roll of 60 replugs.
    const int roll = pick(100);
    // With nothing plugged there is nothing to unplug, replug or download to, so half the rolls
    // plug by cable and half plug a receiver.
    if (plugged == 0)
        return roll < 50 ? plugOne() : plugReceiverAndMaybeUnplugDuringOpen();
    if (plugged >= kMostPlugged)
        return roll < 50 ? unplugOne() : downloadAndMaybeUnplug();
    if (roll < 15)
        return plugOne();
    if (roll < 27)
        return plugReceiverAndMaybeUnplugDuringOpen();
    if (roll < 55)
        return downloadAndMaybeUnplug();
    // replugOne() needs at least one entry in m_plugged; only this branch, reached with one or two
    // plugged, calls it.
    if (roll < 67)
        return replugOne();
    if (roll < 77)
        return receiverLosesOrFindsKeyboard();
    if (roll < 87)
        return unplugWhileShownAndStreaming();
    return unplugOne();
}

std::string HotplugChurn::plug(const char *model, bool receiver)
{
    const std::string path = SimController::instance().plug(model, receiver ? 1 : 0);
    // An empty path means the simulator plugged nothing; it is not recorded, so the checks do not
    // expect it.
    if (path.empty())
        return path;
    // A receiver starts with its keyboard in reach, matching reachable = true in the new entry.
    if (receiver)
        SimController::instance().setReceiverLink(path, true);
    m_plugged.push_back({ path, model, receiver, true });
    return path;
}

void HotplugChurn::unplug(const std::string &path)
{
    // While a download to this keyboard is running, its received reports are copied first.
    // onDownloadFinished() checks that copy, since an unplugged keyboard is off the bus.
    if (!m_downloadOver && path == m_downloadPath)
        m_reportsAtUnplug = SimController::instance().receivedReports(path);
    SimController::instance().unplug(path);
    // Every entry with this path is removed; an unknown path leaves the list as it is.
    m_plugged.erase(std::remove_if(m_plugged.begin(), m_plugged.end(),
                                   [&path](const Plugged &p) { return p.path == path; }),
                    m_plugged.end());
}

bool HotplugChurn::plugOne()
{
    m_kinds << QStringLiteral("plug by cable");
    // A plug that fails records nothing, so settle() checks only what was recorded.
    plug(kModels[pick(3)], false);
    return settle("plug by cable");
}

bool HotplugChurn::unplugOne()
{
    m_kinds << QStringLiteral("unplug");
    // With nothing plugged, the cycle is still recorded and only settles.
    if (m_plugged.empty())
        return settle("unplug");
    const std::string path = m_plugged.at(size_t(pick(int(m_plugged.size())))).path;
    // The unplug lands 0 to 199 ms later from the event loop, possibly while the page is mid-work.
    // The wait runs the loop until the simulator reports the path gone.
    QTimer::singleShot(pick(200), this, [this, path] { unplug(path); });
    EventWait::until([&] { return !SimController::instance().isPlugged(path); }, "the unplug", LUMTAR_EVENT_WAIT_HERE);
    return settle("unplug");
}

bool HotplugChurn::plugReceiverAndMaybeUnplugDuringOpen()
{
    // Half the time the receiver is pulled 50 to 749 ms after it is plugged, while the page may
    // still be opening it.
    const bool goesDuringOpen = pick(2) == 0;
    m_kinds << (goesDuringOpen ? QStringLiteral("receiver unplugged while it opens") : QStringLiteral("plug receiver"));
    const std::string path = plug(kReceiverModel, true);
    if (goesDuringOpen) {
        bool gone = false;
        QTimer::singleShot(50 + pick(700), this, [this, path, &gone] {
            unplug(path);
            gone = true;
        });
        // The wait runs the event loop, which is what lets the single-shot timer fire and set
        // gone.
        EventWait::until([&] { return gone; }, "the receiver unplugged", LUMTAR_EVENT_WAIT_HERE);
    }
    return settle(goesDuringOpen ? "receiver unplugged while it opens" : "plug receiver");
}

bool HotplugChurn::replugOne()
{
    m_kinds << QStringLiteral("replug");
    // Copied, not referenced: unplug() erases the entry, and the plug needs its model and receiver
    // flag afterwards.
    const Plugged was = m_plugged.at(size_t(pick(int(m_plugged.size()))));
    bool back = false;
    // Unplugs 0 to 99 ms from now and plugs back 20 to 619 ms after that; plug() records the
    // keyboard under whatever path the simulator gives.
    QTimer::singleShot(pick(100), this, [this, was, &back] {
        unplug(was.path);
        QTimer::singleShot(20 + pick(600), this, [this, was, &back] {
            plug(was.model.c_str(), was.receiver);
            back = true;
        });
    });
    EventWait::until([&] { return back; }, "the replug", LUMTAR_EVENT_WAIT_HERE);
    return settle("replug");
}

bool HotplugChurn::plugShownAndBeside(std::string *shownPath, std::string *besidePath)
{
    *shownPath = plug("LT108HE", false);
    // Settling after the first plug makes it the shown keyboard before the second arrives, since
    // mismatch() demands a shown keyboard whenever one is reachable.
    if (shownPath->empty() || !settle("plug the keyboard to show"))
        return false;
    // Magnetic: its open writes the travel queries of every key.
    *besidePath = plug("LT68HE", false);
    if (besidePath->empty() || !settle("plug the keyboard beside it"))
        return false;
    DevicePageProbe probe(m_page);
    const DDeviceKeyboardLink *shown = probe.links().value(qpath(*shownPath));
    const DDeviceKeyboardLink *beside = probe.links().value(qpath(*besidePath));
    // Both paths need links, and the current link must be the first keyboard's.
    if (!shown || shown != probe.currentLink() || !beside) {
        m_why = QStringLiteral("%1 is not shown with %2 listed beside it")
                    .arg(qpath(*shownPath), qpath(*besidePath));
        return false;
    }
    return true;
}

bool HotplugChurn::replugNotShownAndUse(int gapMs)
{
    m_kinds << QStringLiteral("replug of a keyboard not shown");
    std::string shownPath;
    std::string path;
    if (!plugShownAndBeside(&shownPath, &path))
        return false;
    DevicePageProbe probe(m_page);
    const QString key = qpath(path);
    // A QPointer to the old link lets the checks below tell a new link from it, and reads null
    // once the old one is destroyed.
    const QPointer<DDeviceKeyboardLink> old = probe.links().value(key);

    SimController &sim = SimController::instance();
    // What the keyboard receives from here on comes through a handle of
    // the keyboard plugged back.
    const auto replug = [&sim, path] {
        const bool samePath = sim.replug(path) == path;
        // Reports from before the replug are dropped, so asked.front() below is the first report
        // sent through the new handle.
        sim.clearReceivedReports(path);
        return samePath;
    };
    // Calls the simulator directly, not unplug(): the entry in m_plugged stays, since the keyboard
    // is expected back under the same path.
    sim.unplug(path);
    bool back = false;
    bool samePath = true;
    // With gapMs 0 the keyboard returns before the event loop sees its removal; otherwise a timer
    // brings it back gapMs later.
    if (gapMs == 0) {
        samePath = replug();
        back = true;
    } else {
        QTimer::singleShot(gapMs, this, [&] {
            samePath = replug();
            back = true;
        });
    }
    EventWait::until([&] { return back; }, "the keyboard back", LUMTAR_EVENT_WAIT_HERE);
    // samePath is false when the simulator handed back another path; the page's entries are keyed
    // by path, so the later checks would not apply.
    if (!back || !samePath) {
        m_why = QStringLiteral("%1 did not come back under its path").arg(key);
        return false;
    }

    // A new link asks the keyboard again and hears its light lists.
    const auto relinked = [&] {
        DDeviceKeyboardLink *link = probe.links().value(key);
        return link && link != old.data() && link->isDeviceInfoReady();
    };
    if (!EventWait::until(relinked, "a new link heard the light lists", LUMTAR_EVENT_WAIT_HERE)) {
        // The message tells whether the path still has the old link or a new link never became
        // ready.
        m_why = QStringLiteral("%1 back %2 ms after it went: its link %3")
                    .arg(key)
                    .arg(gapMs)
                    .arg(probe.links().value(key) == old.data() ? QStringLiteral("is the one that lost it")
                                                                 : QStringLiteral("never heard its light lists"));
        return false;
    }
    const std::vector<std::array<uint8_t, 64>> asked = sim.receivedReports(path);
    // The first report received after the replug must carry 0x14 in its second byte; an empty list
    // also fails.
    if (asked.empty() || asked.front()[1] != 0x14) {
        m_why = QStringLiteral("%1: the new link did not ask for the serial number first").arg(key);
        return false;
    }
    if (!settle("replug of the keyboard not shown"))
        return false;

    // Chosen, it opens; then a download reaches it.
    QTest::mouseClick(probe.itemMap().value(key), Qt::LeftButton);
    const auto opened = [&] {
        return probe.currentLink() && probe.currentLink() == probe.links().value(key) && probe.isIdle()
            && probe.isDevicePageShown();
    };
    if (!EventWait::until(opened, "the chosen keyboard open", LUMTAR_EVENT_WAIT_HERE)) {
        m_why = QStringLiteral("%1 did not open when chosen").arg(key);
        return false;
    }
    // A refused download sets m_downloadOver without a told outcome, so only a rise of exactly one
    // in the success count proves this one succeeded.
    const int succeeded = m_downloadsSucceeded;
    if (!download(key, false))
        return false;
    if (m_downloadsSucceeded != succeeded + 1) {
        m_why = QStringLiteral("the download to %1 did not succeed").arg(key);
        return false;
    }
    return settle("download");
}

bool HotplugChurn::receiverLosesOrFindsKeyboard()
{
    m_kinds << QStringLiteral("receiver loses or finds its keyboard");
    // Only the first receiver entry is toggled in or out of reach; mismatch() then expects it
    // listed online exactly when reachable.
    for (Plugged &p : m_plugged) {
        if (!p.receiver)
            continue;
        p.reachable = !p.reachable;
        SimController::instance().setReceiverLink(p.path, p.reachable);
        return settle("receiver loses or finds its keyboard");
    }
    // With no receiver plugged, one is plugged instead.
    plug(kReceiverModel, true);
    return settle("plug receiver");
}

bool HotplugChurn::unplugWhileShownAndStreaming()
{
    m_kinds << QStringLiteral("unplug the shown keyboard, its light running");
    DevicePageProbe probe(m_page);
    // key() yields an empty string when there is no current link; the cycle then falls back to
    // unplugOne(), which records its own kind as well.
    const QString shown = probe.links().key(probe.currentLink());
    if (shown.isEmpty())
        return unplugOne();
    // qWait runs the event loop for 0 to 299 ms before the unplug.
    QTest::qWait(pick(300)); // the light engine streams meanwhile
    unplug(shown.toStdString());
    return settle("unplug the shown keyboard");
}

QPushButton *HotplugChurn::downloadButton() const
{
    // Null when the custom keys page, or its button found by object name, is missing.
    auto *keys = m_page->findChild<DCustomKeysPage *>();
    return keys ? keys->findChild<QPushButton *>(QStringLiteral("pushButton_Download")) : nullptr;
}

bool HotplugChurn::downloadAndMaybeUnplug()
{
    DevicePageProbe probe(m_page);
    const QString shown = probe.links().key(probe.currentLink());
    // Without a shown keyboard or a download button there is nothing to download to, so the cycle
    // plugs by cable instead.
    if (shown.isEmpty() || !downloadButton())
        return plugOne();
    // Two rolls in three cut the download.
    const bool unplugDuring = pick(3) != 0;
    m_kinds << (unplugDuring ? QStringLiteral("download cut by an unplug") : QStringLiteral("download"));
    if (!download(shown, unplugDuring))
        return false;
    return settle(unplugDuring ? "download cut by an unplug" : "download");
}

bool HotplugChurn::download(const QString &shown, bool unplugDuring)
{
    // Expects the custom keys page and its download button to exist.
    auto *keys = m_page->findChild<DCustomKeysPage *>();
    QPushButton *button = downloadButton();
    // All state onDownloadFinished() reads is reset before the click starts the download.
    m_downloadPath = shown.toStdString();
    // Read at the start; it decides whether 40 advanced-key records are required at the end.
    m_downloadMagnetic = DDataManager::getInstance()->isMagneticKeyboard();
    m_downloadFault.clear();
    SimController::instance().clearReceivedReports(m_downloadPath);
    m_reportsAtUnplug.reset();
    m_downloadOver = false;
    button->click();
    // A click that starts no download leaves no outcome to wait for.
    if (!keys->isDownloading())
        m_downloadOver = true; // refused (the keyboard busy): nothing to check
    if (unplugDuring && !m_downloadOver) {
        const std::string path = m_downloadPath;
        const bool receiver = std::any_of(m_plugged.begin(), m_plugged.end(),
                                          [&](const Plugged &p) { return p.path == path && p.receiver; });
        // Behind a receiver, half the cuts take the keyboard out of reach instead of unplugging
        // it. That path takes no snapshot, so the reports are read when the outcome comes.
        const bool outOfReach = receiver && pick(2) == 0;
        // Counted so the wait below lets the cut land before the caller settles.
        ++m_pendingActions;
        // The cut comes 0 to 2199 ms after the click, so it may land before, during or after the
        // transfer; a keyboard already unplugged is left alone.
        QTimer::singleShot(pick(2200), this, [this, path, outOfReach] {
            --m_pendingActions;
            if (!SimController::instance().isPlugged(path))
                return;
            if (outOfReach) {
                for (Plugged &p : m_plugged)
                    if (p.path == path)
                        p.reachable = false;
                SimController::instance().setReceiverLink(path, false);
            } else {
                unplug(path);
            }
        });
    }
    if (!EventWait::until([this] { return m_downloadOver; }, "the download's outcome", LUMTAR_EVENT_WAIT_HERE)) {
        m_why = QStringLiteral("cycle %1: the download never told its outcome").arg(m_cycle);
        return false;
    }
    // m_downloadFault is set only by a told success whose reports fall short.
    if (!m_downloadFault.isEmpty()) {
        m_why = QStringLiteral("cycle %1: %2").arg(m_cycle).arg(m_downloadFault);
        return false;
    }
    // The unplug may still be due: let it come before the page is checked.
    EventWait::until([this] { return m_pendingActions == 0; }, "the due plug actions", LUMTAR_EVENT_WAIT_HERE);
    return true;
}

void HotplugChurn::onDownloadFinished(int outcome)
{
    // Only the first outcome after each start counts; a refused download has already set the flag.
    if (m_downloadOver)
        return;
    m_downloadOver = true;
    ++m_downloadsTold;
    if (outcome != static_cast<int>(DOnboardDownloader::Outcome::Succeeded))
        return;
    ++m_downloadsSucceeded;
    // Told as successful: every report is on the keyboard now.
    QSet<int> keyReports;
    QSet<int> macroReports;
    QSet<int> seniorRecords;
    // The snapshot taken at the unplug, when there is one, is checked instead of the live list.
    const std::vector<std::array<uint8_t, 64>> received =
        m_reportsAtUnplug ? *m_reportsAtUnplug : SimController::instance().receivedReports(m_downloadPath);
    for (const std::array<uint8_t, 64> &r : received) {
        // Only reports with 0x01 in the first byte count. Key and macro reports are identified by
        // r[2]*256 + r[4], so r[2] 2 and r[4] 5 give 517; duplicates collapse in the sets.
        if (r[0] != 0x01)
            continue;
        if (r[1] == 0x17)
            keyReports.insert(r[2] * 256 + r[4]);
        else if (r[1] == 0x18)
            macroReports.insert(r[2] * 256 + r[4]);
        else if (r[1] == 0x2A)
            seniorRecords.insert(r[2]);
    }
    // Key ids must pair up: for each k below half the count, both k and 512 + k. {0, 1, 512, 513}
    // passes; {0, 1, 2, 512} fails, since 513 is missing.
    const int layerReports = keyReports.size() / 2;
    bool layersWhole = keyReports.size() > 0 && keyReports.size() % 2 == 0;
    for (int k = 0; layersWhole && k < layerReports; ++k)
        layersWhole = keyReports.contains(k) && keyReports.contains(2 * 256 + k);
    // Also required: 50 distinct macro ids and, for a magnetic keyboard, 40 distinct advanced-key
    // records.
    if (!layersWhole || macroReports.size() != 50 || (m_downloadMagnetic && seniorRecords.size() != 40)) {
        m_downloadFault = QStringLiteral("\"Download config successful\" with %1 key, %2 macro and %3 advanced-key "
                                         "reports on the keyboard")
                              .arg(keyReports.size())
                              .arg(macroReports.size())
                              .arg(seniorRecords.size());
    }
}

// ---- checks -------------------------------------------------------------------------

bool HotplugChurn::replugShownKeyboard(int gapMs, bool asOneChange)
{
    // Recorded as a kind but not counted as a cycle: m_cycle stays as it is.
    m_kinds << QStringLiteral("replug of the shown keyboard");
    std::string path;
    std::string otherPath;
    if (!plugShownAndBeside(&path, &otherPath))
        return false;
    DevicePageProbe probe(m_page);
    const QString key = qpath(path);
    const QString otherKey = qpath(otherPath);
    const QPointer<DDeviceKeyboardLink> old = probe.links().value(key);
    auto *router = m_window->findChild<DeviceChangeRouter *>();
    auto *monitor = m_window->findChild<DeviceChangeMonitor *>();
    if (!router || !monitor) {
        m_why = QStringLiteral("the window has no device change router or monitor");
        return false;
    }

    // Held as one change: the removal's notice is given again well within
    // the router's wait until the return's notice came; after a stall the
    // earlier timer fires first.
    QObject hooks;
    bool returnNoticed = false;
    QString removalNotice;
    QTimer renotify;
    // A sixth of the router's settle delay, so several renotifies fall within one delay.
    renotify.setInterval(DeviceChangeRouter::SettleDelayMs / 6);
    connect(&renotify, &QTimer::timeout, &hooks, [&] {
        // Re-sends the stored removal notice on each tick while the router holds pending changes
        // and the return is not yet noticed; otherwise the timer stops itself.
        if (!returnNoticed && router->hasPendingChanges())
            router->onDeviceChangeNotify(false, removalNotice);
        else
            renotify.stop();
    });
    connect(monitor, &DeviceChangeMonitor::sigDeviceChanged, &hooks, [&](bool arrived, const QString &name) {
        // Notices for other devices are ignored by matching the end of the name against this
        // keyboard's path.
        if (!name.endsWith(key))
            return;
        if (arrived) {
            returnNoticed = true;
            return;
        }
        removalNotice = name;
        if (asOneChange && !renotify.isActive())
            renotify.start();
    });

    SimController &sim = SimController::instance();
    bool back = false;
    bool samePath = true;
    const auto replug = [&] {
        samePath = sim.replug(path) == path;
        back = true;
    };
    // Calls the simulator directly, so m_plugged keeps the entry for the same path.
    sim.unplug(path);
    if (gapMs == 0)
        replug();
    else
        QTimer::singleShot(gapMs, &hooks, replug);
    if (!EventWait::until([&] { return back; }, "the keyboard back", LUMTAR_EVENT_WAIT_HERE) || !samePath) {
        m_why = QStringLiteral("%1 did not come back under its path").arg(key);
        return false;
    }
    if (!settle("replug of the shown keyboard"))
        return false;
    // Held as one change, the same keyboard must be shown again; otherwise the other keyboard took
    // its place and must stay shown.
    const QString expected = asOneChange ? key : otherKey;
    const auto shown = [&] {
        DDeviceListItem *item = probe.currentItem();
        // Back at once, the old link finds its keyboard gone only once the
        // new one is attached: the page takes the change then.
        return item && probe.itemMap().key(item) == expected && probe.currentLink()
            && probe.currentLink() == probe.links().value(expected) && probe.links().value(key) != old.data()
            && probe.isIdle() && probe.isDevicePageShown();
    };
    if (!EventWait::until(shown, "the keyboard shown after the replug", LUMTAR_EVENT_WAIT_HERE)) {
        // The message names what is shown instead, and whether the path kept the link that lost
        // its keyboard.
        DDeviceListItem *item = probe.currentItem();
        m_why = QStringLiteral("%1 back %2 ms after it went%3: %4 is shown, not %5")
                    .arg(key)
                    .arg(gapMs)
                    .arg(asOneChange ? QStringLiteral(" within one change") : QString())
                    .arg(item ? probe.itemMap().key(item) : QStringLiteral("nothing"))
                    .arg(expected)
            + (probe.links().value(key) == old.data() ? QStringLiteral("; it kept the link that lost it")
                                                       : QString());
        return false;
    }
    return true;
}

bool HotplugChurn::settle(const char *after)
{
    // Runs the event loop until mismatch() is empty, within EventWait's limit; on failure
    // mismatch() runs again, so the message describes the state at that moment.
    if (EventWait::until([this] { return mismatch().isEmpty(); }, "the page matches the devices", LUMTAR_EVENT_WAIT_HERE))
        return true;
    m_why = QStringLiteral("cycle %1, after \"%2\": %3").arg(m_cycle).arg(QLatin1String(after)).arg(mismatch());
    return false;
}

QString HotplugChurn::mismatch() const
{
    // The checks run in order and the first failure is returned; an empty string means the page
    // matches.
    if (!m_page)
        return QStringLiteral("no window");
    DevicePageProbe probe(m_page);
    if (!probe.isIdle())
        return QStringLiteral("the device page is still busy");
    const QMap<QString, DDeviceKeyboardLink *> links = probe.links();
    const QMap<QString, DDeviceListItem *> items = probe.itemMap();
    QSet<QString> plugged;
    QSet<QString> online;
    for (const Plugged &p : m_plugged) {
        const QString path = qpath(p.path);
        plugged.insert(path);
        if (!links.contains(path))
            return QStringLiteral("%1 is plugged but has no link").arg(path);
        // A link whose HID interface is missing or reports its device gone counts as lost, even
        // though its path is still listed.
        const MainHidInterFace *io = links.value(path)->hidInterface();
        if (!io || io->isDeviceGone())
            return QStringLiteral("%1 is plugged but its link lost its device").arg(path);
        DDeviceListItem *item = items.value(path);
        if (!item)
            return QStringLiteral("%1 is plugged but not listed").arg(path);
        // Cable keyboards are always reachable, and a keyboard behind a receiver only while its
        // link is set; the item must show isOnline 1 exactly then.
        const bool reachable = !p.receiver || p.reachable;
        if ((item->deviceInfo().isOnline == 1) != reachable)
            return QStringLiteral("%1 is listed as %2").arg(path, item->deviceNameText());
        if (reachable)
            online.insert(path);
    }
    // In the other direction, no link and no listed item, placeholders aside, may remain for a
    // path the churn no longer has plugged.
    for (const QString &path : links.keys()) {
        if (!plugged.contains(path))
            return QStringLiteral("%1 is unplugged but still has a link").arg(path);
    }
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        if (probe.isPlaceholderKey(it.key()))
            continue;
        if (!plugged.contains(it.key()))
            return QStringLiteral("%1 is unplugged but still listed").arg(it.key());
    }
    // The shown keyboard is the current link's path, taken only while the page reports a keyboard
    // shown.
    const QString shown = probe.isKeyboardShown() ? links.key(probe.currentLink()) : QString();
    if (!shown.isEmpty() && !online.contains(shown))
        return QStringLiteral("%1 is shown but not reachable").arg(shown);
    // Any reachable keyboard means one must be shown.
    if (shown.isEmpty() && !online.isEmpty())
        return QStringLiteral("no keyboard is shown though %1 is reachable").arg(QStringList(online.values()).join(' '));
    // The device page is shown exactly when a keyboard is.
    if (probe.isDevicePageShown() != !shown.isEmpty())
        return QStringLiteral("the page shows %1").arg(probe.isDevicePageShown() ? "a keyboard" : "no keyboard");
    return QString();
}

quint32 HotplugChurn::seedFromEnvironment()
{
    bool ok = false;
    // An unset or non-numeric variable fails toUInt, and the fixed seed is used.
    const quint32 seed = qEnvironmentVariable("LUMTAR_CHURN_SEED").toUInt(&ok);
    return ok ? seed : 20261212u;
}

int HotplugChurn::cyclesFromEnvironment(int defaultCycles)
{
    bool ok = false;
    const int cycles = qEnvironmentVariableIntValue("LUMTAR_CHURN_CYCLES", &ok);
    // Unset, non-numeric, zero or negative values fall back to defaultCycles.
    return ok && cycles > 0 ? cycles : defaultCycles;
}
