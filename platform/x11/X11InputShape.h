// Which part of a window of ours takes the pointer on X11. A translucent
// popup draws its panel with soft edges and leaves the rest of its window
// transparent; that rest must let presses through to what lies beneath it
// (the control that opened the popup, say), as the window cut to its shape
// does where no compositor runs. X's input shape does so and leaves what
// the window shows alone.
#ifndef X11INPUTSHAPE_H
#define X11INPUTSHAPE_H

class QRegion;
class QWindow;

class X11InputShape
{
public:
    // Lets only region of window (in the window's own coordinates) take the
    // pointer; the rest passes presses and moves to what lies beneath.
    // False off xcb, for a window not created yet, or where the server has
    // no SHAPE extension.
    static bool set(QWindow *window, const QRegion &region);
};

#endif
