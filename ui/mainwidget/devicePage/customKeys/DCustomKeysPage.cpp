/*
 * Custom keys page of the device page. When the user clicks a key on the drawn keyboard, the page
 * reads the item stored for that key in the current profile and opens the function page that edits
 * its kind, or the Default page. Function pages are kept as slots that pair a CustomKeysPageTable
 * id with its tool button, its stacked page and its page widget; the button group, icons, themes
 * and lookups all walk this list. The page also marks keys with saved functions, shows save
 * messages, switches between the default and Fn layers, and runs a loading animation while a
 * download is under way.
 */
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui_DCustomKeysPage.h"

#include <QButtonGroup>
#include <QDebug>
#include <QMovie>

#include "core/WindowsHookInterface.h"
#include "sdk/include/LumtarHid.h"
#include "ui/mainwidget/devicePage/customKeys/CustomKeysPageTable.h"
#include "ui/mainwidget/devicePage/customKeys/DChangProfilePage.h"
#include "ui/mainwidget/devicePage/customKeys/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/customKeys/DGamePadView.h"
#include "ui/mainwidget/devicePage/customKeys/DHotKeyPage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyCombinationPage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyConfigFunctionPage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyDisablePage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyWithAppPage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyWithTextPage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyboardLightCustomEventPage.h"
#include "ui/mainwidget/devicePage/customKeys/DMacroCmdPage.h"
#include "ui/mainwidget/devicePage/customKeys/DMouseKeyPage.h"
#include "ui/mainwidget/devicePage/customKeys/DMultimediaPage.h"
#include "ui/mainwidget/devicePage/customKeys/DResetDefaultPage.h"
#include "ui/mainwidget/devicePage/customKeys/DSeniorKeysBindingPage.h"
#include "ui/mainwidget/devicePage/customKeys/DSideLightCustomEventPage.h"
#include "ui/mainwidget/devicePage/customKeys/DTargetKeyPage.h"
#include "ui/mainwidget/devicePage/customKeys/DVirtualKeyboardTool.h"
#include "ui/mainwidget/devicePage/customKeys/KeyItemIO.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "widgets/CustomButton.h"
#include "widgets/LanguageChangeHook.h"
#include "widgets/StyleSheetUpdate.h"
#include "widgets/ThemeColorText.h"
#include "widgets/ThemeStyleSheets.h"

namespace {

using Table = CustomKeysPageTable;

const char kLoadingMovie[] = "pictures:Loading.gif";

// Takes the font by value, so each caller gets its own sized copy.
QFont sizedFont(QFont font, int pointSize)
{
    font.setPointSize(pointSize);
    return font;
}

} // namespace

