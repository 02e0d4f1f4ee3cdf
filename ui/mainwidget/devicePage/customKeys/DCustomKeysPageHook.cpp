// The custom keys page's part in the global keyboard hook: which mode runs
// (light interaction, macro recording, a key capture), and where a key the
// hook reports goes.
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"

#include "core/DDataManager.h"
#include "core/WindowsHookInterface.h"
#include "sdk/include/LumtarLight.h"
#include "ui/mainwidget/devicePage/customKeys/CustomKeysPageTable.h"
#include "ui/mainwidget/devicePage/customKeys/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyCombinationPage.h"
#include "ui/mainwidget/devicePage/customKeys/DTargetKeyPage.h"
#include "ui/mainwidget/devicePage/customKeys/DVirtualKeyboardTool.h"
#include "ui/mainwidget/devicePage/customKeys/HookKeyRouter.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"

#include <optional>

namespace {

using Table = CustomKeysPageTable;

} // namespace

bool DCustomKeysPage::applyHookMode(bool restart)
{
    // Compares the mode the plan wants with the mode actually running; restart forces a stop and a
    // new start even when the two match.
    const int wanted = m_hookPlan.wantedMode();
    if (wanted == m_runningHookMode && !restart)
        return true;
    // Stopped before the new start, so that only one hook mode runs at a time.
    if (m_runningHookMode != HookModePlan::NoMode)
        m_hook->stopHook();
    m_runningHookMode = HookModePlan::NoMode;
    if (wanted == HookModePlan::NoMode)
        return true;
    // m_hookMode records the mode asked for, while m_runningHookMode records only a mode that
    // started, so a failed start leaves it at NoMode.
    m_hookMode = wanted;
    if (!m_hook->startHook(wanted))
        return false;
    m_runningHookMode = wanted;
    return true;
}

void DCustomKeysPage::setLightInteractionHook(bool on, int unused)
{
    // The second argument has no effect.
    Q_UNUSED(unused);
    m_hookPlan.setLightInteraction(on);
    applyHookMode();
}

bool DCustomKeysPage::setMacroRecordHook(bool start)
{
    bool result = true;
    HookLimit limit = HookLimit::NoLimit;
    if (start) {
        m_hookPlan.setRecording(true);
        // The restart is forced so that recording gets a fresh hook start, even when the wanted
        // mode already runs.
        result = applyHookMode(true);
        // The recording's own start: read before what ran before is
        // started again on a failure.
        limit = WindowsHookInterface::lastStartLimit();
        if (!result) {
            // Nothing records: what ran before comes back.
            m_hookPlan.setRecording(false);
            applyHookMode();
        }
    } else {
        m_hookPlan.setRecording(false);
        applyHookMode();
    }
    // The shared state learns whether recording runs and the limit of its start. After a stop,
    // result stays true and the limit stays NoLimit.
    DDataManager::getInstance()->setHookRunning(result, limit);
    return result;
}

void DCustomKeysPage::onHookRuningStrtusCtrl_MacroRecord(bool isStartHook)
{
    setMacroRecordHook(isStartHook);
}

void DCustomKeysPage::onMesgStartOrStopHook(bool isStartHook)
{
    int capture = HookModePlan::NoMode;
    // The kind of capture follows the open page's operate code, remap or combination. Any other
    // code, or a stop request, clears the capture.
    if (isStartHook && m_operateCode == HookKeyRouter::RemapOperateCode)
        capture = HookModePlan::RemapCaptureMode;
    else if (isStartHook && m_operateCode == HookKeyRouter::CombinationOperateCode)
        capture = HookModePlan::CombinationCaptureMode;
    m_hookPlan.setCapture(capture);
    // A capture start forces a restart. A stop only re-applies the plan, so any other wanted mode
    // keeps running.
    const bool started = applyHookMode(capture != HookModePlan::NoMode);
    if (capture == HookModePlan::NoMode)
        return;
    // The capture's pop-up says why no pressed key is captured, while it is
    // open. The limit is the one of the start that runs the capture: the
    // window system does not change while the program runs.
    const int pageId = capture == HookModePlan::RemapCaptureMode ? Table::RemapKeyPage : Table::CombinationKeyPage;
    auto *page = qobject_cast<DTargetKeyPage *>(functionPage(pageId));
    // No notice is set unless the page's pop-up has already been built.
    if (!page || !page->isPopupBuilt())
        return;
    QString notice;
    switch (WindowsHookInterface::lastStartLimit()) {
    // Example: with no X display and a failed start, the notice says keys are not captured; a
    // native Wayland window gets its notice even though the start succeeded. In every other case
    // the notice is empty, which clears any earlier one.
    case HookLimit::NoXDisplay:
        if (!started)
            notice = QObject::tr(
                "Without an X server keys are not captured: pick the key here, or restart with XWayland running");
        break;
    case HookLimit::NativeWaylandWindow:
        if (started)
            notice = QObject::tr("Keys are not captured in a native Wayland window: pick the key here, or restart "
                                 "without QT_QPA_PLATFORM=wayland");
        break;
    case HookLimit::NoLimit:
        break;
    }
    page->virtualKeyboard()->setNotice(notice);
}

void DCustomKeysPage::closeCapturePopups()
{
    m_changeKeyPage->closePopup();
    m_combinationPage->closePopup();
}

void DCustomKeysPage::onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag)
{
    Q_UNUSED(scCode);
    const DDataManager *data = DDataManager::getInstance();
    // The router decides from the running mode and the open operate code. The lambda turns a key
    // code into the drawn key's grid row and column, or nothing when no key is drawn for that
    // code.
    const HookKeyRouter::Outcome outcome = HookKeyRouter::route(
        keyCode, flag, hookFlag, m_runningHookMode, m_operateCode, data->vkToKeyCodeMap(),
        [data](int code) -> std::optional<QPoint> {
            const keyboardButCustom *key = data->keyButtonMap().value(code, nullptr);
            if (!key)
                return std::nullopt;
            return QPoint(key->gridRow(), key->gridColumn());
        });
    switch (outcome.route) {
    // A key the router drops changes nothing on the page.
    case HookKeyRouter::Route::Dropped:
        break;
    case HookKeyRouter::Route::LightPoint:
        // The point is sent to the device by row and column, then announced to the page's
        // listeners.
        CLumtarHid_keyClickedSendXY(outcome.row, outcome.column);
        emit sigInteractLightsPointXY(outcome.row, outcome.column);
        break;
    case HookKeyRouter::Route::RemapTarget:
        // In remap capture, the captured key becomes the remap target.
        m_changeKeyPage->setTargetKey(outcome.keyCode);
        break;
    case HookKeyRouter::Route::CombinationKey:
        // In combination capture, each captured key is added to the combination.
        m_combinationPage->addCapturedKey(outcome.keyCode);
        break;
    }
}
