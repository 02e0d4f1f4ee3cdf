// Which of Qt's platform plugins are installed, known before the
// application object is made and without loading one: each plugin file's
// description, which names the platforms it serves, is read from the file.
// Qt looks for them where this looks: in the folder -platformpluginpath or
// else QT_QPA_PLATFORM_PLUGIN_PATH names, then in the "platforms" folder of
// each folder of QT_PLUGIN_PATH, of Qt's own plugin folder and of the
// program's folder. Qt ends a program whose platforms all lack a plugin with
// abort().
#ifndef PLATFORMPLUGINS_H
#define PLATFORMPLUGINS_H

#include <QByteArray>
#include <QStringList>

namespace PlatformPlugins {

// The folders Qt looks in for platform plugins, for this command line and
// environment, in Qt's order.
QStringList folders(int argc, char **argv);

// Whether a plugin of platform (a name of a QT_QPA_PLATFORM list, without
// its options; any case) is installed in one of folders.
bool installed(const QByteArray &platform, const QStringList &folders);

} // namespace PlatformPlugins

#endif
