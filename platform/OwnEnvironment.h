// The environment variables the program sets for itself before Qt starts:
// the platform Qt loads, and no GL integration on X. The programs it starts
// (a program bound to a key, the browser behind a link, the desktop's
// keyboard settings) inherit its environment, and are to get the user's:
// every variable is set through here, which remembers what the user had,
// and once Qt has read them they go back to it, unset where the user had
// none.
#ifndef OWNENVIRONMENT_H
#define OWNENVIRONMENT_H

#include <QByteArray>

namespace OwnEnvironment {

// Sets name to value for the program itself; the first time a name is set,
// its value as the user had it (or that it was not set) is remembered.
void set(const char *name, const QByteArray &value);
// As set(), where the user did not set name at all; a value of the user's,
// even an empty one, is kept.
void setUnlessSet(const char *name, const QByteArray &value);

// Call once the application object is made: Qt has read the platform then,
// and the X platform its GL integration, which it reads when first asked
// about OpenGL (this asks, should nothing have yet). Every variable set here
// goes back to the user's value, unset where it was unset; the next set()
// remembers afresh.
void giveBack();

} // namespace OwnEnvironment

#endif
