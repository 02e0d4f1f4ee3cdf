/*
 * Downloads one profile's key layers, macros and advanced-key records into a keyboard. Each
 * attempt is first planned as a list of steps (reports to write, pauses, waits), then advance()
 * runs them until one must wait. A single-shot timer and m_waiting resume it from onWaitOver,
 * onRuningOnboard0x19Cmd (macro acknowledgements), onDrained (the I/O thread's write
 * confirmations) and onInputRead. A macro report missing its acknowledgement is resent; too many
 * resends abandon the attempt, which is retried up to MaxAttempts. Every ending goes through
 * finish, which drops the connections, releases the held travel queries and emits sigFinished.
 */
#include "device/DOnboardDownloader.h"

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/KeyTravelQueries.h"
#include "device/MainHidInterFace.h"
#include "device/OnboardKeyPacket.h"
#include "device/OnboardMacroPacket.h"
#include "device/OnboardSeniorKeyPacket.h"
#include "device/ProfileFileNames.h"
#include "device/ProfileIndexCheck.h"
#include "sdk/include/LumtarXml.h"

#include <QDebug>
#include <QFile>
#include <QTimer>

#include <cstring>
#include <list>
#include <memory>

namespace {

// Where a layer's keys are read from, and the layer byte that marks its key reports.
struct LayerFile
{
    ProfileFileNames::File file;
    uint8_t layerByte;
};

// Index 0 is the default layer, 1 the Fn layer; planAttempt reads them in this order.
const LayerFile kLayers[DOnboardDownloader::LayerCount] = {
    { ProfileFileNames::DefaultLayer, OnboardKeyPacket::DefaultLayer },
    { ProfileFileNames::FnLayer, OnboardKeyPacket::FnLayer },
};

// Logged by writeReport when the interface refuses a report of this kind.
const char kKeyWriteFailed[] = "USB serial port [Write keyboard Onboard-data] Failed ...";
const char kMacroWriteFailed[] = "USB serial port [Write keyboard Macro-data list Failed ...";
const char kSeniorWriteFailed[] = "USB serial port [Write SeniorKes-data] Failed ...";
const char kEmptySeniorWriteFailed[] = "USB serial port [Write ADD SeniorKes-data] Failed ...";

void appendRecord(QVector<uint8_t> &bytes, const OnboardKeyPacket::KeyRecord &record)
{
    for (uint8_t b : record)
        bytes.append(b);
}

} // namespace

DOnboardDownloader::DOnboardDownloader(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    // One wait at a time: each start replaces the previous deadline.
    m_timer->setSingleShot(true);
    // The pauses must not end early: a coarse timer may fire 5 % before time.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &DOnboardDownloader::onWaitOver);
}

DOnboardDownloader::~DOnboardDownloader()
{
    // Drops the connections a running download made to the link and interface.
    for (const QMetaObject::Connection &c : qAsConst(m_connections))
        disconnect(c);
}

void DOnboardDownloader::setKeyCodeSource(std::function<QVector<int>()> source)
{
    m_keyCodeSource = std::move(source);
}

void DOnboardDownloader::setDataManager(DDataManager *dataManager)
{
    m_dataManager = dataManager;
}

QString DOnboardDownloader::outcomeText(Outcome outcome)
{
    // Failed, and any value not listed, gets the generic failure text.
    switch (outcome) {
    case Outcome::Succeeded:
        return tr("Download config successful");
    case Outcome::TooManyMacroKeys:
        // %n is replaced by the count, in the plural form the translation picks.
        return tr("More than %n keys are bound to macros; the keyboard holds %n macros. Nothing was downloaded", nullptr,
                  OnboardMacroPacket::SlotCount);
    case Outcome::TooManySeniorKeys:
        return tr("More than %n keys are bound to advanced keys; the keyboard holds %n. Nothing was downloaded",
                  nullptr, OnboardSeniorKeyPacket::RecordCount);
    case Outcome::AlreadyRunning:
        return tr("A download is already running");
    case Outcome::Failed:
        break;
    }
    return tr("Download config failed, Please try again");
}

