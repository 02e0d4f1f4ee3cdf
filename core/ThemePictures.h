// The program's pictures are named "pictures:<path>" (for instance
// "pictures:mainpage/closeWindowDef.png"). The lines and marks of the
// embedded pictures are light, drawn for dark grounds; each is also rendered
// in dark inks below ":/images/dark/". A theme whose texts are dark (its
// grounds light) takes the dark set: "pictures:" then looks there first and
// falls back on ":/images/" for the pictures that have no dark twin.
#ifndef THEMEPICTURES_H
#define THEMEPICTURES_H

#include <QString>

class ThemePictures
{
public:
    // Points "pictures:" at the set that reads on a theme whose normal text
    // colour is `textColor` ("r,g,b" or "r,g,b,a").
    static void useFor(const QString &textColor);
    // Whether "pictures:" looks in the dark set first.
    static bool darkInk();
    // The embedded file "pictures:<path>" stands for now.
    static QString resolved(const QString &picture);
    // Sets "pictures:" to the light set unless a theme has chosen already.
    static void ensureDefault();
};

#endif
