// A listening Unix socket at a file of the caller's choosing (a display's
// socket file that accepts connections and never answers).
#ifndef SOCKETFILE_H
#define SOCKETFILE_H

#include <QByteArray>

namespace SocketFile {

// A Unix stream socket bound to a new file at path and listening: its
// descriptor (close-on-exec), or -1 where the path is too long or taken.
int listenAt(const QByteArray &path);

} // namespace SocketFile

#endif