bool DOnboardDownloader::download(DDeviceKeyboardLink *link, const QString &profileFolder)
{
    // Only one download runs at a time. This is the only false return; any other start returns
    // true, even when it ends at once.
    if (m_running) {
        qDebug() << "Onboard download already running: the new request is refused";
        return false;
    }
    m_running = true;
    emit sigDownloadingChanged(true);

    // Counters of the whole download; the per-attempt state is reset in planAttempt.
    m_attemptsMade = 0;
    m_resendCount = 0;
    for (bool &restarted : m_layerRestarted)
        restarted = false;
    m_layerRestarts = 0;
    // Cleared here, so a loss signalled while no download ran does not end this one.
    m_deviceLost = false;
    m_writeRefused = false;
    m_link = link;
    m_hid = link ? link->hidInterface() : nullptr;
    // The keys' travel queries wait: the download's acknowledgements come
    // in order behind their replies.
    if (m_link)
        m_link->travelQueries()->setHeld(true);
    m_profileFolder = profileFolder;
    // One clock serves every deadline of the download; confirmations and acknowledgements are
    // timed against it.
    m_clock.start();
    // 0 stands for no marker, which is what queueMarker gives without an interface.
    m_confirmedMarker = 0;
    m_finalMarker = 0;
    // The acknowledgements come from the device page (onRuningOnboard0x19Cmd).
    if (m_link) {
        m_connections << connect(m_link.data(), &QObject::destroyed, this, &DOnboardDownloader::onDeviceGone);
        // Only the first argument of sigDongleStatus is used.
        m_connections << connect(m_link.data(), &DDeviceKeyboardLink::sigDongleStatus, this,
                                 [this](int is24GValid) { onDongleStatus(is24GValid); });
    }
    if (m_hid) {
        m_connections << connect(m_hid.data(), &QObject::destroyed, this, &DOnboardDownloader::onDeviceGone);
        m_connections << connect(m_hid.data(), &MainHidInterFace::sigDeviceLost, this,
                                 &DOnboardDownloader::onDeviceGone);
        // Drain markers confirm that the I/O thread wrote what was queued before them; input
        // markers, that it read what came before them.
        m_connections << connect(m_hid.data(), &MainHidInterFace::sigDrained, this, &DOnboardDownloader::onDrained);
        m_connections << connect(m_hid.data(), &MainHidInterFace::sigInputRead, this, &DOnboardDownloader::onInputRead);
    }

    // Without an open keyboard the download ends at once: sigFinished(Failed) is emitted before
    // this returns true.
    if (!m_hid) {
        qDebug() << "Onboard download: no open keyboard";
        finish(Outcome::Failed);
        return true;
    }
    // The advanced-key records are read once per download and reused by every attempt.
    readSeniorKeys();
    startAttempt();
    return true;
}

void DOnboardDownloader::cancel()
{
    if (!m_running)
        return;
    qDebug() << "Onboard download: cancelled";
    finish(Outcome::Failed);
}

void DOnboardDownloader::readSeniorKeys()
{
    // A data manager given through setDataManager is used when set; otherwise the shared instance.
    DDataManager *data = m_dataManager ? m_dataManager.data() : DDataManager::getInstance();
    m_magnetic = data->isMagneticKeyboard();
    m_seniorKeys.clear();
    // Only magnetic keyboards get advanced-key records; for others the map stays empty, so keys
    // bound to advanced keys stay plain keys.
    if (!m_magnetic)
        return;
    char path[DDataManager::PathBufferSize] = {};
    data->copySeniorKeyXmlPath(path);
    std::list<SeniorKeyInfoStu> records;
    // A failed or empty selection leaves the map empty.
    if (CLumtarXML_SeniorKey_SelectAllInfoItem(path, &records) && !records.empty()) {
        for (const SeniorKeyInfoStu &record : records)
            m_seniorKeys.insert(record.id, record);
    }
}

void DOnboardDownloader::startAttempt()
{
    // Counted before planning, so an attempt ended while planning still counts.
    ++m_attemptsMade;
    const AttemptResult planned = planAttemptWithRestarts();
    if (planned != AttemptResult::Done) {
        endAttempt(planned);
        return;
    }
    advance();
}

