/*
 * Chooses which folders Qt's "pictures" search prefix covers from a theme's text lightness; every
 * function reads or sets that one process-wide search-path setting, its only shared state.
 */
#include "core/ThemePictures.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QStringList>

namespace {

const char kPrefix[] = "pictures";

void setDarkInk(bool dark)
{
    QStringList paths;
    if (dark)
        paths << QStringLiteral(":/images/dark");
    paths << QStringLiteral(":/images");
    QDir::setSearchPaths(QLatin1String(kPrefix), paths);
}

} // namespace

void ThemePictures::useFor(const QString &textColor)
{
    const QStringList parts = textColor.split(QLatin1Char(','));
    // Missing or non-numeric parts read as 0, so an empty colour gives black and picks the dark
    // set; "255,255,255" has lightness 1.0 and keeps the light set.
    const QColor text(parts.value(0).trimmed().toInt(), parts.value(1).trimmed().toInt(),
                      parts.value(2).trimmed().toInt());
    // Dark texts stand on light grounds, where the light pictures would not show.
    setDarkInk(text.lightnessF() < 0.5);
}

bool ThemePictures::darkInk()
{
    return QDir::searchPaths(QLatin1String(kPrefix)).value(0) == QLatin1String(":/images/dark");
}

QString ThemePictures::resolved(const QString &picture)
{
    const QString prefix = QLatin1String(kPrefix) + QLatin1Char(':');
    if (!picture.startsWith(prefix))
        return picture;
    const QString path = picture.mid(prefix.size());
    const QStringList folders = QDir::searchPaths(QLatin1String(kPrefix));
    // Folders are tried in search order, dark first when set; with no match the name comes back
    // unchanged.
    for (const QString &folder : folders) {
        const QString file = folder + QLatin1Char('/') + path;
        if (QFile::exists(file))
            return file;
    }
    return picture;
}

void ThemePictures::ensureDefault()
{
    if (QDir::searchPaths(QLatin1String(kPrefix)).isEmpty())
        setDarkInk(false);
}
