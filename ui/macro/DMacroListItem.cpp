/*
 * One macro in the macro list: it shows the macro's name, signals a press with its index and name,
 * and hosts its own popup menu and rename page. The menu's export, delete and rename choices come
 * back through slots that re-emit them or open the rename page. Saving a rename writes the new
 * name into the macro XML at the path set by setMacroXmlPath before the row shows it. The selected
 * and renaming properties drive the list-wide style sheet.
 */
#include "ui/macro/DMacroListItem.h"

#include "sdk/include/LumtarHid.h"
#include "sdk/include/LumtarXml.h"
#include "ui/macro/macroMenuToolWidget.h"
#include "widgets/StyledProperty.h"
#include "ui_DMacroListItem.h"
#include "widgets/ArrowWidget.h"

#include <QMouseEvent>
#include <QStyle>
#include <QVariant>

namespace {

// `row` selects the rows that show the button: "DMacroListItem" for all.
QString iconSheet(const char *row, const char *button, const char *def, const char *sel)
{
    // %1 is a selector prefix, %2 the button's object name, %3 the picture at rest and %4 the one
    // on hover or press.
    return QStringLiteral("%1 QPushButton#%2{border: none; background: transparent; border-image: url(%3);}"
                          "%1 QPushButton#%2:hover, %1 QPushButton#%2:pressed{border-image: url(%4);}")
        .arg(QLatin1String(row), QLatin1String(button), QLatin1String(def), QLatin1String(sel));
}

} // namespace

QString DMacroListItem::listStyleSheet(const ThemeColor &theme)
{
    return QStringLiteral("DMacroListItem QLabel#label_MacroName{color: rgb(%1); font: 75 10pt \"%2\";}"
                          "DMacroListItem QLineEdit#lineEdit_MacroName{color: rgb(%3); font: 75 12pt \"%2\"; "
                          "background-color: rgba(%4, 0); border: none;}"
                          "DMacroListItem QFrame#frame_5{border: none; border-bottom: 1px solid rgb(%5); "
                          "background: transparent;}"
                          "DMacroListItem QFrame#frame_5:hover{background-color: rgb(%6);}"
                          "DMacroListItem[selected=\"true\"] QFrame#frame_5, "
                          "DMacroListItem[selected=\"true\"] QFrame#frame_5:hover{background-color: rgb(%4);}")
               .arg(theme.MacroListItemTextColor, theme.TextFont, theme.TextDefaultColor,
                    theme.MacroListItemSelectedColor, theme.MacroBorderColor, theme.MacroListItemHoverColor)
        + iconSheet("DMacroListItem", "pushButton_MacroOperate", "pictures:publicIco/dianDef.png",
                    "pictures:publicIco/dianSel.png")
        // The rename page's pictures are loaded only for a row that has
        // shown that page: most rows never do.
        + QStringLiteral("DMacroListItem QPushButton#pushButton_Save, DMacroListItem QPushButton#pushButton_Cancel"
                         "{border: none; background: transparent;}")
        + iconSheet("DMacroListItem[renaming=\"true\"]", "pushButton_Save", "pictures:macro/sureDef.png",
                    "pictures:macro/sureSel.png")
        + iconSheet("DMacroListItem[renaming=\"true\"]", "pushButton_Cancel", "pictures:macro/cancelDef.png",
                    "pictures:macro/cancelSel.png");
}

DMacroListItem::DMacroListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMacroListItem)
{
    // Known before the first polish, so the row is styled once.
    setProperty("selected", false);
    ui->setupUi(this);
    setFixedHeight(46);
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
}

DMacroListItem::~DMacroListItem()
{
    delete ui;
}

void DMacroListItem::setMacroXmlPath(const char *path)
{
    // Kept for on_pushButton_Save_clicked, which hands it to the XML library; set it before a
    // rename is saved.
    lumtarCopyField(m_macroXmlPath, path);
}

void DMacroListItem::setMacroInfo(QString index, QString name)
{
    m_macroIndex = index;
    m_macroName = name;
    ui->label_MacroName->setText(name);
}

void DMacroListItem::setSelectedStyle(bool selected)
{
    if (isSelectedStyle() == selected)
        return;
    setProperty("selected", selected);
    // The rule hangs on the row's property: the frame it styles follows
    // (one not polished yet takes it with its first polish).
    restyle(ui->frame_5);
}

