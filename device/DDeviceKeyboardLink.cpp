/*
 * Turns one keyboard's input reports into kept state, profile-file writes and signals, and drives
 * its first queries. openDevice creates the I/O-thread interface and, only on success, the command
 * builder. The serial-number reply starts the light and travel queries. Their replies come back
 * through onHidDataArrived, are decoded into one Event and handled by the matching lambda in
 * dispatch. Mode lists chain further queries until the side-light list marks the device info
 * ready. Values for the shared pages are kept here and reach DDataManager only while m_shown is
 * set, or when setShown turns it on.
 */
#include "device/DDeviceKeyboardLink.h"

#include "core/DDataManager.h"
#include "core/hook/OwnKeyboardInput.h"
#include "device/DDeviceHidCmdSend.h"
#include "device/DeviceModelLists.h"
#include "device/DeviceSerialNumber.h"
#include "device/HidReportBuff.h"
#include "device/HostFunctionRunner.h"
#include "device/InputReportDecoder.h"
#include "device/KeyTravelQueries.h"
#include "device/MagneticCommands.h"
#include "device/MainHidInterFace.h"
#include "device/RecordFieldText.h"
#include "sdk/include/LumtarXml.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>

#include <cstring>

using namespace InputReport;

namespace {

// Maps each byte to one character, so reply text is never read as UTF-8; the length comes from the
// string, so embedded zero bytes are kept.
QString latin1(const std::string &text)
{
    return QString::fromLatin1(text.data(), static_cast<int>(text.size()));
}

// Joins the lambdas given to it into one callable with all their call operators, so std::visit in
// dispatch picks the one whose parameter matches the variant's alternative; the deduction guide
// below lets it be built without naming the lambda types.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace

DDeviceKeyboardLink::DDeviceKeyboardLink(QObject *parent)
    : QObject(parent)
    , m_hostFunctions(new HostFunctionRunner(this))
    , m_keyboardLightConfig(lumtarDefaultColorInfo(LUMTAR_LIGHT_KIND_KEYBOARD))
    , m_sideLightConfig(lumtarDefaultColorInfo(LUMTAR_LIGHT_KIND_SIDE))
{
    // A one-key travel query counts as sent only when the interface exists, the link is not going
    // away and writeHidCmd returns zero or more. The second callable routes the list's
    // maximum-travel questions through queryMaxTravel, so they are numbered in this link's own
    // count.
    m_travelQueries = new KeyTravelQueries(
        [this](int row, int column) {
            return m_hidInterface && !m_discardInput
                && m_hidInterface->writeHidCmd(MagneticCommands::queryKeyTravel(row, column).constData()) >= 0;
        },
        [this] { return queryMaxTravel(); }, this);
    // A profile switch run by a function key is passed on as this link's own signal.
    connect(m_hostFunctions, &HostFunctionRunner::sigSwitchProfile, this,
            &DDeviceKeyboardLink::sigCustomEventChangProfile);
}

DDeviceKeyboardLink::~DDeviceKeyboardLink()
{
    // Stop the I/O thread first (closing waits for it), then free the
    // reports it already handed over and that still wait in the event queue.
    m_discardInput = true;
    // The command builder goes before the interface it writes to, so no command can be queued
    // through it while the interface closes.
    delete m_cmdSend;
    m_cmdSend = nullptr;
    if (m_hidInterface) {
        // Stops feeding this keyboard's own input nodes to the light effects before the device is
        // closed.
        OwnKeyboardInput::instance().keyboardClosed(devicePath());
        m_hidInterface->closeHid();
        // Queued slot calls wait as meta-call events; delivering them here, with m_discardInput
        // set, makes each slot only take and free its report before the interface and this object
        // are gone.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        delete m_hidInterface;
        m_hidInterface = nullptr;
    }
}

void DDeviceKeyboardLink::openDevice(int index, hidStructInfoAll record)
{
    // One link opens one device: a second call is refused even after a failed open, since the
    // interface is kept once created.
    if (m_hidInterface) {
        qDebug() << "Open the device-failed: the link is already open";
        return;
    }
    m_deviceInfo = record;
    m_hidName = QString::fromUtf8(recordFieldText(m_deviceInfo.hidModel));

    m_hidInterface = new MainHidInterFace(index, m_hidName);
    connect(m_hidInterface, &MainHidInterFace::sigOpenHidSuccessful, this, &DDeviceKeyboardLink::onOpenHidSuccessful);
    connect(m_hidInterface, &MainHidInterFace::sigHidDataArrived, this, &DDeviceKeyboardLink::onHidDataArrived);
    connect(m_hidInterface, &MainHidInterFace::sigHidSnGetOver, this, &DDeviceKeyboardLink::onHidSNDataArrived);

    const QString path = recordPath(m_deviceInfo);
    // On failure the interface is kept but neither started nor given a command builder, so every
    // forwarder then does nothing or returns -1.
    if (m_hidInterface->openHid(path) != 0) {
        qDebug() << "Open the device-failed";
        return;
    }
    // The slots are connected above before the reader starts, so its first reports already reach
    // them.
    m_hidInterface->start();
    // Its presses reach the light effects also from its own input nodes.
    OwnKeyboardInput::instance().keyboardOpened(path);
    // Made last, so a command builder exists only for an opened, running interface; the forwarders
    // and reply handlers test m_cmdSend for exactly that.
    m_cmdSend = new DDeviceHidCmdSend();
    m_cmdSend->setHidInterface(m_hidInterface);
}

void DDeviceKeyboardLink::setProfileIndex(int index)
{
    m_profileIndex = index;
}

void DDeviceKeyboardLink::setXmlProfilePath(const char *path)
{
    if (!path) {
        m_xmlProfilePath[0] = '\0';
        return;
    }
    const size_t length = std::strlen(path);
    // The buffer holds ProfilePathSize bytes including the terminator, so a 255-character path
    // fits and a 256-character one is refused.
    if (length >= sizeof(m_xmlProfilePath)) {
        qDebug().noquote() << "Profile path too long, not taken:" << QString::fromLocal8Bit(path);
        return;
    }
    // Copies the terminator too, so the whole previous path is replaced.
    std::memcpy(m_xmlProfilePath, path, length + 1);
}

void DDeviceKeyboardLink::setDongleTracking(bool on)
{
    m_dongleTracking = on;
}

void DDeviceKeyboardLink::setShown(bool shown)
{
    // Only a change acts: showing a shown keyboard again pushes nothing, and hiding only clears
    // the flag, keeping the values here.
    if (m_shown == shown)
        return;
    m_shown = shown;
    if (!shown)
        return;
    // What the keyboard told before it was shown; a value it has not told
    // yet comes with its reply.
    DDataManager *shared = DDataManager::getInstance();
    if (m_maxTravel >= 0)
        shared->setMaxSensitivityNum(m_maxTravel);
    if (m_reportRate >= 0)
        shared->setKeyRateOfReturnNum(m_reportRate);
    if (m_antiShake >= 0)
        shared->setKeyAntiShakeNum(m_antiShake);
    // The side-light flag is handed over only once the side-light mode list has arrived; an empty
    // list means no side light.
    if (m_deviceInfoReady)
        shared->setHasSideLight(!m_sideLightModeList.modeCodes.empty());
    // Never the flag of the keyboard shown before.
    shared->setProhibitSleepStatus(m_prohibitSleep >= 0 ? m_prohibitSleep : DDataManager::InitialProhibitSleepStatus);
}

void DDeviceKeyboardLink::setProhibitSleep(int prohibitSleep)
{
    // Kept even while hidden, so setShown can hand it over later.
    m_prohibitSleep = prohibitSleep;
    if (m_shown)
        DDataManager::getInstance()->setProhibitSleepStatus(prohibitSleep);
}

void DDeviceKeyboardLink::queryDeviceInfo()
{
    if (!m_cmdSend)
        return;
    // Asks again for both light records and the custom layout. m_lightSync is set after the sends
    // but before any reply can be handled on this thread, so the replies are saved and signalled.
    m_cmdSend->sendInquireKeyboardLightConfig();
    m_cmdSend->sendInquireSideLightConfig();
    m_cmdSend->sendCheckLayoutSupportCustom();
    m_lightSync = true;
}

QString DDeviceKeyboardLink::profileIndexText() const
{
    return QString::number(m_profileIndex);
}

void DDeviceKeyboardLink::saveLightInfoToProFile(int ledType)
{
    // Only the keyboard and side-light kinds have records here; any other kind is ignored.
    if (ledType != LUMTAR_LIGHT_KIND_KEYBOARD && ledType != LUMTAR_LIGHT_KIND_SIDE)
        return;
    const bool received = ledType == LUMTAR_LIGHT_KIND_KEYBOARD ? m_keyboardConfigReceived : m_sideConfigReceived;
    // Before the keyboard reported a record of this kind, only the constructor's defaults are
    // held; nothing is saved then.
    if (!received)
        return;
    const colorInfoData &config = ledType == LUMTAR_LIGHT_KIND_KEYBOARD ? m_keyboardLightConfig : m_sideLightConfig;
    const int kind = ledType;
    const int mode = config.modeCode;
    const QByteArray index = profileIndexText().toLatin1();
    if (hasProfileFile()) {
        // The record and the current mode reach the disk in one write.
        LumtarXmlBatch batch(m_xmlProfilePath);
        // An existing record for this kind and mode is modified; otherwise the reported record is
        // added.
        if (CLumtarXML_IsProFileAlreadyHaveLightInfo(m_xmlProfilePath, index.constData(), kind, mode))
            CLumtarXML_ModifyProFileLightInfoItem(m_xmlProfilePath, index.constData(), kind, mode, config);
        else
            CLumtarXML_AddProFileLightInfoItem(m_xmlProfilePath, index.constData(), config);
        // Marks the reported mode as the one in use for this kind.
        CLumtarXML_ModifyProFileMouseLightUsingIndex(m_xmlProfilePath, index.constData(), kind, mode);
    }
    // A first call while m_lightSync is clear writes the file but emits nothing, then turns
    // syncing on. Calls from handleLightConfig happen only with the flag set, so every received
    // record is signalled.
    if (m_lightSync)
        emit sigLightConfigHaveChanged_HidSend(kind, mode);
    m_lightSync = true;
}

void DDeviceKeyboardLink::sendReset()
{
    if (m_cmdSend)
        m_cmdSend->sendReset();
}

void DDeviceKeyboardLink::sendCheckSleepTime()
{
    if (m_cmdSend)
        m_cmdSend->sendCheckSleepTime();
}

int DDeviceKeyboardLink::sendSetGamePadMode(int mode)
{
    // -1 when the device never opened, the same value the command builder gives for a closed
    // device.
    return m_cmdSend ? m_cmdSend->sendSetGamePadMode(mode) : -1;
}

void DDeviceKeyboardLink::sendSetSleepTime(int lightSleepSeconds, int keyboardSleepSeconds, int prohibitSleep)
{
    if (m_cmdSend)
        m_cmdSend->sendSetSleepTime(lightSleepSeconds, keyboardSleepSeconds, prohibitSleep);
}

int DDeviceKeyboardLink::sendLockWin(int winKey, int shiftTab, int altTab, int altF4)
{
    return m_cmdSend ? m_cmdSend->sendLockWin(winKey, shiftTab, altTab, altF4) : -1;
}

quint64 DDeviceKeyboardLink::queryMaxTravel()
{
    // A query that could not be queued leaves the count unchanged and returns 0, which no real
    // question number takes; the first queued one returns 1, the next 2.
    if (!m_cmdSend || m_cmdSend->sendQueryKeyboardSensitivity() < 0)
        return 0;
    return ++m_maxTravelAsked;
}

void DDeviceKeyboardLink::setHostInput(HostInput *hostInput)
{
    m_hostFunctions->setHostInput(hostInput);
}

void DDeviceKeyboardLink::onOpenHidSuccessful()
{
}

void DDeviceKeyboardLink::onHidWriteErrorInfo(QString errorInfo)
{
    Q_UNUSED(errorInfo)
}

void DDeviceKeyboardLink::onHidSNDataArrived(unsigned char *data, QString strHidName)
{
    // Freed whatever branch the dispatcher takes.
    const MainHidInterFace::ReportCopy report = MainHidInterFace::takeReport(data);
    // Reports of a link going away are dropped unread; the copy above still frees them.
    if (m_discardInput || !data)
        return;
    // The I/O thread hands over whole 64-byte copies of serial-number replies.
    const Event event = InputReportDecoder::decode(data, HidReportBuff::Size);
    // Any other event decoded here is ignored; serial numbers reach handleSerialNumber only this
    // way.
    if (const auto *serial = std::get_if<SerialNumber>(&event))
        handleSerialNumber(latin1(serial->text), strHidName);
}

void DDeviceKeyboardLink::handleSerialNumber(const QString &serial, const QString &hidName)
{
    // A usable serial is kept as sent. An unusable one is replaced by a newly made one written to
    // the keyboard; with no command builder the previous serial stays.
    if (DeviceSerialNumber::isUsable(serial)) {
        m_serialNumber = serial;
    } else if (m_cmdSend) {
        // The serial number names the keyboard's profile folder: anything
        // but the full length of letters and digits is replaced.
        qDebug().noquote() << "Unusable serial number replaced:" << serial;
        m_serialNumber = m_cmdSend->sendWriteSN(QString());
    }
    if (!m_cmdSend)
        return;
    // The serial reply starts the rest: both light records and the keyboard's mode list, whose
    // reply leads on through handleModeList. Magnetic models are also asked for maximum travel,
    // anti-shake and report rate.
    m_cmdSend->sendInquireKeyboardLightConfig();
    m_cmdSend->sendInquireSideLightConfig();
    m_cmdSend->sendInquireLightMode();
    if (DeviceModelLists::isMagneticModel(hidName)) {
        // Goes through queryMaxTravel so this question is counted like the ones KeyTravelQueries
        // makes.
        queryMaxTravel();
        m_cmdSend->sendQueryKeyAntiShake();
        m_cmdSend->sendQueryKeyRateOfReturn();
    }
}

void DDeviceKeyboardLink::onHidDataArrived(unsigned char *data, int length, int threadIndex, qint64 readAtMs)
{
    Q_UNUSED(threadIndex)
    Q_UNUSED(readAtMs)
    // Freed whatever branch the dispatcher takes.
    const MainHidInterFace::ReportCopy report = MainHidInterFace::takeReport(data);
    if (m_discardInput || !data)
        return;
    // Each report is decoded to exactly one Event alternative and handled at once on this thread.
    dispatch(InputReportDecoder::decode(data, length));
}

int DDeviceKeyboardLink::requiredReplyLength(const unsigned char *d, int length)
{
    return InputReportDecoder::requiredLength(d, length);
}

QString DDeviceKeyboardLink::devicePath() const
{
    return recordPath(m_deviceInfo);
}

void DDeviceKeyboardLink::dispatch(const Event &event)
{
    DDataManager *shared = DDataManager::getInstance();
    std::visit(
        Overloaded{
            [](const Short &r) {
                // The id is printed as two hex digits, and a negative id as 00: id 4 with 3 bytes
                // logs "Short input report 0x04 ignored, length 3".
                qDebug().noquote() << QStringLiteral("Short input report 0x%1 ignored, length %2")
                                          .arg(qMax(r.id, 0), 2, 16, QLatin1Char('0'))
                                          .arg(r.length);
            },
            [this](const Status &r) { handleStatusReport(r); },
            [this](const SleepTimeAcknowledged &) { emit sigSleepTimeSetSuccessful(); },
            [this](const SleepTimes &r) { handleSleepTimes(r); },
            [this](const KeyReport &r) { handleKeyReport(r); },
            [this](const FullKeyReport &r) {
                if (!m_cmdSend)
                    return;
                // The bytes are copied into a fresh report from PayloadStart on, so they sit at
                // the offsets sendWriteFullKey reads in an input report.
                HidReportBuff input;
                std::copy(r.bytes.begin(), r.bytes.end(), input.data() + HidReportBuff::PayloadStart);
                m_cmdSend->sendWriteFullKey(input.data());
            },
            [this](const LightModeList &r) { handleModeList(r); },
            [this](const LightConfig &r) { handleLightConfig(r.config); },
            [this](const CustomSchemeInUse &r) {
                // Marks the keyboard's custom mode as in use in the profile; the signal carries
                // the scheme index even when no profile file is held.
                const QByteArray index = profileIndexText().toLatin1();
                if (hasProfileFile())
                    CLumtarXML_ModifyProFileMouseLightUsingIndex(m_xmlProfilePath, index.constData(),
                                                                 LUMTAR_LIGHT_KIND_KEYBOARD,
                                                                 LUMTAR_KEYBOARD_MODE_CUSTOM);
                emit sigCustomLight_ConfigHaveChanged_HidSend0x09(LUMTAR_LIGHT_KIND_KEYBOARD,
                                                                  LUMTAR_KEYBOARD_MODE_CUSTOM, r.schemeIndex);
            },
            [this](const CustomKeyBitmap &r) { handleCustomKeyBitmap(r); },
            [this](const MacroPacketAcknowledged &) { emit sigRuningOnboard0x19Cmd(); },
            [this](const MacroSlotReply &) { emit sigRuningOnboard0x18Cmd(); },
            [this](const TextReply &r) {
                emit sigWaitForDataReturn_0x0d(devicePath(), latin1(r.fifthField()));
            },
            [this](const ReceiverReply &r) { emit sigQN9080Recv0x0bCmd(r.value); },
            [this](const FunctionKey &r) {
                // Runs the key's host function with the profile path and index held now; with no
                // path, an empty string is passed.
                m_hostFunctions->runKey(m_xmlProfilePath, m_profileIndex, r.keyId, r.pressed);
            },
            // What the pages show is the shown keyboard's: the replies of
            // another keyboard never reach the shared state.
            [this, shared](const KeyTravelSample &r) {
                if (m_shown)
                    shared->emitBackDynamicDisplaySensitivityNum(r.row, r.column, r.travel);
            },
            [this, shared](const MaxTravel &r) {
                // Kept even while hidden, so setShown can hand it over.
                m_maxTravel = r.travel;
                if (m_shown)
                    shared->setMaxSensitivityNum(r.travel);
                // Answers are counted in arrival order. Since the keyboard answers in order, the
                // count equals the number of the question just answered, which KeyTravelQueries
                // and the signal's receivers compare with queryMaxTravel's returns.
                ++m_maxTravelAnswered;
                m_travelQueries->onMaxTravelAnswered(m_maxTravelAnswered);
                emit sigMaxTravelBack(m_maxTravelAnswered);
            },
            [this, shared](const KeyTravelSettings &r) {
                // A reply to a query of ours is told to whoever asked; one
                // nothing of ours asked goes to the shown keyboard's panel.
                const QVector<int> values{r.mode,           r.pressTravel,      r.releaseTravel,
                                          r.rapidPressTravel, r.rapidPressTravel, r.rapidReleaseTravel};
                // takeReply claims a reply that answers one of its queries; only an unclaimed
                // reply goes to the shown keyboard's panel.
                if (!m_travelQueries->takeReply(values) && m_shown)
                    shared->emitDynamicDisplaySensitivityBackInfo(r.mode, r.pressTravel, r.releaseTravel,
                                                                  r.rapidPressTravel, r.rapidReleaseTravel);
            },
            [this, shared](const KeyCalibrationStatus &r) {
                if (m_shown)
                    shared->emitTheMagneticKeyboardCalibrationStatusBack(r.status);
            },
            [this, shared](const AllKeysCalibrationStatus &r) {
                // Rebuilt on each reply. For status 0 or 1 it holds each of the 22 columns with a
                // nonzero value, keyed by column; any other status leaves it empty.
                m_allKeysCalibrationMap.clear();
                if (r.status == 0 || r.status == 1) {
                    for (int column = 0; column < 22; ++column) {
                        if (r.columns[column] != 0)
                            m_allKeysCalibrationMap.insert(column, r.columns[column]);
                    }
                }
                if (m_shown)
                    shared->emitMagneticKeyboardAllKeysCalibrationStatusBack(r.status);
            },
            [this, shared](const ReportRate &r) {
                m_reportRate = r.value;
                if (m_shown)
                    shared->setKeyRateOfReturnNum(r.value);
            },
            [this, shared](const AntiShake &r) {
                m_antiShake = r.value;
                if (m_shown)
                    shared->setKeyAntiShakeNum(r.value);
            },
            // Serial numbers come through their own signal; the rest is not acted on.
            [](const SerialNumber &) {},
            [](const Ignored &) {},
        },
        event);
}

void DDeviceKeyboardLink::handleStatusReport(const Status &r)
{
    // The status report's filter flag decides whether the following key reports are checked
    // against the profile's locks.
    m_keyRelayFilter = r.keyRelayFilter;
    emit sigSendChargingStatusAndElectricity(r.charging, r.battery, r.connection, r.receiverLink, m_serialNumber);
    // With tracking on, the dongle signal fires only when the receiver link changes while
    // connected through the receiver. The last state starts at -1, so the first such report
    // signals unless its link is -1; it is updated on every status report, whatever the
    // connection.
    if (m_dongleTracking) {
        if (r.connection == LUMTAR_CONNECT_RECEIVER && r.receiverLink != m_lastDongleLinkState)
            emit sigDongleStatus(r.receiverLink, devicePath(), m_hidName);
        m_lastDongleLinkState = r.receiverLink;
    }
    // Zero carries no download status.
    if (r.downloadStatus != 0)
        emit sigRuningOnboardDownloadStatus(r.downloadStatus);
    // Only models listed as tracking a keyboard mode signal it, once per change; the -1 start
    // makes the first report count.
    if (DeviceModelLists::tracksKeyboardMode(m_hidName) && r.keyboardMode != m_lastKeyboardMode) {
        m_lastKeyboardMode = r.keyboardMode;
        emit sigTheKeyboardModeChanged(r.keyboardMode);
    }
}

void DDeviceKeyboardLink::handleModeList(const LightModeList &r)
{
    // Any kind other than the keyboard's fills the side-light list.
    LightSupportInfo &list = r.kind == LUMTAR_LIGHT_KIND_KEYBOARD ? m_lightModeList : m_sideLightModeList;
    list.modeCodes = r.modes;
    list.speedLevels = r.speedLevels;
    list.brightnessLevels = r.brightnessLevels;
    // The keyboard's list leads to the side light's, and that one to the
    // custom-key bitmap.
    if (r.kind == LUMTAR_LIGHT_KIND_KEYBOARD) {
        if (m_cmdSend)
            m_cmdSend->sendInquireSideLightMode();
        return;
    }
    // The pages show the shown keyboard's side light; another keyboard's
    // list waits here until that one is shown.
    if (m_shown)
        DDataManager::getInstance()->setHasSideLight(!m_sideLightModeList.modeCodes.empty());
    // fresh makes sigDeviceInfoReady fire once per link, while every later side-light list still
    // asks for the custom layout again.
    const bool fresh = !m_deviceInfoReady;
    m_deviceInfoReady = true;
    if (m_cmdSend)
        m_cmdSend->sendCheckLayoutSupportCustom();
    if (fresh)
        emit sigDeviceInfoReady();
}

void DDeviceKeyboardLink::handleLightConfig(const colorInfoData &config)
{
    // A kind other than the keyboard's is stored as the side light's record.
    const int kind = config.lightKind;
    if (kind == LUMTAR_LIGHT_KIND_KEYBOARD) {
        m_keyboardLightConfig = config;
        m_keyboardConfigReceived = true;
    } else {
        m_sideLightConfig = config;
        m_sideConfigReceived = true;
    }
    // Saved and signalled only once syncing is on; before queryDeviceInfo or a first external
    // save, a record is only kept.
    if (m_lightSync)
        saveLightInfoToProFile(kind);
}

void DDeviceKeyboardLink::handleCustomKeyBitmap(const CustomKeyBitmap &r)
{
    // Each reply describes the whole keyboard: the list is built anew.
    m_customKeyMap.clear();
    m_customKeyPosList.clear();
    // m_customKeyMap keeps each column's raw byte, zero included.
    for (int column = 0; column < 22; ++column)
        m_customKeyMap.insert(column, r.columns[column]);
    for (int column = 0; column < 22; ++column) {
        for (int row = 0; row < 6; ++row) {
            // Bit row of a column's byte marks a custom key at (row, column): column 3 holding
            // 0x05 adds (0,3) and (2,3). Pairs come column by column, rows ascending.
            if (r.columns[column] & (1 << row))
                m_customKeyPosList.append(qMakePair(row, column));
        }
    }
}

void DDeviceKeyboardLink::handleSleepTimes(const SleepTimes &r)
{
    // Updates the held flag and, while shown, the shared state.
    setProhibitSleep(r.prohibitSleep);
    const QByteArray index = profileIndexText().toLatin1();
    // The keyboard time is written divided by 60 with truncation, 150 becoming 2; the light time
    // is written as received.
    if (hasProfileFile())
        CLumtarXML_SetProFileIntoSleepTimeInfo(m_xmlProfilePath, index.constData(), r.lightSeconds,
                                               r.keyboardSeconds / 60);
}

// ---- key-report relay -----------------------------------------------------

int DDeviceKeyboardLink::modifierBitToUsage(int mask)
{
    return KeyReportRelay::modifierBitToUsage(mask);
}

void DDeviceKeyboardLink::updatePendingKey(int usage, bool pressed)
{
    m_keyRelay.updatePendingKey(usage, pressed);
}

KeyReportRelay::Locks DDeviceKeyboardLink::profileLocks() const
{
    // Stored in this order: Alt+Tab, Alt+F4, Shift+Tab, Windows key; "1"
    // locks. A profile without stored flags locks nothing.
    char flags[4][8];
    for (auto &flag : flags)
        lumtarCopyField(flag, "0");
    const QByteArray index = profileIndexText().toLatin1();
    CLumtarXML_GetProFileFunctionInfo(m_xmlProfilePath, index.constData(), flags);
    // Only the exact text "1" locks; any other stored value, such as "2", does not.
    auto locked = [&flags](int i) { return recordFieldText(flags[i]) == "1"; };
    KeyReportRelay::Locks locks;
    locks.altTab = locked(0);
    locks.altF4 = locked(1);
    locks.shiftTab = locked(2);
    locks.windowsKey = locked(3);
    return locks;
}

void DDeviceKeyboardLink::handleKeyReport(const KeyReport &r)
{
    KeyReportRelay::Locks locks;
    // The profile file is read for every key report while the filter is on; with it off, null is
    // passed instead of locks.
    if (m_keyRelayFilter)
        locks = profileLocks();
    const KeyReportRelay::Report &relayed = m_keyRelay.relay(r.keys, m_keyRelayFilter ? &locks : nullptr);
    // The relayed report goes to the keyboard before the presses are signalled.
    if (m_cmdSend)
        m_cmdSend->sendWriteSixKey(relayed.data());
    const std::vector<int> pressed = m_keyRelay.lastPressed(); // a receiver may run another report
    for (int usage : pressed)
        emit sigKeyUsagePressed(usage);
}

// ---- function keys run on the computer --------------------------------------

void DDeviceKeyboardLink::handleFunctionKeyEvent(const unsigned char *d)
{
    // The bytes are read as a full 64-byte report; anything but a function-key event is ignored.
    const Event event = InputReportDecoder::decode(d, HidReportBuff::Size);
    if (const auto *key = std::get_if<FunctionKey>(&event))
        m_hostFunctions->runKey(m_xmlProfilePath, m_profileIndex, key->keyId, key->pressed);
}

void DDeviceKeyboardLink::runDisableFunction(const KeyOperateInfoStu &item, bool pressed)
{
    m_hostFunctions->runDisableFunction(item, pressed);
}

void DDeviceKeyboardLink::runTextFunction(const KeyOperateInfoStu &item, bool pressed)
{
    m_hostFunctions->runTextFunction(item, pressed);
}

void DDeviceKeyboardLink::runSwitchProfileFunction(const KeyOperateInfoStu &item, bool pressed)
{
    m_hostFunctions->runSwitchProfileFunction(item, pressed);
}

void DDeviceKeyboardLink::runLaunchAppFunction(const KeyOperateInfoStu &item, bool pressed)
{
    m_hostFunctions->runLaunchAppFunction(item, pressed);
}
