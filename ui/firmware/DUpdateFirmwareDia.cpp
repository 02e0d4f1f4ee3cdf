/*
 * Builds the firmware window's rows from device records, one per device path, and holds them as
 * guarded pointers so that rows deleted elsewhere drop out of rows(). A press on a row reaches
 * onStartUpgradeing, which checks that the keyboard can be reached, makes the row the active one,
 * disables every other row's button and emits sigStartHidUpgrade. The writer then reports through
 * reportProgress, reportSuccess and reportFailure, which only emit signals the constructor
 * connects back to this dialog's slots; from another thread those connections are queued, so the
 * slots run on the GUI thread. Those slots update the active row and re-enable every row not yet
 * complete. A row finds its keyboard's interface when its button is pressed, through the lookup
 * function if one is set, else through the links given to setDevices.
 */
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui_DUpdateFirmwareDia.h"

#include <QDebug>

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/RecordFieldText.h"
#include "ui/firmware/ReadableColor.h"
#include "ui/firmware/UpdateFirmwareInfoItem.h"
#include "widgets/CbNotice.h"
#include "widgets/LanguageChangeHook.h"
#include "widgets/LayoutRows.h"
#include "widgets/RoundedWindowShape.h"
#include "widgets/ThemeColorText.h"

DUpdateFirmwareDia::DUpdateFirmwareDia(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DUpdateFirmwareDia)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    // close() therefore destroys the dialog, and the destructor then frees ui.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(740, 520);
    // Its frame fills it with rounded corners of 12 pixels.
    new RoundedWindowShape(this, 12);
    // LanguageChangeHook runs this again whenever the language changes, so the title and tip
    // always show the current translation.
    const auto setTexts = [this] {
        ui->label_Title->setText(tr("Update Firmware"));
        ui->widget_Tip->setText(tr("If the firmware is being updated, do not unplug the device!"));
    };
    setTexts();
    LanguageChangeHook::install(this, setTexts);
    // Offsets by half the difference in size: a 1000x700 parent gives a move to (130, 90).
    if (parent)
        move((parent->width() - width()) / 2, (parent->height() - height()) / 2);
    // addRow inserts each row before this layout's last item, so that item stays below all rows;
    // it must be set before any row is added.
    m_rowsLayout = ui->verticalLayout_17;
    // Created before applyTheme, which sets its colours and font.
    m_notice = new CbNotice(this);
    applyTheme();

    // Connected with the default connection type, so an emit from the writing thread is queued to
    // this object's thread.
    connect(this, &DUpdateFirmwareDia::sigUpgradeProgress, this, &DUpdateFirmwareDia::onUpgradeProgress);
    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc, this, &DUpdateFirmwareDia::onUpgradeFirmwareSuc);
    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed, this, &DUpdateFirmwareDia::onUpgradeFirmwareFailed);
}

DUpdateFirmwareDia::~DUpdateFirmwareDia()
{
    delete ui;
}

void DUpdateFirmwareDia::applyTheme()
{
    // Read afresh on each call.
    const ThemeColor theme = DDataManager::getInstance()->themeColor();
    // The texts lie on the window's background and are kept readable there.
    const QColor background = themeRgb(theme.UpgradeBgColor);
    ui->frame_Bg->setStyleSheet(
        QStringLiteral("QFrame#frame_Bg{background-color: rgb(%1); border: 1px solid rgb(%2); border-radius: 12px;}")
            .arg(theme.UpgradeBgColor, theme.TextCheckedColor));
    ui->frame_Title->setStyleSheet(
        QStringLiteral("QFrame#frame_Title{background-color: rgb(%1); border: none; border-bottom: 2px solid rgb(%2);"
                       " border-top-left-radius: 12px; border-top-right-radius: 12px;}")
            .arg(theme.UpgradeBgColor, theme.UpgradeBorderColor));
    // The accent colour is used only as far as ReadableColor keeps it readable on the window's
    // background.
    ui->label_Title->setStyleSheet(
        QStringLiteral("color: %1; font: 75 13pt \"%2\";")
            .arg(ReadableColor::against(background, themeRgb(theme.TextCheckedColor), ReadableColor::kText).name(),
                 theme.TextFont));
    ui->widget_4->setStyleSheet(
        QStringLiteral("QScrollBar:vertical{width: 3px; background: transparent;}"
                       "QScrollBar::handle:vertical{background: rgba(0, 0, 0, 20%);}"
                       "QScrollBar::handle:vertical:hover{background: rgba(0, 0, 0, 30%);}"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px; border: none;}"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: rgb(%1);}")
            .arg(theme.AllScrollBarColorDef));
    // "#AARRGGBB": a style sheet reads the alpha of rgba() 1 as fully opaque.
    const QString clearSheet =
        QStringLiteral("background-color: %1;").arg(themeRgb(QStringLiteral("0,0,0,1")).name(QColor::HexArgb));
    // Drawn over the window's background, never in its place: where the
    // window is translucent a fill that replaces its pixels lets the desktop
    // behind it show through.
    ui->scrollArea_2->setStyleSheet(QStringLiteral("QScrollArea#scrollArea_2{background: transparent;}"));
    ui->scrollArea_2->viewport()->setAutoFillBackground(false);
    ui->scrollAreaWidgetContents_2->setAutoFillBackground(false);
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_2{%1}").arg(clearSheet));

    // Alpha 200 keeps the toast slightly translucent, unlike the editors' opaque one.
    m_notice->setBackgroundColor(themeRgb(theme.AllBgColor, 200));
    m_notice->setTextColor(themeRgb(theme.TextCheckedColor));
    QFont noticeFont(theme.TextFont);
    noticeFont.setPixelSize(14);
    m_notice->setNoticeFont(noticeFont);

    ui->widget_Tip->setTextFont(QStringLiteral("Microsoft Yahei"), 14);
    // The warning red is adjusted in the same way as the title, against the same background.
    ui->widget_Tip->setForeground(ReadableColor::against(background, QColor(255, 50, 0), ReadableColor::kText));
    // The warning line's faint veil laid over the window's background once,
    // as one opaque colour: it looks the same, and the line then moves by
    // scrolling its own pixels instead of repainting the window beneath.
    ui->widget_Tip->setBackground(blendOver(QColor(0, 0, 0, 1), background));
}

