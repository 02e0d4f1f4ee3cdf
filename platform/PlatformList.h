// The list of platform plugins the user names for Qt ("-platform",
// QT_QPA_PLATFORM), read as Qt reads it: platforms one after the other
// ("a;b"), each with its options ("name:option:option"). Reads the text
// alone: no file, no environment.
#ifndef PLATFORMLIST_H
#define PLATFORMLIST_H

#include <QByteArray>
#include <QByteArrayList>

namespace PlatformList {

struct Read
{
    // The platforms in their order, in lower case without their options.
    // Qt takes a name as it is, spaces and all, and finds no plugin named
    // " xcb" nor one of no name: names are trimmed, and an empty one is
    // left out.
    QByteArrayList platforms;
    // The same with their options ("name:options"), names as in platforms
    // but for their case.
    QByteArrayList entries;
};

Read read(const QByteArray &list);

// The framebuffer device the framebuffer platform (linuxfb) opens with the
// options of entry ("linuxfb:fb=/dev/fb1:size=800x600"), as it reads them:
// each option in turn, the first of its kinds that it holds ("nographicsmodeswitch", "mmsize=",
// "size=", "offset=", "tty=", "fb="), and of those for the device the
// last; empty when none names one (the platform's own choice).
QByteArray framebufferDevice(const QByteArray &entry);

} // namespace PlatformList

#endif
