// How readable each text on the screen is: the colour every visible widget
// paints its texts in, noted as it paints, against what lies behind each
// text in the rendered window (the colour most of the text's box shows),
// as the contrast ratio of their relative luminances.
#ifndef TEXTCONTRAST_H
#define TEXTCONTRAST_H

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>

class TextContrast
{
public:
    struct Text
    {
        QPointer<QWidget> widget;
        QString where; // the page or dialog's class and the widget's name
        QString text;
        QColor ink;    // as painted, over the ground where it is translucent
        QColor ground; // what most of the text's box shows
        QRect box;     // in its window's coordinates
        double ratio = 0;
    };

    // The contrast ratio of two colours: 1 (alike) to 21 (black and white).
    static double ratio(const QColor &a, const QColor &b);

    // Every text the visible, enabled widgets of the visible windows paint
    // now, measured. A text its widget shows only in part (scrolled out of
    // view, cut by a parent) is measured on what shows.
    static QVector<Text> measure();
    // The texts of one window.
    static QVector<Text> measure(QWidget *window);

    // The picture of every visible, enabled button that shows one (an
    // icon, a picture its style sheet names, a tool button of the side
    // menus), as a Text with an empty text: the ground is the colour most
    // of the button shows, the ink the pixel, outside the button's own
    // texts, that stands out most from it.
    static QVector<Text> measurePictures(QWidget *window);
    static QVector<Text> measurePictures();

    // The marks drawn on a fill of their own: the tick of every visible,
    // enabled check box, painted ticked by its style whether it is ticked
    // now or not (text "ticked box"), and each widget showing one of the
    // pictures named in `plates` (a logo on its own plate; text its name).
    // The ground is the fill, the colour most of the middle of the box
    // shows; a mark is a patch of other colours the fill holds (touching no
    // edge of the box), its ink the pixel that stands out most from the
    // fill; each box is measured by its faintest mark. A box in which no
    // mark is seen has a ratio of 1.
    static QVector<Text> measureMarks(QWidget *window, const QStringList &plates);
    static QVector<Text> measureMarks(const QStringList &plates);

    // The knob of every visible, enabled stepped slider (sliderCustomWidget)
    // whose knob shows whole, twice: against the page it lies on (text
    // "knob on the page": the colour most of the slider's box shows) and
    // against its groove ("knob on the groove": the colour most of the
    // groove's middle row shows beside the knob). The ink is the knob's
    // core read at its faintest: of the pixels within 2 px of the knob's
    // centre, the one that stands out least from that ground. The box is
    // the knob's disc.
    static QVector<Text> measureKnobs(QWidget *window);
    static QVector<Text> measureKnobs();

    // What most of `widget`'s shown part shows in its window as rendered:
    // a backdrop a translucent window may lie over.
    static QColor groundOf(QWidget *widget);
    // A text of a window that a compositor draws at `opacity` (a window's
    // windowOpacity(), in the 8 bits a compositor keeps of it) over
    // `backdrop`: its ink and its ground each blended over the backdrop.
    static Text overBackdrop(const Text &text, qreal opacity, const QColor &backdrop);
};

#endif
