/*
 * Carries out one sleep-time request. start() stores the request with its link, arms the
 * single-shot wait and sends the times. A matching onConfirmed() or the timer's timeout both end
 * in finish(), which stops the timer and emits finished() once. cancel() only stops the timer, so
 * isWaiting(), which reads the timer, turns false without any signal.
 */
#include "ui/mainwidget/devicePage/SleepTimeRequest.h"

#include <QTimer>

#include "device/DDeviceKeyboardLink.h"

SleepTimeRequest::Check SleepTimeRequest::check(int lightSeconds, int keyboardSeconds)
{
    // Checked before the minimum: light 600 s with keyboard 300 s gives LightLongerThanKeyboard,
    // although 300 s alone would pass.
    if (lightSeconds > keyboardSeconds)
        return Check::LightLongerThanKeyboard;
    if (keyboardSeconds < ShortestKeyboardSeconds)
        return Check::KeyboardTooShort;
    return Check::Accepted;
}

int SleepTimeRequest::keyboardMinutes(int keyboardSeconds)
{
    // Integer division drops the remainder: 359 s gives 5 minutes.
    return keyboardSeconds / 60;
}

SleepTimeRequest::SleepTimeRequest(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    // The timeout reports an unconfirmed request. Stopping the timer in cancel() or finish() keeps
    // it from firing.
    connect(m_timer, &QTimer::timeout, this, [this] { finish(false); });
}

bool SleepTimeRequest::start(DDeviceKeyboardLink *link, const Request &request)
{
    if (isWaiting() || !link)
        return false;
    m_request = request;
    m_request.link = link;
    // Armed before the send, so a confirmation that arrives while sendSetSleepTime() runs already
    // finds the request waiting.
    m_timer->start(ConfirmWaitMs);
    link->sendSetSleepTime(request.lightSeconds, request.keyboardSeconds, request.prohibitSleep);
    return true;
}

bool SleepTimeRequest::isWaiting() const
{
    return m_timer->isActive();
}

void SleepTimeRequest::cancel()
{
    m_timer->stop();
}

void SleepTimeRequest::onConfirmed(const DDeviceKeyboardLink *from)
{
    // A confirmation that comes after the wait ran out counts for nothing.
    if (isWaiting() && from && from == m_request.link)
        finish(true);
}

void SleepTimeRequest::finish(bool confirmed)
{
    // Stopped before the emit, so a slot that calls start() again finds no request waiting.
    m_timer->stop();
    emit finished(confirmed, m_request);
}
