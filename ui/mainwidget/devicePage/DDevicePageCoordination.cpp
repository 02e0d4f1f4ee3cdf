// The device page's relays between the feature pages, the lighting engine,
// the keyboard view, the profile store and the shown keyboard: the light
// modes and custom-light schemes, sleep times, gamepad mode, the Windows-key
// lock, the refresh of a macro's copies in the profiles, and the hidden
// developer controls of the keyboard view.
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui_DDevicePage.h"

#include <QDebug>

#include <list>

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "sdk/include/LumtarXml.h"
#include "ui/mainwidget/devicePage/CustomLightScheme.h"
#include "ui/mainwidget/devicePage/MacroCopyRefresh.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/dragShowArea.h"
#include "ui/mainwidget/devicePage/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keySelectFrame.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lightDeal/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/lightDeal/LightModeTable.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/trigger/DPerformancePage.h"
#include "widgets/CbNotice.h"

namespace {

// Every key is painted with this before a custom-light scheme is loaded, so keys the scheme does
// not list end up black instead of keeping the previous scheme's colours.
const QColor kOpaqueBlack(0, 0, 0, 255);

} // namespace

// ---- light modes ------------------------------------------------------------------

void DDevicePage::onInteractLightsPointXY(int indexX, int indexY)
{
    m_lightDealMain->setInteractLightPoint(indexX, indexY);
}

void DDevicePage::onSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData data)
{
    // Only a switch away from Custom clears the key selection, done by selecting the empty
    // rectangle 0,0,0,0; staying in Custom or entering it keeps the selection.
    if (m_keyboardLightMode == LUMTAR_KEYBOARD_MODE_CUSTOM && lightIndex != LUMTAR_KEYBOARD_MODE_CUSTOM
        && m_hidDeviceJoinFrame)
        m_hidDeviceJoinFrame->selectKeysInRect(0, 0, 0, 0);
    // The key-press interaction hook is switched on only for light modes whose code reacts to key
    // presses.
    m_customKeysPage->setLightInteractionHook(LightModeTable::isKeyPressReactive(data.modeCode), 0);
    // Keys are picked for painting only in Custom.
    const bool custom = lightIndex == LUMTAR_KEYBOARD_MODE_CUSTOM;
    if (m_dragShowArea)
        m_dragShowArea->setDragEnabled(custom);
    // Key hover follows the same Custom-only rule, and only when a key selection layer is current.
    if (keySelectFrame *keyLayer = DDataManager::getInstance()->currentKeySelectFrame())
        keyLayer->setKeysHoverEnabled(custom);
    // Stored after the check above, which compares the previous mode with the new one; storing it
    // first would make that check never clear the selection.
    m_keyboardLightMode = lightIndex;
    m_lightDealMain->setKeyboardColorInfo(data);
}

void DDevicePage::onSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData data)
{
    Q_UNUSED(lightIndex);
    m_lightDealMain->setSideColorInfo(data);
}

void DDevicePage::onLightConfigHaveChanged(int lightConfigChangedFrom, colorInfoData data)
{
    Q_UNUSED(lightConfigChangedFrom);
    // Light data of any other kind is ignored.
    if (data.lightKind == LUMTAR_LIGHT_KIND_KEYBOARD)
        m_lightDealMain->changeKeyboardColorInfo(data);
    else if (data.lightKind == LUMTAR_LIGHT_KIND_SIDE)
        m_lightDealMain->changeSideColorInfo(data);
}

// ---- custom-light schemes ---------------------------------------------------------

void DDevicePage::onCustomLightItemHaveChanged(int flagIndex, QString strCustomLightIndex, QString strCustomLightName)
{
    Q_UNUSED(strCustomLightName);
    // Every key of the matrix is reset first, so the scheme's items are drawn on a black board.
    for (int row = 0; row < lightDealMain::Rows; ++row) {
        for (int column = 0; column < lightDealMain::Columns; ++column) {
            if (keyboardButCustom *key = m_lightDealMain->keyButton(row, column)) {
                key->setLightColor(kOpaqueBlack);
                key->setCustomLightColor(kOpaqueBlack);
            }
        }
    }
    // The profile is named by its index in decimal text, e.g. 3 becomes "3".
    const QByteArray profile = QByteArray::number(m_currentProfileIndex);
    std::list<CustomLightItemStu> items;
    CLumtarXML_ProFileCustomLightInfoSelectAll(m_profileFiles.xmlProfilePath(), profile.constData(),
                                               strCustomLightIndex.toUtf8().constData(), &items);
    for (const CustomLightItemStu &item : items) {
        // keyButton() has no key outside the 6 x 22 matrix.
        if (keyboardButCustom *key = m_lightDealMain->keyButton(item.indexX, item.indexY)) {
            // Each channel is clamped to 0..255, e.g. a stored 300 gives 255 and -5 gives 0.
            const QColor colour(qBound(0, item.colorR, 255), qBound(0, item.colorG, 255), qBound(0, item.colorB, 255));
            key->setLightColor(colour);
            key->setCustomLightColor(colour);
        }
    }
    // Remembered so later colour edits in Custom are written under this scheme.
    m_customLightUsingIndex = flagIndex;
    // Written with first argument 0 after a scheme load; an edit of selected keys writes with 1.
    m_lightDealMain->writeCustomLightColors(0, flagIndex);
}

