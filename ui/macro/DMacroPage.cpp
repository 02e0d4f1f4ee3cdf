/*
 * The dialog half of the macro editor: it builds the form, fills the left list with one row per
 * macro read from the store, and shows the open macro's events as rows in the centre list.
 * Construction sets up fields, validators and signal links, then a timer loads the macro list.
 * loadMacroList selects the first macro through onMacroItemMouseClicked, which reads that macro's
 * events and places a row for each with addEventRow. The global hook is switched on while a key
 * field has focus and off when it loses focus or the dialog goes. Every close path runs closeOnce,
 * whose m_closing flag also stops the focus handling and the destructor from switching the hook
 * again.
 */
#include "ui/macro/DMacroPage.h"

#include "core/DDataManager.h"
#include "sdk/include/LumtarHid.h"
#include "sdk/include/LumtarXml.h"
#include "ui/macro/DCatchKeyAndMouseItem.h"
#include "ui/macro/DMacroListItem.h"
#include "ui/macro/MacroEventText.h"
#include "ui/macro/MacroLimits.h"
#include "ui_DMacroPage.h"
#include "ui/EditorDialogTheme.h"
#include "widgets/CbNotice.h"
#include "widgets/LayoutRows.h"
#include "widgets/ThemeColorText.h"
#include "widgets/UnitText.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QDebug>
#include <QElapsedTimer>
#include <QIntValidator>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>

namespace {

// Delay of the two single-shot timers: the first load of the macro list after construction, and
// the second scroll-bar sheet after a theme update.
constexpr int kDeferredLoadMs = 200;
// Passed both to the notice and to applyEditorDialogTheme, so the notice keeps this pixel size
// once the theme is applied.
constexpr int kNoticePixelSize = 24;

// Sheet for a borderless, see-through icon button: the image is def normally and sel while hovered
// or pressed. Both paths are read as Latin-1.
QString iconButtonSheet(const char *def, const char *sel)
{
    return QStringLiteral("QPushButton{border: none; background: transparent; border-image: url(%1);}"
                          "QPushButton:hover, QPushButton:pressed{border-image: url(%2);}")
        .arg(QLatin1String(def), QLatin1String(sel));
}

} // namespace

// Builds the form, then links to the data manager, applies the theme and defers the macro list
// load. The layout pointers are set by clearMacroItems and clearEventItems here, before any row
// can be added.
DMacroPage::DMacroPage(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DMacroPage)
{
    ui->setupUi(this);
    ui->lineEdit_DefaultDelayNum->setText(QStringLiteral("100"));
    setTexts();
    // Frameless and translucent: only the frames the theme paints are visible, so the sheets in
    // updateAppTheme make the whole look.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // The dialog deletes itself once closed. The destructor then runs with m_closing already set
    // by closeOnce.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(1050, 750);
    ui->radioButton_Delay->hide();

    // The desktop folder, or the home folder where a desktop has none: a
    // file dialog opened on a missing folder offers its name to choose.
    m_exportDirectory = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!QFileInfo(m_exportDirectory).isDir())
        m_exportDirectory = QDir::homePath();
    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(kNoticePixelSize);

    // These two calls also store the list layouts in m_macroListLayout and m_eventListLayout,
    // which loadMacroList and addEventRow insert into.
    clearMacroItems();
    clearEventItems();
    initButtonGroups();

    // One validator bounds the three delay fields to 0..MacroLimits::MaxDelay. Being parented to
    // the dialog, it lives as long as they do.
    m_delayValidator = new QIntValidator(0, MacroLimits::MaxDelay, this);
    ui->lineEdit_EnterDelayNum->setValidator(m_delayValidator);
    ui->lineEdit_DelayNum->setValidator(m_delayValidator);
    ui->lineEdit_DefaultDelayNum->setValidator(m_delayValidator);

    ui->radioButton_RecordDelay->setChecked(true);
    ui->stackedWidget->setCurrentWidget(ui->page_Key);
    ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
    ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
    ui->radioButton_KeyboardEvent->setChecked(true);

    ui->frame_Record->setCursor(Qt::PointingHandCursor);
    ui->frame_Record->setAttribute(Qt::WA_Hover);
    // The record frame toggles recording on a mouse release and tracks hover. The two key fields
    // switch the hook as they gain and lose focus.
    ui->frame_Record->installEventFilter(this);
    ui->lineEdit_EnterKey->installEventFilter(this);
    ui->lineEdit_PressKey->installEventFilter(this);

    DDataManager *data = DDataManager::getInstance();
    // Hook events reach the page only through these data manager signals. The two code maps are
    // copied once here, so they are read as the manager had them at construction.
    connect(data, &DDataManager::sigRecviveStreamEX_MacroKeyboard, this, &DMacroPage::onKeyboardRecviveStream);
    connect(data, &DDataManager::sigRecviveStreamEX_MacroMouse, this, &DMacroPage::onMouseRecviveStream);
    m_keyCodeNameMap = data->keyCodeNameMap();
    m_vkToKeyCodeMap = data->vkToKeyCodeMap();

    updateAppTheme();
    // The store is first read 200 ms from now, so a caller that sets the macro store path right
    // after construction is in time for it.
    QTimer::singleShot(kDeferredLoadMs, this, &DMacroPage::onLoadMacroList);
}

