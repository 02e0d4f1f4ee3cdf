// Mixed plug and unplug cycles through the real main window and the
// simulated keyboards, from a seed: keyboards by cable and behind receivers,
// unplugs while a keyboard opens, during downloads and while its light
// engine runs, receivers losing and finding their keyboards, replugs, two
// keyboards at once. Every action is a single-shot timer; between cycles
// the caller's event loop runs until the page settles.
//
// After each cycle: the device list and the page match what is plugged,
// no plugged keyboard keeps a link that lost its device, and every download
// told as successful put every report on its keyboard. Used by the churn
// test (a short run, and the quick replug of a keyboard not shown) and by
// the churn benchmark (a soak).
#ifndef HOTPLUGCHURN_H
#define HOTPLUGCHURN_H

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DDevicePage;
class DMainWidget;
class DOnboardDownloader;
class QPushButton;

class HotplugChurn : public QObject
{
    Q_OBJECT
public:
    explicit HotplugChurn(quint32 seed);
    ~HotplugChurn() override;

    // The seed and the number of cycles: LUMTAR_CHURN_SEED and
    // LUMTAR_CHURN_CYCLES where set, else a fixed seed and defaultCycles.
    static quint32 seedFromEnvironment();
    static int cyclesFromEnvironment(int defaultCycles);

    // Builds the window over no keyboard and waits for its first enumeration.
    bool start();
    // One cycle of a kind the seed picks; false when a check failed (why()).
    bool runCycle();
    // Unplugs every keyboard and waits until the page settled: a moment
    // to count what the process holds.
    bool unplugEverything();
    // A magnetic keyboard listed beside the shown one is unplugged and
    // plugged back under its path gapMs later (0: at once). Waits until its
    // path has a new link that asked the keyboard again, first for its
    // serial number, and heard its light lists; then chooses it, waits for
    // its open, and downloads to it: the download must succeed with every
    // report on the keyboard. Needs start() over no keyboard; false with
    // why() when a step failed.
    bool replugNotShownAndUse(int gapMs);
    // Two keyboards by cable; the shown one is unplugged and plugged back
    // under its path gapMs later. asOneChange: the notices of its removal
    // and return reach the page as one change (held together as a longer
    // burst of notices would be, however slow the machine); the keyboard
    // is then shown again through a new link. Else its removal is passed on
    // first, and the other keyboard, shown in its place, stays shown once
    // it is back. Needs start() over no keyboard; false with why() when
    // another keyboard is shown or a step failed.
    bool replugShownKeyboard(int gapMs, bool asOneChange);
    // Closes the window and unplugs every simulated keyboard.
    void stop();

    QString why() const { return m_why; }
    // What the cycles did, one line.
    QString summary() const;
    int downloadsTold() const { return m_downloadsTold; }
    // The longest the GUI thread did not take a 5 ms tick, since start().
    qint64 longestStallMs() const { return m_longestStallMs; }
    // The kind of cycle it came in.
    QString longestStallCycle() const { return m_longestStallCycle; }
    void resetLongestStall() { m_longestStallMs = 0; }

private:
    struct Plugged
    {
        std::string path;
        std::string model;
        bool receiver = false;
        bool reachable = true;
    };

    // The kinds of cycle.
    bool plugOne();
    bool unplugOne();
    bool plugReceiverAndMaybeUnplugDuringOpen();
    bool downloadAndMaybeUnplug();
    bool replugOne();
    bool receiverLosesOrFindsKeyboard();
    bool unplugWhileShownAndStreaming();
    // Downloads to the shown keyboard `shown`; with unplugDuring, cuts it a
    // random while in by an unplug (or, behind a receiver, by its keyboard
    // going out of reach). False when the outcome never came or a download
    // told successful left reports out.
    bool download(const QString &shown, bool unplugDuring);
    QPushButton *downloadButton() const;

    // Plugs a keyboard by cable that is shown and a magnetic one listed
    // beside it; false with why() when another is shown.
    bool plugShownAndBeside(std::string *shownPath, std::string *besidePath);
    std::string plug(const char *model, bool receiver);
    void unplug(const std::string &path);
    int pick(int count) { return count > 0 ? static_cast<int>(m_random.bounded(quint32(count))) : 0; }
    // Runs the event loop until the page is idle and matches what is
    // plugged, or fails the cycle.
    bool settle(const char *after);
    QString mismatch() const;
    void onTick();
    void onDownloadFinished(int outcome);

    QRandomGenerator m_random;
    std::unique_ptr<DMainWidget> m_window;
    DDevicePage *m_page = nullptr;
    QPointer<DOnboardDownloader> m_downloader;
    std::vector<Plugged> m_plugged;
    QString m_why;
    int m_cycle = 0;
    QStringList m_kinds;

    // The download running: its keyboard, and what it must have received.
    std::string m_downloadPath;
    bool m_downloadMagnetic = false;
    bool m_downloadOver = true;
    // What its keyboard had received when the churn unplugged it: an
    // unplugged keyboard is off the bus, and the download may have written
    // everything just before.
    std::optional<std::vector<std::array<uint8_t, 64>>> m_reportsAtUnplug;
    // Actions scheduled and not yet run.
    int m_pendingActions = 0;
    int m_downloadsTold = 0;
    int m_downloadsSucceeded = 0;
    QString m_downloadFault;

    QTimer m_tick;
    QElapsedTimer m_sinceTick;
    qint64 m_longestStallMs = 0;
    QString m_longestStallCycle;
};

#endif
