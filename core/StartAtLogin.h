// Start at login: the autostart entry starts the program with the desktop
// session, with the login start's argument (its window then stays in the
// tray); the flag "AutoStart/isAutoStart" of the user settings records the
// choice, and the program changes the entry only once the flag is stored.
#ifndef STARTATLOGIN_H
#define STARTATLOGIN_H

class UserSettings;

namespace StartAtLogin {

// The key of the flag in the user settings.
extern const char FlagKey[];
// The argument the autostart entry starts the program with.
extern const char LoginArgument[];

// Whether start at login is on: the stored flag where one is stored. Where
// none is and none can be (the settings file or its folder takes no write,
// nothing of the file could be read), the autostart entry tells, as it is
// what starts the program at login: on while it is there and not turned off
// in the desktop's start-up settings. Where one could be stored, none
// stored is off.
bool isOn(const UserSettings &settings);

} // namespace StartAtLogin

#endif
