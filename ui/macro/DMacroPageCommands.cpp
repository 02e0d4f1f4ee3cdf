// The editing commands of the macro editor: adding and clearing a macro,
// selecting, deleting, inserting, modifying and moving events, and the
// panels' kind switches.
#include "ui/macro/DMacroPage.h"

#include "core/DDataManager.h"
#include "sdk/include/LumtarXml.h"
#include "ui/macro/DCatchKeyAndMouseItem.h"
#include "ui/macro/DMacroListItem.h"
#include "ui/macro/MacroEventText.h"
#include "ui/macro/MacroLimits.h"
#include "ui/mainwidget/devicePage/MacroCopyMarks.h"
#include "ui_DMacroPage.h"

#include <QDebug>

namespace {

// MouseButton pairs a button's press code with the caption shown for it. Callers always take the
// release code as down + 1, so the left button's 513 gives a release of 514.
struct MouseButton
{
    int down;
    // The caption is turned into a QString with QLatin1String, so it must stay Latin-1 text.
    const char *name;
};

} // namespace

// Rows sit at layout positions 0 to count-2. The last layout item is not counted, so a layout
// holding 3 items reports 2 rows. Without a layout the count is 0.
int DMacroPage::eventRowCount() const
{
    return m_eventListLayout ? m_eventListLayout->count() - 1 : 0;
}

// Returns null for any position outside the rows, which includes the trailing non-row item. It
// also returns null when the widget there is not a DCatchKeyAndMouseItem. moveSelectedEvent relies
// on this null to stop at either end of the list.
DCatchKeyAndMouseItem *DMacroPage::eventRowAt(int position) const
{
    if (position < 0 || position >= eventRowCount())
        return nullptr;
    return qobject_cast<DCatchKeyAndMouseItem *>(m_eventListLayout->itemAt(position)->widget());
}

// A failed write (and the editor's rows, which may show what was sent)
// is undone on screen: the open macro is read again from the store.
void DMacroPage::reloadOpenMacro()
{
    onMacroItemMouseClicked(m_currentMacroIndex, m_currentMacroName);
}

// The event commands call this after a failed write. It logs the failure, rebuilds the rows from
// the store through reloadOpenMacro, and only then shows failureText.
void DMacroPage::refuseEdit(const QString &failureText)
{
    qDebug().noquote() << "Macro" << m_currentMacroIndex << "could not be stored:" << failureText;
    reloadOpenMacro();
    showNotice(failureText);
}

// Adding asks the store for a fresh index and creates a parent node named after it, so index 7
// gives "Macro7". The list is reloaded in both outcomes, so it shows whatever the store now holds,
// even when only the index step succeeded.
void DMacroPage::on_pushButton_Add_clicked()
{
    int index = 0;
    // The node is created only if an index was obtained.
    bool added = CLumtarXML_NewMacroIndex(m_macroXmlPath, &index);
    if (added)
        added = CLumtarXML_CreateMacroXmlParentNode(m_macroXmlPath, QByteArray::number(index).constData(),
                                                    QStringLiteral("Macro%1").arg(index).toUtf8().constData());
    loadMacroList();
    if (!added) {
        qDebug().noquote() << "Add macro: the macro store cannot be read or written";
        showNotice(tr("Add macro failed"));
        return;
    }
    showNotice(tr("Add macro successful"));
}

// Clearing stores an empty event list under the macro's present name. The rows, selection, total
// time and press count are reset only after the store accepts it.
void DMacroPage::on_pushButton_ClearMacroLst_clicked()
{
    if (m_currentMacroName.isEmpty()) {
        showNotice(tr("Please select a macro first"));
        return;
    }
    // markCopiesPending runs first, so when the copies cannot be marked the store is not touched
    // at all.
    if (!markCopiesPending()
        || !CLumtarXML_ReplaceMacroEvents(m_macroXmlPath, indexBytes().constData(),
                                          presentMacroName().toUtf8().constData(), {})) {
        refuseEdit(tr("Clear record macro failed"));
        return;
    }
    clearEventItems();
    m_eventRows.clear();
    m_isEventSelected = false;
    m_selectedRow = nullptr;
    m_totalTime = 0;
    showTotalTime();
    ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
    showNotice(tr("Clear record macro successful"));
    emitMacroListChanged();
    m_pressCount = 0;
}

// Gives each row one of three looks. The clicked row is checked, the other row sharing its mark
// (its partner half) is shown selected, and every other row is unselected.
void DMacroPage::restyleEventRows()
{
    for (int i = 0; i < eventRowCount(); ++i) {
        DCatchKeyAndMouseItem *row = eventRowAt(i);
        if (row == m_selectedRow)
            row->setCheckedStyle(true);
        else if (row->mark() == m_selectedMark)
            row->setSelectedStyle(true);
        else
            row->setSelectedStyle(false);
    }
}

