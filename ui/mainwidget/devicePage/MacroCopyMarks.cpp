#include "ui/mainwidget/devicePage/MacroCopyMarks.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <string>

#include "sdk/include/LumtarXml.h"
#include "ui/mainwidget/devicePage/MacroCopyRefresh.h"

namespace {

// Far more than any macro store holds.
const size_t kMaxFileBytes = 64 * 1024;

bool writeMarks(const QString &path, QList<int> marks)
{
    // The file is ours: a link in its place is not followed.
    if (QFileInfo(path).isSymLink()) {
        qDebug().noquote() << "Macro copy marks not written: a link stands at" << path;
        return false;
    }
    if (marks.isEmpty())
        return !QFileInfo::exists(path) || QFile::remove(path);
    std::sort(marks.begin(), marks.end());
    QByteArray text;
    for (const int index : qAsConst(marks))
        text += QByteArray::number(index) + '\n';
    // Written whole or not at all: the old marks stay when any step of the
    // write fails, its flush and close included.
    const QByteArray local = QFile::encodeName(path);
    if (!CLumtarXML_WriteOwnFile(local.constData(), text.constData(), size_t(text.size()))) {
        qDebug().noquote() << "Macro copy marks not written:" << path;
        return false;
    }
    return true;
}

// The marks in the file at path, ascending. False (marks empty, and logged)
// when something is there that cannot be read whole: a pipe, a folder, a
// file without access. Never waits, whatever is at the path.
bool readMarks(const QString &path, QList<int> *marks)
{
    marks->clear();
    // The file is ours: a link in its place is not followed.
    if (QFileInfo(path).isSymLink())
        return false;
    std::string data;
    std::string error;
    const QByteArray local = QFile::encodeName(path);
    switch (CLumtarXML_ReadOwnFile(local.constData(), kMaxFileBytes, &data, &error)) {
    case LumtarOwnFileMissing: return true;
    case LumtarOwnFileRead: break;
    default:
        qDebug().noquote() << "Macro copy marks not read from" << path << "(" + QString::fromStdString(error) + ")";
        return false;
    }
    for (const QByteArray &line : QByteArray::fromStdString(data).split('\n')) {
        bool ok = false;
        const int index = line.trimmed().toInt(&ok);
        if (ok && index > 0 && !marks->contains(index))
            marks->append(index);
    }
    std::sort(marks->begin(), marks->end());
    return true;
}

} // namespace

QString MacroCopyMarks::filePath(const QString &userConfigDir)
{
    return userConfigDir + QStringLiteral("/MacroCopiesPending.txt");
}

QList<int> MacroCopyMarks::pending(const QString &userConfigDir)
{
    QList<int> marks;
    readMarks(filePath(userConfigDir), &marks);
    return marks;
}

bool MacroCopyMarks::mark(const QString &userConfigDir, int macroIndex)
{
    QList<int> marks;
    if (!readMarks(filePath(userConfigDir), &marks))
        return false;
    if (marks.contains(macroIndex))
        return true;
    marks.append(macroIndex);
    return writeMarks(filePath(userConfigDir), marks);
}

bool MacroCopyMarks::clear(const QString &userConfigDir, int macroIndex)
{
    QList<int> marks;
    if (!readMarks(filePath(userConfigDir), &marks))
        return false;
    if (!marks.removeAll(macroIndex))
        return true;
    return writeMarks(filePath(userConfigDir), marks);
}

QList<int> MacroCopyMarks::refreshPending(const QString &userConfigDir, const QByteArray &macroStorePath)
{
    QList<int> refreshed;
    const QList<int> marks = pending(userConfigDir);
    if (marks.isEmpty())
        return refreshed;
    LumtarIndexNameList macros;
    const bool storeRead = CLumtarXML_SelectMacroAllNodes(macroStorePath.constData(), &macros);
    for (const int index : marks) {
        const bool held = std::any_of(macros.cbegin(), macros.cend(), [index](const auto &macro) {
            return QByteArray::fromStdString(macro.first).toInt() == index;
        });
        if (storeRead && !held) {
            qDebug() << "Macro" << index << "is gone; its copies are left as they are";
            clear(userConfigDir, index);
            continue;
        }
        const MacroCopyRefresh::Outcome outcome = MacroCopyRefresh::refreshAll(userConfigDir, macroStorePath, index);
        if (outcome.macroRead && outcome.failedFiles.isEmpty())
            refreshed.append(index);
        else
            qDebug() << "Copies of macro" << index << "still not refreshed; tried again at the next start";
    }
    return refreshed;
}
