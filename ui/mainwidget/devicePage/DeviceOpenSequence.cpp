/*
 * Moves one keyboard open through its stages. start() waits on the link with LinkReadyWait and, in
 * a later turn of the event loop, enters ProfileStep and emits sigLinkSettled. runSteps() queues
 * the page's functions, and the single-shot step timer runs one per timeout, emitting sigStepsDone
 * after the last. A generation number raised by start() and abort() makes a late callback from an
 * ended open do nothing.
 */
#include "ui/mainwidget/devicePage/DeviceOpenSequence.h"

#include "device/DDeviceKeyboardLink.h"
#include "device/LinkReadyWait.h"

#include <QTimer>

DeviceOpenSequence::DeviceOpenSequence(QObject *parent)
    : QObject(parent)
    , m_linkWait(new LinkReadyWait(this))
    , m_stepTimer(new QTimer(this))
{
    m_stepTimer->setSingleShot(true);
    connect(m_stepTimer, &QTimer::timeout, this, [this] {
        if (m_stage != Stage::RunningSteps)
            return;
        if (m_steps.isEmpty()) {
            m_stage = Stage::ProfileStep;
            emit sigStepsDone();
            return;
        }
        const std::function<void()> step = m_steps.takeFirst();
        // The timer is restarted before the step runs, so a step that calls abort() stops it, and
        // the next timeout finds the stage changed; runSteps() while Idle is ignored.
        m_stepTimer->start(0);
        step();
    });
}

void DeviceOpenSequence::start(DDeviceKeyboardLink *link)
{
    abort();
    m_link = link;
    m_stage = Stage::WaitingForLink;
    const int generation = ++m_generation;
    m_linkWait->start(link, LinkReadyWaitMs, [this, generation](bool) {
        // Always from the event loop, never inside start().
        QTimer::singleShot(0, this, [this, generation] {
            if (generation != m_generation || m_stage != Stage::WaitingForLink)
                return;
            m_stage = Stage::ProfileStep;
            emit sigLinkSettled();
        });
    });
}

void DeviceOpenSequence::runSteps(const QVector<std::function<void()>> &steps)
{
    if (m_stage == Stage::Idle)
        return;
    m_stage = Stage::RunningSteps;
    m_steps = steps;
    m_stepTimer->start(0);
}

void DeviceOpenSequence::finish()
{
    m_stage = Stage::Idle;
    m_link.clear();
}

void DeviceOpenSequence::abort()
{
    ++m_generation;
    m_linkWait->cancel();
    m_stepTimer->stop();
    m_steps.clear();
    finish();
}

DDeviceKeyboardLink *DeviceOpenSequence::link() const
{
    return m_link;
}
