// Pings the X client that owns a window (_NET_WM_PING, which Qt answers on
// the program's main thread, in turn with the events it was given before):
// a program that does not answer is busy on its main thread.
#ifndef XCLIENTPING_H
#define XCLIENTPING_H

#include <QByteArray>

#include "support/XDesktop.h"

struct _XDisplay;

namespace XDesktop {

class XClientPing
{
public:
    // Sends the ping at once.
    XClientPing(const XDisplay &display, const QByteArray &windowId);
    ~XClientPing();
    XClientPing(const XClientPing &) = delete;
    XClientPing &operator=(const XClientPing &) = delete;

    // Whether the answer has come; never where the display did not open.
    bool answered();

private:
    _XDisplay *m_display = nullptr;
    unsigned long m_window = 0;
    unsigned long m_protocols = 0;
    unsigned long m_ping = 0;
    unsigned long m_stamp = 0;
    bool m_answered = false;
};

} // namespace XDesktop

#endif
