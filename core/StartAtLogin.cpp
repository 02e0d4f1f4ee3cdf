/*
 * Reports the start-at-login choice: a stored flag wins; if the settings could take writes, a
 * missing flag means off; only otherwise does the autostart entry decide.
 */
#include "core/StartAtLogin.h"

#include <QCoreApplication>
#include <QString>

#include "core/UserSettings.h"
#include "platform/autostart/AutoStartEntry.h"

namespace StartAtLogin {

const char FlagKey[] = "AutoStart/isAutoStart";
const char LoginArgument[] = "--AutoUp";

bool isOn(const UserSettings &settings)
{
    const QString key = QLatin1String(FlagKey);
    if (settings.contains(key))
        return settings.value(key).toBool();
    if (settings.takesWrites())
        return false;
    return AutoStartEntry::startsAtLogin(QCoreApplication::applicationName());
}

} // namespace StartAtLogin