DOnboardDownloader::AttemptResult DOnboardDownloader::planAttemptWithRestarts()
{
    // A layer file without a current profile restarts the attempt without
    // counting it, once per layer in a download: the file may have been in
    // the middle of a write. A loop, so that restarts never nest.
    for (;;) {
        const AttemptResult planned = planAttempt();
        if (planned != AttemptResult::NoProfileIndex)
            return planned;
        // Each layer restarts at most once per download, since m_layerRestarted is reset only in
        // download. With two layers that makes at most two restarts, after which NoProfileIndex
        // ends the download.
        const int layer = m_layerWithoutProfile;
        if (layer < 0 || layer >= LayerCount || m_layerRestarted[layer])
            return planned;
        m_layerRestarted[layer] = true;
        ++m_layerRestarts;
        qDebug() << "Onboard download: attempt" << m_attemptsMade << "starts again";
    }
}

DOnboardDownloader::AttemptResult DOnboardDownloader::planAttempt()
{
    // Every per-attempt value starts afresh, so a retried attempt plans all reports again from the
    // files.
    m_steps.clear();
    m_nextStep = 0;
    m_macroSlot = -1;
    m_alive = true;
    m_layerWithoutProfile = -1;
    m_acknowledged = true;
    m_writesOfLastReport = 0;
    m_stragglers = 0;
    m_firstWriteMarker = m_lastWriteMarker = 0;
    m_firstWriteConfirmedAt = m_lastWriteConfirmedAt = -1;
    m_ackLatency = 0;
    m_timeouts = 0;
    m_lastMacroReport = HidReportBuff();
    m_macroReportSent = false;
    m_seniorIndex = -1;

    // Read and encode both layers first: a profile the keyboard cannot
    // hold is refused before anything reaches it.
    for (int layer = 0; layer < LayerCount; ++layer) {
        // planLayer appends a layer's advanced-key and macro reports ahead of the key report that
        // refers to them.
        const AttemptResult planned = planLayer(layer);
        // Remembers which layer lacked a profile, for planAttemptWithRestarts.
        if (planned == AttemptResult::NoProfileIndex)
            m_layerWithoutProfile = layer;
        if (planned != AttemptResult::Done)
            return planned;
    }
    // The keyboard needs the pause to store what it received.
    m_steps.append({ Step::Pause, HidReportBuff() });
    // Macro slots that no key took are written empty.
    for (int slot = m_macroSlot + 1; slot < OnboardMacroPacket::SlotCount; ++slot)
        for (const HidReportBuff &report : OnboardMacroPacket::emptyReports(slot))
            m_steps.append({ Step::MacroReport, report, kMacroWriteFailed });
    // The last macro report counts only once the keyboard has taken it.
    m_steps.append({ Step::LastAcknowledgement, HidReportBuff() });
    // Only magnetic keyboards get the second pause and the empty advanced-key records.
    if (m_magnetic) {
        m_steps.append({ Step::Pause, HidReportBuff() });
        // Indexes after the last one used are written empty; with none used m_seniorIndex is -1
        // and every index is cleared.
        for (int index = m_seniorIndex + 1; index < OnboardSeniorKeyPacket::RecordCount; ++index)
            m_steps.append({ Step::SeniorReport, OnboardSeniorKeyPacket::empty(index), kEmptySeniorWriteFailed });
    }
    // Done only once the I/O thread wrote every report.
    m_steps.append({ Step::Drain, HidReportBuff() });
    return AttemptResult::Done;
}

