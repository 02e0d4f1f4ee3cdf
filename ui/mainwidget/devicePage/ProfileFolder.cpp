/*
 * Lays out and creates a keyboard's profile store. folderLevels turns a model, a serial and a
 * game-pad mode into folder names. makeFolder creates those folders under the user configuration
 * folder and remembers the deepest one together with a file count; filePath, missingFiles and
 * createFile then work on that folder. createFile writes a new file with one profile and, except
 * for the heavy-press file, the default light records and custom-light schemes. setXmlProfilePath
 * keeps the chosen file path in a fixed-size, zero-terminated buffer, and clear empties the
 * folder, the count and that buffer.
 */
#include "ui/mainwidget/devicePage/ProfileFolder.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>
#include <list>

#include "core/ResourceCopy.h"
#include "device/DeviceSerialNumber.h"
#include "sdk/include/LumtarXml.h"
#include "ui/mainwidget/devicePage/DefaultCustomLightFile.h"

namespace {

// What a creation that did not end leaves where the file system has neither
// hard links nor a rename that refuses to replace: the name, claimed by an
// empty file. No store file is ever empty.
bool isEmptyLeftover(const QString &path)
{
    // A zero-byte regular file counts as a leftover; a link, or a file with any content, does not.
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink() && info.size() == 0;
}

} // namespace

const char *ProfileFolder::fileName(File file)
{
    return ProfileFileNames::fileName(static_cast<ProfileFileNames::File>(file));
}

// Example: "HID#VID_1234&PID_7473#x" gives the section "VID_1234&PID_7473"; the field "PID_7473"
// matches without regard to case, and "7473" read as hex gives 1. Only the first pid_ field
// decides: a value that cannot be parsed or is not one of the three gives -1, and so does a path
// with no such field.
int ProfileFolder::gamePadModeFromPath(const QString &path)
{
    // Only the id part between the first two '#' is read: the system's own
    // path after it may hold any digits.
    const QString ids = path.section(QLatin1Char('#'), 1, 1);
    for (const QString &field : ids.split(QLatin1Char('&'))) {
        if (!field.startsWith(QLatin1String("pid_"), Qt::CaseInsensitive))
            continue;
        bool ok = false;
        const int product = field.mid(4).toInt(&ok, 16);
        if (!ok)
            return -1;
        switch (product) {
        case 0x7472: return 0;
        case 0x7473: return 1;
        case 0x7474: return 2;
        default: return -1;
        }
    }
    return -1;
}

// A mode outside 0 to 2, the -1 from gamePadModeFromPath included, gives an empty name, so
// folderLevels adds no third level.
QString ProfileFolder::gamePadFolderName(int gamePadMode)
{
    switch (gamePadMode) {
    case 0: return QStringLiteral("GamePadDisable");
    case 1: return QStringLiteral("GamePadXbox360");
    case 2: return QStringLiteral("GamePadClassical");
    default: return QString();
    }
}

// Refuses a name that would climb out of the configuration folder or split into several levels: an
// empty name, any '/', "." or "..".
bool ProfileFolder::isModelNameFolderSafe(const QString &model)
{
    return !model.isEmpty() && !model.contains(QLatin1Char('/')) && model != QLatin1String(".")
        && model != QLatin1String("..");
}

// An empty list means the model or serial cannot name a folder; makeFolder treats it as a failure.
QStringList ProfileFolder::folderLevels(const QString &model, const QString &serial, int gamePadMode)
{
    if (!isModelNameFolderSafe(model) || !DeviceSerialNumber::isUsable(serial))
        return {};
    QStringList levels = {model, serial};
    const QString gamePad = gamePadFolderName(gamePadMode);
    if (!gamePad.isEmpty())
        levels << gamePad;
    return levels;
}

// The levels are joined with '/', and the file name is appended with no separator; the result is
// in the local 8-bit encoding.
QByteArray ProfileFolder::filePathIn(const QString &userConfigDir, const QStringList &levels, File file)
{
    QString folder = userConfigDir;
    for (const QString &level : levels)
        folder += QLatin1Char('/') + level;
    return (folder + QLatin1String(fileName(file))).toLocal8Bit();
}

void ProfileFolder::clear()
{
    m_folder.clear();
    m_fileCount = 0;
    std::memset(m_xmlProfilePath, 0, sizeof m_xmlProfilePath);
}

QByteArray ProfileFolder::filePath(File file) const
{
    if (m_folder.isEmpty())
        return QByteArray();
    return (m_folder + QLatin1String(fileName(file))).toLocal8Bit();
}

bool ProfileFolder::setXmlProfilePath(const QByteArray &path)
{
    // The buffer's terminating zero needs room: a path of PathBufferSize - 1 bytes fits, and one
    // of PathBufferSize bytes is refused with the old path kept.
    if (path.size() >= PathBufferSize) {
        qDebug().noquote() << "Profile path too long, not used:" << path;
        return false;
    }
    // Zeroing the whole buffer first ensures the copied bytes are always followed by zeros, even
    // when a longer path was stored before.
    std::memset(m_xmlProfilePath, 0, sizeof m_xmlProfilePath);
    std::memcpy(m_xmlProfilePath, path.constData(), static_cast<size_t>(path.size()));
    return true;
}

