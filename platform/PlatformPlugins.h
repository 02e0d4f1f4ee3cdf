// Which of Qt's platform plugins are installed, known before the
// application object is made and without loading one: each plugin file's
// description, which names the platforms it serves and the Qt it was built
// for, is read from the file. Qt looks for them where this looks: in the
// folder -platformpluginpath or else QT_QPA_PLATFORM_PLUGIN_PATH names, then
// in the "platforms" folder of each folder of QT_PLUGIN_PATH, of Qt's own
// plugin folder and of the program's folder. Qt ends a program whose
// platforms all lack a plugin with abort().
#ifndef PLATFORMPLUGINS_H
#define PLATFORMPLUGINS_H

#include <QByteArray>
#include <QMap>
#include <QSettings>
#include <QStringList>

namespace PlatformPlugins {

// The folders Qt looks in for platform plugins, for this command line and
// environment, in Qt's order.
QStringList folders(int argc, char **argv);

// Qt's own plugin folder as Qt reads it once the application object is
// made: from the qt.conf Qt is built with (":/qt/etc/qt.conf") or else the
// one beside the program, its [Paths] Prefix and Plugins, where either is
// there; else the folder Qt was built with.
QString qtPluginFolder();

// The plugin folder a qt.conf (conf, in Qt's reading of the INI format)
// names for a program in programFolder, as Qt reads it. Reads the
// environment for the variables its paths name ("$(NAME)"), nothing else.
QString pluginFolderIn(const QSettings &conf, const QString &programFolder);

// The platforms a plugin in folders serves, by their names in lower case,
// each with the file Qt loads for it: the first in folders' order of a
// plugin built for this major version of Qt and not a newer minor one
// (Qt passes over the others). Read once: each file is opened once.
QMap<QByteArray, QString> installed(const QStringList &folders);

} // namespace PlatformPlugins

#endif