void DOnboardDownloader::advance()
{
    // Runs steps until one must wait. A wait for an acknowledgement returns without moving
    // m_nextStep, so that step runs again once the wait ends; Pause and Drain move past themselves
    // first.
    while (m_running && m_nextStep < m_steps.size()) {
        const Step &step = m_steps.at(m_nextStep);
        switch (step.kind) {
        case Step::KeyReport:
            // An abandoned attempt skips key and macro reports.
            if (m_alive)
                writeReport(step.report, step.failureText);
            break;
        case Step::SeniorReport:
            // Written also in an abandoned attempt: the indexes this
            // profile leaves empty must not keep an earlier download's keys.
            writeReport(step.report, step.failureText);
            break;
        case Step::MacroReport:
            if (!m_alive)
                break;
            // Stop and wait: a macro report goes once the one before it was taken.
            if (!m_acknowledged) {
                waitForAcknowledgement();
                return;
            }
            m_lastMacroReport = step.report;
            // Its acknowledgement is awaited by the next macro report or by LastAcknowledgement.
            m_acknowledged = false;
            m_writesOfLastReport = 1;
            m_stragglers = 0;
            m_macroReportSent = true;
            // Only a queued write gets a marker; first and last write stay the same until a
            // resend.
            if (writeReport(step.report, step.failureText)) {
                m_firstWriteMarker = m_lastWriteMarker = queueMarker();
                m_firstWriteConfirmedAt = m_lastWriteConfirmedAt = -1;
            }
            break;
        case Step::Pause:
            ++m_nextStep;
            startPause();
            return;
        case Step::LastAcknowledgement:
            if (m_alive && m_macroReportSent && !m_acknowledged) {
                waitForAcknowledgement();
                return;
            }
            break;
        case Step::Drain:
            // A device no longer usable falls to the check below, which ends the attempt as lost.
            if (!deviceUsable())
                break; // told below
            m_finalMarker = queueMarker();
            // 0 means no interface, so no write can be confirmed.
            if (m_finalMarker == 0) {
                endAttempt(AttemptResult::DeviceLost);
                return;
            }
            ++m_nextStep;
            m_waiting = Waiting::Drain;
            m_timer->start(DrainWaitMs);
            return;
        }
        ++m_nextStep;
        // Checked after every step, so a refused write or lost device ends the attempt before the
        // next report.
        if (!deviceUsable()) {
            endAttempt(AttemptResult::DeviceLost);
            return;
        }
    }
    // An exhausted list ends the attempt: Done, or Abandoned when an acknowledgement never came,
    // which endAttempt retries.
    if (m_running)
        endAttempt(m_alive ? AttemptResult::Done : AttemptResult::Abandoned);
}

void DOnboardDownloader::startPause()
{
    m_waiting = Waiting::Pause;
    // The pause clock lets onWaitOver check that the full PauseMs has passed.
    m_pauseClock.start();
    m_timer->start(PauseMs);
}

void DOnboardDownloader::waitForAcknowledgement()
{
    if (!deviceUsable()) {
        endAttempt(AttemptResult::DeviceLost);
        return;
    }
    // Each awaited report starts with no timeouts, so MaxResends applies per report.
    m_timeouts = 0;
    m_waiting = Waiting::Acknowledgement;
    startAcknowledgementTimer();
}

void DOnboardDownloader::startAcknowledgementTimer()
{
    // The keyboard can answer a report only once the I/O thread wrote it: a
    // busy machine may keep it in the queue a while. So the wait is
    // reckoned from the moment the last write of the report was done.
    if (m_confirmedMarker >= m_lastWriteMarker && m_lastWriteConfirmedAt >= 0) {
        const qint64 end = m_lastWriteConfirmedAt + AckWaitMs;
        m_timer->start(static_cast<int>(qMax<qint64>(0, end - m_clock.elapsed())));
        return;
    }
    // This wait limits the I/O thread; onDrained restarts the timer with the real deadline once
    // the write is confirmed.
    m_timer->start(DrainWaitMs); // until the I/O thread wrote it
}