// Each row's click arrives here, and sender() identifies the row; a call not coming from a row is
// ignored. Any operateExplain containing "down" counts as a press (status 0), and anything else as
// a release (status 1). Modify later adds this status to a mouse press code to get this half's
// code.
void DMacroPage::onKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName,
                                        QString operateExplain)
{
    auto *row = qobject_cast<DCatchKeyAndMouseItem *>(sender());
    if (!row)
        return;
    ui->lineEdit_PressKey->clear();
    m_selectedRow = row;
    const bool down = operateExplain.contains(QLatin1String("down"));
    m_selectedDirection = down ? QStringLiteral("down") : QStringLiteral("up");
    m_selectedStatus = down ? 0 : 1;
    m_selectedMark = row->mark();
    m_selectedEventPos = m_eventListLayout->indexOf(row);
    ui->lineEdit_DelayNum->setText(delay);
    if (type == QLatin1String("key")) {
        ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
        ui->radioButton_KeyboardEvent->setChecked(true);
    } else if (type == QLatin1String("mouse")) {
        ui->stackedWidget_Property->setCurrentWidget(ui->page_2);
        ui->radioButton_MouseEvent->setChecked(true);
    }
    // Any type not containing "mouse" fills the key field. The field's maximum length is the
    // caption length but at least 1.
    if (!type.contains(QLatin1String("mouse"))) {
        ui->lineEdit_PressKey->setMaxLength(std::max(1, codeName.length()));
        ui->lineEdit_PressKey->setText(codeName);
    } else {
        const int code = keyCode.toInt();
        // The press and release codes of a button check the same radio button, so 514 also selects
        // left.
        if (code == 513 || code == 514)
            ui->radioButton_1left->setChecked(true);
        else if (code == 519 || code == 520)
            ui->radioButton_2center->setChecked(true);
        else if (code == 516 || code == 517)
            ui->radioButton_3right->setChecked(true);
    }
    m_isEventSelected = true;
    restyleEventRows();
}

// Does nothing while recording. Deleting one row removes its mark from the store, then both rows
// of that mark on screen, subtracting each row's delay from the total time.
void DMacroPage::onDeleteKeyAndMouseEvent()
{
    if (m_isRecording)
        return;
    auto *row = qobject_cast<DCatchKeyAndMouseItem *>(sender());
    if (!row)
        return;
    const QString mark = row->mark();
    if (!markCopiesPending()
        || !CLumtarXML_DeleteEventItem(m_macroXmlPath, indexBytes().constData(), mark.toLatin1().constData())) {
        refuseEdit(tr("Delete event failed"));
        return;
    }
    // r->delay() is still read after deleteLater, because deleteLater only schedules the deletion
    // for the event loop.
    const auto removeRow = [this](DCatchKeyAndMouseItem *r) {
        m_eventListLayout->removeWidget(r);
        r->hide();
        r->deleteLater();
        m_eventRows.removeAll(r);
        m_totalTime -= r->delay().toInt();
    };
    removeRow(row);
    // Only the first other row carrying the same mark is removed, because the loop stops there.
    for (int i = 0; i < eventRowCount(); ++i) {
        DCatchKeyAndMouseItem *partner = eventRowAt(i);
        if (partner->mark() == mark) {
            removeRow(partner);
            break;
        }
    }
    showTotalTime();
    emitMacroListChanged();
    m_isEventSelected = false;
    m_selectedRow = nullptr;
    // The press count falls by one per pair, matching the single increment made when a pair is
    // recorded or inserted.
    --m_pressCount;
}

// The macro as the rows show it, in one write: a failure leaves the stored
// macro as it was.
bool DMacroPage::rewriteMacroFromRows()
{
    // Events are collected in layout order, so the stored order matches the order on screen.
    // Nothing is written if the copies cannot be marked.
    std::list<KeyOrMouseEventStu> events;
    for (int i = 0; i < eventRowCount(); ++i) {
        const DCatchKeyAndMouseItem *row = eventRowAt(i);
        events.push_back(macroEventRecord(row->mark(), row->delay(), row->type(), row->keyCode(), row->codeName(),
                                          row->operateExplain()));
    }
    return markCopiesPending()
        && CLumtarXML_ReplaceMacroEvents(m_macroXmlPath, indexBytes().constData(),
                                         presentMacroName().toUtf8().constData(), events);
}

// Returns true without marking when the current index is not a positive number, such as "" or "0".
// Otherwise the result is whether MacroCopyMarks::mark succeeded for that index. The event edits
// and the recording save call this before writing to the store.
bool DMacroPage::markCopiesPending() const
{
    bool isNumber = false;
    const int index = m_currentMacroIndex.toInt(&isNumber);
    if (!isNumber || index <= 0)
        return true;
    if (MacroCopyMarks::mark(DDataManager::getInstance()->userConfigDir(), index))
        return true;
    qDebug().noquote() << "Macro" << m_currentMacroIndex << "not changed: its copies could not be marked";
    return false;
}

