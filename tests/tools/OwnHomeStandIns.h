// The programs tst_ownhome runs as the tests of its cases (through
// tests/support/own-home.sh, as CTest runs every test), each dying in its own
// way with something left behind, and what the cases read of what they
// left: processes, and X display files.
//
//   --leave-running ENDING LIST   starts the fixtures' X and sound servers and a
//                                 few programs that resist ending, then ends
//   --hold-x-socket PATHFILE [TAKEN CASEHOME]
//                                 an X server that has to be killed, which
//                                 leaves its socket and lock files behind
//   --hold-kept-x-socket PATHFILE KEEPER CASEHOME
//                                 the same, whose listening socket a process
//                                 that is none of the test's keeps open
//   --take-x-display PATH TAKEN   another test's X server, taking a display
//                                 once it is free
//   --keep-open                   keeps its descriptor 3 open until SIGTERM
//   --leave-x-server LIST CASEHOME
//                                 leaves a --hold-x-socket that another server
//                                 follows on its display, then ends
//   --leave-kept-x-server LIST CASEHOME
//                                 leaves a --hold-kept-x-socket, then ends
//   --make-temporary ENDING LIST  makes a temporary folder and a lock file
//                                 naming itself, then ends
#ifndef OWNHOMESTANDINS_H
#define OWNHOMESTANDINS_H

#include <QByteArray>
#include <QList>
#include <QString>

namespace StandIn {

// This program started as a stand-in (its first argument names one): its
// exit status, once it ends by itself. -1 when the arguments name none.
int run(int argc, char **argv);

// A process as a test left it: its id, its start time (which tells it from
// a later process of the same id) and what it is.
struct Started
{
    qint64 pid = 0;
    QByteArray startTime;
    QString what;
};

Started startedOf(qint64 pid, const QString &what);

// Whether the process still runs: the same one (its start time), not a
// zombie.
bool stillRuns(const Started &p);

// The processes --leave-running lists in LIST ("pid start what" lines).
QList<Started> readStarted(const QString &path);

// Which file is at path: "device:inode:birth", or empty when there is none.
// The device and inode alone do not tell: a file made at the path of one
// removed may get its inode number at once (another run's X server taking
// the display), and its birth time, in nanoseconds, tells it apart.
QByteArray fileIdentity(const QByteArray &path);

// The id a lock file at path names, or 0.
qint64 lockOwner(const QByteArray &path);

} // namespace StandIn

#endif