void DOnboardDownloader::onRuningOnboard0x19Cmd()
{
    if (!m_running)
        return;
    // The acknowledgement names no report. Once a resent report is taken,
    // the acknowledgements of its other writes may still come; counted for
    // the next report they would let it pass untaken, so the next report
    // waits for them (waitForStragglers).
    if (m_acknowledged) {
        if (m_stragglers > 0)
            --m_stragglers;
        // Only the last straggler ends the wait early.
        if (isWaitingFor(Waiting::Stragglers) && m_stragglers == 0) {
            m_timer->stop();
            m_waiting = Waiting::Nothing;
            advance();
        }
        return;
    }
    m_acknowledged = true;
    // A report written three times (two resends) leaves two acknowledgements still to expect.
    m_stragglers = m_writesOfLastReport - 1;
    const qint64 now = m_clock.elapsed();
    // The time from the confirmed first write to this acknowledgement sizes the straggler wait; 0
    // when the first write was not yet confirmed.
    m_ackLatency = m_firstWriteConfirmedAt >= 0 ? qMax<qint64>(0, now - m_firstWriteConfirmedAt) : 0;
    // An acknowledgement arriving while advance is still sending is only recorded; the next macro
    // report or LastAcknowledgement then passes without waiting.
    if (!isWaitingFor(Waiting::Acknowledgement))
        return;
    m_timer->stop();
    m_waiting = Waiting::Nothing;
    if (m_stragglers > 0) {
        waitForStragglers();
        return;
    }
    advance();
}

void DOnboardDownloader::waitForStragglers()
{
    // The acknowledgement of a later write comes about as long after that
    // write went out as the first one took after the first write. So the
    // wait is reckoned from the moment the I/O thread wrote the last resend,
    // not from now: a resend the I/O thread wrote late is answered late.
    m_waiting = Waiting::Stragglers;
    if (m_confirmedMarker >= m_lastWriteMarker && m_lastWriteConfirmedAt >= 0)
        startStragglerTimer();
    else
        m_timer->start(DrainWaitMs); // until the I/O thread wrote it
}

void DOnboardDownloader::startStragglerTimer()
{
    // Say AckWaitMs is 100: with a latency of 40 ms the wait ends 200 ms after the last write was
    // confirmed, and with 150 ms it ends after 250 ms.
    const qint64 end = m_lastWriteConfirmedAt + qMax<qint64>(m_ackLatency, AckWaitMs) + AckWaitMs;
    m_timer->start(static_cast<int>(qMax<qint64>(0, end - m_clock.elapsed())));
}

quint64 DOnboardDownloader::queueMarker()
{
    return m_hid ? m_hid->queueDrainMarker() : 0;
}

void DOnboardDownloader::onDrained(quint64 marker, bool allWritten)
{
    if (!m_running)
        return;
    // Unwritten reports count as losing the device, so later usability checks fail too.
    if (!allWritten) {
        qDebug() << "Onboard download: the I/O thread could not write every report";
        m_deviceLost = true;
        endAttempt(AttemptResult::DeviceLost);
        return;
    }
    // Kept as the highest marker seen, so it never moves back.
    m_confirmedMarker = qMax(m_confirmedMarker, marker);
    const qint64 now = m_clock.elapsed();
    if (marker == m_firstWriteMarker)
        m_firstWriteConfirmedAt = now;
    // Confirming the last write replaces the provisional DrainWaitMs limit with a deadline
    // reckoned from now.
    if (marker == m_lastWriteMarker) {
        m_lastWriteConfirmedAt = now;
        if (m_waiting == Waiting::Stragglers && m_stragglers > 0)
            startStragglerTimer();
        if (m_waiting == Waiting::Acknowledgement && !m_acknowledged)
            startAcknowledgementTimer();
    }
    // The drain ends the attempt once everything queued before the final marker was written.
    if (m_waiting == Waiting::Drain && m_finalMarker != 0 && marker >= m_finalMarker) {
        m_timer->stop();
        m_waiting = Waiting::Nothing;
        advance();
    }
}

void DOnboardDownloader::onDongleStatus(int is24GValid)
{
    // 1: the keyboard behind the receiver is out of reach.
    if (is24GValid != 1 || !m_running)
        return;
    qDebug() << "Onboard download: the receiver lost its keyboard";
    onDeviceGone();
}

