// A qt.conf on arbitrary input, with variables for its paths that name
// variables again: its plugin folder is read to an end (Qt goes on after
// each value it put in, and so does the reading here), and is a clean
// absolute path (a path of Qt's resources, ":/...", is one too), none, or
// Qt's own folder.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>

#include "platform/PlatformPlugins.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

QTemporaryDir *folder = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("LUMTAR_FUZZ_A", "a");
    qputenv("LUMTAR_FUZZ_OPEN", "$(");
    qputenv("LUMTAR_FUZZ_SELF", "$(LUMTAR_FUZZ_SELF)");
    qputenv("LUMTAR_FUZZ_TWICE", "$(LUMTAR_FUZZ_TWICE)$(LUMTAR_FUZZ_TWICE)");
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // QSettings keeps what it read of a file by its name: a new one each time.
    static int count = 0;
    const QString path = folder->filePath(QStringLiteral("qt-%1.conf").arg(++count));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)
            || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
            std::abort();
    }
    QString plugins;
    {
        const QSettings conf(path, QSettings::IniFormat);
        plugins = PlatformPlugins::pluginFolderIn(conf, QStringLiteral("/program"));
    }
    QFile::remove(path);
    fuzzCheck(plugins.isEmpty() || plugins == QLibraryInfo::location(QLibraryInfo::PluginsPath)
              || (!QDir::isRelativePath(plugins) && plugins == QDir::cleanPath(plugins)));
    return 0;
}
