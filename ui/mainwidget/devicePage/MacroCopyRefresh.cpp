/*
 * Refreshes the copies of one macro that keys in the profile files carry. profileFiles walks the
 * user configuration folder (model folders, then serial folders, then their game-pad folders) and
 * collects every profile file found there. refreshAll reads the macro's events once from the macro
 * store and hands them to refreshFile for each file. refreshFile rewrites, in a single batch,
 * every profile of that file that binds the macro. Only when no file failed is the macro's mark in
 * MacroCopyMarks cleared, so a start that finds the mark still set tries the refresh again.
 */
#include "ui/mainwidget/devicePage/MacroCopyRefresh.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "device/ProfileFileNames.h"
#include "sdk/include/LumtarXml.h"
#include "ui/mainwidget/devicePage/MacroCopyMarks.h"
#include "ui/mainwidget/devicePage/ProfileFolder.h"

namespace {

// Only folders are listed, hidden ones included; "." and ".." are left out, and a folder reached
// through a link is not entered.
const QDir::Filters kFolders = QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden;

// The key item type of a key that plays a macro.
const char kMacroItemType[] = "1";

// Appends, in ProfileFileNames order, each kind of profile file that stands as a regular file in
// folder; the kind's file name is appended to folder as it is, with no separator added here.
void addFilesIn(const QString &folder, QStringList *files)
{
    for (int kind = 0; kind < ProfileFileNames::FileCount; ++kind) {
        const QFileInfo file(folder + QLatin1String(ProfileFileNames::fileName(ProfileFileNames::File(kind))));
        // A link is not a profile file of ours, whatever it points to.
        if (file.isFile() && !file.isSymLink())
            files->append(file.filePath());
    }
}

} // namespace

// An empty folder name gives an empty list, so the working directory (what an empty QDir names) is
// never walked.
QStringList MacroCopyRefresh::profileFiles(const QString &userConfigDir)
{
    QStringList files;
    if (userConfigDir.isEmpty())
        return files;
    // Below a serial folder only these three game-pad folders (modes 0 to 2) are searched; any
    // other subfolder is skipped.
    const QStringList gamePadLevels = {ProfileFolder::gamePadFolderName(0), ProfileFolder::gamePadFolderName(1),
                                       ProfileFolder::gamePadFolderName(2)};
    const QDir root(userConfigDir);
    // Model folders, then the serial folders in each, both in name order, so the files come back
    // in the same order on every call.
    for (const QString &model : root.entryList(kFolders, QDir::Name)) {
        const QDir modelFolder(root.filePath(model));
        for (const QString &serial : modelFolder.entryList(kFolders, QDir::Name)) {
            const QString serialFolder = modelFolder.filePath(serial);
            addFilesIn(serialFolder, &files);
            const QStringList below = QDir(serialFolder).entryList(kFolders, QDir::Name);
            for (const QString &level : gamePadLevels)
                if (below.contains(level))
                    addFilesIn(serialFolder + QLatin1Char('/') + level, &files);
        }
    }
    return files;
}

// First collects the profiles with a key that plays this macro, then deletes and adds again each
// one's macro node with the new events. A file where no profile uses the macro is left unwritten
// and counts as refreshed.
bool MacroCopyRefresh::refreshFile(const QByteArray &path, int macroIndex, const std::list<KeyOrMouseEventStu> &events,
                                   int *refreshed)
{
    if (refreshed)
        *refreshed = 0;
    const QByteArray index = QByteArray::number(macroIndex);
    // For macroIndex 7, index is "7" and node is "Macro7".
    const QByteArray node = "Macro" + index;
    LumtarIndexNameList profiles;
    CLumtarXML_SelectProFileAllNodes(path.constData(), &profiles);
    QList<QByteArray> users;
    for (const auto &profile : profiles) {
        const QByteArray profileIndex = QByteArray::fromStdString(profile.first);
        if (CLumtarXML_GetProFileValueNum(path.constData(), profileIndex.constData(), kMacroItemType,
                                          index.constData()) > 0)
            users.append(profileIndex);
    }
    if (users.isEmpty())
        return true;
    // Every delete and add for this file goes into one batch: commit writes them together, and
    // discard leaves the file as it was on disk.
    LumtarXmlBatch batch(path.constData());
    for (const QByteArray &profileIndex : qAsConst(users)) {
        CLumtarXML_DeleteProFileBindMacroNode(path.constData(), profileIndex.constData(), index.constData(),
                                              node.constData());
        // A profile is written only with every macro copy it had: a copy
        // that cannot be added again drops the whole file's refresh.
        if (!CLumtarXML_AddProFileBindMacroItem(path.constData(), profileIndex.constData(), events,
                                                index.constData(), node.constData())) {
            batch.discard();
            return false;
        }
    }
    // *refreshed is set only after a successful commit, so a file whose write failed adds 0 to
    // profilesRefreshed.
    const bool written = batch.commit();
    if (written && refreshed)
        *refreshed = users.size();
    return written;
}

// A macroIndex of 0 or below, or a store the events cannot be read from, returns at once with
// macroRead false, no file touched and the mark kept.
MacroCopyRefresh::Outcome MacroCopyRefresh::refreshAll(const QString &userConfigDir, const QByteArray &macroStorePath,
                                                       int macroIndex)
{
    Outcome outcome;
    const QByteArray index = QByteArray::number(macroIndex);
    std::list<KeyOrMouseEventStu> events;
    if (macroIndex <= 0 || !CLumtarXML_SelectAllKeyOrMouseEvent(macroStorePath.constData(), index.constData(), &events))
        return outcome;
    outcome.macroRead = true;
    // A file that fails does not stop the others; each failing path is added to failedFiles.
    for (const QString &file : profileFiles(userConfigDir)) {
        int refreshed = 0;
        if (!refreshFile(QFile::encodeName(file), macroIndex, events, &refreshed)) {
            qDebug().noquote() << "Macro copy" << macroIndex << "not refreshed in" << file;
            outcome.failedFiles.append(file);
        }
        outcome.profilesRefreshed += refreshed;
    }
    // Every copy holds the macro's events now: the start need not refresh it.
    if (outcome.failedFiles.isEmpty())
        MacroCopyMarks::clear(userConfigDir, macroIndex);
    return outcome;
}