void DDevicePage::onLightConfigHaveChanged_Custom(int lightConfigChangedFrom, colorInfoData data)
{
    Q_UNUSED(lightConfigChangedFrom);
    // Only the first colour of the data is used, clamped to 0..255 per channel, and only the
    // selected keys take it.
    const QColor colour(qBound(0, data.red1, 255), qBound(0, data.green1, 255), qBound(0, data.blue1, 255));
    if (m_hidDeviceJoinFrame) {
        for (keyboardButCustom *key : m_hidDeviceJoinFrame->selectedKeys()) {
            if (!key)
                continue;
            key->setLightColor(colour);
            key->setCustomLightColor(colour);
        }
    }
    // The engine is written first, then the profile's scheme is rebuilt from the keys' custom
    // colours, then the lights page writes its current custom light.
    m_lightDealMain->writeCustomLightColors(1, m_customLightUsingIndex);
    rewriteCustomLightData();
    lightsConfigPage()->writeCurrentCustomLight();
}

void DDevicePage::rewriteCustomLightData()
{
    const int scheme = lightsConfigPage()->currentCustomLightIndex();
    // With no scheme chosen (a negative index) or no profile file, nothing is rewritten.
    if (scheme < 0 || !m_profileFiles.hasProfileFile())
        return;
    // The scheme keeps the keys' own colours: the light colours shown are
    // the engine's previews, darkened by brightness.
    QVector<CustomLightScheme::Key> keys;
    for (int row = 0; row < lightDealMain::Rows; ++row) {
        for (int column = 0; column < lightDealMain::Columns; ++column) {
            if (keyboardButCustom *key = m_lightDealMain->keyButton(row, column))
                keys.append({key->keyCode(), key->keyCaption(), row, column, key->customLightColor()});
        }
    }
    // A failed rewrite is only logged; the keys keep the colours shown.
    if (!CustomLightScheme::rewrite(m_profileFiles.xmlProfilePath(), m_currentProfileIndex, scheme,
                                    CustomLightScheme::itemsOf(keys)))
        qDebug() << "Custom light scheme" << scheme << "of profile" << m_currentProfileIndex << "not rewritten";
}

// ---- performance settings ---------------------------------------------------------

void DDevicePage::onLightAndKeyboardSleepTime(int lightSleepSeconds, int keyboardSleepSeconds, int prohibitSleepStatus)
{
    // Needs a shown keyboard and a profile file; otherwise the request is dropped silently.
    if (!m_currentKeyboardLink || !m_profileFiles.hasProfileFile())
        return;
    // A rejected pair of times only shows a tip; nothing is sent to the keyboard.
    switch (SleepTimeRequest::check(lightSleepSeconds, keyboardSleepSeconds)) {
    case SleepTimeRequest::Check::LightLongerThanKeyboard:
        onEveryPageBackTip(
            QObject::tr("The time when the light enters sleep cannot be longer than the keyboard enters sleep"));
        return;
    case SleepTimeRequest::Check::KeyboardTooShort:
        onEveryPageBackTip(QObject::tr("Keyboard enters sleep time is too short"));
        return;
    case SleepTimeRequest::Check::Accepted:
        break;
    }
    // Only one sleep-time request runs at a time; a second one while the first waits is refused
    // with a tip.
    if (m_sleepTimeRequest->isWaiting()) {
        onEveryPageBackTip(QObject::tr("The keyboard is busy, please try again"));
        return;
    }
    SleepTimeRequest::Request request;
    // The request carries the profile path and index of the moment it started, so the result is
    // stored there even if another keyboard or profile is shown when it finishes.
    request.profilePath = QByteArray(m_profileFiles.xmlProfilePath());
    request.profileIndex = m_currentProfileIndex;
    request.lightSeconds = lightSleepSeconds;
    request.keyboardSeconds = keyboardSleepSeconds;
    request.prohibitSleep = prohibitSleepStatus;
    // Cleared before the request starts.
    m_sleepTimeAcked = false;
    m_sleepTimeRequest->start(m_currentKeyboardLink, request);
}

