// The device page's profile management: the profile menu in its arrow
// popup, creating, deleting, exporting, importing, renaming and selecting a
// profile of the current profile file (the file of the layer the key pages
// show). Every change of a file is one write; a failure is told as one,
// never with the success text. The file dialogs and questions do not wait:
// their answer continues the operation, on the file and profile that were
// current when it was asked for.
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui_DDevicePage.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "sdk/include/LumtarXml.h"
#include "ui/mainwidget/devicePage/DProfileMenuToolWidget.h"
#include "ui/mainwidget/devicePage/ProfileListRules.h"
#include "ui/mainwidget/devicePage/ProfileResetSequence.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lightDeal/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "widgets/ArrowWidget.h"
#include "widgets/CbNotice.h"

namespace {

// Returns the (index text, name) pairs the store lists for the file at path, in the store's order.
LumtarIndexNameList listProfiles(const char *path)
{
    LumtarIndexNameList profiles;
    CLumtarXML_SelectProFileAllNodes(path, &profiles);
    return profiles;
}

} // namespace

// Creates the reset sequence and the sleep-time request as children of the page, so they are
// deleted with it. This must run before any reset starts, because startProfileReset uses
// m_profileReset.
void DDevicePage::initProfileWork()
{
    m_profileReset = new ProfileResetSequence(this);
    connect(m_profileReset, &ProfileResetSequence::sigTravelRead, this, &DDevicePage::onProfileResetTravelRead);
    connect(m_profileReset, &ProfileResetSequence::sigRestoreDue, this, &DDevicePage::onProfileResetRestoreDue);
    m_sleepTimeRequest = new SleepTimeRequest(this);
    connect(m_sleepTimeRequest, &SleepTimeRequest::finished, this, &DDevicePage::onSleepTimeRequestFinished);
}

// Returns true after showing a notice when there is no link or no profile file, or when a download
// or device work is running; every caller stops at once on true.
bool DDevicePage::refuseProfileWork()
{
    if (!m_currentKeyboardLink || !m_profileFiles.hasProfileFile()) {
        m_notice->showNotice(QObject::tr("Device not connected"), noticePoint());
        return true;
    }
    if (isDownloadRunning() || isDeviceWorkRunning()) {
        m_notice->showNotice(QObject::tr("The keyboard is busy, please try again"), noticePoint());
        return true;
    }
    return false;
}

// Used to keep the profile controls off while a reset's steps are running.
void DDevicePage::setProfileControlsEnabled(bool enabled)
{
    ui->scrollAreaWidgetContents_2->setEnabled(enabled);
    ui->comboBox_profileList->setEnabled(enabled);
    ui->pushButton_ProfileOperate->setEnabled(enabled);
    ui->pushButton_Reset->setEnabled(enabled);
}

// Falls back to the home folder when the desktop location is missing or is not a folder.
QString DDevicePage::fileDialogFolder() const
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

// Returns at once. The callback runs when the box finishes and gets true only when Yes was the
// button clicked, so Escape or closing the box gives false.
void DDevicePage::askYesNo(const QString &title, const QString &text, std::function<void(bool)> answered)
{
    // The box is parented to the page and deletes itself on close, so nothing has to keep it.
    auto *box = new QMessageBox(QMessageBox::Question, title, text, QMessageBox::NoButton, this);
    QPushButton *yes = box->addButton(QObject::tr("Yes"), QMessageBox::YesRole);
    box->addButton(QObject::tr("No"), QMessageBox::NoRole);
    box->setDefaultButton(yes);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this,
            [box, yes, answered]() { answered(box->clickedButton() == yes); });
    box->open();
}

// ---- the menu ---------------------------------------------------------------------