DCustomKeysPage::DCustomKeysPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DCustomKeysPage)
{
    ui->setupUi(this);
    // Runs after setupUi so the page's own texts replace those of the form.
    setTexts();
    // Also without a keyboard, when the main window does not reach this page.
    LanguageChangeHook::install(this, [this] { updateAllUI(); });

    DDataManager *data = DDataManager::getInstance();
    connect(data, &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar, this,
            &DCustomKeysPage::onKeyButtonClickedReturnKeyCodeAndKeyChar);
    connect(data, &DDataManager::sigSeniorKeysListItemHaveChanged, this,
            &DCustomKeysPage::onSeniorKeysListItemHaveChanged);
    // Direct: the outcome is stored before the shared state's emit returns.
    connect(data, &DDataManager::sigHookRuningStrtusCtrl_MacroRecord, this,
            &DCustomKeysPage::onHookRuningStrtusCtrl_MacroRecord, Qt::DirectConnection);
    m_hook = new WindowsHookInterface(this);
    connect(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key, this,
            &DCustomKeysPage::onKeyboardRecviveStream, Qt::DirectConnection);

    // The page's sheet is in place before the function pages are built
    // under it: set later, it would polish them all again.
    applyOwnTheme(data->themeColor());
    createFunctionPages();

    m_functionGroup = new QButtonGroup(this);
    // Buttons are added under their table ids, so idClicked hands onCurIndexChanged_Key a page id,
    // not a position.
    for (const PageSlot &slot : qAsConst(m_slots))
        m_functionGroup->addButton(slot.button, slot.id);
    // A QButtonGroup is exclusive by default, so checking Default here leaves every other function
    // button unchecked.
    ui->toolButton_Default->setChecked(true);
    connect(m_functionGroup, &QButtonGroup::idClicked, this, &DCustomKeysPage::onCurIndexChanged_Key);
    // Their pages open only for a key whose stored function is of their kind.
    ui->toolButton_SwitchProfile->hide();
    ui->toolButton_Disable->hide();
    // Each button takes its icon and caption from the table row of its slot id.
    resetFunctionButtonIcons();

    m_layerGroup = new QButtonGroup(this);
    // Ids 0 and 1 are the layer numbers that onCurIndexChanged_Mode passes on in
    // sigDefaultLayerAndFnLayerSwitch.
    m_layerGroup->addButton(ui->pushButton_DefaultLayer, 0);
    m_layerGroup->addButton(ui->pushButton_FnLayer, 1);
    ui->pushButton_DefaultLayer->setChecked(true);
    connect(m_layerGroup, &QButtonGroup::idClicked, this, &DCustomKeysPage::onCurIndexChanged_Mode);

    // Parented to the page. It runs only between the Download click and
    // stopDownloadingAnimation().
    m_loadingMovie = new QMovie(QString::fromLatin1(kLoadingMovie), QByteArray(), this);
    ui->label_Loading->setMovie(m_loadingMovie);
    ui->label_Loading->hide();
}

DCustomKeysPage::~DCustomKeysPage()
{
    // The pop-ups close with their pages; nothing is started any more.
    disconnect(m_changeKeyPage, nullptr, this, nullptr);
    disconnect(m_combinationPage, nullptr, this, nullptr);
    disconnect(DDataManager::getInstance(), nullptr, this, nullptr);
    // The hook is stopped only when a mode actually runs; m_runningHookMode stays NoMode when no
    // start was made or a start failed.
    if (m_runningHookMode != HookModePlan::NoMode)
        m_hook->stopHook();
    m_runningHookMode = HookModePlan::NoMode;
    // Deletes only the generated struct; the widgets it points to are children and are deleted
    // with the page.
    delete ui;
}

