// Export and import of macros as exchange files.
#include "ui/macro/DMacroPage.h"

#include "sdk/include/LumtarXml.h"
#include "ui/macro/MacroExchangeFile.h"
#include "ui_DMacroPage.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

// The dialog deletes itself on close and runs the export from its finished signal. A cancelled
// dialog passes an empty folder, which exportMacroTo answers with a notice. The index and name are
// captured by value.
void DMacroPage::onExportMacroChildList(QString strMacroIndex, QString strMacroName)
{
    auto *dialog = new QFileDialog(this, tr("Save directory"), m_exportDirectory);
    dialog->setObjectName(QStringLiteral("macroExportDialog"));
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks | QFileDialog::DontUseNativeDialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::finished, this, [this, dialog, strMacroIndex, strMacroName](int result) {
        const QString folder = result == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
        exportMacroTo(folder, strMacroIndex, strMacroName);
    });
    dialog->open();
}

void DMacroPage::exportMacroTo(const QString &folder, const QString &macroIndex, const QString &macroName)
{
    if (folder.isEmpty()) {
        showNotice(tr("Please select save directory first"));
        return;
    }
    std::list<KeyOrMouseEventStu> events;
    // Events are read by the macro index alone.
    if (!CLumtarXML_SelectAllKeyOrMouseEvent(m_macroXmlPath, macroIndex.toLatin1().constData(), &events)) {
        qDebug().noquote() << "Export macro: macro" << macroIndex << "cannot be read from the store";
        showNotice(tr("Export macro failed"));
        return;
    }
    // The file is named after the macro, but only ever inside the folder.
    QString base = MacroExchangeFile::exportBaseName(macroName);
    // When the name yields no base name, the file falls back to MacroN, so index 3 becomes
    // Macro3.xml.
    if (base.isEmpty())
        base = QStringLiteral("Macro%1").arg(macroIndex);
    const QDir dir(folder);
    const QString path = dir.absoluteFilePath(base + QStringLiteral(".xml"));
    // The folder of the resulting path must equal the chosen folder. A name that leads anywhere
    // else is refused.
    if (QFileInfo(path).absolutePath() != dir.absolutePath()) {
        qDebug().noquote() << "Export macro: refused path" << path;
        showNotice(tr("Export macro failed"));
        return;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // export leaves any existing file as it was.
    QSaveFile file(path);
    const QByteArray document = MacroExchangeFile::write(macroIndex, macroName, events);
    // commit() would put a file cut short by a full disk in place: the last
    // flush is checked first.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(document) == document.size() && file.flush();
    if (!written)
        file.cancelWriting();
    if (!written || !file.commit()) {
        qDebug().noquote() << "Export macro: cannot write" << path << file.errorString();
        showNotice(tr("Export macro failed"));
        return;
    }
    showNotice(tr("Export macro successful"));
}

void DMacroPage::on_pushButton_Import_clicked()
{
    auto *dialog = new QFileDialog(this, tr("Open macro file"), m_exportDirectory, tr("Macro files(*.xml)"));
    dialog->setObjectName(QStringLiteral("macroImportDialog"));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // A cancelled dialog imports nothing.
    connect(dialog, &QFileDialog::finished, this, [this, dialog](int result) {
        if (result == QDialog::Accepted)
            importMacroFrom(dialog->selectedFiles().value(0));
    });
    dialog->open();
}

// The whole file is checked before anything is stored: a damaged or hostile
// file leaves the store as it was.
void DMacroPage::importMacroFrom(const QString &filePath)
{
    if (filePath.isEmpty())
        return;
    const MacroExchangeFile::ReadResult read = MacroExchangeFile::readFile(filePath);
    if (!read.ok) {
        qDebug().noquote() << "error: " + read.error;
        showNotice(tr("Import macro failed"));
        return;
    }
    int index = 0;
    // The imported macro always gets a new index, so existing macros are never overwritten. Its
    // events go in with one replace call.
    if (!CLumtarXML_NewMacroIndex(m_macroXmlPath, &index)) {
        qDebug().noquote() << "Import macro: the macro store cannot be read";
        showNotice(tr("Import macro failed"));
        return;
    }
    // The stored name is derived from the file path and the new index, not from the file's
    // contents.
    const QString name = MacroExchangeFile::importedMacroName(filePath, index);
    if (!CLumtarXML_ReplaceMacroEvents(m_macroXmlPath, QByteArray::number(index).constData(),
                                       name.toUtf8().constData(), read.events)) {
        qDebug().noquote() << "Import macro: the macro could not be stored";
        showNotice(tr("Import macro failed"));
        return;
    }
    // The list is reloaded only after a successful store.
    loadMacroList();
    showNotice(tr("Import macro successful"));
}