void DDevicePage::on_pushButton_ProfileOperate_clicked()
{
    // "…" opens the menu and, while it is open, closes it.
    if (m_popup && m_popup->isVisible()) {
        // A second click on the button closes the open menu instead of stacking another.
        m_popup->dismiss();
        return;
    }
    // A hidden popup that still exists is scheduled for deletion before a new one replaces it.
    if (m_popup)
        m_popup->deleteLater();
    auto *menu = new DProfileMenuToolWidget(this);
    connect(menu, &DProfileMenuToolWidget::sigCloseMenuWidow, this, &DDevicePage::onCloseMenuWidow);
    connect(menu, &DProfileMenuToolWidget::sigProfileCreate, this, &DDevicePage::onProfileCreate);
    connect(menu, &DProfileMenuToolWidget::sigProfileDelete, this, &DDevicePage::onProfileDelete);
    connect(menu, &DProfileMenuToolWidget::sigProfileExport, this, &DDevicePage::onProfileExport);
    connect(menu, &DProfileMenuToolWidget::sigProfileImport, this, &DDevicePage::onProfileImport);
    connect(menu, &DProfileMenuToolWidget::sigProfileModifyName, this, &DDevicePage::onProfileModifyName);

    const QSize size(167, 180);
    const int arrowPos = 120;
    m_popup = new ArrowWidget(1, this);
    m_popup->setWidgetSize(size.width(), size.height());
    m_popup->setCenterWidget(menu);
    // The popup goes when it hides: by a menu entry, a press elsewhere,
    // Escape, or the page going.
    connect(m_popup, &ArrowWidget::sigArrowWidgetHide, m_popup, &QObject::deleteLater);
    QPushButton *button = ui->pushButton_ProfileOperate;
    m_popup->setOpener(button);
    // The anchor is the button's horizontal centre, 6 px above its bottom edge.
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 6));
    // The popup stays on the button's screen; its arrow still points at the button.
    m_popup->moveOnScreen(anchor - QPoint(arrowPos + 7, 200), arrowPos, anchor);
    // Shown, not activated (see ArrowWidget).
    m_popup->show();
}

void DDevicePage::onCloseMenuWidow()
{
    if (!m_popup)
        return;
    // Hiding also triggers the deleteLater connected at creation; the call here covers a popup
    // that was already hidden.
    m_popup->hide();
    m_popup->deleteLater();
}

// ---- create and delete ------------------------------------------------------------

void DDevicePage::onProfileCreate()
{
    // Creates a profile under the next free index with its default name, but does not make it
    // current.
    if (refuseProfileWork())
        return;
    const char *path = m_profileFiles.xmlProfilePath();
    const LumtarIndexNameList profiles = listProfiles(path);
    if (ProfileListRules::isFull(profiles)) {
        m_notice->showNotice(QObject::tr("The number of profile has reached the maximum"), noticePoint());
        return;
    }
    const int index = ProfileListRules::nextIndex(profiles);
    const QByteArray indexText = QByteArray::number(index);
    // A negative index from nextIndex is refused in the same way as an index the file already has.
    if (index < 0 || CLumtarXML_IsExistenceSelectProfileNode(path, indexText.constData())) {
        m_notice->showNotice(QObject::tr("Create failed, the index node is already existence, please checked"),
                             noticePoint());
        return;
    }
    const QByteArray name = ProfileListRules::defaultName(index).toUtf8();
    bool created = false;
    {
        // The profile reaches the file with its defaults, in one write.
        LumtarXmlBatch batch(path);
        // The defaults are added only when the node itself was created.
        created = CLumtarXML_CreateProFileXmlParentNode(path, indexText.constData(), name.constData(), 0);
        if (created) {
            addDefaultLightInfo(index);
            addDefaultCustomLightNodes(index);
        }
        // A failed commit turns the whole create into a failure, even if the node was made.
        created = batch.commit() && created;
    }
    // The batch has closed by now, so the box is refilled from the written file, whatever the
    // outcome.
    loadProfileList();
    if (!created) {
        qDebug().noquote() << "Create profile failed:" << path << index;
        m_notice->showNotice(QObject::tr("Create profile failed"), noticePoint());
        return;
    }
    m_notice->showNotice(QObject::tr("Create profile successful"), noticePoint());
}

