/*
 * Gives a window rounded corners by one of two means, chosen once at construction. Where
 * translucent windows are available, the background is made transparent. Otherwise a mask of the
 * rounded rectangle is set, and the mask is rebuilt whenever the watched window is resized.
 */
#include "widgets/RoundedWindowShape.h"

#include "platform/x11/TranslucentWindows.h"

#include <QEvent>
#include <QPainterPath>
#include <QRegion>
#include <QWidget>

RoundedWindowShape::RoundedWindowShape(QWidget *window, int radius)
    : QObject(window)
    , m_window(window)
    , m_radius(radius)
    , m_translucent(TranslucentWindows::available())
{
    window->setAttribute(Qt::WA_TranslucentBackground, m_translucent);
    window->installEventFilter(this);
    updateMask();
}

bool RoundedWindowShape::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize)
        updateMask();
    return QObject::eventFilter(watched, event);
}

void RoundedWindowShape::updateMask()
{
    // A translucent window is shaped by what it draws, so only an opaque one needs a mask.
    if (m_translucent)
        return;
    QPainterPath path;
    path.addRoundedRect(m_window->rect(), m_radius, m_radius, Qt::AbsoluteSize);
    m_window->setMask(QRegion(path.toFillPolygon().toPolygon()));
}
