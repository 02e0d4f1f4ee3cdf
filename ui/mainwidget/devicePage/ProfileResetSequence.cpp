/*
 * Runs a timed sequence on one keyboard link: a pause, a read of the given keys' travel, a second
 * pause, then sigRestoreDue. m_stage guards the timer and reader callbacks, so one that arrives
 * after abort or a restart does nothing. start aborts any sequence already running.
 */
#include "ui/mainwidget/devicePage/ProfileResetSequence.h"

#include <QTimer>

#include "device/DDeviceKeyboardLink.h"

ProfileResetSequence::ProfileResetSequence(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
    , m_travelReader(new KeyTravelReader(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (m_stage == Stage::FirstPause) {
            afterFirstPause();
        } else if (m_stage == Stage::SecondPause) {
            // Aborted before the signal, so handlers see the sequence idle and can start another.
            abort();
            emit sigRestoreDue();
        }
    });
    connect(m_travelReader, &KeyTravelReader::finished, this, [this](const QVector<KeyTravelReader::Travel> &travels) {
        // Travel results that arrive when no read is running are dropped.
        if (m_stage != Stage::ReadingTravel)
            return;
        m_stage = Stage::SecondPause;
        m_timer->start(PauseMs);
        emit sigTravelRead(travels);
    });
}

void ProfileResetSequence::start(DDeviceKeyboardLink *link, const QVector<KeyTravelReader::Key> &keys)
{
    abort();
    m_link = link;
    m_keys = keys;
    m_stage = Stage::FirstPause;
    m_timer->start(PauseMs);
}

void ProfileResetSequence::afterFirstPause()
{
    // With no keys or no link, the read is skipped but the second pause still runs, so
    // sigRestoreDue still comes.
    if (m_keys.isEmpty() || !m_link) {
        m_stage = Stage::SecondPause;
        m_timer->start(PauseMs);
        return;
    }
    m_stage = Stage::ReadingTravel;
    m_travelReader->start(m_link, m_keys);
}

void ProfileResetSequence::abort()
{
    m_timer->stop();
    m_travelReader->abort();
    m_stage = Stage::Idle;
    m_keys.clear();
}

DDeviceKeyboardLink *ProfileResetSequence::link() const
{
    return m_link;
}