// Replaces every row and link. Links are held as QPointer, so a link deleted later reads as null;
// for a path listed twice, the first record wins.
void DUpdateFirmwareDia::setDevices(QList<hidStructInfoAll> candidates, QMap<QString, DDeviceKeyboardLink *> links,
                                    const QSet<QString> &inUpdateMode)
{
    clearRows();
    m_links.clear();
    for (auto it = links.cbegin(); it != links.cend(); ++it)
        m_links.insert(it.key(), it.value());
    // One row per device, however many checks found it.
    QSet<QString> shown;
    for (const hidStructInfoAll &record : candidates) {
        const QString path = recordPath(record);
        if (shown.contains(path))
            continue;
        shown.insert(path);
        addRow(record, inUpdateMode.contains(path));
    }
}

// Existing rows are untouched; a new row's button is disabled while an update has been sent,
// matching the other rows' state.
void DUpdateFirmwareDia::addDevices(const QList<hidStructInfoAll> &candidates, const QSet<QString> &inUpdateMode)
{
    QSet<QString> shown;
    for (UpdateFirmwareInfoItem *row : rows())
        shown.insert(row->hidPath());
    const bool running = m_activeRow && m_activeRow->isUpdateSent();
    for (const hidStructInfoAll &record : candidates) {
        const QString path = recordPath(record);
        if (shown.contains(path))
            continue;
        shown.insert(path);
        addRow(record, inUpdateMode.contains(path))->setUpdateEnabled(!running);
    }
}

// A row in update mode gets no link, serial number or interface lookup; other rows resolve their
// interface through interfaceOf only when pressed, by the captured path.
UpdateFirmwareInfoItem *DUpdateFirmwareDia::addRow(const hidStructInfoAll &record, bool inUpdateMode)
{
    auto *row = new UpdateFirmwareInfoItem(ui->scrollAreaWidgetContents_2);
    const QString path = recordPath(record);
    DDeviceKeyboardLink *link = inUpdateMode ? nullptr : m_links.value(path).data();
    row->setDeviceInfo(record, link ? link->hidInterface() : nullptr, link ? link->serialNumber() : QString());
    row->setInUpdateMode(inUpdateMode);
    if (!inUpdateMode)
        row->setInterfaceLookup([this, path]() { return interfaceOf(path); });
    connect(row, &UpdateFirmwareInfoItem::sigStartUpgradeing, this, &DUpdateFirmwareDia::onStartUpgradeing);
    m_rowsLayout->insertWidget(m_rowsLayout->count() - 1, row);
    m_rows.append(row);
    return row;
}

// Iterates over a copy from rows(), so removing from m_rows inside the loop is allowed; hide()
// takes the row off screen at once, before deleteLater destroys it.
void DUpdateFirmwareDia::dropDepartedRows(const QSet<QString> &attached)
{
    for (UpdateFirmwareInfoItem *row : rows()) {
        if ((row == m_activeRow && row->isUpdateSent()) || row->isComplete() || attached.contains(row->hidPath()))
            continue;
        qDebug() << "The device of the firmware window's row" << row->hidPath() << "left: its row goes";
        m_rowsLayout->removeWidget(row);
        m_rows.removeAll(row);
        row->hide();
        row->deleteLater();
    }
}