void DOnboardDownloader::onWaitOver()
{
    // Cleared before any branch; a branch that waits again sets it anew.
    const Waiting waiting = m_waiting;
    m_waiting = Waiting::Nothing;
    if (!m_running)
        return;
    // A drain that ran out, or an acknowledgement or straggler wait whose last write the I/O
    // thread has not yet confirmed, means the reports were not written in time: the attempt ends
    // as lost.
    if (waiting == Waiting::Drain
        || ((waiting == Waiting::Stragglers || (waiting == Waiting::Acknowledgement && !m_acknowledged))
            && m_confirmedMarker < m_lastWriteMarker)) {
        qDebug() << "Onboard download: the I/O thread did not write the reports in time";
        endAttempt(AttemptResult::DeviceLost);
        return;
    }
    if (waiting == Waiting::Pause) {
        // The keyboard needs the whole pause to store what it received.
        const qint64 leftNs = qint64(PauseMs) * 1000000 - m_pauseClock.nsecsElapsed();
        if (leftNs > 0) {
            m_waiting = Waiting::Pause;
            // Rounded up to whole milliseconds, so 1.2 ms left gives 2 ms and the pause never ends
            // short.
            m_timer->start(static_cast<int>((leftNs + 999999) / 1000000));
            return;
        }
        advance();
        return;
    }
    if (waiting == Waiting::ReadCheck) {
        // The I/O thread did not read in time: the wait is over as it was.
        acknowledgementWaitOver();
        return;
    }
    // An I/O thread held back may not have read an acknowledgement the
    // keyboard sent in time: taken for missing, it would be counted for
    // the next report.
    if ((waiting == Waiting::Acknowledgement && !m_acknowledged)
        || (waiting == Waiting::Stragglers && m_stragglers > 0)) {
        // When no read check can start, the wait is over at once.
        if (startReadCheck(waiting))
            return;
    }
    acknowledgementWaitOver();
}

bool DOnboardDownloader::isWaitingFor(Waiting waiting) const
{
    // An acknowledgement that comes during a read check counts for the wait the check belongs to.
    return m_waiting == waiting || (m_waiting == Waiting::ReadCheck && m_readCheckFor == waiting);
}

bool DOnboardDownloader::startReadCheck(Waiting over)
{
    const quint64 marker = m_hid ? m_hid->queueInputReadMarker() : 0;
    // 0 means there is no interface to ask; the caller goes on without the check.
    if (marker == 0)
        return false;
    m_readCheckMarker = marker;
    m_readCheckFor = over;
    m_waiting = Waiting::ReadCheck;
    // DrainWaitMs bounds how long the I/O thread may take to reach the marker.
    m_timer->start(DrainWaitMs);
    return true;
}

void DOnboardDownloader::onInputRead(quint64 marker)
{
    // Only the marker of the read check in progress counts; any other marker is ignored.
    if (!m_running || m_waiting != Waiting::ReadCheck || marker != m_readCheckMarker)
        return;
    // What the keyboard sent before was told first: still missing, it is.
    m_timer->stop();
    m_waiting = Waiting::Nothing;
    acknowledgementWaitOver();
}

void DOnboardDownloader::acknowledgementWaitOver()
{
    // An acknowledgement that came meanwhile, or a straggler wait that ran out, lets the steps go
    // on.
    if (m_acknowledged) {
        advance();
        return;
    }
    if (!deviceUsable()) {
        endAttempt(AttemptResult::DeviceLost);
        return;
    }
    // After MaxResends resends, the next timeout abandons the attempt, so a report is written at
    // most MaxResends + 1 times.
    if (++m_timeouts > MaxResends) {
        abandonAttempt();
        return;
    }
    ++m_resendCount;
    // Counted before the write, so every write is expected to bring one acknowledgement,
    // stragglers included.
    ++m_writesOfLastReport;
    if (writeReport(m_lastMacroReport, kMacroWriteFailed)) {
        // Only the last write's marker moves; the first one keeps timing the latency.
        m_lastWriteMarker = queueMarker();
        m_lastWriteConfirmedAt = -1;
    }
    if (!deviceUsable()) {
        endAttempt(AttemptResult::DeviceLost);
        return;
    }
    m_waiting = Waiting::Acknowledgement;
    startAcknowledgementTimer();
}

void DOnboardDownloader::abandonAttempt()
{
    qDebug() << "Onboard download: attempt" << m_attemptsMade
             << "was abandoned for want of an acknowledgement; its advanced-key records are still written";
    // With m_alive cleared, advance skips key and macro reports and LastAcknowledgement, writes
    // the remaining advanced-key reports and ends the attempt as Abandoned.
    m_alive = false;
    advance();
}