void DCustomKeysPage::createFunctionPages()
{
    // Only these four pages are kept in members, because other methods call them by their own
    // type. The others are reached only through the slot list.
    m_defaultPage = new DResetDefaultPage(ui->page_Default);
    m_changeKeyPage = new DChangeKeyPage(ui->page_RemapKey);
    m_combinationPage = new DKeyCombinationPage(ui->page_CombinationKey);
    m_seniorKeysPage = new DSeniorKeysBindingPage(ui->page_SeniorKeysBind);
    auto *disablePage = new DKeyDisablePage(ui->page_Disable);
    auto *textPage = new DKeyWithTextPage(ui->page_Text);
    // The list order is the order of the button group and of every loop over the slots. Each id
    // needs a row in CustomKeysPageTable, since resetFunctionButtonIcons() dereferences that row
    // without a check.
    m_slots = {
        {Table::DefaultPage, ui->toolButton_Default, ui->page_Default, m_defaultPage},
        {Table::MacroPage, ui->toolButton_Macro, ui->page_Macro, new DMacroCmdPage(ui->page_Macro)},
        {Table::RemapKeyPage, ui->toolButton_RemapKey, ui->page_RemapKey, m_changeKeyPage},
        {Table::MousePage, ui->toolButton_Mouse, ui->page_Mouse, new DMouseKeyPage(ui->page_Mouse)},
        {Table::TextPage, ui->toolButton_Text, ui->page_Text, textPage},
        {Table::DisablePage, ui->toolButton_Disable, ui->page_Disable, disablePage},
        {Table::MultimediaPage, ui->toolButton_Multimedia, ui->page_Multimedia,
         new DMultimediaPage(ui->page_Multimedia)},
        {Table::CombinationKeyPage, ui->toolButton_CombinationKey, ui->page_CombinationKey, m_combinationPage},
        {Table::OpenAppPage, ui->toolButton_OpenApp, ui->page_OpenApp, new DKeyWithAppPage(ui->page_OpenApp)},
        {Table::ShortcutsPage, ui->toolButton_Shortcuts, ui->page_Shortcuts, new DHotKeyPage(ui->page_Shortcuts)},
        {Table::SwitchProfilePage, ui->toolButton_SwitchProfile, ui->page_SwitchProfile,
         new DChangProfilePage(ui->page_SwitchProfile)},
        {Table::KeyConfigPage, ui->toolButton_KeyConfigFunction, ui->page_KeyConfigFunctionAbout,
         new DKeyConfigFunctionPage(ui->page_KeyConfigFunctionAbout)},
        {Table::KeyboardLightPage, ui->toolButton_KBLightAbout, ui->page_KeyboardLightAbout,
         new DKeyboardLightCustomEventPage(ui->page_KeyboardLightAbout)},
        {Table::SideLightPage, ui->toolButton_SideLightAbout, ui->page_SideLightAbout,
         new DSideLightCustomEventPage(ui->page_SideLightAbout)},
        {Table::SeniorKeysPage, ui->toolButton_SeniorKeys, ui->page_SeniorKeysBind, m_seniorKeysPage},
        {Table::GamePadPage, ui->toolButton_GamePad, ui->page_GamePad, new DGamePadView(ui->page_GamePad)},
    };

    for (const PageSlot &slot : qAsConst(m_slots)) {
        // Each stacked page must already have a layout from the form; the function widget is added
        // into it.
        slot.stackPage->layout()->addWidget(slot.page);
        // The Default page removes items: its key is marked only while it
        // still has a function.
        if (slot.page == m_defaultPage)
            connect(slot.page, &DKeyFunctionPage::sigShoudUpdateKeyboard, this,
                    &DCustomKeysPage::onKeyboardAlreadyLoad);
        else
            connect(slot.page, &DKeyFunctionPage::sigShoudUpdateKeyboard, this,
                    &DCustomKeysPage::onShoudUpdateKeyboard);
        // A remap or a key combination is stored without a message.
        if (slot.page != m_changeKeyPage && slot.page != m_combinationPage)
            connect(slot.page, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful, this,
                    &DCustomKeysPage::onCustomKeyInfoSaveSuccessful);
        connect(slot.page, &DKeyFunctionPage::sigCustomKeyInfoSaveFailed, this,
                &DCustomKeysPage::onCustomKeyInfoSaveFailed);
    }
    // Only the two target-key pages ask for a capture hook to start or stop.
    for (DTargetKeyPage *page : {static_cast<DTargetKeyPage *>(m_changeKeyPage),
                                 static_cast<DTargetKeyPage *>(m_combinationPage)})
        connect(page, &DTargetKeyPage::sigMesgStartOrStopHook, this, &DCustomKeysPage::onMesgStartOrStopHook);
    // Cancel on the text or disable page goes back to the Default page without requiring a clicked
    // key.
    connect(textPage, &DKeyWithTextPage::sigClickedCancel, this, &DCustomKeysPage::onClickedCancel);
    connect(disablePage, &DKeyDisablePage::sigClickedCancel, this, &DCustomKeysPage::onClickedCancel);
}

void DCustomKeysPage::setTexts()
{
    // Translated in the QObject context, like the other texts of the page.
    ui->pushButton_DefaultLayer->setText(QObject::tr("Default layer"));
    ui->pushButton_FnLayer->setText(QObject::tr("FN layer"));
    ui->pushButton_Download->setText(QObject::tr("Download"));
    ui->label->setText(QObject::tr("Type:"));
    ui->label_2->setText(QObject::tr("Function:"));
    ui->label_3->setText(QObject::tr("Key"));
}