// Inserts a new press and its release before or after the selected row, both with zero delay and
// one fresh mark. It then writes the whole list from the rows.
void DMacroPage::on_pushButton_InsertMacro_clicked()
{
    if (!m_isEventSelected || !m_selectedRow) {
        showNotice(tr("Please select a specific location first"));
        return;
    }
    // A key insert needs a key captured first; the keyboard stream fills m_pendingKeyCaption while
    // not recording.
    if (ui->radioButton_Key->isChecked() && m_pendingKeyCaption.isEmpty()) {
        showNotice(tr("Please enter a key"));
        return;
    }
    if (eventRowCount() >= MacroLimits::MaxEvents) {
        showNotice(tr("The record of events has reached the limit"));
        return;
    }
    QString type, downName, upName;
    int downCode = 0, upCode = 0;
    if (ui->radioButton_Key->isChecked()) {
        type = QStringLiteral("key");
        downCode = upCode = m_pendingKeyCode;
        downName = upName = m_pendingKeyCaption;
    } else if (ui->radioButton_Mouse->isChecked()) {
        type = QStringLiteral("mouse");
        MouseButton button{513, "Left Click"};
        if (ui->radioButton_MouseCenter->isChecked())
            button = {519, "Center Click"};
        else if (ui->radioButton_MouseRight->isChecked())
            button = {516, "Right Click"};
        downCode = button.down;
        // The release code is the press code plus one, so the right button gives 516 and 517.
        upCode = button.down + 1;
        downName = upName = QLatin1String(button.name);
    } else {
        return;
    }
    // nextEventMark returns one more than the largest mark in the store, and both new halves share
    // that mark.
    const QString mark = QString::number(nextEventMark());
    // The position is read again from the layout because earlier inserts or moves may have shifted
    // the selected row.
    m_selectedEventPos = m_eventListLayout->indexOf(m_selectedRow);
    // "Before" takes the selected row's place and pushes it down. "After" uses the next position.
    // The release always directly follows the press, so a selected row at 4 with "after" gives the
    // press at 5 and the release at 6.
    const int position = ui->radioButton_InsertBefore->isChecked() ? m_selectedEventPos : m_selectedEventPos + 1;
    addEventRow(mark, 0, type, downCode, downName, QStringLiteral("down"), position);
    addEventRow(mark, 0, type, upCode, upName, QStringLiteral("up"), position + 1);
    ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
    // The rows are added before the write. On failure refuseEdit reloads from the store, which
    // removes the two new rows again.
    if (!rewriteMacroFromRows()) {
        refuseEdit(tr("Insert failed"));
        return;
    }
    showNotice(tr("Insert successful"));
    emitMacroListChanged();
    ++m_pressCount;
    // After an insert before the row, the selected row has moved down by two, so its position is
    // read again.
    m_selectedEventPos = m_eventListLayout->indexOf(m_selectedRow);
    restyleEventRows();
}

