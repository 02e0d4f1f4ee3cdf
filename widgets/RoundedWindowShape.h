// The rounded corners of a frameless window whose contents fill it with a
// rounded frame. Where the desktop composes translucent windows the window
// is drawn with a transparent background, so its corners show what lies
// behind it. On X11 without a compositing manager a transparent pixel shows
// black: the window is drawn opaque then and cut to its rounded shape (the
// server's shape extension needs no compositor), so its corners show what
// lies behind it there too.
#ifndef ROUNDEDWINDOWSHAPE_H
#define ROUNDEDWINDOWSHAPE_H

#include <QObject>

class QWidget;

class RoundedWindowShape : public QObject
{
    Q_OBJECT
public:
    // Set up before window is first shown; it owns the shape from then on.
    RoundedWindowShape(QWidget *window, int radius);

    // Drawn with a transparent background, or opaque and cut to shape.
    bool isTranslucent() const { return m_translucent; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateMask();

    QWidget *m_window;
    int m_radius;
    bool m_translucent;
};

#endif