void DDevicePage::onSleepTimeRequestFinished(bool confirmed, const SleepTimeRequest::Request &request)
{
    if (!confirmed) {
        onEveryPageBackTip(QObject::tr("Sleep time set failed"));
        return;
    }
    // The keyboard the request went to holds the flag now, shown or not; the
    // pages show it while that keyboard is shown.
    if (request.link)
        request.link->setProhibitSleep(request.prohibitSleep);
    // The light time is stored in seconds, the keyboard time converted by keyboardMinutes.
    const QByteArray profile = QByteArray::number(request.profileIndex);
    if (!CLumtarXML_SetProFileIntoSleepTimeInfo(request.profilePath.constData(), profile.constData(),
                                                request.lightSeconds,
                                                SleepTimeRequest::keyboardMinutes(request.keyboardSeconds)))
        qDebug().noquote() << "Sleep times not stored in" << request.profilePath << request.profileIndex;
    // The success tip follows the keyboard's confirmation; a failed store in the profile is only
    // logged.
    onEveryPageBackTip(QObject::tr("Sleep time has been set"));
}

void DDevicePage::onSetCurrentGamePadModeIndex(int gamePadIndex)
{
    if (!m_currentKeyboardLink)
        return;
    // A guarded pointer: if that link is destroyed before the user answers, it becomes null and
    // isShownLink rejects it.
    const QPointer<DDeviceKeyboardLink> link = m_currentKeyboardLink;
    askYesNo(QObject::tr("Tip"), QObject::tr("Note that the device will restart!"),
             [this, link, gamePadIndex](bool yes) {
                 if (!yes) {
                     // On a refusal the performance page redraws its gamepad mode display and
                     // nothing is sent.
                     performancePage()->updateGamePadModeShow();
                     return;
                 }
                 // Only the keyboard the question was about restarts.
                 if (isShownLink(link))
                     link->sendSetGamePadMode(gamePadIndex);
             });
}

void DDevicePage::onLockWinKeyAbout(int feature1, int feature2, int feature3, int feature4)
{
    // The four feature values go to the shown keyboard unchanged; with no keyboard shown nothing
    // happens.
    if (m_currentKeyboardLink)
        m_currentKeyboardLink->sendLockWin(feature1, feature2, feature3, feature4);
}

// ---- macro copies -----------------------------------------------------------------

void DDevicePage::onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName)
{
    Q_UNUSED(strMacroName);
    // Two empty texts: the last macro went, and no copy has anything new.
    bool isNumber = false;
    // A text that is not a number, or a number of 0 or below (e.g. "" or "0"), leaves every copy
    // as it is.
    const int macroIndex = strMacroIndex.toInt(&isNumber);
    if (!isNumber || macroIndex <= 0)
        return;
    // A key plays its profile's copy of the macro, and a download sends the
    // copies of both layers of the keyboard: every copy, in every profile of
    // every keyboard, takes the new events.
    DDataManager *data = DDataManager::getInstance();
    // Zeroed buffer that copyMacroXmlPath fills with the macro file's path.
    char macroPath[DDataManager::PathBufferSize] = {};
    data->copyMacroXmlPath(macroPath);
    const MacroCopyRefresh::Outcome outcome =
        MacroCopyRefresh::refreshAll(data->userConfigDir(), QByteArray(macroPath), macroIndex);
    // When the macro itself could not be read, no profile is touched and nothing is shown to the
    // user.
    if (!outcome.macroRead) {
        // The profiles keep their copies rather than empty ones.
        qDebug().noquote() << "Macro" << strMacroIndex << "unreadable; the profiles keep their copies";
        return;
    }
    // Some profile files were not updated; the user is told to try again, and the files that were
    // updated keep their new copies.
    if (!outcome.failedFiles.isEmpty())
        m_notice->showNotice(QObject::tr("The macro could not be updated in every profile, please try again"),
                             noticePoint());
}

// ---- developer controls of the keyboard view --------------------------------------

void DDevicePage::on_pushButton_ChangModeTest_clicked()
{
    // The flag flips even when either view is missing, so the next click with both views present
    // picks the other mode.
    m_lightViewTest = !m_lightViewTest;
    if (!m_hidDeviceJoinFrame || !m_dragShowArea)
        return;
    // Light mode raises the drag area above the keyboard frame; the other branch does the reverse
    // and the label names the mode now shown.
    if (m_lightViewTest) {
        m_hidDeviceJoinFrame->lower();
        m_dragShowArea->raise();
        m_dragShowArea->show();
        m_hidDeviceJoinFrame->setLightShowMode(true);
        ui->label_ChangModeTest->setText(QStringLiteral("Light"));
    } else {
        m_dragShowArea->lower();
        m_hidDeviceJoinFrame->raise();
        m_hidDeviceJoinFrame->show();
        m_hidDeviceJoinFrame->setLightShowMode(false);
        ui->label_ChangModeTest->setText(QStringLiteral("Keyboard"));
    }
}

void DDevicePage::on_pushButton_Test_clicked()
{
    // Only logs the keyboard view canvas's vertical position, and only when that view exists.
    if (m_hidDeviceJoinFrame)
        qDebug() << "Keyboard view canvas y:" << m_hidDeviceJoinFrame->canvasPosY();
}