DMacroPage::~DMacroPage()
{
    // Destroyed without closing (its parent went first): the hook must not
    // keep the keyboard. No close signal here; the receiver may be going too.
    if (!m_closing)
        switchHook(false);
    // The form goes last, after the hook is released.
    delete ui;
}

// Sets every visible text. The tip line depends on m_recordingLimit, so it is right only as of the
// last call.
void DMacroPage::setTexts()
{
    ui->label_Title->setText(tr("Macro Record"));
    ui->label_MacroGroup->setText(tr("Macro Group"));
    ui->label_10->setText(tr("Delay Setting"));
    ui->radioButton_RecordDelay->setText(tr("Recording delay"));
    ui->radioButton_NoDelay->setText(tr("No delay"));
    ui->radioButton_DefaultDelay->setText(tr("Default delay"));
    ui->label_11->setText(tr("MS"));
    ui->label_8->setText(tr("MS"));
    ui->label_9->setText(tr("MS"));
    ui->label->setText(tr("Start record"));
    ui->label_12->setText(tr("Event List"));
    ui->label_14->setText(tr("Record is empty"));
    ui->label_TotalTime->setText(UnitText::macroDelay(m_totalTime));
    ui->label_InsertMacro->setText(tr("Insert Event"));
    ui->label_5->setText(tr("Position"));
    ui->radioButton_InsertAfter->setText(tr("Insert event after"));
    ui->radioButton_InsertBefore->setText(tr("Insert event before"));
    ui->label_6->setText(tr("Event"));
    ui->label_4->setText(tr("Event"));
    ui->radioButton_Key->setText(tr("Keyboard Event"));
    ui->radioButton_KeyboardEvent->setText(tr("Keyboard Event"));
    ui->radioButton_Mouse->setText(tr("Mouse Event"));
    ui->radioButton_MouseEvent->setText(tr("Mouse Event"));
    ui->radioButton_Delay->setText(tr("Delay"));
    ui->label_7->setText(tr("Operate"));
    ui->lineEdit_EnterKey->setPlaceholderText(tr("Please enter a key"));
    ui->lineEdit_PressKey->setPlaceholderText(tr("Please enter a key"));
    ui->radioButton_MouseLeft->setText(tr("Left Click"));
    ui->radioButton_1left->setText(tr("Left Click"));
    ui->radioButton_MouseCenter->setText(tr("Center Click"));
    ui->radioButton_2center->setText(tr("Center Click"));
    ui->radioButton_MouseRight->setText(tr("Right Click"));
    ui->radioButton_3right->setText(tr("Right Click"));
    ui->lineEdit_EnterDelayNum->setPlaceholderText(tr("Please enter delay number"));
    ui->pushButton_InsertMacro->setText(tr("Insert"));
    ui->label_Property->setText(tr("Property"));
    ui->label_2->setText(tr("Delay"));
    ui->lineEdit_DelayNum->setPlaceholderText(QStringLiteral("0"));
    ui->label_3->setText(tr("Press Key"));
    ui->label_13->setText(tr("Mouse"));
    ui->pushButton_ModifyMacro->setText(tr("Modify"));
    // Three tips: one for each known recording limit, and the binding hint when nothing limits
    // recording.
    if (m_recordingLimit == HookLimit::NoXDisplay)
        ui->label_SmallTip->setText(
            tr("Without an X server macros are not recorded: restart the program with XWayland running"));
    else if (m_recordingLimit == HookLimit::NativeWaylandWindow)
        ui->label_SmallTip->setText(
            tr("Keys are not recorded in a native Wayland window: restart the program without "
               "QT_QPA_PLATFORM=wayland"));
    else
        //: %1 is the page path "Key Custom->Macro", built from the page names.
        ui->label_SmallTip->setText(tr("Tip: After the macro group recording is completed, please move to \"%1\" "
                                       "complete binding operation.")
                                        .arg(tr("Key Custom") + QStringLiteral("->") + tr("Macro")));
    ui->pushButton_Import->setToolTip(tr("Import"));
    ui->pushButton_Add->setToolTip(tr("Create"));
    ui->pushButton_ClearMacroLst->setToolTip(tr("Clear"));
    ui->pushButton_MoveUp->setToolTip(tr("Up"));
    ui->pushButton_MoveDown->setToolTip(tr("Down"));
}

