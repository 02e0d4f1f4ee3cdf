#include "platform/PlatformPlugins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QSettings>
#include <qpa/qplatformintegrationplugin.h>

namespace PlatformPlugins {

namespace {

// The program's folder, as QCoreApplication::applicationDirPath() gives it.
QString programFolder()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

// A path of qt.conf with "$(NAME)" replaced by the variable's value, as Qt
// reads it.
QString expanded(QString path)
{
    static const QRegularExpression variable(QStringLiteral("\\$\\((.*?)\\)"));
    for (QRegularExpressionMatch match = variable.match(path); match.hasMatch(); match = variable.match(path))
        path.replace(match.capturedStart(), match.capturedLength(),
                     QFile::decodeName(qgetenv(match.captured(1).toLatin1().constData())));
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
    const QSettings settings(conf, QSettings::IniFormat);
    const QStringList groups = settings.childGroups();
    // A qt.conf of other groups only keeps the paths Qt was built with; one
    // of none at all is a [Paths] of the defaults.
    const bool paths = groups.contains(QLatin1String("Paths"))
                       || !(groups.contains(QLatin1String("DevicePaths"))
                            || groups.contains(QLatin1String("EffectivePaths"))
                            || groups.contains(QLatin1String("Platforms")));
    if (!paths)
        return QLibraryInfo::location(QLibraryInfo::PluginsPath);
    QString prefix = expanded(settings.value(QStringLiteral("Paths/Prefix"), QStringLiteral(".")).toString());
    QString plugins = expanded(settings.value(QStringLiteral("Paths/Plugins"), QStringLiteral("plugins")).toString());
    if (!prefix.isEmpty() && QDir::isRelativePath(prefix))
        prefix = folder + QLatin1Char('/') + prefix;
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
