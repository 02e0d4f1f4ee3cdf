// Which keyboard the device page shows: a click on the device strip, the
// keyboard shown in place of one that went, a receiver telling whether its
// keyboard is in reach, and a keyboard awaited until it is back. Exactly one
// keyboard, or none, is shown.
//
// Every click of the user's is the latest choice, whatever the page is busy
// with: one on the keyboard shown (or on the one being opened) keeps it and
// ends any wait, one on an offline keyboard ends any wait and changes
// nothing else, and one on another keyboard that is online is taken up at
// once, or, while an enumeration or an open runs, once that is over, after
// the device changes that came meanwhile. An open that runs is never cut
// short by a click nor started again for one. (While a profile reset or a
// download runs the strip takes no clicks.)
//
// A keyboard clicked while its link had lost its device, or whose open that
// loss cut short, is awaited: once it is back within the change that took it
// and its new link is ready (behind a receiver: once the receiver told of
// its keyboard), it is shown. Until then the keyboard shown stays; one that
// does not come back within that change is no longer awaited, nor one that a
// later click chose against. GUI thread.
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui_DDevicePage.h"

#include <QDebug>

#include "device/DDeviceKeyboardLink.h"
#include "device/RecordFieldText.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "widgets/CbNotice.h"

// ---- the keyboard shown in place of one that went -----------------------------

void DDevicePage::chooseReplacementKeyboard()
{
    // The keyboard the user chose while the work ran, when it can be shown;
    // else the first listed.
    const DDeviceListItem *chosen = m_hidItemMap.value(m_chosenWhileBusy);
    if (chosen && chosen->deviceInfo().isOnline == 1 && m_roster->link(m_chosenWhileBusy)
        && !m_roster->hasLostDevice(m_chosenWhileBusy)) {
        showKeyboard(chosen->deviceInfo());
        return;
    }
    hidStructInfoAll record;
    if (m_roster->findReplacement(&record))
        showKeyboard(record);
}

void DDevicePage::showAwaitedKeyboard()
{
    const QString path = m_awaitedKeyboard;
    if (!m_roster->link(path)) {
        m_awaitedKeyboard.clear(); // its new link could not open
        return;
    }
    // Behind a receiver only once the receiver told of its keyboard.
    if (m_roster->record(path).connectType == LUMTAR_CONNECT_USB)
        showKeyboard(m_roster->record(path));
    else if (m_roster->dongleStatus(path) == KeyboardRoster::DonglePresent)
        applyDongleStatus(path, KeyboardRoster::DonglePresent);
}

// ---- receivers ----------------------------------------------------------------

void DDevicePage::onDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName)
{
    Q_UNUSED(strCurrentHidName);
    if (!m_roster->contains(strCurrentHidPath))
        return; // a receiver that is no longer listed
    m_roster->setDongleStatus(strCurrentHidPath, is24GValid);
    if (is24GValid != KeyboardRoster::DonglePresent && strCurrentHidPath == m_awaitedKeyboard)
        m_awaitedKeyboard.clear();
    if (m_roster->isBusy()) {
        // Every receiver is looked at again once the work is over.
        m_receiversToRecheck.clear();
        m_roster->defer(KeyboardRoster::Task::DongleRecheck);
        return;
    }
    applyDongleStatus(strCurrentHidPath, is24GValid);
    onUpdateDeviceListShow();
}

void DDevicePage::recheckReceivers()
{
    // A receiver reports its status only when it changes: the receivers an
    // open interrupted are looked at once it is over.
    QStringList left = m_receiversToRecheck.isEmpty() ? m_roster->receiverPaths() : m_receiversToRecheck;
    m_receiversToRecheck.clear();
    while (!left.isEmpty()) {
        const QString path = left.takeFirst();
        if (m_roster->contains(path))
            applyDongleStatus(path, m_roster->dongleStatus(path));
        if (m_roster->isBusy() && !left.isEmpty()) {
            m_receiversToRecheck = left;
            m_roster->defer(KeyboardRoster::Task::DongleRecheck);
            break;
        }
    }
    onUpdateDeviceListShow();
}

void DDevicePage::applyDongleStatus(const QString &path, int status)
{
    DDeviceListItem *item = m_hidItemMap.value(path);
    if (!item || !m_roster->contains(path))
        return;
    hidStructInfoAll record = m_roster->record(path);
    if (status == KeyboardRoster::DongleAbsent) {
        record.isOnline = 0;
        m_roster->updateRecord(path, record);
        item->setDeviceInfo(record);
        if (item == m_currentHidItem) {
            leaveShownKeyboard();
            chooseReplacementKeyboard();
            if (!m_currentHidItem || !m_currentKeyboardLink || m_roster->deviceInfoMap().isEmpty())
                showNoDevice();
        }
        return;
    }
    record.isOnline = 1;
    m_roster->updateRecord(path, record);
    item->setDeviceInfo(record);
    if (status == KeyboardRoster::DonglePresent
        && (!m_currentHidItem || !m_currentKeyboardLink || path == m_awaitedKeyboard)) {
        showKeyboard(record);
        DDeviceKeyboardLink *link = m_roster->link(path);
        if (link && m_currentKeyboardLink == link) {
            link->queryDeviceInfo();
            ui->stackedWidget_3->setCurrentWidget(ui->page_HaveDevice);
        }
    }
}

