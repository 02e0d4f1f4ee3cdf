// A Unix socket's file left in a shared folder (an X server's in
// /tmp/.X11-unix): whether a socket is still bound to it. A file made again
// at the same path right after one was removed can have the removed one's
// device and inode, so a file's identity alone cannot tell a dead server's
// file from a new server's.
#ifndef SOCKETFILE_H
#define SOCKETFILE_H

#include <QByteArray>

namespace SocketFile {

// Whether path is a socket file no socket of this network namespace is
// bound to (as /proc/net/unix lists them); false where it is none, or the
// table cannot be read (then nothing can tell, and the file is left).
bool isStale(const QByteArray &path);

// A Unix stream socket bound to a new file at path and listening: its
// descriptor (close-on-exec), or -1 where the path is too long or taken.
int listenAt(const QByteArray &path);

// Notes the socket file at path, made by an X server this test started,
// for tests/support/own-home.sh (the file its LUMTAR_X_SOCKET_FILES names,
// as "path device:inode" lines): a server ended with its test at CTest's
// time limit is killed unseen, its file left, and the sweep that removes
// the test's home removes the file noted too while no socket is bound to
// it. Nothing where no run of own-home.sh asks for it.
void noteServerFile(const QByteArray &path);

// Takes display number's X lock file (/tmp/.X<n>-lock) for this process,
// as an X server writes it: made new (never over a file or through a link),
// read-only, holding the process id. Whether it was taken.
bool takeXLock(int display);

} // namespace SocketFile

#endif