const DCustomKeysPage::PageSlot *DCustomKeysPage::slotOf(int pageId) const
{
    // Goes through the table first, so an id the table resolves to another page, such as the
    // second game-pad type, finds that page's slot.
    const CustomKeysPageTable::Page *page = Table::page(pageId);
    if (!page)
        return nullptr;
    for (const PageSlot &slot : m_slots)
        if (slot.id == page->id)
            return &slot;
    return nullptr;
}

DKeyFunctionPage *DCustomKeysPage::functionPage(int pageId) const
{
    const PageSlot *slot = slotOf(pageId);
    return slot ? slot->page : nullptr;
}

CustomButton *DCustomKeysPage::functionButton(int pageId) const
{
    const PageSlot *slot = slotOf(pageId);
    return slot ? slot->button : nullptr;
}

DKeyFunctionPage *DCustomKeysPage::shownFunctionPage() const
{
    // The shown page is found through the stacked widget's current page; the result is null when
    // that page belongs to no slot.
    for (const PageSlot &slot : m_slots)
        if (slot.stackPage == ui->stackedWidget_Customize->currentWidget())
            return slot.page;
    return nullptr;
}

void DCustomKeysPage::setCurrentProfileIndex(int index)
{
    // Used by every later key read and mark of this page.
    m_profileIndex = index;
}

void DCustomKeysPage::setXmlProfilePath(const char *path)
{
    // A capture belongs to the key and profile it was opened for.
    closeCapturePopups();
    lumtarCopyField(m_profilePath, path);
}

// ---- opening the function pages ----------------------------------------------

void DCustomKeysPage::openDefaultPageWithoutKey()
{
    ui->toolButton_Default->setChecked(true);
    // Lets the Default page open while no key is clicked. The flag is cleared right after the
    // call, so only this call skips the check.
    m_suppressKeyCheck = true;
    onCurIndexChanged_Key(Table::DefaultPage);
    m_suppressKeyCheck = false;
}

void DCustomKeysPage::onCurIndexChanged_Key(int selIndex)
{
    // With no key clicked, any function page is refused and the Default page is shown instead,
    // unless openDefaultPageWithoutKey() asked for it.
    if (DDataManager::getInstance()->clickedKeyCode() == KeyItemIO::NoKey && !m_suppressKeyCheck) {
        emit sigSomeMessageTip_CustomKeysPage(QObject::tr("Please select one Key first"));
        ui->toolButton_Default->setChecked(true);
        ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
        return;
    }

    // Kept so that updateAllUI() can reselect this page's button after a language change.
    m_currentPageId = selIndex;
    // Clears the selected look on every button before the chosen one is marked.
    resetFunctionButtonIcons();
    if (const PageSlot *slot = slotOf(selIndex)) {
        slot->button->setSelected(true);
        // The operate code of the open page decides later which capture a hook start means, and
        // whether a senior-keys list change reloads the page.
        m_operateCode = Table::page(selIndex)->operateCode;
        slot->button->setChecked(true);
        ui->stackedWidget_Customize->setCurrentWidget(slot->stackPage);
        slot->page->loadKeyOperateInfo();
    }
    qDebug() << "Operate changed [CustomKeys->NextItem]:" << m_operateCode;
}

void DCustomKeysPage::onKeyButtonClickedReturnKeyCodeAndKeyChar(int keyCode, QString strChar)
{
    emit sigAutoIntoCustomKeysPage();
    ui->label_KeyChar->setText(strChar);

    // The light-press item is read first. On a magnetic keyboard, a key without one falls back to
    // its heavy-press item, so a key with only a heavy-press function still opens that function's
    // page.
    const KeyItemIO light(keyCode, strChar, m_profileIndex, m_profilePath);
    std::optional<KeyOperateInfoStu> item = light.read();
    if (!item && DDataManager::getInstance()->isMagneticKeyboard())
        item = light.withHeavyPress().read();

    // A key without an item, or with one no page edits, opens the Default
    // page, which then holds this key (and can remove such an item).
    const int pageId = item ? Table::pageForType(KeyItemIO::fieldNumber(item->type)) : Table::DefaultPage;
    // Example: a stored remap type gives RemapKeyPage, while a type that no case or range covers
    // gives NoPage, which becomes DefaultPage here.
    onCurIndexChanged_Key(pageId == Table::NoPage ? int(Table::DefaultPage) : pageId);
}

