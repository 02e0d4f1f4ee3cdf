/*
 * Gives the key-function pages their shared base: the selected key's item, its reading and
 * writing, and the theme style sheets the pages use. loadKeyOperateInfo picks the light-press item
 * of the selected key and reads it into m_storedItem. storeItem later writes to whichever item
 * m_keyItem holds at that moment. Subclasses may repoint m_keyItem, as the target-key page does
 * for its press layers. Every write ends in reportStored, which sends either the failure signal or
 * the update and success signals. The style helpers only build style sheet text from a ThemeColor;
 * the callers apply it.
 */
#include "ui/mainwidget/devicePage/customKeys/DKeyFunctionPage.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyledItemDelegate>
#include <QDebug>

#include "core/DDataManager.h"
#include "widgets/DropDownLook.h"
#include "widgets/ThemeStyleSheets.h"
#include "widgets/StyleSheetUpdate.h"

DKeyFunctionPage::DKeyFunctionPage(QWidget *parent)
    : QWidget(parent)
{
    // The frame rules alone; a subclass that sets its own sheet later passes its rules through
    // framedPageStyle, so these stay in the same sheet.
    setStyleSheetIfChanged(this, framedPageStyle());
}

// A widget holds one style sheet, so a page's own rules are appended here; setting them as a
// separate sheet would drop the frame rules.
QString DKeyFunctionPage::framedPageStyle(const QString &rules)
{
    // The frames of a page's form only arrange it; they draw nothing.
    return QStringLiteral("QFrame#frame, QFrame#frame_3, QFrame#frame_5, QFrame#frame_6, QFrame#frame_7, "
                          "QFrame#frame_8, QFrame#frame_9, QFrame#frame_10, QFrame#frame_12, QFrame#frame_44, "
                          "QFrame#frame_288, QFrame#frame_Top2{border: none;}")
        + rules;
}

void DKeyFunctionPage::loadKeyOperateInfo()
{
    // Subclasses test m_storedItem before using it: it is empty when the key holds no item.
    m_keyItem = KeyItemIO::selectedKeyLightPress();
    m_storedItem = m_keyItem.read();
}

// A page with texts or looks of its own sets them again here.
void DKeyFunctionPage::updateAllUI() {}

// Does nothing here; a page with themed parts restyles them in its override.
void DKeyFunctionPage::updateAppTheme() {}

void DKeyFunctionPage::storeItem(int operateType, const QByteArray &type, const QByteArray &count,
                                 const QByteArray &mode, const QByteArray &value)
{
    // With no key selected nothing is written, and the failure carries NoKeyOperateType rather
    // than the caller's type.
    if (!m_keyItem.hasKey()) {
        emit sigCustomKeyInfoSaveFailed(NoKeyOperateType, ErrorNoKeyOrEmptyText);
        return;
    }
    // replace's result decides the report; the game-pad page, for example, passes its type and
    // value as number text with "1" for count and mode.
    reportStored(operateType, m_keyItem.replace(type, count, mode, value));
}

void DKeyFunctionPage::reportStored(int operateType, bool stored)
{
    if (!stored) {
        // The log names the key and the store's path, so a failed write can be traced to its file.
        qDebug().noquote() << "Key function not stored, type" << operateType << "key" << m_keyItem.keyCode()
                           << "in" << m_keyItem.path();
        emit sigCustomKeyInfoSaveFailed(operateType, ErrorStoreWriteFailed);
        return;
    }
    // The keyboard view is told which key to redraw before the success signal goes out.
    emit sigShoudUpdateKeyboard(m_keyItem.keyCode());
    emit sigCustomKeyInfoSaveSuccessful();
}

QFont DKeyFunctionPage::pageFont(int pointSize)
{
    QFont font = DDataManager::getInstance()->themeFont(1);
    // Only the size changes; family and weight stay the theme's.
    font.setPointSize(pointSize);
    return font;
}

QString DKeyFunctionPage::titleLabelStyle(const ThemeColor &theme)
{
    return QStringLiteral("color: rgb(%1);").arg(theme.TextDefaultColor);
}

