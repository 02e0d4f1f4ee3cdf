#include "platform/PlatformPlugins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QSettings>
#include <qpa/qplatformintegrationplugin.h>

namespace PlatformPlugins {

namespace {

// The program's folder, as QCoreApplication::applicationDirPath() gives it.
QString programFolder()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

// A path of qt.conf with each "$(NAME)" replaced by the variable's value,
// as Qt reads it: from the left, going on after the value put in, so that a
// value naming a variable stays as it is. A "$(" that no ")" closes ends the
// reading.
QString expanded(QString path)
{
    for (int at = 0;;) {
        at = path.indexOf(QLatin1Char('$'), at);
        if (at < 0 || path.size() < at + 3)
            break;
        if (path.at(at + 1) != QLatin1Char('(')) {
            ++at;
            continue;
        }
        const int end = path.indexOf(QLatin1Char(')'), at + 2);
        if (end < 0)
            break;
        const QString value =
            QString::fromLocal8Bit(qgetenv(path.mid(at + 2, end - at - 2).toLocal8Bit().constData()));
        path.replace(at, end - at + 1, value);
        at += value.size();
    }
    return path;
}

} // namespace

QString qtPluginFolder()
{
    // Qt reads the one built into the program's resources first; the one
    // beside the program only once the application object is made, which
    // is where it looks too.
    QString conf = QStringLiteral(":/qt/etc/qt.conf");
    const QString folder = programFolder();
    if (!QFile::exists(conf))
        conf = folder + QStringLiteral("/qt.conf");
    // Not a pipe, which would keep the start waiting for a writer.
    if (!QFileInfo(conf).isFile())
        return QLibraryInfo::location(QLibraryInfo::PluginsPath);
    return pluginFolderIn(QSettings(conf, QSettings::IniFormat), folder);
}

QString pluginFolderIn(const QSettings &conf, const QString &programFolder)
{
    const QStringList groups = conf.childGroups();
    // A qt.conf of other groups only keeps the paths Qt was built with; one
    // of none at all is a [Paths] of the defaults.
    const bool paths = groups.contains(QLatin1String("Paths"))
                       || !(groups.contains(QLatin1String("DevicePaths"))
                            || groups.contains(QLatin1String("EffectivePaths"))
                            || groups.contains(QLatin1String("Platforms")));
    if (!paths)
        return QLibraryInfo::location(QLibraryInfo::PluginsPath);
    QString prefix = expanded(conf.value(QStringLiteral("Paths/Prefix"), QStringLiteral(".")).toString());
    QString plugins = expanded(conf.value(QStringLiteral("Paths/Plugins"), QStringLiteral("plugins")).toString());
    if (!prefix.isEmpty() && QDir::isRelativePath(prefix))
        prefix = programFolder + QLatin1Char('/') + prefix;
    if (!plugins.isEmpty() && QDir::isRelativePath(plugins))
        plugins = prefix + QLatin1Char('/') + plugins;
    return QDir::cleanPath(plugins);
}

QStringList folders(int argc, char **argv)
{
    QStringList out;
    // The folder named for platform plugins is searched as it is and for
    // its "platforms" folder.
    QString named = QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM_PLUGIN_PATH"));
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-platformpluginpath" || argument == "--platformpluginpath")
            named = QString::fromLocal8Bit(argv[++i]);
    }
    if (!named.isEmpty())
        out << named << named + QStringLiteral("/platforms");
    QStringList pluginFolders =
        QString::fromLocal8Bit(qgetenv("QT_PLUGIN_PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    pluginFolders << qtPluginFolder() << programFolder();
    for (const QString &folder : qAsConst(pluginFolders)) {
        if (!folder.isEmpty())
            out << folder + QStringLiteral("/platforms");
    }
    out.removeDuplicates();
    return out;
}

QMap<QByteArray, QString> installed(const QStringList &folders)
{
    QMap<QByteArray, QString> out;
    for (const QString &folder : folders) {
        const QDir dir(folder);
        for (const QString &file : dir.entryList(QDir::Files)) {
            if (!QLibrary::isLibrary(file))
                continue;
            // The description only: the library itself is not loaded.
            const QString path = dir.absoluteFilePath(file);
            const QJsonObject description = QPluginLoader(path).metaData();
            if (description.value(QLatin1String("IID")).toString()
                != QLatin1String(QPlatformIntegrationFactoryInterface_iid))
                continue;
            // Qt loads no plugin built for another major version, or for a
            // later minor one.
            const int version = description.value(QLatin1String("version")).toInt();
            if ((version & 0xff0000) != (QT_VERSION & 0xff0000) || (version & 0x00ff00) > (QT_VERSION & 0x00ff00))
                continue;
            const QJsonArray keys =
                description.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
            for (const QJsonValue &key : keys) {
                const QByteArray name = key.toString().toLower().toLocal8Bit();
                if (!out.contains(name))
                    out.insert(name, path);
            }
        }
    }
    return out;
}

} // namespace PlatformPlugins