bool ProfileFolder::makeFolder(const QString &userConfigDir, const QStringList &levels, int fileCount)
{
    // Cleared first, so a refusal below leaves no folder chosen and filePath returns empty.
    clear();
    if (levels.isEmpty())
        return false;
    // Every path must fit before anything is made: a cut path names another file.
    for (int i = 0; i < fileCount; ++i) {
        const QByteArray path = filePathIn(userConfigDir, levels, File(i));
        if (path.size() >= PathBufferSize) {
            qDebug().noquote() << "Profile path too long, not used:" << path;
            return false;
        }
    }
    QString level = userConfigDir;
    for (const QString &name : levels) {
        level += QLatin1Char('/') + name;
        // A level that cannot be made is only logged: the folder is still kept and true is
        // returned.
        if (!QFileInfo(level).isDir() && !QDir().mkdir(level))
            qDebug().noquote() << "Cannot create the profile folder" << level;
    }
    m_folder = level;
    m_fileCount = fileCount;
    return true;
}

QVector<ProfileFolder::File> ProfileFolder::missingFiles() const
{
    QVector<File> missing;
    // Only the first m_fileCount file kinds are checked; a path that is not a regular file, or is
    // an empty leftover, counts as missing.
    for (int i = 0; i < m_fileCount; ++i) {
        const QString path = QString::fromLocal8Bit(filePath(File(i)));
        if (!QFileInfo(path).isFile() || isEmptyLeftover(path))
            missing.append(File(i));
    }
    return missing;
}

void ProfileFolder::createFile(File file, const Defaults &defaults) const
{
    const QByteArray path = filePath(file);
    if (path.isEmpty())
        return;
    // An empty leftover is made again.
    const QString fileName = QString::fromLocal8Bit(path);
    if (isEmptyLeftover(fileName) && !QFile::remove(fileName))
        qDebug().noquote() << "Cannot remove the empty profile file" << path;
    // The new file and its defaults reach the disk in one write.
    LumtarXmlBatch batch(path.constData());
    CLumtarXML_CreateXMLFile(path.constData());
    // The profile name "Profile1" goes with profile index "1", which also becomes the file's
    // current profile.
    const QByteArray name = QStringLiteral("Profile%1").arg(1).toUtf8();
    CLumtarXML_CreateProFileXmlParentNode(path.constData(), "1", name.constData(), 0);
    CLumtarXML_ModifyXMLFileProfileIndex(path.constData(), 1);
    // The heavy-press file gets only the profile node, without light records or custom-light
    // schemes.
    if (file != HeavyPress) {
        addDefaultLightInfo(path.constData(), 1, defaults.lightSynchronized);
        addDefaultCustomLightNodes(path.constData(), 1,
                                   DefaultCustomLightFile::fileName(defaults.keyCount, defaults.model));
    }
    if (!batch.commit())
        qDebug().noquote() << "Cannot write the new profile file" << path;
}

bool ProfileFolder::useDefaultLayerFile()
{
    return setXmlProfilePath(filePath(DefaultLayer));
}

void ProfileFolder::addDefaultLightInfo(const char *path, int profileIndex, bool lightSynchronized)
{
    const QByteArray index = QByteArray::number(profileIndex);
    // Three default colour records, kinds 0 to 2, are added to the given profile.
    for (int kind = 0; kind < 3; ++kind) {
        const colorInfoData record = lumtarDefaultColorInfo(kind);
        CLumtarXML_AddProFileLightInfoItem(path, index.constData(), record);
    }
    if (lightSynchronized)
        CLumtarXML_ModifyProFileLightSynchronizeStatus(path, index.constData(), 1);
}

void ProfileFolder::addDefaultCustomLightNodes(const char *path, int profileIndex, const QString &defaultsFile)
{
    const QByteArray index = QByteArray::number(profileIndex);
    // Schemes 0 and 1 are named, marked in use and filled from the defaults file. Schemes 2 to 4
    // are unused and named from node + 1, so node 2 becomes "Custom 3".
    CLumtarXML_AddProFileCustomLightNode(path, index.constData(), "0", "Alphabets", "Using", 0);
    importDefaultCustomLight(path, profileIndex, 0, defaultsFile);
    CLumtarXML_AddProFileCustomLightNode(path, index.constData(), "1", "WASD+Arrows", "Using", 1);
    importDefaultCustomLight(path, profileIndex, 1, defaultsFile);
    for (int node = 2; node < 5; ++node) {
        const QByteArray nodeText = QByteArray::number(node);
        const QByteArray name = QStringLiteral("Custom %1").arg(node + 1).toUtf8();
        CLumtarXML_AddProFileCustomLightNode(path, index.constData(), nodeText.constData(), name.constData(),
                                             "UnUsing", -1);
    }
}

bool ProfileFolder::importDefaultCustomLight(const char *path, int profileIndex, int nodeIndex,
                                             const QString &defaultsFile)
{
    // The resource is copied into a temporary folder so that the XML reader gets a plain file
    // path; the folder is removed when dir goes out of scope.
    QTemporaryDir dir;
    QByteArray filePath;
    if (dir.isValid()) {
        const QString copy = dir.filePath(defaultsFile);
        if (copyResourcePlainly(QLatin1String(DefaultCustomLightFile::resourceFolder()) + defaultsFile, copy))
            filePath = copy.toLocal8Bit();
    }
    if (filePath.isEmpty()) {
        qDebug().noquote() << "No default custom-light file" << defaultsFile << "; the scheme stays empty";
        return false;
    }
    const QByteArray node = QByteArray::number(nodeIndex);
    const QByteArray index = QByteArray::number(profileIndex);
    std::list<CustomLightItemStu> items;
    CLumtarXML_XmlCustomLightInfoSelectAll(filePath.constData(), node.constData(), &items);
    // A scheme that the defaults file leaves empty counts as success, with nothing added.
    if (items.empty())
        return true;
    return CLumtarXML_AddProFileCustomLightDataInfoList(path, index.constData(), node.constData(), items);
}
