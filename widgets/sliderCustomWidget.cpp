/*
 * Lays out tick positions from the widget's width, margin and step count, paints the groove, ticks
 * and a gradient knob, and moves the knob in response to presses and drags. Call setSliderSize and
 * setMargin before setSteps, because setSteps reads width() and m_margin to place the ticks.
 * setCurrentIndex divides by m_steps, so it relies on that staying nonzero. Each knob move emits
 * the index of the chosen tick.
 */
#include "widgets/sliderCustomWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

sliderCustomWidget::sliderCustomWidget(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(130, 30);
}

void sliderCustomWidget::setSliderSize(int w, int h)
{
    setFixedSize(w, h);
    m_rightEnd = w - m_margin;
    m_knobY = h / 2 - 1;
    m_lineY = h / 2;
}

void sliderCustomWidget::setMargin(int margin)
{
    m_margin = margin;
}

void sliderCustomWidget::setSteps(int steps)
{
    if (steps == 0)
        return;
    m_steps = steps;
    m_ticks.clear();
    const int usable = width() - 2 * m_margin;
    const int spacing = usable / steps;
    for (int i = 0; i <= steps; ++i)
        m_ticks.append(m_margin + i * spacing);
    // Integer spacing may leave pixels unused, and the groove then ends at the last tick. For
    // example, width 130, margin 10 and 6 steps give usable 110 and spacing 18, so ticks run 10 to
    // 118 and rightEnd is 118. With 5 steps both end at 120.
    m_rightEnd = (usable % steps != 0) ? spacing * steps + m_margin : width() - m_margin;
    update();
}

void sliderCustomWidget::setCurrentIndex(int index)
{
    // Uses the same integer spacing as setSteps, so the knob lands exactly on tick index, which
    // should lie in 0..steps.
    m_knobX = index * ((width() - 2 * m_margin) / m_steps) + m_margin;
    update();
}

void sliderCustomWidget::setLineColor(QColor color)
{
    m_lineColor = color;
    update();
}

void sliderCustomWidget::setTickColor(QColor color)
{
    m_tickColor = color;
    update();
}

void sliderCustomWidget::setKnobColor(QColor color)
{
    m_knobColor = color;
    update();
}

int sliderCustomWidget::tickNear(int x) const
{
    for (int i = 0; i < m_ticks.size(); ++i) {
        if (x - 5 < m_ticks.at(i) && m_ticks.at(i) < x + 5)
            return i;
    }
    return -1;
}

void sliderCustomWidget::mousePressEvent(QMouseEvent *event)
{
    const int x = event->x();
    m_lastPressX = x;

    const int near = tickNear(x);
    if (near >= 0) {
        m_knobX = m_ticks.at(near);
        emit sigBackCurrentPositionNum(near);
        update();
        return;
    }
    if (x == m_knobX)
        return;

    // A press away from every tick steps the knob one tick towards the press, whatever the
    // distance. For example, with ticks 10, 32, … 120 and the knob at 10, a press at 90 moves it
    // to 32.
    if (x > m_knobX) {
        for (int i = 0; i < m_ticks.size(); ++i) {
            if (m_ticks.at(i) > m_knobX) {
                m_knobX = m_ticks.at(i);
                emit sigBackCurrentPositionNum(i);
                break;
            }
        }
    } else {
        for (int i = m_ticks.size() - 1; i >= 0; --i) {
            if (m_ticks.at(i) < m_knobX) {
                m_knobX = m_ticks.at(i);
                emit sigBackCurrentPositionNum(i);
                break;
            }
        }
    }
    update();
}

// A drag moves the knob only while the pointer is within 5 pixels of a tick, and it emits again on
// each such move.
void sliderCustomWidget::mouseMoveEvent(QMouseEvent *event)
{
    const int near = tickNear(event->x());
    if (near >= 0) {
        m_knobX = m_ticks.at(near);
        emit sigBackCurrentPositionNum(near);
    }
    update();
}

void sliderCustomWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QPen(m_lineColor, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(m_margin, m_lineY, m_rightEnd, m_lineY);

    painter.setPen(QPen(m_tickColor, 3));
    for (int x : qAsConst(m_ticks))
        painter.drawLine(x, m_lineY - 3, x, m_lineY - 1);

    painter.setPen(Qt::NoPen);
    QRadialGradient gradient(QPointF(m_knobX, m_knobY), kKnobRadius);
    // A solid core, then the fade: a knob that faded from its very centre
    // washed out against a dark groove.
    gradient.setColorAt(0, m_knobColor);
    gradient.setColorAt(0.5, m_knobColor);
    gradient.setColorAt(1, Qt::transparent);
    painter.setBrush(gradient);
    painter.drawEllipse(QPointF(m_knobX, m_knobY), kKnobRadius, kKnobRadius);
    painter.end();

    QWidget::paintEvent(event);
}
