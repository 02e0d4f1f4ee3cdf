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
    if (settings.isUnreadable())
        return AutoStartEntry::startsAtLogin(QCoreApplication::applicationName());
    return settings.value(QLatin1String(FlagKey), false).toBool();
}

} // namespace StartAtLogin
