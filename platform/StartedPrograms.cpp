#include "platform/StartedPrograms.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "platform/x11/X11AuthorityCopy.h"

namespace StartedPrograms {

QProcessEnvironment environment()
{
    return X11AuthorityCopy::programsEnvironment();
}

bool startDetached(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessEnvironment(environment());
    return process.startDetached();
}

bool openUrl(const QUrl &url)
{
    const QProcessEnvironment started = environment();
    if (started == QProcessEnvironment::systemEnvironment())
        return QDesktopServices::openUrl(url);
    // Qt starts xdg-open where it is installed, but in a sandbox (Flatpak,
    // Snap), where it asks the desktop portal, whom the environment does not
    // reach. Elsewhere Qt's own choice, in the program's environment.
    const bool portal = QFileInfo::exists(QStringLiteral("/.flatpak-info")) || qEnvironmentVariableIsSet("SNAP");
    const QString opener = portal ? QString() : QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);
    return startDetached(opener, {QString::fromUtf8(url.toEncoded())});
}

} // namespace StartedPrograms