// Only the delay mode radios get a group. Ids 0, 1 and 2 are what the group's checkedId returns
// for recorded, no and default delay.
void DMacroPage::initButtonGroups()
{
    m_delayGroup = new QButtonGroup(this);
    m_delayGroup->setExclusive(true);
    m_delayGroup->addButton(ui->radioButton_RecordDelay, 0);
    m_delayGroup->addButton(ui->radioButton_NoDelay, 1);
    m_delayGroup->addButton(ui->radioButton_DefaultDelay, 2);
    ui->radioButton_InsertAfter->setChecked(true);
    ui->radioButton_Key->setChecked(true);
    ui->radioButton_MouseLeft->setChecked(true);
}

// Every store call in the page and in each list row reads the path from this fixed buffer. Rows
// built later get it from here in loadMacroList.
void DMacroPage::setMacroXmlPath(const char *path)
{
    lumtarCopyField(m_macroXmlPath, path);
}

void DMacroPage::showNotice(const QString &text)
{
    // The notice appears at the centre of the dialog's own rectangle.
    m_notice->showNotice(text, rect().center());
}

void DMacroPage::showTotalTime()
{
    ui->label_TotalTime->setText(UnitText::macroDelay(m_totalTime));
}

// Rows are taken by position through eventRowAt, so the list is in display order. m_eventRows is
// in creation order, which differs once a row is inserted mid-list.
QList<DCatchKeyAndMouseItem *> DMacroPage::eventRows() const
{
    QList<DCatchKeyAndMouseItem *> rows;
    for (int i = 0; i < eventRowCount(); ++i)
        rows.append(eventRowAt(i));
    return rows;
}

// ---- the macro list -----------------------------------------------------------------

void DMacroPage::onLoadMacroList()
{
    loadMacroList();
}

void DMacroPage::clearMacroItems()
{
    // The layout keeps a trailing spacer: removeRowsBeforeSpacer takes away the rows before it,
    // and new rows go in at count() - 1.
    m_macroListLayout = ui->verticalLayout_17;
    removeRowsBeforeSpacer(m_macroListLayout);
}

void DMacroPage::clearEventItems()
{
    m_eventListLayout = ui->verticalLayout_20;
    removeRowsBeforeSpacer(m_eventListLayout);
}