void DDevicePage::onProfileDelete()
{
    if (refuseProfileWork())
        return;
    const char *path = m_profileFiles.xmlProfilePath();
    // With fewer than two profiles the delete is refused, so the file always keeps at least one
    // profile.
    if (listProfiles(path).size() < 2) {
        m_notice->showNotice(QObject::tr("Need keep at least one profile"), noticePoint());
        return;
    }
    const QByteArray indexText = QByteArray::number(m_currentProfileIndex);
    bool deleted = false;
    {
        // The profile goes and the first one left becomes current, in one write.
        LumtarXmlBatch batch(path);
        // The profile that is deleted is always the current one.
        deleted = CLumtarXML_DeleteProFileSelectedNode(path, indexText.constData());
        const LumtarIndexNameList left = listProfiles(path);
        if (deleted && !left.empty())
            CLumtarXML_ModifyXMLFileProfileIndex(path, QByteArray::fromStdString(left.front().first).toInt());
        deleted = batch.commit() && deleted;
    }
    // This runs on success and on failure, so the page re-reads whichever index the file holds
    // now.
    loadProfileKeyAndLightInfo();
    if (!deleted) {
        qDebug().noquote() << "Delete profile failed:" << path << m_currentProfileIndex;
        m_notice->showNotice(QObject::tr("Delete profile failed"), noticePoint());
        return;
    }
    m_notice->showNotice(QObject::tr("Delete profile successful"), noticePoint());
}

// ---- export and import ------------------------------------------------------------

void DDevicePage::onProfileExport()
{
    if (refuseProfileWork())
        return;
    // The path and index are copied now, so the export uses the profile that was current at the
    // click, even if the keyboard or profile changes while the dialog is open.
    const QByteArray path(m_profileFiles.xmlProfilePath());
    const int index = m_currentProfileIndex;
    auto *dialog = new QFileDialog(this, QObject::tr("Save directory"), fileDialogFolder());
    dialog->setObjectName(QStringLiteral("profileExportDialog"));
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks
                       | QFileDialog::DontUseNativeDialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::finished, this, [this, dialog, path, index](int result) {
        // A cancelled dialog gives an empty folder, so exportProfile shows the "select directory"
        // notice.
        const QString folder = result == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
        exportProfile(folder, path, index);
    });
    dialog->open();
}

void DDevicePage::exportProfile(const QString &folder, const QByteArray &profilePath, int profileIndex)
{
    if (folder.isEmpty()) {
        m_notice->showNotice(QObject::tr("Please select save directory first"), noticePoint());
        return;
    }
    const QByteArray indexText = QByteArray::number(profileIndex);
    ProfileNodeInfoStu node{};
    // This also confirms that the profile still exists in the copied file at the time the answer
    // comes.
    if (!CLumtarXML_SelectProfileNodeInfo(profilePath.constData(), indexText.constData(), &node)) {
        m_notice->showNotice(QObject::tr("This index node non-existent"), noticePoint());
        return;
    }
    const QString name = QString::fromUtf8(node.name);
    const QByteArray exportPath = ProfileListRules::exportFilePath(folder, name, profileIndex);
    // exportFilePath returns an empty path when the result would be too long.
    if (exportPath.isEmpty()) {
        qDebug().noquote() << "Export path too long:" << folder << name;
        m_notice->showNotice(QObject::tr("Export profile failed, the file path is too long"), noticePoint());
        return;
    }
    // The store makes a new file with the profile in one write. A file
    // already there is not replaced: a profile store takes the profile as a
    // further one, anything else refuses it and stays as it is.
    if (!CLumtarXML_ProFileExport(profilePath.constData(), exportPath.constData(), indexText.constData(), 0)) {
        qDebug().noquote() << "Export profile failed:" << exportPath;
        m_notice->showNotice(QObject::tr("Export profile failed"), noticePoint());
        return;
    }
    m_notice->showNotice(QObject::tr("Export profile successful"), noticePoint());
}

void DDevicePage::onProfileImport()
{
    if (refuseProfileWork())
        return;
    // As with export, the import targets the file that was shown at the click.
    const QByteArray path(m_profileFiles.xmlProfilePath());
    auto *dialog = new QFileDialog(this, QObject::tr("Open profile file"), fileDialogFolder(),
                                   QObject::tr("Profile files(*.xml)"));
    dialog->setObjectName(QStringLiteral("profileImportDialog"));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::finished, this, [this, dialog, path](int result) {
        // Cancelling gives an empty name, and importProfile answers with the "select import file"
        // notice.
        const QString file = result == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
        importProfile(file, path);
    });
    dialog->open();
}