void DCustomKeysPage::onClickedCancel()
{
    openDefaultPageWithoutKey();
}

void DCustomKeysPage::onSeniorKeysListItemHaveChanged()
{
    // The senior-keys page is reloaded only while it is the open one, judged by its operate code.
    if (m_operateCode == Table::page(Table::SeniorKeysPage)->operateCode)
        m_seniorKeysPage->loadKeyOperateInfo();
}

void DCustomKeysPage::showDefaultFunctionPage()
{
    DDataManager *data = DDataManager::getInstance();
    m_operateCode = Table::page(Table::DefaultPage)->operateCode;
    ui->toolButton_Default->setChecked(true);
    ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
    m_defaultPage->loadKeyOperateInfo();
    // The senior-keys button shows only on a magnetic keyboard, and the game-pad button only when
    // gamePadMode() is 1 or 2.
    ui->toolButton_SeniorKeys->setVisible(data->isMagneticKeyboard());
    ui->toolButton_GamePad->setVisible(data->gamePadMode() == 1 || data->gamePadMode() == 2);
}

void DCustomKeysPage::setLightHeavySelectVisible(int layer)
{
    // Only layer 0 shows the light/heavy choice; any other layer hides it on all three pages.
    m_defaultPage->setLightHeavySelectVisible(layer == 0);
    m_changeKeyPage->setLightHeavySelectVisible(layer == 0);
    m_combinationPage->setLightHeavySelectVisible(layer == 0);
}

void DCustomKeysPage::initCustomKeysStatus(int layerIndex)
{
    DDataManager *data = DDataManager::getInstance();
    ui->toolButton_SideLightAbout->setVisible(data->hasSideLight());
    // Clears the light colour look of every drawn key; null entries in the list are skipped.
    for (keyboardButCustom *key : data->keyButtonList())
        if (key)
            key->setLightColorShow(false);
    // Clears the flag so the next Download click is accepted again.
    m_isDownloading = false;
    closeCapturePopups();
    openDefaultPageWithoutKey();
    showLayer(layerIndex);
    ui->label_KeyChar->setText(QStringLiteral("NULL"));
    // Forgets the clicked key both here and in the Default page, so the next function page needs a
    // new key click.
    data->clearClickedKey();
    m_defaultPage->clearSelectedKey();
}

// ---- key marks -------------------------------------------------------------------

bool DCustomKeysPage::keyHasLightPressInfo(int keyCode) const
{
    const DDataManager *data = DDataManager::getInstance();
    // Both marks count only on a magnetic keyboard with the heavy-press layer on; otherwise both
    // checks give false.
    if (!data->isMagneticKeyboard() || !data->isHeavyPressLayerEnabled())
        return false;
    // True when any light-press item is stored for the key under the current profile index and
    // path.
    return KeyItemIO(keyCode, QString(), m_profileIndex, m_profilePath).read().has_value();
}

bool DCustomKeysPage::keyHasHeavyPressInfo(int keyCode) const
{
    const DDataManager *data = DDataManager::getInstance();
    if (!data->isMagneticKeyboard() || !data->isHeavyPressLayerEnabled())
        return false;
    return KeyItemIO(keyCode, QString(), 1, nullptr).withHeavyPress().read().has_value();
}

void DCustomKeysPage::markKey(int keyCode, bool marked)
{
    DDataManager *data = DDataManager::getInstance();
    // An unknown key code gives null, and the mark is skipped.
    keyboardButCustom *key = data->keyButtonMap().value(keyCode, nullptr);
    if (!key)
        return;
    // A key with a heavy-press item gets the customized mark colour; any other key gets the
    // theme's checked text colour, fully opaque.
    const QColor colour = keyHasHeavyPressInfo(keyCode) ? data->customizedKeyMarkColor()
                                                        : themeRgb(data->themeColor().TextCheckedColor, 255);
    key->setMarkFillColor(colour);
    key->setMarkBorderColor(colour);
    key->setMarked(marked);
}

