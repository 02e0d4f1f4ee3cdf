#include "support/TextContrast.h"

#include "support/PaintedText.h"
#include "support/ShownWidgets.h"
#include "widgets/ThemeColorText.h"
#include "widgets/sliderCustomWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextItem>
#include <QtMath>

#include <algorithm>
#include <limits>

#include <private/qwidget_p.h>

namespace {

// Below this opacity a text is painted invisible on purpose.
const int kVisibleAlpha = 8;

// The note-taking device of PaintedText that also keeps the texts drawn on
// it, each with the pen and the opacity it is drawn in and its box.
class InkNotes : public PaintedText
{
public:
    struct Note
    {
        QString text;
        QColor ink;
        QRectF box;
    };

    using PaintedText::PaintedText;
    QVector<Note> notes() const { return m_notes; }

protected:
    bool begin(QPaintDevice *) override
    {
        m_pen = QPen();
        m_opacity = 1;
        m_transform = QTransform();
        return true;
    }
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyOpacity)
            m_opacity = state.opacity();
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        if (item.text().trimmed().isEmpty())
            return;
        QColor ink = m_pen.color();
        ink.setAlphaF(ink.alphaF() * m_opacity);
        const QRectF box(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        m_notes.append({item.text(), ink, m_transform.mapRect(box)});
    }

private:
    QPen m_pen;
    qreal m_opacity = 1;
    QTransform m_transform;
    QVector<Note> m_notes;
};

// The texts `w` paints itself (its children not), noted by sending it a
// paint event whose painters Qt turns to the notes.
QVector<InkNotes::Note> paintedTexts(QWidget *w)
{
    InkNotes notes(w);
    QWidgetPrivate *d = QWidgetPrivate::get(w);
    // Qt redirects a widget's painters only inside its paint event.
    const bool inPaint = w->testAttribute(Qt::WA_WState_InPaintEvent);
    w->setAttribute(Qt::WA_WState_InPaintEvent, true);
    d->setRedirected(&notes, QPoint());
    QPaintEvent event(w->rect());
    QCoreApplication::sendEvent(w, &event);
    d->restoreRedirected();
    w->setAttribute(Qt::WA_WState_InPaintEvent, inPaint);
    return notes.notes();
}

// The colour most pixels of `box` show: the ground behind a text, whose own
// pixels are fewer and, smoothed at their edges, of many shades.
QColor mostCommon(const QImage &image, const QRect &box)
{
    QHash<QRgb, int> counts;
    QRgb best = 0;
    int bestCount = -1;
    const QRect inside = box.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const int count = ++counts[row[x]];
            if (count > bestCount) {
                bestCount = count;
                best = row[x];
            }
        }
    }
    return QColor::fromRgb(best);
}

// The window as it shows: a translucent one (a popup's shadow, a card)
// over the window it opens on, else over black.
QImage windowImage(QWidget *window)
{
    QImage image(window->size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top == window || !top->isVisible() || !window->testAttribute(Qt::WA_TranslucentBackground))
            continue;
        const QRect overlap = top->geometry().intersected(window->geometry());
        if (!overlap.isEmpty() && top->width() * top->height() > window->width() * window->height())
            painter.drawPixmap(top->geometry().topLeft() - window->geometry().topLeft(), top->grab());
    }
    painter.drawPixmap(0, 0, window->grab());
    return image;
}

// Whether `button` shows a picture: an icon, a picture its own sheet names,
// or one a sheet above names for it by its name; or it paints its picture
// itself (the side menus' tool buttons).
bool showsPicture(const QAbstractButton *button)
{
    if (!button->icon().isNull() || button->inherits("CustomButton"))
        return true;
    const QString byName = QLatin1Char('#') + button->objectName();
    for (const QWidget *w = button; w; w = w->parentWidget()) {
        const QString sheet = w->styleSheet();
        if (!sheet.contains(QLatin1String("pictures:")))
            continue;
        if (w == button || (!button->objectName().isEmpty() && sheet.contains(byName)))
            return true;
    }
    return false;
}

// Two pixels differ by more than this in some channel: one is not the other's colour.
const int kAlike = 16;
// A patch of fewer pixels is a stray shade, not a mark.
const int kLeastMark = 2;
// How far from a knob's centre its core reaches, in pixels.
const int kKnobCore = 2;

