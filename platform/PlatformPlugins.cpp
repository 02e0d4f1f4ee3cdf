#include "platform/PlatformPlugins.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <qpa/qplatformintegrationplugin.h>

namespace PlatformPlugins {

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
    pluginFolders << QLibraryInfo::location(QLibraryInfo::PluginsPath);
    pluginFolders << QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
    for (const QString &folder : qAsConst(pluginFolders)) {
        if (!folder.isEmpty())
            out << folder + QStringLiteral("/platforms");
    }
    out.removeDuplicates();
    return out;
}

bool installed(const QByteArray &platform, const QStringList &folders)
{
    const QString wanted = QString::fromLocal8Bit(platform);
    for (const QString &folder : folders) {
        const QDir dir(folder);
        for (const QString &file : dir.entryList(QDir::Files)) {
            if (!QLibrary::isLibrary(file))
                continue;
            // The description only: the library itself is not loaded.
            const QJsonObject description = QPluginLoader(dir.absoluteFilePath(file)).metaData();
            if (description.value(QLatin1String("IID")).toString()
                != QLatin1String(QPlatformIntegrationFactoryInterface_iid))
                continue;
            const QJsonArray keys =
                description.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
            for (const QJsonValue &key : keys) {
                if (key.toString().compare(wanted, Qt::CaseInsensitive) == 0)
                    return true;
            }
        }
    }
    return false;
}

} // namespace PlatformPlugins