void DDevicePage::importProfile(const QString &file, const QByteArray &profilePath)
{
    if (file.isEmpty()) {
        // This notice is placed at the page's centre, not at noticePoint().
        m_notice->showNotice(QObject::tr("Please select import file first"), rect().center());
        return;
    }
    // The fullness check is made on the target file, and it is checked again after the dialog.
    if (ProfileListRules::isFull(listProfiles(profilePath.constData()))) {
        m_notice->showNotice(QObject::tr("The number of profile has reached the maximum"), noticePoint());
        return;
    }
    const QByteArray source = file.toLocal8Bit();
    // importIndex picks which of the source file's listed profiles is taken.
    const QByteArray sourceIndex = ProfileListRules::importIndex(listProfiles(source.constData()));
    if (!CLumtarXML_ProFileImport(profilePath.constData(), source.constData(), sourceIndex.constData())) {
        qDebug().noquote() << "Import profile failed:" << source << sourceIndex;
        m_notice->showNotice(QObject::tr("Import profile failed"), noticePoint());
        return;
    }
    // The box is refreshed only when the target is still the file on show.
    if (profilePath == m_profileFiles.xmlProfilePath())
        loadProfileList();
    m_notice->showNotice(QObject::tr("Import profile successful"), noticePoint());
}

// ---- rename -----------------------------------------------------------------------

void DDevicePage::onProfileModifyName()
{
    if (refuseProfileWork())
        return;
    const QByteArray path(m_profileFiles.xmlProfilePath());
    const QByteArray indexText = QByteArray::number(m_currentProfileIndex);
    ProfileNodeInfoStu node{};
    // A profile the file does not list opens no field and shows no notice.
    if (!CLumtarXML_SelectProfileNodeInfo(path.constData(), indexText.constData(), &node))
        return;
    // The name field belongs to this file and profile until it closes.
    m_renameProfilePath = path;
    m_renameProfileIndex = m_currentProfileIndex;
    ui->lineEdit_profileName->setText(QString::fromUtf8(node.name));
    ui->stackedWidget_2->setCurrentWidget(ui->page_ModifyName);
}

bool DDevicePage::isProfileRenameOpen() const
{
    // The field is open exactly while a path is remembered.
    return !m_renameProfilePath.isEmpty();
}

// Closes without a notice; used by Cancel and by dropProfileRename.
void DDevicePage::closeProfileRename()
{
    m_renameProfilePath.clear();
    m_renameProfileIndex = -1;
    ui->lineEdit_profileName->clear();
    ui->stackedWidget_2->setCurrentWidget(ui->page_ProfileList);
}

void DDevicePage::dropProfileRename()
{
    if (!isProfileRenameOpen())
        return;
    closeProfileRename();
    // The name typed is lost: said, not dropped without a word.
    m_notice->showNotice(QObject::tr("The profile name was not saved"), noticePoint());
}

// Does nothing when no rename is open or when the remembered file and index are still the ones
// shown.
void DDevicePage::closeStaleProfileRename()
{
    // Another keyboard, layer or profile is shown: the field would rename a
    // profile the page no longer shows.
    if (isProfileRenameOpen()
        && (m_renameProfilePath != m_profileFiles.xmlProfilePath() || m_renameProfileIndex != m_currentProfileIndex))
        dropProfileRename();
}

void DDevicePage::on_pushButton_Save_clicked()
{
    // The stale check comes first, so a field opened for another profile is dropped with a notice
    // instead of renaming it.
    closeStaleProfileRename();
    if (!isProfileRenameOpen())
        return;
    const QString name = ui->lineEdit_profileName->text();
    // The name is checked before the busy check, so an empty or too-long name is reported even
    // while the keyboard is busy.
    switch (ProfileListRules::checkName(name)) {
    case ProfileListRules::NameCheck::Empty:
        m_notice->showNotice(QObject::tr("Profile name can't empty"), noticePoint());
        return;
    case ProfileListRules::NameCheck::TooLong:
        m_notice->showNotice(QObject::tr("Profile name is too long"), noticePoint());
        return;
    case ProfileListRules::NameCheck::Accepted:
        break;
    }
    if (refuseProfileWork())
        return;
    // The remembered index is used, which the stale check has just confirmed equals the current
    // one.
    const QByteArray indexText = QByteArray::number(m_renameProfileIndex);
    const bool renamed = CLumtarXML_ModifyProfileNodeInfo(m_renameProfilePath.constData(), indexText.constData(),
                                                          name.toUtf8().constData());
    // The box is refilled and the field closed whatever the outcome, so a failed rename leaves the
    // old name showing.
    loadProfileList();
    m_renameProfilePath.clear();
    m_renameProfileIndex = -1;
    ui->stackedWidget_2->setCurrentWidget(ui->page_ProfileList);
    if (!renamed) {
        m_notice->showNotice(QObject::tr("Modify profile info failed"), noticePoint());
        return;
    }
    m_notice->showNotice(QObject::tr("Modify profile info successful"), noticePoint());
}

