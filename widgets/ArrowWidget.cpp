#include "widgets/ArrowWidget.h"

#include "core/DDataManager.h"
#include "platform/x11/TranslucentWindows.h"
#include "platform/x11/X11InputShape.h"
#include "widgets/ThemeColorText.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPolygon>
#include <QScreen>
#include <QWindow>

namespace {

// The arrow's base (15 pixels) stays on the straight part of the panel's
// edge: the body starts 15 pixels in and has rounded corners of 5.
constexpr int kArrowMin = 20;
constexpr int kArrowRoom = 35;

} // namespace

ArrowWidget::ArrowWidget(int arrowDirection, QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::ToolTip);
    m_translucent = TranslucentWindows::available();
    if (m_translucent) {
        setAttribute(Qt::WA_TranslucentBackground);
        setWindowOpacity(0.9);
        auto *shadow = new QGraphicsDropShadowEffect(this);
        shadow->setOffset(0, 0);
        shadow->setColor(Qt::gray);
        shadow->setBlurRadius(15);
        setGraphicsEffect(shadow);
    }

    installEventFilter(this);
    m_arrowDirection = arrowDirection;
    useThemeBackground();
}

void ArrowWidget::useThemeBackground()
{
    m_backgroundColor = opaqueThemeColor(DDataManager::getInstance()->themeColor().AllBgColor);
    update();
}

QColor ArrowWidget::opaqueThemeColor(const QString &text)
{
    return themeRgb(text, 255);
}

void ArrowWidget::setWidgetSize(int width, int height)
{
    setFixedSize(width, height);
}

void ArrowWidget::setArrowPos(int x)
{
    m_arrowPos = x;
    updateMask();
}

ArrowWidget::Placement ArrowWidget::placeWithin(QPoint wanted, QSize size, int arrowPos, const QRect &area)
{
    Placement placement{wanted, arrowPos};
    if (!area.isValid())
        return placement;
    const auto keepIn = [](int wantedStart, int length, int start, int end) {
        // end is one past the area; a longer panel starts where the area does
        const int latest = end - length;
        return latest < start ? start : qBound(start, wantedStart, latest);
    };
    placement.topLeft.setX(keepIn(wanted.x(), size.width(), area.left(), area.left() + area.width()));
    placement.topLeft.setY(keepIn(wanted.y(), size.height(), area.top(), area.top() + area.height()));
    const int shift = placement.topLeft.x() - wanted.x();
    if (shift != 0 && size.width() - kArrowRoom >= kArrowMin)
        placement.arrowPos = qBound(kArrowMin, arrowPos - shift, size.width() - kArrowRoom);
    return placement;
}

QRect ArrowWidget::screenAreaAt(QPoint target, const QWidget *owner)
{
    QScreen *screen = QGuiApplication::screenAt(target);
    if (!screen && owner && owner->window()->windowHandle())
        screen = owner->window()->windowHandle()->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void ArrowWidget::moveOnScreen(QPoint wanted, int arrowPos, QPoint target)
{
    const Placement placement = placeWithin(wanted, size(), arrowPos, screenAreaAt(target, parentWidget()));
    setArrowPos(placement.arrowPos);
    move(placement.topLeft);
    update();
}

void ArrowWidget::setCenterWidget(QWidget *content)
{
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(content);
    layout->setSpacing(0);
    if (m_arrowDirection == 0)
        layout->setContentsMargins(15, 25, 15, 15);
    else
        layout->setContentsMargins(15, 15, 15, 15);
}

void ArrowWidget::setBackgroundColor(int r, int g, int b)
{
    m_backgroundColor = QColor(r, g, b, 255);
    update();
}

void ArrowWidget::setOpener(QWidget *opener)
{
    if (m_opener)
        m_opener->removeEventFilter(this);
    m_opener = opener;
    if (m_opener) {
        m_opener->installEventFilter(this);
        // An opener that goes takes the panel's reason to show with it.
        connect(m_opener, &QObject::destroyed, this, &ArrowWidget::dismiss, Qt::UniqueConnection);
    }
    watchProgram(isVisible() && m_opener);
}

void ArrowWidget::dismiss()
{
    // Hidden only once: hiding must not report a second time.
    if (!isVisible())
        return;
    hide();
    emit sigArrowWidgetHide();
}

void ArrowWidget::watchProgram(bool watch)
{
    if (watch == m_watchingProgram)
        return;
    m_watchingProgram = watch;
    if (watch)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void ArrowWidget::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The window exists now and is not mapped yet.
    updateMask();
    watchProgram(bool(m_opener));
}

void ArrowWidget::hideEvent(QHideEvent *event)
{
    watchProgram(false);
    QDialog::hideEvent(event);
}

bool ArrowWidget::keepsOpenOn(const QWidget *pressed) const
{
    return pressed == this || isAncestorOf(pressed)
        || (m_opener && (pressed == m_opener || m_opener->isAncestorOf(pressed)));
}

bool ArrowWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        dismiss();
    } else if (m_watchingProgram && isVisible()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // The press still goes where it was aimed: a press on another
            // control closes the panel and works that control.
            if (watched->isWidgetType() && !keepsOpenOn(static_cast<QWidget *>(watched)))
                dismiss();
            break;
        case QEvent::KeyPress:
            // Escape closes the panel and nothing else (not the dialog
            // beneath it).
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
                dismiss();
                return true;
            }
            break;
        case QEvent::Hide:
            if (watched == m_opener)
                dismiss();
            break;
        case QEvent::WindowDeactivate:
            // The user turned to another program or window: the window the
            // panel belongs to lost activation, which the panel, never
            // activated itself, does not see.
            if (m_opener && watched == m_opener->window())
                dismiss();
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ArrowWidget::enterEvent(QEvent *event)
{
    emit sigArrowWidgetMouseEnter();
    QDialog::enterEvent(event);
}

void ArrowWidget::leaveEvent(QEvent *event)
{
    emit sigArrowWidgetMouseLeave();
    QDialog::leaveEvent(event);
}

QPainterPath ArrowWidget::shapePath() const
{
    const int w = width();
    const int h = height();
    const int a = m_arrowPos;
    QPainterPath path;
    if (m_arrowDirection == 0) {
        path.addPolygon(QPolygon({QPoint(a, 25), QPoint(a + 7, 15), QPoint(a + 15, 25)}));
        path.addRoundedRect(QRect(15, 25, w - 30, h - 40), 5, 5, Qt::AbsoluteSize);
    } else {
        path.addPolygon(QPolygon({QPoint(a, h - 15), QPoint(a + 7, h), QPoint(a + 15, h - 15)}));
        path.addRoundedRect(QRect(15, 15, w - 30, h - 30), 5, 5, Qt::AbsoluteSize);
    }
    // Body and arrow overlap at the edge: fill their union, not their odd-even parts.
    path.setFillRule(Qt::WindingFill);
    return path;
}

void ArrowWidget::updateMask()
{
    const QRegion drawn(shapePath().toFillPolygon().toPolygon());
    // An opaque window shows nothing outside the panel and its arrow.
    if (!m_translucent) {
        setMask(drawn);
        return;
    }
    // A translucent one shows its soft edges there, but takes no press:
    // one on its transparent margin reaches what lies beneath, such as the
    // control that opened it.
    QWindow *window = windowHandle();
    if (window && window->handle())
        X11InputShape::set(window, drawn);
}

void ArrowWidget::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    updateMask();
}

void ArrowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, m_translucent);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_backgroundColor);
    painter.drawPath(shapePath());
}