// The fill of the box `box` of `image` (the colour most of its middle half
// shows) and its faintest mark, as described at TextContrast::measureMarks.
void faintestMark(const QImage &image, const QRect &box, TextContrast::Text *mark)
{
    const QRect inside = box.intersected(image.rect());
    mark->box = inside;
    mark->ground = mostCommon(image, QRect(inside.left() + inside.width() / 4, inside.top() + inside.height() / 4,
                                           qMax(1, inside.width() / 2), qMax(1, inside.height() / 2)));
    mark->ink = mark->ground;
    mark->ratio = 1;
    if (inside.isEmpty())
        return;
    const QRgb fill = mark->ground.rgb();
    const auto unlike = [fill](QRgb p) {
        return qAbs(qRed(p) - qRed(fill)) > kAlike || qAbs(qGreen(p) - qGreen(fill)) > kAlike
            || qAbs(qBlue(p) - qBlue(fill)) > kAlike;
    };
    const auto pixel = [&image](const QPoint &at) {
        return reinterpret_cast<const QRgb *>(image.constScanLine(at.y()))[at.x()];
    };
    QVector<bool> visited(inside.width() * inside.height(), false);
    const auto index = [&inside](const QPoint &at) {
        return (at.y() - inside.top()) * inside.width() + (at.x() - inside.left());
    };
    double least = std::numeric_limits<double>::max();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QPoint start(x, y);
            if (visited[index(start)] || !unlike(pixel(start)))
                continue;
            // One patch, four-connected.
            QVector<QPoint> open{start};
            visited[index(start)] = true;
            bool atEdge = false;
            int size = 0;
            double strongest = 1;
            QColor strongestInk = mark->ground;
            while (!open.isEmpty()) {
                const QPoint at = open.takeLast();
                ++size;
                atEdge = atEdge || at.x() == inside.left() || at.x() == inside.right() || at.y() == inside.top()
                         || at.y() == inside.bottom();
                const QColor colour = QColor::fromRgb(pixel(at));
                const double r = TextContrast::ratio(colour, mark->ground);
                if (r > strongest) {
                    strongest = r;
                    strongestInk = colour;
                }
                for (const QPoint &step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint next = at + step;
                    if (inside.contains(next) && !visited[index(next)] && unlike(pixel(next))) {
                        visited[index(next)] = true;
                        open.append(next);
                    }
                }
            }
            if (!atEdge && size >= kLeastMark && strongest < least) {
                least = strongest;
                mark->ratio = strongest;
                mark->ink = strongestInk;
            }
        }
    }
}

// `box` painted ticked by its style, over `ground`; `indicator` is set to
// where the tick's box lies in `box`.
QImage tickedBox(QCheckBox *box, const QColor &ground, QRect *indicator)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.state &= ~(QStyle::State_Off | QStyle::State_NoChange);
    option.state |= QStyle::State_On;
    option.text = box->text();
    option.icon = box->icon();
    option.iconSize = box->iconSize();
    *indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    option.rect = *indicator;
    QImage image(box->size(), QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    box->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, box);
    return image;
}

} // namespace

namespace {

// What one measure finds in every shown top-level window, together.
template<typename Measure>
QVector<TextContrast::Text> overShownWindows(Measure measure)
{
    QVector<TextContrast::Text> found;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible())
            found += measure(top);
    }
    return found;
}

} // namespace

QVector<TextContrast::Text> TextContrast::measureMarks(QWidget *window, const QStringList &plates)
{
    QVector<Text> marks;
    if (!window || !window->isVisible())
        return marks;
    const QImage image = windowImage(window);
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window || !w->isVisible() || !w->isEnabled() || w->visibleRegion().isEmpty())
            continue;
        const QPoint origin = w->mapTo(window, QPoint(0, 0));
        Text mark;
        mark.widget = w;
        mark.where = widgetPath(w);
        if (auto *box = qobject_cast<QCheckBox *>(w)) {
            QRect indicator;
            const QImage ticked = tickedBox(box, mostCommon(image, QRect(origin, box->size())), &indicator);
            faintestMark(ticked, indicator, &mark);
            mark.box = indicator.translated(origin);
            mark.text = QStringLiteral("ticked box");
            marks.append(mark);
            continue;
        }
        const QString sheet = w->styleSheet();
        for (const QString &plate : plates) {
            if (!sheet.contains(QStringLiteral("pictures:") + plate))
                continue;
            faintestMark(image, w->visibleRegion().boundingRect().translated(origin), &mark);
            mark.text = plate;
            marks.append(mark);
            break;
        }
    }
    return marks;
}