void DOnboardDownloader::onDeviceGone()
{
    // Set even when no download runs; download clears it at the next start.
    m_deviceLost = true;
    if (m_running)
        endAttempt(AttemptResult::DeviceLost);
}

void DOnboardDownloader::endAttempt(AttemptResult result)
{
    m_timer->stop();
    m_waiting = Waiting::Nothing;
    switch (result) {
    case AttemptResult::Done:
        finish(Outcome::Succeeded);
        return;
    case AttemptResult::TooManyMacroKeys:
        finish(Outcome::TooManyMacroKeys);
        return;
    case AttemptResult::TooManySeniorKeys:
        finish(Outcome::TooManySeniorKeys);
        return;
    case AttemptResult::DeviceLost:
        qDebug() << "Onboard download: the keyboard went away";
        finish(Outcome::Failed);
        return;
    case AttemptResult::NoProfileIndex:
        qDebug() << "Onboard download: a layer file is still without a current profile";
        finish(Outcome::Failed);
        return;
    case AttemptResult::Abandoned:
        break;
    }
    // Only an abandoned attempt is retried, up to MaxAttempts attempts in all.
    if (m_attemptsMade < MaxAttempts)
        startAttempt();
    else
        finish(Outcome::Failed);
}

void DOnboardDownloader::finish(Outcome outcome)
{
    m_timer->stop();
    m_waiting = Waiting::Nothing;
    for (const QMetaObject::Connection &c : qAsConst(m_connections))
        disconnect(c);
    m_connections.clear();
    // The travel queries are released before the link is let go, so they never stay held.
    if (m_link)
        m_link->travelQueries()->setHeld(false);
    m_link.clear();
    m_hid.clear();
    m_steps.clear();
    m_running = false;
    // m_running is already clear when both signals go out, so a receiver may start a new download.
    emit sigDownloadingChanged(false);
    emit sigFinished(outcome);
}

DOnboardDownloader::AttemptResult DOnboardDownloader::planLayer(int layer)
{
    // The key codes are fetched for each layer, so both layers encode the same positions. With no
    // source the layer has no keys and writes no key report.
    const QVector<int> codes = m_keyCodeSource ? m_keyCodeSource() : QVector<int>();
    const QByteArray path =
        QFile::encodeName(m_profileFolder + QLatin1String(ProfileFileNames::fileName(kLayers[layer].file)));
    const int profileIndex = CLumtarXML_GetCreateXMLFileProfileIndex(path.constData());
    // -1 means the file names no current profile.
    if (profileIndex == -1 || !profileFileHasProfile(path.constData(), profileIndex)) {
        // Sending the keys of a profile that is not there would fill the
        // keyboard with defaults.
        qDebug().noquote() << "Onboard download: no current profile in" << QFile::decodeName(path);
        return AttemptResult::NoProfileIndex;
    }
    m_layerFilePath = path;
    m_layerProfileIndex = profileIndex;
    const QByteArray indexText = QByteArray::number(profileIndex);
    const uint8_t layerByte = kLayers[layer].layerByte;

    // One item is reused for every key. Its type is set to -1 before each lookup, so a key the
    // file does not describe is neither a macro nor an advanced key.
    auto item = std::make_unique<KeyOperateInfoStu>();
    std::memset(item.get(), 0, sizeof(KeyOperateInfoStu));
    QVector<uint8_t> bytes;
    int reportNumber = 0;
    for (int position = 0; position < codes.size(); ++position) {
        const int code = codes.at(position);
        OnboardKeyPacket::KeyRecord record{};
        // A zero code leaves an all-zero record at its position.
        if (code != 0) {
            lumtarCopyField(item->type, "-1");
            CLumtarXML_SelectProFileKeyOperateInfo(path.constData(), indexText.constData(),
                                                   QByteArray::number(code).constData(), item.get());
            const int type = OnboardKeyPacket::fieldNumber(item->type);
            int macroSlot = -1;
            int seniorIndex = -1;
            if (type == KeyOperate_Macro) {
                // Checked before a slot is taken: with every slot used, the next macro key refuses
                // the whole download.
                if (m_macroSlot + 1 >= OnboardMacroPacket::SlotCount) {
                    qDebug() << "Onboard download refused: more than" << OnboardMacroPacket::SlotCount
                             << "keys are bound to macros";
                    return AttemptResult::TooManyMacroKeys;
                }
                macroSlot = ++m_macroSlot;
                appendMacroSlot(*item);
            } else if (type == KeyOperate_SeniorKey) {
                const int seniorId = OnboardKeyPacket::fieldNumber(item->value);
                const auto found = m_seniorKeys.constFind(seniorId);
                if (found == m_seniorKeys.constEnd()) {
                    qDebug() << "Onboard download: key" << code << "is bound to the advanced key" << seniorId
                             << "that is not stored; it stays the key itself";
                } else {
                    if (m_seniorIndex + 1 >= OnboardSeniorKeyPacket::RecordCount) {
                        qDebug() << "Onboard download refused: more than" << OnboardSeniorKeyPacket::RecordCount
                                 << "keys are bound to advanced keys";
                        return AttemptResult::TooManySeniorKeys;
                    }
                    seniorIndex = ++m_seniorIndex;
                    m_steps.append({ Step::SeniorReport, OnboardSeniorKeyPacket::build(seniorIndex, found.value()),
                                      kSeniorWriteFailed });
                }
            }
            record = OnboardKeyPacket::keyRecord(code, *item, macroSlot, seniorIndex);
        }
        appendRecord(bytes, record);
        // A report is closed after KeysPerReport records or at the last position.
        // 2×KeysPerReport+1 codes make reports 0, 1 and 2, the last holding one record.
        if (bytes.size() == OnboardKeyPacket::KeysPerReport * OnboardKeyPacket::RecordSize
            || position + 1 == codes.size()) {
            m_steps.append({ Step::KeyReport, OnboardKeyPacket::build(layerByte, reportNumber, bytes), kKeyWriteFailed });
            bytes.clear();
            ++reportNumber;
        }
    }
    return AttemptResult::Done;
}