// Rebuilds the left list from the store and opens its first macro. Old rows go first, and the
// current row pointer is cleared with them.
void DMacroPage::loadMacroList()
{
    clearMacroItems();
    m_macroRows.clear();
    m_currentMacroRow = nullptr;

    LumtarIndexNameList macros;
    // An unreadable store and an empty one both end as an empty list, and both show the empty
    // page.
    CLumtarXML_SelectMacroAllNodes(m_macroXmlPath, &macros);
    if (macros.empty()) {
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
        return;
    }
    for (const auto &macro : macros) {
        // Built alone and placed into the list whole: its widgets then take
        // the list's style sheet once, not once per widget as they are made.
        auto *row = new DMacroListItem;
        connect(row, &DMacroListItem::sigMacroItemMouseClicked, this, &DMacroPage::onMacroItemMouseClicked);
        connect(row, &DMacroListItem::sigModifyMacroItemNameIsEmpty, this, &DMacroPage::onModifyMacroItemNameIsEmpty);
        connect(row, &DMacroListItem::sigModifyMacroItemNameSuccess, this, &DMacroPage::onModifyMacroItemNameSuccess);
        connect(row, &DMacroListItem::sigModifyMacroItemNameFailed, this, &DMacroPage::onModifyMacroItemNameFailed);
        connect(row, &DMacroListItem::sigExportMacroChildList, this, &DMacroPage::onExportMacroChildList);
        connect(row, &DMacroListItem::sigDeleteMacro, this, &DMacroPage::onDeleteMacro);
        row->setMacroXmlPath(m_macroXmlPath);
        // The index is taken as Latin-1 and the name as UTF-8, the same encodings used again in
        // onDeleteMacro.
        row->setMacroInfo(QString::fromLatin1(macro.first.c_str()), QString::fromUtf8(macro.second.c_str()));
        // Placed before the trailing spacer, so rows keep the store's order.
        m_macroListLayout->insertWidget(m_macroListLayout->count() - 1, row);
        m_macroRows.append(row);
    }
    // The list is not empty here, because the store returned at least one macro.
    DMacroListItem *first = m_macroRows.first();
    first->setSelectedStyle(true);
    m_currentMacroRow = first;
    m_currentMacroIndex = first->macroIndex();
    m_currentMacroName = first->macroName();
    // m_currentMacroRow is already this row, so the handler skips its restyle-and-discard branch
    // (unless it resolves some other row) and only loads the events.
    onMacroItemMouseClicked(first->macroIndex(), first->macroName());
}

void DMacroPage::onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName)
{
    // While recording, the open macro cannot change.
    if (m_isRecording)
        return;
    DMacroListItem *row = nullptr;
    // Set only by onDeleteMacro, whose call does not come from a row's signal. It is used once and
    // then cleared.
    if (m_selectFirstRow && !m_macroRows.isEmpty()) {
        row = m_macroRows.first();
        m_selectFirstRow = false;
    } else {
        // A call not made from a row's signal gives null here, and the selection then stays as it
        // is.
        row = qobject_cast<DMacroListItem *>(sender());
    }
    // Moving to another macro marks only that row as selected, resets the event position and drops
    // events recorded but not saved.
    if (row && row != m_currentMacroRow) {
        for (DMacroListItem *other : qAsConst(m_macroRows))
            other->setSelectedStyle(other == row);
        m_selectedEventPos = 0;
        m_currentMacroRow = row;
        discardRecordedEvents();
    }

    // Re-clicking the open macro also passes here: the per-macro counters and rows are reset and
    // everything is read again from the store.
    m_isEventSelected = false;
    m_selectedRow = nullptr;
    m_currentMacroIndex = strMacroIndex;
    m_currentMacroName = strMacroName;
    m_pressCount = 0;
    m_lastEventTime = 0;
    m_haveLastEvent = false;
    m_lastDelay = 0;
    m_totalTime = 0;
    clearEventItems();
    m_eventRows.clear();
    ui->label_TotalTime->setText(QStringLiteral("0 MS"));

    std::list<KeyOrMouseEventStu> events;
    // The open index, as Latin-1 bytes, names the macro whose events are read.
    const bool read = CLumtarXML_SelectAllKeyOrMouseEvent(m_macroXmlPath, indexBytes().constData(), &events);
    // A failed read and a macro without events look the same: the empty page is shown, with the
    // counters at zero.
    if (!read || events.empty()) {
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
        return;
    }
    ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
    for (const KeyOrMouseEventStu &e : events) {
        const QString operate = macroLatin1Field(e.operateExplain);
        // m_pressCount counts the stored "down" events only.
        if (operate == QLatin1String("down"))
            ++m_pressCount;
        // A delay field that is not a number counts as 0.
        const int delay = macroLatin1Field(e.delay).toInt();
        addEventRow(macroLatin1Field(e.mark), delay, macroLatin1Field(e.type), macroLatin1Field(e.keyCode).toInt(),
                    macroCodeName(e), operate, -1);
        // The total is the sum of the delays: 100, 50 and 0 make 150.
        m_totalTime += delay;
    }
    showTotalTime();
    // A freshly loaded macro starts scrolled to its first event.
    ui->scrollArea_3->verticalScrollBar()->setValue(0);
}

