// Programs the program starts for the user: a program a key is bound to, a
// document or address opened with the desktop's handler (the company link),
// the desktop's keyboard settings. They get the user's environment, not the
// one the program keeps for itself: XAUTHORITY as the user had it where it
// names the program's private copy of the X authority file
// (X11AuthorityCopy), which goes when the program ends while a program it
// started may go on.
#ifndef STARTEDPROGRAMS_H
#define STARTEDPROGRAMS_H

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace StartedPrograms {

// The environment a started program gets.
QProcessEnvironment environment();

// Starts program detached with arguments (never through a shell), in
// environment(); false where it could not be started.
bool startDetached(const QString &program, const QStringList &arguments);

// Opens url with the desktop's handler: where environment() is the
// program's own, as Qt opens it; else the handler Qt would start
// (xdg-open), in environment(). False where nothing could be started.
bool openUrl(const QUrl &url);

} // namespace StartedPrograms

#endif