void DCustomKeysPage::onShoudUpdateKeyboard(int keyDec)
{
    // A saved function always marks its key.
    markKey(keyDec, true);
}

void DCustomKeysPage::onKeyboardAlreadyLoad(int keyDec)
{
    markKey(keyDec, keyHasHeavyPressInfo(keyDec) || keyHasLightPressInfo(keyDec));
}

// ---- messages ----------------------------------------------------------------------

void DCustomKeysPage::onCustomKeyInfoSaveSuccessful()
{
    emit sigSomeMessageTip_CustomKeysPage(QObject::tr("Operate successful"));
}

QString DCustomKeysPage::saveFailedText(int operateType, int errorIndex)
{
    // The write failure is checked before the type, so it applies to every operation type; the
    // other messages need a matching pair. Example: ErrorTooLong on a text item gives the text
    // message, on a launch-app item the path message, and on any other type "Unknow".
    if (errorIndex == DKeyFunctionPage::ErrorStoreWriteFailed)
        return QObject::tr("Setting failed, the profile could not be written");
    if (operateType == KeyOperate_Text && errorIndex == DKeyFunctionPage::ErrorNoKeyOrEmptyText)
        return QObject::tr("Setting failed because the text is empty");
    if (operateType == DKeyFunctionPage::NoKeyOperateType && errorIndex == DKeyFunctionPage::ErrorNoKeyOrEmptyText)
        return QObject::tr("Please select one Key first");
    if (operateType == KeyOperate_Text && errorIndex == DKeyFunctionPage::ErrorTooLong)
        return QObject::tr("The text is too long");
    if (operateType == KeyOperate_LaunchApp && errorIndex == DKeyFunctionPage::ErrorTooLong)
        return QObject::tr("The program path is too long");
    if (operateType == KeyOperate_Macro && errorIndex == DMacroCmdPage::ErrorNoSuchMacro)
        return QObject::tr("The macro is no longer stored");
    return QObject::tr("Unknow");
}

void DCustomKeysPage::onCustomKeyInfoSaveFailed(int operateType, int errorIndex)
{
    emit sigSomeMessageTip_CustomKeysPage(saveFailedText(operateType, errorIndex));
}

// ---- layers and download -------------------------------------------------------

void DCustomKeysPage::showLayer(int layer)
{
    // Layers other than 0 and 1 leave both buttons as they are.
    if (layer == 0)
        ui->pushButton_DefaultLayer->setChecked(true);
    else if (layer == 1)
        ui->pushButton_FnLayer->setChecked(true);
}

void DCustomKeysPage::onCurIndexChanged_Mode(int selIndex)
{
    closeCapturePopups();
    // Any id other than 0 is shown as the Fn layer, but the raw id is what gets emitted.
    showLayer(selIndex == 0 ? 0 : 1);
    emit sigDefaultLayerAndFnLayerSwitch(selIndex);
}

void DCustomKeysPage::on_pushButton_Download_clicked()
{
    // A click during a running download is ignored. The flag is cleared by
    // stopDownloadingAnimation() or initCustomKeysStatus().
    if (m_isDownloading)
        return;
    m_isDownloading = true;
    m_loadingMovie->start();
    ui->label_Loading->show();
    emit sigTheKeyboardIntoDownloading();
}

void DCustomKeysPage::stopDownloadingAnimation()
{
    m_isDownloading = false;
    m_loadingMovie->stop();
    ui->label_Loading->hide();
}

// ---- language and theme ----------------------------------------------------------