// ---- switching the shown keyboard ---------------------------------------------

void DDevicePage::onHidItemMouseClicked(hidStructInfoAll hidStuInfo)
{
    // The strip's items are the user's clicks; the page's own sequences
    // call this directly.
    if (auto *clicked = qobject_cast<DDeviceListItem *>(sender()))
        chooseKeyboard(clicked, hidStuInfo);
    else
        showKeyboard(hidStuInfo);
}

void DDevicePage::chooseKeyboard(DDeviceListItem *item, const hidStructInfoAll &record)
{
    const QString path = recordPath(record);
    // This click is the latest choice: one that waited for device work is over.
    m_chosenWhileBusy.clear();
    if (record.isOnline != 1) {
        // Another keyboard that is offline ends the wait for a replugged one.
        if (path != m_awaitedKeyboard)
            m_awaitedKeyboard.clear();
        m_notice->showNotice(QObject::tr("The device is offline"), noticePoint());
        return;
    }
    if (m_placeholderKeys.contains(path) || !m_hidItemMap.values().contains(item))
        return;
    if (item == m_currentHidItem) {
        // The keyboard shown, or the one being opened, is chosen again: it
        // stays and an open of it goes on; nothing is awaited.
        m_awaitedKeyboard.clear();
        m_notice->showNotice(QObject::tr("The device has been turned on"), noticePoint());
        return;
    }
    // Its link lost its device: the shown keyboard stays until it is back.
    if (m_roster->hasLostDevice(path)) {
        m_awaitedKeyboard = path;
        qDebug().noquote() << "Chosen keyboard waits for its new link:" << path;
        return;
    }
    if (!isDeviceWorkRunning() && !isDownloadRunning()) {
        m_awaitedKeyboard.clear();
        showKeyboard(record);
        return;
    }
    // Taken up once no device work runs; a keyboard awaited and chosen
    // again stays awaited too, the change that brings it back may show it
    // first.
    if (path != m_awaitedKeyboard)
        m_awaitedKeyboard.clear();
    m_chosenWhileBusy = path;
    qDebug().noquote() << "Chosen keyboard waits for the device work to end:" << path;
    m_roster->defer(KeyboardRoster::Task::ChosenKeyboard);
}

void DDevicePage::takeUpChosenKeyboard()
{
    const QString path = m_chosenWhileBusy;
    m_chosenWhileBusy.clear();
    DDeviceListItem *item = m_hidItemMap.value(path);
    // It went meanwhile, or the work that ended showed it. A profile reset
    // or a download of the keyboard shown was started after the click: that
    // is the later choice.
    if (path.isEmpty() || !item || item == m_currentHidItem || isDeviceWorkRunning() || isDownloadRunning())
        return;
    chooseKeyboard(item, item->deviceInfo());
}

void DDevicePage::showKeyboard(const hidStructInfoAll &hidStuInfo)
{
    if (hidStuInfo.isOnline != 1) {
        m_notice->showNotice(QObject::tr("The device is offline"), noticePoint());
        return;
    }
    // An open that runs is not interrupted by the page's own sequences.
    if (m_isOpeningDevice)
        return;
    const QString path = recordPath(hidStuInfo);
    DDeviceListItem *item = m_hidItemMap.value(path);
    if (!item || m_placeholderKeys.contains(path))
        return;
    if (item == m_currentHidItem) {
        m_notice->showNotice(QObject::tr("The device has been turned on"), noticePoint());
        return;
    }
    if (path == m_awaitedKeyboard)
        m_awaitedKeyboard.clear();

    leaveShownKeyboard();
    emit sigReturnHidLikeName(QString::fromLocal8Bit(recordFieldText(hidStuInfo.productName)),
                              QString::fromLocal8Bit(recordFieldText(hidStuInfo.likeName)));
    for (DDeviceListItem *other : qAsConst(m_hidItemMap))
        if (other)
            other->setSelected(other == item);
    m_currentHidItem = item;

    qDebug().noquote() << "Start chang device, HidName:" << recordFieldText(hidStuInfo.hidModel)
                       << " LikeName:" << recordFieldText(hidStuInfo.productName)
                       << recordFieldText(hidStuInfo.likeName) << " Path:" << path;
    openTheUsingDevice(hidStuInfo);
    qDebug() << "Over chang device";
}