void DOnboardDownloader::appendMacroSlot(const KeyOperateInfoStu &item)
{
    // planLayer took this slot just before the call.
    const int slot = m_macroSlot;
    // The value field need not end in a zero byte; strnlen keeps the read inside it.
    const QByteArray macroIndex = QByteArray(item.value, static_cast<int>(strnlen(item.value, sizeof(item.value))));
    std::list<KeyOrMouseEventStu> events;
    CLumtarXML_ProFileMacroWithKeyInfoSelectAll(m_layerFilePath.constData(),
                                                QByteArray::number(m_layerProfileIndex).constData(),
                                                macroIndex.constData(), "", &events);
    int dropped = 0;
    const OnboardMacroPacket::SlotImage image =
        OnboardMacroPacket::slotImage(events, OnboardKeyPacket::fieldNumber(item.mode),
                                      OnboardKeyPacket::fieldNumber(item.count), &dropped);
    // Only the first MaxEvents events are kept; the rest are dropped with a warning.
    if (dropped > 0) {
        qDebug() << "Warning: macro" << macroIndex.constData() << "has" << events.size() << "events; only the first"
                 << OnboardMacroPacket::MaxEvents << "fit the keyboard's slot" << slot;
    }
    for (const HidReportBuff &report : OnboardMacroPacket::reports(slot, image))
        m_steps.append({ Step::MacroReport, report, kMacroWriteFailed });
}

bool DOnboardDownloader::writeReport(const HidReportBuff &report, const char *failureText)
{
    // Without an interface the device counts as lost.
    if (!m_hid) {
        m_deviceLost = true;
        return false;
    }
    // Any nonzero result is a refusal. It makes deviceUsable false, so the step loop ends the
    // attempt.
    if (m_hid->writeHidCmd(report.constData()) != 0) {
        qDebug() << failureText;
        m_writeRefused = true;
        return false;
    }
    return true;
}

bool DOnboardDownloader::deviceUsable() const
{
    // Every condition must hold; the two flags stay set until the next download starts.
    return !m_deviceLost && !m_writeRefused && m_hid && m_hid->isOpen() && !m_hid->isDeviceGone();
}