// True from the press that sent an update until clearRows or the row's deletion clears
// m_activeRow.
bool DUpdateFirmwareDia::isUpdateOpen() const
{
    return m_activeRow && m_activeRow->isUpdateSent();
}

void DUpdateFirmwareDia::setReachCheck(std::function<bool(const QString &)> reachable)
{
    m_reachable = std::move(reachable);
}

// The first row with this path answers; a path with no row gives false.
bool DUpdateFirmwareDia::isInUpdateMode(const QString &path) const
{
    for (UpdateFirmwareInfoItem *row : rows())
        if (row->hidPath() == path)
            return row->isInUpdateMode();
    return false;
}

void DUpdateFirmwareDia::setLinkLookup(std::function<DDeviceKeyboardLink *(const QString &)> lookup)
{
    m_linkLookup = std::move(lookup);
}

// The lookup function takes precedence over the stored links; with neither giving a link, the
// result is null.
MainHidInterFace *DUpdateFirmwareDia::interfaceOf(const QString &path) const
{
    DDeviceKeyboardLink *link = m_linkLookup ? m_linkLookup(path) : m_links.value(path).data();
    return link ? link->hidInterface() : nullptr;
}

// Also forgets the active row, so isUpdateOpen turns false.
void DUpdateFirmwareDia::clearRows()
{
    removeRowsBeforeSpacer(m_rowsLayout);
    m_rows.clear();
    m_activeRow = nullptr;
}

// Skips entries whose row has been deleted and whose QPointer is therefore null.
QList<UpdateFirmwareInfoItem *> DUpdateFirmwareDia::rows() const
{
    QList<UpdateFirmwareInfoItem *> out;
    for (const auto &row : m_rows)
        if (row)
            out.append(row);
    return out;
}

void DUpdateFirmwareDia::onStartUpgradeing()
{
    // Reset before the new update's first report, so a first report of 0 percent still passes the
    // check against -1.
    m_lastProgress = -1;
    auto *row = qobject_cast<UpdateFirmwareInfoItem *>(sender());
    if (!row)
        return;
    // Its keyboard left (its removal may not have been handled yet): the
    // update would find nothing of it, or another keyboard in its place.
    if (m_reachable && !m_reachable(row->hidPath())) {
        qDebug() << "The keyboard of the firmware window's row" << row->hidPath()
                 << "is not connected: its update does not start";
        // The refused row goes back to its update page, and nothing is emitted.
        row->showUpdatePage();
        m_notice->showNotice(QObject::tr("Device not connected"), rect().center());
        return;
    }
    m_activeRow = row;
    // Only the pressed row keeps its button enabled while the update runs.
    for (UpdateFirmwareInfoItem *r : rows())
        r->setUpdateEnabled(r == row);
    emit sigStartHidUpgrade(row->hidPath(), row->hidSn(), row->hidName(), row->usbOrDongle());
}

void DUpdateFirmwareDia::reportProgress(int total, int done)
{
    if (total <= 0)
        return;
    // Truncates: with total 300, done 150 gives 50 and done 299 gives 99.
    const int percent = static_cast<int>(static_cast<float>(done) / static_cast<float>(total) * 100.0f);
    // Drops repeated and falling values, so each percent is emitted at most once per update.
    if (percent <= m_lastProgress)
        return;
    m_lastProgress = percent;
    emit sigUpgradeProgress(percent);
}

void DUpdateFirmwareDia::reportSuccess()
{
    emit sigUpgradeFirmwareSuc();
}

void DUpdateFirmwareDia::reportFailure()
{
    emit sigUpgradeFirmwareFailed();
}

void DUpdateFirmwareDia::onUpgradeProgress(int ProgressNum)
{
    // The row may have been deleted since the update started; a null QPointer then skips it.
    if (m_activeRow)
        m_activeRow->setProgress(ProgressNum);
}

void DUpdateFirmwareDia::onUpgradeFirmwareSuc()
{
    // The row stays the active one, so later progress or results still reach it.
    if (m_activeRow)
        m_activeRow->showComplete();
    // A complete row keeps no button to press.
    for (UpdateFirmwareInfoItem *r : rows())
        r->setUpdateEnabled(!r->isComplete());
    m_notice->showNotice(tr("Update successful"), rect().center());
}

void DUpdateFirmwareDia::onUpgradeFirmwareFailed()
{
    // Returns the failed row to its update page so it can be pressed again.
    if (m_activeRow)
        m_activeRow->showUpdatePage();
    // Every row may start an update again, the failed one's too.
    for (UpdateFirmwareInfoItem *r : rows())
        r->setUpdateEnabled(!r->isComplete());
    m_notice->showNotice(tr("Update failed"), rect().center());
}

void DUpdateFirmwareDia::on_pushButton_Close_clicked()
{
    // Emitted before close(), which deletes the dialog because of WA_DeleteOnClose.
    emit sigUpdateFirmwareWindowClose();
    close();
}