void DDevicePage::on_pushButton_Cancel_clicked()
{
    closeProfileRename();
}

// ---- select -----------------------------------------------------------------------

void DDevicePage::on_comboBox_profileList_currentIndexChanged(QString text)
{
    Q_UNUSED(text);
    // A negative index means an empty box or a refill with no matching entry. Refills from
    // loadProfileList block signals, so only the user's choices reach this point.
    if (!m_profileFiles.hasProfileFile() || ui->comboBox_profileList->currentIndex() < 0)
        return;
    if (refuseProfileWork()) {
        // The user's choice is undone by refilling the box from the file.
        loadProfileList(); // the box shows the current profile again
        return;
    }
    // The item data, not the row, gives the profile: with rows for profiles 1 and 3, choosing the
    // second row selects 3.
    const int index = ui->comboBox_profileList->currentData().toInt();
    qDebug() << "Start profileList_currentIndexChanged index:" << index;
    const char *path = m_profileFiles.xmlProfilePath();
    // The file is written first; only on success does the page move to the new profile.
    if (!CLumtarXML_ModifyXMLFileProfileIndex(path, index)) {
        // The store refused it (a read-only or damaged file): the profile in
        // force stays, and the box shows it again.
        qDebug().noquote() << "Profile" << index << "not made current in" << path;
        loadProfileList();
        m_notice->showNotice(QObject::tr("Operate failed"), noticePoint());
        return;
    }
    m_currentProfileIndex = index;
    // This refreshes m_sideLightIndex for the new profile, which the side-light step below relies
    // on.
    loadProfileKeyAndLightInfo();

    // The grid is handed over again and the light config reloaded for the new profile.
    handKeyGridToLightEngine();
    lightsConfigPage()->reloadLightConfig();
    DDataManager *data = DDataManager::getInstance();
    // Each key stops showing its light colour and takes hover again.
    for (keyboardButCustom *key : data->keyButtonList()) {
        if (!key)
            continue;
        key->setLightColorShow(false);
        key->setHoverEnabled(true);
    }
    if (data->hasSideLight()) {
        const QByteArray indexText = QByteArray::number(m_currentProfileIndex);
        colorInfoData side{};
        // When the side colour cannot be read, nothing is sent and the previous side colour stays.
        if (CLumtarXML_SelectProfileColorDataInfo(path, indexText.constData(), LUMTAR_LIGHT_KIND_SIDE,
                                                  m_sideLightIndex, &side)) {
            m_lightDealMain->setSideColorInfo(side);
            lightsConfigPage()->sendSideLightConfig(side);
        }
    }
    qDebug() << "Over profileList_currentIndexChanged";
}

void DDevicePage::handKeyGridToLightEngine()
{
    // Every cell of the 6 × 22 grid is passed as it stands, including any empty cell.
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 22; ++column)
            m_lightDealMain->setKeyButton(row, column, m_keyButtonGrid[row][column]);
}

// Makes the file's first listed profile current when its stored index is not among those listed.
// For example, with profiles 1, 2, 4 listed and current index 3, profile 1 becomes current; an
// empty list leaves the file untouched.
void DDevicePage::keepListedProfileCurrent(const QByteArray &profilePath)
{
    const LumtarIndexNameList profiles = listProfiles(profilePath.constData());
    const int current = CLumtarXML_GetCreateXMLFileProfileIndex(profilePath.constData());
    for (const auto &profile : profiles)
        if (QByteArray::fromStdString(profile.first).toInt() == current)
            return;
    if (!profiles.empty())
        CLumtarXML_ModifyXMLFileProfileIndex(profilePath.constData(),
                                             QByteArray::fromStdString(profiles.front().first).toInt());
}