// Creates one event row, links its click and delete signals, and places it at position in the
// layout. Negative means at the end.
DCatchKeyAndMouseItem *DMacroPage::addEventRow(QString mark, int delay, QString type, int keyCode, QString codeName,
                                               QString operateExplain, int position)
{
    // Built alone, then placed (see loadMacroList).
    auto *row = new DCatchKeyAndMouseItem(mark);
    row->setData(delay, type, keyCode, codeName, operateExplain);
    connect(row, &DCatchKeyAndMouseItem::sigKeyOrMouseEventClick, this, &DMacroPage::onKeyOrMouseEventClick);
    connect(row, &DCatchKeyAndMouseItem::sigDeleteKeyAndMouseEvent, this, &DMacroPage::onDeleteKeyAndMouseEvent);
    const int end = m_eventListLayout->count() - 1;
    // Positions outside 0..end go to end, just before the spacer. With 3 rows plus the spacer, end
    // is 3: position 5 becomes 3, and position 1 lands between the first and second rows.
    m_eventListLayout->insertWidget(position < 0 || position > end ? end : position, row);
    // Appended whatever the position, so m_eventRows does not follow display order.
    m_eventRows.append(row);
    return row;
}

void DMacroPage::onDeleteMacro(QString strMacroIndex, QString strMacroName)
{
    Q_UNUSED(strMacroName);
    if (m_isRecording)
        return;
    // Only a row's own signal can delete a macro. A direct call has no row and does nothing.
    auto *row = qobject_cast<DMacroListItem *>(sender());
    if (!row)
        return;
    // Refused, the macro is still stored: its row stays, as does what is open.
    if (!CLumtarXML_DeleteMacroNode(m_macroXmlPath, strMacroIndex.toLatin1().constData())) {
        qDebug().noquote() << "Delete macro: macro" << strMacroIndex << "could not be deleted from the store";
        showNotice(tr("Delete macro failed"));
        return;
    }
    // The row leaves the layout and the screen now, and is deleted later because this slot runs
    // inside the row's own signal.
    m_macroListLayout->removeWidget(row);
    row->hide();
    row->deleteLater();
    m_macroRows.removeAll(row);
    showNotice(tr("Delete macro successful"));
    // Deleting another macro leaves the open one and its events as they are.
    if (strMacroIndex != m_currentMacroIndex)
        return;

    m_currentMacroRow = nullptr;
    // The next macro is taken from the store again, not from m_macroRows.
    LumtarIndexNameList macros;
    CLumtarXML_SelectMacroAllNodes(m_macroXmlPath, &macros);
    if (!macros.empty()) {
        // The handler then takes m_macroRows.first(), which matches macros.front() while rows keep
        // the store's order. The current row is null, so that row is styled as selected and
        // recorded events are dropped.
        m_selectFirstRow = true;
        onMacroItemMouseClicked(QString::fromLatin1(macros.front().first.c_str()),
                                QString::fromUtf8(macros.front().second.c_str()));
        return;
    }
    // The last macro is gone: nothing stays open, and the empty page shows.
    m_currentMacroIndex.clear();
    m_currentMacroName.clear();
    clearEventItems();
    m_eventRows.clear();
    discardRecordedEvents();
    m_isEventSelected = false;
    m_selectedRow = nullptr;
    m_totalTime = 0;
    ui->label_TotalTime->setText(QStringLiteral("0 MS"));
    ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
    // Empty index and name tell listeners that no macro is open.
    emit sigMacroListHaveChanged(QString(), QString());
    m_pressCount = 0;
}

void DMacroPage::onModifyMacroItemNameIsEmpty()
{
    showNotice(tr("Macro name can't be empty"));
}

void DMacroPage::onModifyMacroItemNameSuccess()
{
    showNotice(tr("Modify macro name successful"));
}

void DMacroPage::onModifyMacroItemNameFailed()
{
    showNotice(tr("Modify macro name failed"));
}

// Announces the open macro by index and name.
void DMacroPage::emitMacroListChanged()
{
    emit sigMacroListHaveChanged(m_currentMacroIndex, m_currentMacroName);
}

// A rename made in the row changes the row's name, while m_currentMacroName is set only on
// selection, so the row is preferred whenever it still exists.
QString DMacroPage::presentMacroName() const
{
    return m_currentMacroRow ? m_currentMacroRow->macroName() : m_currentMacroName;
}

// ---- closing ------------------------------------------------------------------------

bool DMacroPage::switchHook(bool on)
{
    // Passes the result of the data manager's hook switch back to the caller.
    return DDataManager::getInstance()->emitHookRuningStrtusCtrlMacroRecord(on);
}

