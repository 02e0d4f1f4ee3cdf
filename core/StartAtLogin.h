// Start at login: the autostart entry starts the program with the desktop
// session, with the login start's argument (its window then stays in the
// tray); the flag "AutoStart/isAutoStart" of the user settings records the
// choice, and the program writes the two together.
#ifndef STARTATLOGIN_H
#define STARTATLOGIN_H

class UserSettings;

namespace StartAtLogin {

// The key of the flag in the user settings.
extern const char FlagKey[];
// The argument the autostart entry starts the program with.
extern const char LoginArgument[];

// Whether start at login is on: the stored flag, off where none is stored.
// While nothing of the settings file can be read, the autostart entry
// tells: it starts the program at login whatever the file holds, unless
// turned off in the desktop's start-up settings.
bool isOn(const UserSettings &settings);

} // namespace StartAtLogin

#endif