// Rewrites the selected row and its partner half. The key code changes only when the text field
// differs from the row's caption, and then the last captured code is used.
void DMacroPage::on_pushButton_ModifyMacro_clicked()
{
    if (!m_isEventSelected || !m_selectedRow) {
        showNotice(tr("Please select a specific location first"));
        return;
    }
    DCatchKeyAndMouseItem *row = m_selectedRow;
    const QString field = ui->lineEdit_PressKey->text();
    const bool keyboard = ui->radioButton_KeyboardEvent->isChecked();
    if (field.isEmpty() && keyboard) {
        showNotice(tr("Please enter a key"));
        return;
    }
    int keyCode = row->keyCode().toInt();
    QString name = row->codeName();
    // An unchanged caption keeps the row's own code, so a leftover m_pendingKeyCode from an
    // earlier capture is ignored.
    if (field != row->codeName()) {
        keyCode = m_pendingKeyCode;
        name = field;
    }
    QString type = QStringLiteral("key");
    int pressCode = keyCode;
    if (!keyboard) {
        type = QStringLiteral("mouse");
        MouseButton button{513, "Left Click"};
        if (ui->radioButton_2center->isChecked())
            button = {519, "Center Click"};
        else if (ui->radioButton_3right->isChecked())
            button = {516, "Right Click"};
        pressCode = button.down;
        // For a mouse event this half's code is the press code plus its status, so a right-button
        // release row gives 516 + 1 = 517.
        keyCode = button.down + m_selectedStatus;
        name = QLatin1String(button.name);
    }
    const int delay = ui->lineEdit_DelayNum->text().toInt();
    const QByteArray markBytes = m_selectedMark.toLatin1();

    // The partner is the row of the same mark and the other direction.
    DCatchKeyAndMouseItem *partner = nullptr;
    for (int i = 0; i < eventRowCount() && !partner; ++i) {
        DCatchKeyAndMouseItem *other = eventRowAt(i);
        if (other != row && other->mark() == m_selectedMark && other->operateExplain() != row->operateExplain())
            partner = other;
    }
    // The partner has the opposite status. If the selected mouse row is a release (status 1), its
    // partner is the press with code 516 + 0 for the right button.
    const int partnerStatus = 1 - m_selectedStatus;
    // Keyboard halves both keep the same key code.
    const int partnerCode = keyboard ? keyCode : pressCode + partnerStatus;

    // The event and its partner reach the store together or not at all.
    bool stored = false;
    if (markCopiesPending()) {
        LumtarXmlBatch batch(m_macroXmlPath);
        stored = CLumtarXML_UpdateEventItem(m_macroXmlPath, indexBytes().constData(), markBytes.constData(),
                                            m_selectedStatus,
                                            macroEventRecord(m_selectedMark, QString::number(delay), type,
                                                             QString::number(keyCode), name, row->operateExplain()));
        if (stored && partner)
            stored = CLumtarXML_UpdateEventItem(m_macroXmlPath, indexBytes().constData(), markBytes.constData(),
                                                partnerStatus,
                                                macroEventRecord(m_selectedMark, partner->delay(), type,
                                                                 QString::number(partnerCode), name,
                                                                 partner->operateExplain()));
        // batch.commit() is evaluated before stored, so the batch is committed even after a failed
        // update. The edit counts as stored only if both updates and the commit succeeded.
        stored = batch.commit() && stored;
    }
    if (!stored) {
        refuseEdit(tr("Modify failed"));
        return;
    }

    // The total time changes by this row's difference only, since the partner keeps its delay;
    // changing 50 to 80 adds 30.
    m_totalTime += delay - row->delay().toInt();
    showTotalTime();
    row->setDelay(delay);
    row->setData(delay, type, keyCode, name, row->operateExplain());
    if (partner)
        partner->setData(partner->delay().toInt(), type, partnerCode, name, partner->operateExplain());
    showNotice(tr("Modify successful"));
    emitMacroListChanged();
}

// Swaps the selected row with its neighbour above or below. It stops silently at either end, and
// also when the neighbour is the row's own partner, so a press never passes its own release.
void DMacroPage::moveSelectedEvent(bool up)
{
    if (!m_isEventSelected || !m_selectedRow) {
        showNotice(tr("Please select a specific location first"));
        return;
    }
    DCatchKeyAndMouseItem *row = m_selectedRow;
    const int position = m_eventListLayout->indexOf(row);
    const int neighbourPos = up ? position - 1 : position + 1;
    DCatchKeyAndMouseItem *neighbour = eventRowAt(neighbourPos);
    if (!neighbour)
        return;
    if (neighbour->mark() == row->mark() && neighbour->operateExplain() != row->operateExplain())
        return;
    // The store receives the direction (1 for up, 0 for down) and which half moves, as 0 for the
    // press and 1 for the release.
    if (!markCopiesPending()
        || !CLumtarXML_MacroEventItemUpOrDownOperate(m_macroXmlPath, indexBytes().constData(),
                                                  m_selectedMark.toLatin1().constData(), up ? 1 : 0,
                                                  m_selectedDirection == QLatin1String("down") ? 0 : 1)) {
        refuseEdit(tr("Move failed"));
        return;
    }
    // Only the selected row is moved on screen. Inserting it at the neighbour's position shifts
    // the neighbour by one, which completes the swap.
    m_eventListLayout->removeWidget(row);
    m_eventListLayout->insertWidget(neighbourPos, row);
    m_selectedEventPos = neighbourPos;
    emitMacroListChanged();
}

void DMacroPage::on_pushButton_MoveUp_clicked()
{
    moveSelectedEvent(true);
}

void DMacroPage::on_pushButton_MoveDown_clicked()
{
    moveSelectedEvent(false);
}

void DMacroPage::on_radioButton_Key_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Key);
}

void DMacroPage::on_radioButton_Mouse_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Mouse);
}

void DMacroPage::on_radioButton_KeyboardEvent_clicked()
{
    // Switching to a keyboard event clears the field, so a mouse caption is not left in it.
    ui->lineEdit_PressKey->clear();
    ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
}

void DMacroPage::on_radioButton_MouseEvent_clicked()
{
    // A switch to a mouse event starts on the left button.
    ui->radioButton_1left->setChecked(true);
    ui->stackedWidget_Property->setCurrentWidget(ui->page_2);
}