// Every way the dialog closes ends here once: the hook lets the keyboard go,
// a recording still running is dropped, and the main window hears of it.
void DMacroPage::closeOnce()
{
    if (m_closing)
        return;
    m_closing = true;
    // Cleared before the discard, so a recording running now ends without being saved.
    m_isRecording = false;
    discardRecordedEvents();
    // The hook is released before the signal, so the main window hears of the close with the
    // keyboard already free.
    switchHook(false);
    emit sigMacroPageClose();
}

void DMacroPage::on_pushButton_Close_clicked()
{
    // close() then reaches closeEvent, where closeOnce returns at once.
    closeOnce();
    close();
}

void DMacroPage::reject()
{
    // While recording the key belongs to the recording, not to the dialog.
    if (m_isRecording)
        return;
    // Escape comes here and, outside a recording, closes like the close button.
    closeOnce();
    QDialog::reject();
}

void DMacroPage::closeEvent(QCloseEvent *event)
{
    qDebug() << "------------------------- *** [DMacroPage] closeEvent *** -------------------------";
    closeOnce();
    // Not the dialog's own handling, which asks reject(): a window-manager
    // close or quitting closes also while recording.
    event->accept();
}

// Splits the contents width into 3, 4 and 3 tenths for the three columns. The division comes
// first: a width of 1030 gives 309, 412 and 309.
void DMacroPage::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    const int w = contentsRect().width();
    ui->frame_Left->setMaximumWidth((w / 10) * 3);
    ui->frame_Center->setMaximumWidth((w / 10) * 4);
    ui->frame_Right->setMaximumWidth((w / 10) * 3);
}

// ---- key fields and the record button ------------------------------------------------

bool DMacroPage::eventFilter(QObject *watched, QEvent *event)
{
    // While the pointer is over the record frame, m_ignoreMouse is set, so the click that toggles
    // recording can be told apart from recorded clicks.
    if (watched == ui->frame_Record) {
        switch (event->type()) {
        case QEvent::Enter:
            m_ignoreMouse = true;
            break;
        case QEvent::Leave:
            m_ignoreMouse = false;
            break;
        case QEvent::MouseButtonRelease:
            toggleRecording();
            break;
        default:
            break;
        }
    } else if (watched == ui->lineEdit_EnterKey || watched == ui->lineEdit_PressKey) {
        // A recording owns the hook: focus moving between the fields (or
        // away, as the panels are disabled) must not switch it.
        if (event->type() == QEvent::FocusIn && !m_isRecording && !m_closing) {
            // Typing into a key field also sets m_ignoreMouse, and the hook starts feeding the key
            // field.
            m_ignoreMouse = true;
            switchHook(true);
        } else if (event->type() == QEvent::FocusOut && !m_isRecording && !m_closing) {
            switchHook(false);
        }
    }
    // Nothing is consumed: every watched event goes on to its widget.
    return QDialog::eventFilter(watched, event);
}

// ---- theme --------------------------------------------------------------------------

void DMacroPage::onScrollSheetSet()
{
    // The second scroll area gets its sheet 200 ms after the theme is applied. widget_5 gets it at
    // once.
    ui->widget_4->setStyleSheet(m_scrollBarSheet);
}

