// What a user sees cut or out of reach on the screen now: a widget its
// window or a parent cuts, a window or drop-down list reaching past the
// edge of its screen, a list showing only part of a row, an edit field
// narrower than the text it holds.
#ifndef LAYOUTAUDIT_H
#define LAYOUTAUDIT_H

#include <QStringList>

class LayoutAudit
{
public:
    // Visible widgets that a parent or their window shows only in part, as
    // "where (x,y WxH) cut to WxH by parent". A row a scroll area has scrolled
    // partly out of view, and the text a marquee swings, are not cut.
    static QStringList cutWidgets();
    // Visible windows (the main window, dialogs, popups, drop-down lists)
    // not wholly on their screen, and drop-down lists whose last row shown
    // is cut.
    static QStringList pastTheScreen();
    // Visible edit fields whose text does not fit the room they show it in.
    static QStringList cutEditTexts();
};

#endif
