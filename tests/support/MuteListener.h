// A socket that takes connections and never answers, as a hung server:
// listening, it never accepts, and the kernel takes a client's connection
// and what it sends into the queue. Closed with the object, however the
// test ends; a socket file it made is removed then.
#ifndef MUTELISTENER_H
#define MUTELISTENER_H

#include <QByteArray>
#include <QString>

class MuteListener
{
public:
    MuteListener() = default;
    ~MuteListener();
    MuteListener(const MuteListener &) = delete;
    MuteListener &operator=(const MuteListener &) = delete;

    // On the TCP port of an X display of 127.0.0.1 (6000 + N) free now: the
    // display's name, "127.0.0.1:N"; empty when none is free.
    QString listenAsXDisplay();
    // As a local X display (":N"), on the abstract socket an X client
    // connects to first, which leaves no file behind and goes with the
    // process; N has neither a socket file nor a lock file. Empty when none
    // is free.
    QString listenAsLocalXDisplay();
    // On a Unix socket made at path.
    bool listenAt(const QString &path);

    // Whether a client has connected and waits to be taken.
    bool called() const;

private:
    int m_fd = -1;
    QByteArray m_path;
};

#endif