void DMacroPage::updateAppTheme()
{
    DDataManager *data = DDataManager::getInstance();
    const ThemeColor theme = data->themeColor();

    // The stacked widgets polished their first pages while the form was
    // built. A sheet set on a frame that is not polished yet never reaches
    // its polished children (they would keep the system's black text), so
    // the whole form is polished before the sheets come.
    ensurePolished();
    applyEditorDialogTheme(theme, m_notice, kNoticePixelSize, ui->frame_Bg, ui->frame_Title, ui->frame_TipArea,
                           QStringLiteral(" background: transparent;"));
    ui->frame_LogoSet->setStyleSheet(
        QStringLiteral("QFrame#frame_LogoSet{border: none; border-image: url(pictures:lumtarLogo.png);}"));

    // The lists lie on the frames' own colour: the dialog's window is
    // translucent, so a see-through list would show whatever is behind it.
    // The rows' looks ride on the same sheets: set once here, shared by
    // every row instead of parsed again for each.
    const QString listBackground = QStringLiteral("background-color: rgb(%1); border: none;").arg(theme.MacroLeftBgColor);
    // The left column's sheet also carries the macro rows' sheet, so every row built later shares
    // it.
    ui->frame_29->setStyleSheet(
        QStringLiteral("QFrame#frame_29{background-color: rgb(%1); border: none;}"
                       "QFrame#frame_3{border: 2px solid rgb(%2); border-radius: 12px;}"
                       "QLabel#label_MacroGroup{color: rgb(%3);}"
                       "QScrollArea#scrollArea_2, QWidget#scrollAreaWidgetContents_2, "
                       "QWidget#qt_scrollarea_viewport{%4}")
            .arg(theme.MacroLeftBgColor, theme.MacroBorderColor, theme.TextCheckedColor, listBackground)
        + DMacroListItem::listStyleSheet(theme));
    // The centre column's sheet also carries the event rows' sheet, in the same way.
    ui->frame_Center->setStyleSheet(
        QStringLiteral("QFrame#frame_Center{background-color: rgb(%1); border: none;}"
                       "QFrame#frame_5{background-color: rgb(%2); border: 2px solid rgb(%3); border-radius: 12px;}"
                       "QLabel#label_12, QLabel#label_14{color: rgb(%4);}"
                       "QLabel#label_TotalTime{color: rgb(%5); font: 75 11pt \"%6\";}"
                       "QScrollArea#scrollArea_3, QWidget#scrollAreaWidgetContents_3, "
                       "QWidget#qt_scrollarea_viewport{%7}")
            .arg(theme.MacroCenterBgColor, theme.MacroLeftBgColor, theme.MacroBorderColor, theme.TextCheckedColor,
                 theme.TextDefaultColor, theme.TextFont, listBackground)
        + DCatchKeyAndMouseItem::listStyleSheet(theme));

    // arg fills the placeholders by number, not by where they stand, so %3 is the font even though
    // it appears before %2.
    const QString radios =
        QStringLiteral("QRadioButton{color: rgb(%1); font: 75 10pt \"%3\";}"
                       "QRadioButton:checked{color: rgb(%2);}"
                       "QRadioButton::indicator{width: 8px; height: 8px; border: 2px solid rgb(%1); border-radius: 6px;}"
                       "QRadioButton::indicator:checked{background-color: rgb(%2); border: 2px solid rgb(255,255,255);}")
            .arg(theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont);
    // Line edit sheet on a given background. The other colours come from the theme captured by
    // reference; the lambda is used only within this call.
    const auto lineEdits = [&theme](const QString &background) {
        return QStringLiteral("QLineEdit{color: rgb(%1); font: 75 8pt \"%2\"; background-color: rgb(%3); "
                              "border: 1px solid rgb(%4); border-radius: 4px;}"
                              "QLineEdit:hover, QLineEdit:focus{border: 1px solid rgb(%5);}")
            .arg(theme.TextDefaultColor, theme.TextFont, background, theme.MacroBorderColor, theme.TextCheckedColor);
    };
    ui->frame_24->setStyleSheet(
        QStringLiteral("QFrame#frame_24{background-color: rgb(%1); border: none;}"
                       "QFrame#frame_34{background-color: rgb(%1); border: 2px solid rgb(%2); border-radius: 12px;}"
                       "QLabel#label_10{color: rgb(%3);}"
                       "QLabel#label_11{color: rgb(%4); font: 75 11pt \"%5\";}")
            .arg(theme.MacroLeftBgColor, theme.MacroBorderColor, theme.TextCheckedColor, theme.TextDefaultColor,
                 theme.TextFont)
        + radios + lineEdits(theme.MacroLeftBgColor));
    // Both inner panels of the right column share this sheet. %1 to %5 are used more than once
    // each.
    const QString panels =
        QStringLiteral("QFrame#frame_6, QFrame#frame_9{background-color: rgb(%1); border: none;}"
                       "QFrame#frame_8, QFrame#frame_13{background-color: rgb(%2); border: 2px solid rgb(%3); "
                       "border-radius: 12px;}"
                       "QLabel{color: rgb(%4);}"
                       "QLabel#label_InsertMacro, QLabel#label_Property{color: rgb(%5);}"
                       "QPushButton{border-radius: 8px; border: 2px solid rgb(%3); background-color: rgb(%1); "
                       "color: rgb(%4);}"
                       "QPushButton:hover{border: 2px solid rgb(%5);}"
                       "QPushButton:pressed{border: 2px solid rgb(%5); color: rgb(%5);}")
            .arg(theme.MacroRightBgColor, theme.MacroLeftBgColor, theme.MacroBorderColor, theme.TextDefaultColor,
                 theme.TextCheckedColor);
    ui->frame_Right->setStyleSheet(QStringLiteral("QFrame#frame_Right{background-color: rgb(%1); border: none;}")
                                       .arg(theme.MacroCenterBgColor)
                                   + panels + radios + lineEdits(theme.MacroRightBgColor));
    // The key fields get the right column's edit sheet of their own as well.
    ui->lineEdit_EnterKey->setStyleSheet(lineEdits(theme.MacroRightBgColor));
    ui->lineEdit_PressKey->setStyleSheet(lineEdits(theme.MacroRightBgColor));

    ui->pushButton_Close->setStyleSheet(
        iconButtonSheet("pictures:mainpage/closeWindowDef.png", "pictures:mainpage/closeWindowSel.png"));
    ui->pushButton_Import->setStyleSheet(iconButtonSheet("pictures:macro/downloadDef.png", "pictures:macro/downloadSel.png"));
    ui->pushButton_Add->setStyleSheet(iconButtonSheet("pictures:macro/addDef.png", "pictures:macro/addSel.png"));
    ui->pushButton_ClearMacroLst->setStyleSheet(
        iconButtonSheet("pictures:macro/clearMacroDef.png", "pictures:macro/clearMacroSel.png"));
    ui->pushButton_MoveUp->setStyleSheet(iconButtonSheet("pictures:macro/moveUpDef.png", "pictures:macro/moveUpSel.png"));
    ui->pushButton_MoveDown->setStyleSheet(
        iconButtonSheet("pictures:macro/moveDownDef.png", "pictures:macro/moveDownSel.png"));
    ui->pushButton_2->setStyleSheet(
        QStringLiteral("QPushButton{border: none; background: transparent; border-image: url(pictures:macro/timeDef.png);}"
                       "QPushButton:hover, QPushButton:pressed{border-image: url(pictures:macro/timeSel.png);}"));

    // Kept in a member, because onScrollSheetSet applies the same sheet after the timer.
    m_scrollBarSheet =
        QStringLiteral("QScrollBar:vertical{width: 4px; background: rgb(%1); margin: 3px 0px 3px 0px; border: none; "
                       "border-radius: 3px;}"
                       "QScrollBar::handle:vertical{min-height: 20px; border-radius: 2px; background: rgb(%2);}"
                       "QScrollBar::handle:vertical:hover{background: rgb(%3);}"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: none;}")
            .arg(theme.AllScrollBgColor, theme.AllScrollBarColorDef, theme.AllScrollBarColorHover);
    ui->widget_5->setStyleSheet(m_scrollBarSheet);
    QTimer::singleShot(kDeferredLoadMs, this, &DMacroPage::onScrollSheetSet);

    // Both fonts come from the theme. Every font set below copies one of them and changes only its
    // point size.
    const QFont bold = data->themeFont(0);
    const QFont normal = data->themeFont(1);
    QFont title = bold;
    title.setPointSize(12);
    for (QWidget *w : {static_cast<QWidget *>(ui->label_Title), static_cast<QWidget *>(ui->label_MacroGroup),
                       static_cast<QWidget *>(ui->label_10), static_cast<QWidget *>(ui->label_12),
                       static_cast<QWidget *>(ui->label_InsertMacro), static_cast<QWidget *>(ui->label_Property)})
        w->setFont(title);
    QFont buttons = bold;
    buttons.setPointSize(11);
    ui->pushButton_InsertMacro->setFont(buttons);
    ui->pushButton_ModifyMacro->setFont(buttons);
    // The button font is kept for use outside this method.
    m_pageFont = buttons;
    QFont empty = bold;
    empty.setPointSize(18);
    ui->label_14->setFont(empty);
    QFont small = normal;
    small.setPointSize(10);
    for (QWidget *w : {static_cast<QWidget *>(ui->label_5), static_cast<QWidget *>(ui->label_6),
                       static_cast<QWidget *>(ui->label_7), static_cast<QWidget *>(ui->label_2),
                       static_cast<QWidget *>(ui->label_4), static_cast<QWidget *>(ui->label_3),
                       static_cast<QWidget *>(ui->label_13), static_cast<QWidget *>(ui->label_SmallTip)})
        w->setFont(small);

    // Whatever the state, the record button is drawn as not recording after a theme update.
    setRecordButtonLook(false);
}