QString DKeyFunctionPage::keyNameLabelStyle(const ThemeColor &theme)
{
    return QStringLiteral("color: rgb(%1); border: 3px solid rgb(%2); border-radius: 8px;")
        .arg(theme.TextCheckedColor, theme.DeviceBorderColor);
}

QString DKeyFunctionPage::pageButtonStyle(const ThemeColor &theme)
{
    return pageButtonStyleSheet(theme, 3);
}

QString DKeyFunctionPage::radioButtonStyle(const ThemeColor &theme)
{
    // The arguments fill %1, %2 and %3 in order; %2 (the checked colour) is used both for the
    // checked text and for the filled indicator.
    return QStringLiteral("QRadioButton{color: rgb(%1); font: 75 10pt \"%3\";}"
                          "QRadioButton:checked{color: rgb(%2);}"
                          "QRadioButton::indicator{width: 10px; height: 10px; border-radius: 6px; "
                          "border: 2px solid white;}"
                          "QRadioButton::indicator:checked{background-color: rgb(%2);}")
        .arg(theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont);
}

QString DKeyFunctionPage::textBoxStyle(const ThemeColor &theme)
{
    return QStringLiteral("QTextEdit{color: rgb(%1); font: 75 10pt \"%2\"; background-color: rgb(%3); "
                          "border: 1px solid rgb(%4); border-radius: 4px;}"
                          "QTextEdit:hover, QTextEdit:pressed{border: 1px solid rgb(%5);}")
        .arg(theme.TextDefaultColor, theme.TextFont, theme.DeviceRightBgColor, theme.DeviceBorderColor,
             theme.TextCheckedColor);
}

void DKeyFunctionPage::styleComboBox(QComboBox *combo, const ThemeColor &theme)
{
    setStyleSheetIfChanged(
        combo,
        // A drop-down list (not a popup over the box): it opens upwards where
        // the screen ends below the box.
        QStringLiteral("QComboBox{background-color: rgb(%1); border: 1px solid rgb(%2); color: rgb(%3); "
                       "font: 75 10pt \"%5\"; border-radius: 4px; padding-left: 5px; combobox-popup: 0;}"
                       "QComboBox:hover{border: 1px solid rgb(%4);}"
                       "QComboBox::drop-down{width: 20px; padding-right: 3px; border: none; background: transparent;}"
                       "QComboBox::down-arrow{width: 14px; height: 14px; image: url(pictures:publicIco/comboxDef.png);}"
                       "QComboBox::down-arrow:on{image: url(pictures:publicIco/comboxSel.png);}")
            .arg(theme.DeviceRightBgColor, theme.DeviceBorderColor, theme.TextDefaultColor, theme.TextCheckedColor,
                 theme.TextFont));
    DropDownLook::apply(combo, DropDownLook::devicePage(theme),
                        QStringLiteral("font: 75 10pt \"%1\";").arg(theme.TextFont));
}

QString DKeyFunctionPage::scrollBarStyle(const ThemeColor &theme)
{
    // Arguments fill by number, not by where they appear: %1 AllScrollBgColor goes to the page
    // areas at the end, %2 to the handle and %3 to the hovered handle.
    return QStringLiteral("QScrollBar:vertical{background: transparent; width: 4px; margin: 3px 0px 3px 0px;}"
                          "QScrollBar:horizontal{background: transparent; height: 4px;}"
                          "QScrollBar::handle:vertical, QScrollBar::handle:horizontal{background: rgb(%2); "
                          "min-height: 20px; min-width: 20px; border-radius: 2px;}"
                          "QScrollBar::handle:vertical:hover, QScrollBar::handle:horizontal:hover"
                          "{background: rgb(%3);}"
                          "QScrollBar::add-line, QScrollBar::sub-line{height: 0px; width: 0px;}"
                          "QScrollBar::add-page, QScrollBar::sub-page{background: rgb(%1); border-radius: 3px;}")
        .arg(theme.AllScrollBgColor, theme.AllScrollBarColorDef, theme.AllScrollBarColorHover);
}