QVector<TextContrast::Text> TextContrast::measureMarks(const QStringList &plates)
{
    return overShownWindows([&](QWidget *top) { return measureMarks(top, plates); });
}

QVector<TextContrast::Text> TextContrast::measureKnobs(QWidget *window)
{
    QVector<Text> knobs;
    if (!window || !window->isVisible())
        return knobs;
    const QImage image = windowImage(window);
    for (sliderCustomWidget *slider : window->findChildren<sliderCustomWidget *>()) {
        if (slider->window() != window || !slider->isVisible() || !slider->isEnabled())
            continue;
        const int r = sliderCustomWidget::kKnobRadius;
        const QRect disc(slider->knobX() - r, slider->knobY() - r, 2 * r + 1, 2 * r + 1);
        if (!slider->visibleRegion().boundingRect().contains(disc))
            continue;
        const QPoint origin = slider->mapTo(window, QPoint(0, 0));
        const QColor page = mostCommon(image, slider->visibleRegion().boundingRect().translated(origin));
        // The groove's middle row, left and right of the knob.
        QHash<QRgb, int> counts;
        const int y = origin.y() + slider->lineY();
        for (int x = slider->ticks().value(0, 0); x <= slider->rightEnd(); ++x) {
            if (qAbs(x - slider->knobX()) > r + 1 && image.rect().contains(origin.x() + x, y))
                ++counts[image.pixel(origin.x() + x, y)];
        }
        QRgb groove = page.rgb();
        int most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > most) {
                most = it.value();
                groove = it.key();
            }
        }
        // The knob's core, the pixels within kKnobCore of its centre, read
        // by its faintest pixel against each ground: a knob faded into the
        // page does not pass on one dark pixel.
        // The knob is painted round the point (knobX, knobY), a corner
        // between four pixels: a pixel is in the core when its own centre
        // lies within kKnobCore of that point.
        const QPoint centre = origin + QPoint(slider->knobX(), slider->knobY());
        const QColor grooveColour = QColor::fromRgb(groove);
        QColor faintestOnPage = page;
        QColor faintestOnGroove = grooveColour;
        double onPage = std::numeric_limits<double>::max();
        double onGroove = std::numeric_limits<double>::max();
        for (int dy = -kKnobCore; dy < kKnobCore; ++dy) {
            for (int dx = -kKnobCore; dx < kKnobCore; ++dx) {
                const QPoint at = centre + QPoint(dx, dy);
                const double fromCentreX = dx + 0.5;
                const double fromCentreY = dy + 0.5;
                if (fromCentreX * fromCentreX + fromCentreY * fromCentreY > kKnobCore * kKnobCore
                    || !image.rect().contains(at))
                    continue;
                const QColor pixel = QColor::fromRgb(image.pixel(at));
                if (ratio(pixel, page) < onPage) {
                    onPage = ratio(pixel, page);
                    faintestOnPage = pixel;
                }
                if (ratio(pixel, grooveColour) < onGroove) {
                    onGroove = ratio(pixel, grooveColour);
                    faintestOnGroove = pixel;
                }
            }
        }
        const QRect inWindow = disc.translated(origin).intersected(image.rect());
        Text knob;
        knob.widget = slider;
        knob.where = widgetPath(slider);
        knob.box = inWindow;
        knob.text = QStringLiteral("knob on the page");
        knob.ink = faintestOnPage;
        knob.ground = page;
        knob.ratio = ratio(knob.ink, page);
        knobs.append(knob);
        knob.text = QStringLiteral("knob on the groove");
        knob.ink = faintestOnGroove;
        knob.ground = grooveColour;
        knob.ratio = ratio(knob.ink, knob.ground);
        knobs.append(knob);
    }
    return knobs;
}

QVector<TextContrast::Text> TextContrast::measureKnobs()
{
    return overShownWindows([&](QWidget *top) { return measureKnobs(top); });
}