void DCustomKeysPage::resetFunctionButtonIcons()
{
    for (const PageSlot &slot : qAsConst(m_slots)) {
        const CustomKeysPageTable::Page *page = Table::page(slot.id);
        // Each slot id must have a table row, because the row is used without a null check.
        slot.button->setIconAndText(QString::fromLatin1(page->icon), Table::caption(slot.id));
        slot.button->setSelected(false);
    }
}

void DCustomKeysPage::updateAllUI()
{
    // retranslateUi restores the form's texts, so setTexts() must run after it to put the page's
    // own texts back.
    ui->retranslateUi(this);
    setTexts();
    ui->label_Loading->setMovie(m_loadingMovie);
    for (const PageSlot &slot : qAsConst(m_slots))
        slot.page->updateAllUI();
    resetFunctionButtonIcons();
    // Reselects the open page's button, since resetFunctionButtonIcons() has just cleared every
    // selection; -1 is taken to mean no page was opened yet.
    if (m_currentPageId != -1)
        if (const PageSlot *slot = slotOf(m_currentPageId))
            slot->button->setSelected(true);
}

void DCustomKeysPage::applyOwnTheme(const ThemeColor &theme)
{
    // The captions, the key label and Download use point size 12 and the layer buttons use 10, all
    // sized from theme font 1.
    const QFont normalFont = DDataManager::getInstance()->themeFont(1);
    setStyleSheetIfChanged(
        this, QStringLiteral("QFrame#frame_Bg01{background-color: rgb(%1); border: none; border-radius: 0px;}"
                             "QFrame#frame_4{border: 3px solid rgb(%2); border-radius: 8px;}")
                  .arg(theme.DeviceRightBgColor, theme.DeviceBorderColor));
    const QString caption = QStringLiteral("color: rgb(%1);").arg(theme.TextDefaultColor);
    const QList<QLabel *> captions = {ui->label, ui->label_2, ui->label_3};
    for (QLabel *label : captions) {
        setStyleSheetIfChanged(label, caption);
        label->setFont(sizedFont(normalFont, 12));
    }
    const QString layerStyle =
        QStringLiteral("QPushButton{color: rgb(%1); border-radius: 8px; border: 2px solid rgb(%3); "
                       "background-color: rgb(%4);}"
                       "QPushButton:checked, QPushButton:hover, QPushButton:pressed{color: rgb(%2);}")
            .arg(theme.TextDefaultColor, theme.TextCheckedColor, theme.DeviceBorderColor, theme.DeviceRightBgColor);
    setStyleSheetIfChanged(ui->pushButton_DefaultLayer, layerStyle);
    setStyleSheetIfChanged(ui->pushButton_FnLayer, layerStyle);
    ui->pushButton_DefaultLayer->setFont(sizedFont(normalFont, 10));
    ui->pushButton_FnLayer->setFont(sizedFont(normalFont, 10));
    setStyleSheetIfChanged(ui->label_KeyChar,
                           QStringLiteral("QLabel#label_KeyChar{color: rgb(%1); border: 3px solid rgb(%2); "
                                          "border-radius: 8px;}")
                               .arg(theme.TextCheckedColor, theme.DeviceBorderColor));
    ui->label_KeyChar->setFont(sizedFont(normalFont, 12));
    setStyleSheetIfChanged(ui->pushButton_Download, pageButtonStyleSheet(theme, 2));
    ui->pushButton_Download->setFont(sizedFont(normalFont, 12));
}

void DCustomKeysPage::updateAppTheme()
{
    const ThemeColor theme = DDataManager::getInstance()->themeColor();
    // The page's own sheet is applied first, then each function page and its tool button take the
    // theme's colours.
    applyOwnTheme(theme);
    for (const PageSlot &slot : qAsConst(m_slots)) {
        slot.page->updateAppTheme();
        slot.button->setThemeColors(themeRgb(theme.DeviceBorderColor, 255), themeRgb(theme.MacroListItemHoverColor, 255),
                                    themeRgb(theme.MacroListItemSelectedColor, 255),
                                    themeRgb(theme.TextDefaultColor, 255), themeRgb(theme.TextCheckedColor, 255),
                                    theme.TextFont);
    }
}