bool DMacroListItem::isSelectedStyle() const
{
    return property("selected").toBool();
}

void DMacroListItem::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit sigMacroItemMouseClicked(m_macroIndex, m_macroName);
}

void DMacroListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    // A double click goes straight to the rename page, as the menu's rename choice does.
    showRenamePage();
}

void DMacroListItem::showRenamePage()
{
    // The editor is refilled from the stored name on every opening, so a cancelled edit does not
    // carry over.
    ui->lineEdit_MacroName->setText(m_macroName);
    // renaming is set once and never cleared, so once the Save and Cancel pictures are loaded they
    // stay for this row.
    if (!property("renaming").toBool()) {
        setProperty("renaming", true);
        restyle(ui->pushButton_Save);
        restyle(ui->pushButton_Cancel);
    }
    ui->stackedWidget->setCurrentWidget(ui->page_ModifyName);
}

void DMacroListItem::on_pushButton_MacroOperate_clicked()
{
    // The button opens the menu and, while it is open, closes it.
    if (m_popup && m_popup->isVisible()) {
        m_popup->dismiss();
        return;
    }
    // One menu at a time: the one shown before (hidden, not gone) goes now.
    if (m_popup)
        m_popup->deleteLater();
    auto *menu = new macroMenuToolWidget(this);
    connect(menu, &macroMenuToolWidget::sigCloseMenuWidow, this, &DMacroListItem::onCloseMenuWidow);
    connect(menu, &macroMenuToolWidget::sigMacroExport, this, &DMacroListItem::onMacroExport);
    connect(menu, &macroMenuToolWidget::sigMacroDelete, this, &DMacroListItem::onMacroDelete);
    connect(menu, &macroMenuToolWidget::sigMacroModifyNanme, this, &DMacroListItem::onMacroModifyNanme);
    m_popup = new ArrowWidget(0, this);
    m_popup->setWidgetSize(165, 130);
    m_popup->setArrowPos(73);
    m_popup->setCenterWidget(menu);
    QPushButton *button = ui->pushButton_MacroOperate;
    // It closes on a press elsewhere, on Escape and when the row or its
    // editor goes.
    m_popup->setOpener(button);
    // The anchor is the button's horizontal middle, 6 pixels above its bottom, in global
    // coordinates. The popup's top-left lands 80 left and 20 up from it; e.g. an anchor at (500,
    // 300) puts it at (420, 280).
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 6));
    m_popup->move(anchor - QPoint(80, 20));
    // Shown, not activated (see ArrowWidget).
    m_popup->show();
}

void DMacroListItem::onCloseMenuWidow()
{
    // Only hidden: the next press of the button deletes it and builds a new one.
    if (m_popup)
        m_popup->hide();
}

void DMacroListItem::onMacroExport()
{
    emit sigExportMacroChildList(m_macroIndex, m_macroName);
}

void DMacroListItem::onMacroDelete()
{
    emit sigDeleteMacro(m_macroIndex, m_macroName);
}

void DMacroListItem::onMacroModifyNanme()
{
    showRenamePage();
}

void DMacroListItem::on_pushButton_Save_clicked()
{
    const QString name = ui->lineEdit_MacroName->text();
    // An empty name is refused before the XML is touched, and the rename page stays open.
    if (name.isEmpty()) {
        emit sigModifyMacroItemNameIsEmpty();
        return;
    }
    if (!CLumtarXML_ModifyMacroNodeName(m_macroXmlPath, m_macroIndex.toLatin1().constData(),
                                        name.toUtf8().constData())) {
        // On failure the page closes and the old name stays, both in the label and in m_macroName.
        ui->stackedWidget->setCurrentWidget(ui->page_Default);
        emit sigModifyMacroItemNameFailed();
        return;
    }
    // The row shows the new name only after the XML accepted it.
    ui->label_MacroName->setText(name);
    m_macroName = name;
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    emit sigModifyMacroItemNameSuccess();
}

void DMacroListItem::on_pushButton_Cancel_clicked()
{
    // Cancel only closes the page; the name and the XML are unchanged.
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
}

ArrowWidget *DMacroListItem::menuPopup() const
{
    // Null before the first menu is built; otherwise it may be hidden.
    return m_popup;
}