QVector<TextContrast::Text> TextContrast::measurePictures(QWidget *window)
{
    QVector<Text> pictures;
    if (!window || !window->isVisible())
        return pictures;
    const QImage image = windowImage(window);
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->window() != window || !button->isVisible() || !button->isEnabled() || !showsPicture(button))
            continue;
        const QRect shown = button->visibleRegion().boundingRect();
        if (shown.width() < 4 || shown.height() < 4)
            continue;
        const QPoint origin = button->mapTo(window, QPoint(0, 0));
        const QRect inWindow = shown.translated(origin).intersected(image.rect());
        QVector<QRect> textBoxes;
        for (const InkNotes::Note &note : paintedTexts(button)) {
            // A text painted invisible (a picture button's "...") hides none of the picture.
            if (note.ink.alpha() >= kVisibleAlpha)
                textBoxes << note.box.toAlignedRect().adjusted(-2, -2, 2, 2).translated(origin);
        }
        Text picture;
        picture.widget = button;
        picture.where = widgetPath(button);
        picture.ground = mostCommon(image, inWindow);
        picture.ink = picture.ground;
        picture.box = inWindow;
        picture.ratio = 1;
        for (int y = inWindow.top(); y <= inWindow.bottom(); ++y) {
            const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = inWindow.left(); x <= inWindow.right(); ++x) {
                const QPoint at(x, y);
                if (std::any_of(textBoxes.cbegin(), textBoxes.cend(), [&at](const QRect &r) { return r.contains(at); }))
                    continue;
                const QColor pixel = QColor::fromRgb(row[x]);
                const double r = ratio(pixel, picture.ground);
                if (r > picture.ratio) {
                    picture.ratio = r;
                    picture.ink = pixel;
                }
            }
        }
        pictures.append(picture);
    }
    return pictures;
}

QVector<TextContrast::Text> TextContrast::measurePictures()
{
    return overShownWindows([&](QWidget *top) { return measurePictures(top); });
}

QColor TextContrast::groundOf(QWidget *widget)
{
    if (!widget || !widget->isVisible())
        return QColor();
    const QRect shown = widget->visibleRegion().boundingRect();
    return mostCommon(windowImage(widget->window()), shown.translated(widget->mapTo(widget->window(), QPoint(0, 0))));
}

TextContrast::Text TextContrast::overBackdrop(const Text &text, qreal opacity, const QColor &backdrop)
{
    // The window's opacity travels to the compositor as a fraction of
    // 0xffffffff and is applied in 8 bits: 0.9 shows as 229/255.
    const qreal shown = qFloor(qBound(0.0, opacity, 1.0) * 255) / 255.0;
    Text seen = text;
    QColor ink = text.ink;
    ink.setAlphaF(shown);
    QColor ground = text.ground;
    ground.setAlphaF(shown);
    seen.ink = blendOver(ink, backdrop);
    seen.ground = blendOver(ground, backdrop);
    seen.ratio = ratio(seen.ink, seen.ground);
    return seen;
}

double TextContrast::ratio(const QColor &a, const QColor &b)
{
    return contrastRatio(a, b);
}

QVector<TextContrast::Text> TextContrast::measure(QWidget *window)
{
    QVector<Text> texts;
    if (!window || !window->isVisible())
        return texts;
    const QImage image = windowImage(window);
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : qAsConst(widgets)) {
        if (w->window() != window || !w->isVisible() || !w->isEnabled())
            continue;
        const QRect shown = w->visibleRegion().boundingRect();
        if (shown.isEmpty())
            continue;
        for (const InkNotes::Note &note : paintedTexts(w)) {
            if (note.ink.alpha() < kVisibleAlpha)
                continue; // painted invisible on purpose (a fade's end)
            const QRect box = note.box.toAlignedRect();
            const QRect seen = box.intersected(shown);
            // A text that mostly lies outside what shows of its widget is
            // not read there.
            if (seen.width() < 3 || seen.height() < 3 || seen.width() * seen.height() * 2 < box.width() * box.height())
                continue;
            const QRect inWindow = seen.translated(w->mapTo(window, QPoint(0, 0)));
            Text text;
            text.widget = w;
            text.where = widgetPath(w);
            text.text = note.text;
            text.ground = mostCommon(image, inWindow);
            text.ink = blendOver(note.ink, text.ground);
            text.box = inWindow;
            text.ratio = ratio(text.ink, text.ground);
            texts.append(text);
        }
    }
    return texts;
}

QVector<TextContrast::Text> TextContrast::measure()
{
    return overShownWindows([&](QWidget *top) { return measure(top); });
}
