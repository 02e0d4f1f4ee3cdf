/*
 * The probe holds a DDevicePage pointer and reads it without changing it, apart from
 * clearSleepAcknowledged. Most calls forward to the page or to its roster. The strip and the
 * profile box are found by object name among the page's children, and key-travel reading by
 * scanning KeyTravelReader children. waitUntilIdle first lets pending events run, then polls until
 * the roster is idle and the window's DeviceChangeRouter holds no change.
 */
#include "support/DevicePageProbe.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLayout>
#include <QStackedWidget>
#include <QTest>

#include "device/DDeviceKeyboardLink.h"
#include "support/EventWait.h"
#include "ui/mainwidget/DeviceChangeRouter.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/KeyTravelReader.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

QList<DDeviceListItem *> DevicePageProbe::strip() const
{
    QList<DDeviceListItem *> items;
    // Without this layout, the strip is empty.
    QLayout *layout = m_page->findChild<QLayout *>(QStringLiteral("verticalLayout_17"));
    if (!layout)
        return items;
    // Layout entries that are not device items are skipped, such as spacers whose widget is null.
    for (int i = 0; i < layout->count(); ++i)
        if (auto *item = qobject_cast<DDeviceListItem *>(layout->itemAt(i)->widget()))
            items << item;
    return items;
}

QStringList DevicePageProbe::stripTexts() const
{
    QStringList texts;
    // The captions come in strip order, one for each item.
    for (DDeviceListItem *item : strip())
        texts << item->deviceNameText();
    return texts;
}

DDeviceListItem *DevicePageProbe::currentItem() const
{
    return m_page->currentHidItem();
}

DDeviceKeyboardLink *DevicePageProbe::currentLink() const
{
    return m_page->currentKeyboardLink();
}

bool DevicePageProbe::isKeyboardShown() const
{
    // A keyboard counts as shown only when both an item and a link exist.
    return m_page->currentHidItem() && m_page->currentKeyboardLink();
}

bool DevicePageProbe::isDevicePageShown() const
{
    auto *stack = m_page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_3"));
    // False if the stack is missing, has no current widget, or shows any page other than
    // page_HaveDevice.
    return stack && stack->currentWidget() && stack->currentWidget()->objectName() == QLatin1String("page_HaveDevice");
}

QMap<QString, DDeviceKeyboardLink *> DevicePageProbe::links() const
{
    return m_page->roster()->links();
}

QMap<QString, hidStructInfoAll> DevicePageProbe::infoMap() const
{
    return m_page->roster()->deviceInfoMap();
}

QMap<QString, DDeviceListItem *> DevicePageProbe::itemMap() const
{
    return m_page->deviceItemMap();
}

bool DevicePageProbe::isPlaceholderKey(const QString &key) const
{
    // A placeholder's item is kept under its model name, not under a device path.
    return m_page->deviceItemMap().contains(key) && !m_page->roster()->contains(key);
}

int DevicePageProbe::dongleStatus(const QString &path) const
{
    return m_page->roster()->dongleStatus(path);
}

QString DevicePageProbe::profileFolder() const
{
    return m_page->profileFolder();
}

QByteArray DevicePageProbe::xmlProfilePath() const
{
    return m_page->xmlProfilePath();
}

int DevicePageProbe::currentProfileIndex() const
{
    return m_page->currentProfileIndex();
}

QString DevicePageProbe::currentSerialNumber() const
{
    return m_page->currentSerialNumber();
}

keyboardButCustom *DevicePageProbe::gridKey(int row, int column) const
{
    return m_page->keyButtonAt(row, column);
}

QComboBox *DevicePageProbe::profileBox() const
{
    // This is null when no child has that name.
    return m_page->findChild<QComboBox *>(QStringLiteral("comboBox_profileList"));
}

bool DevicePageProbe::sleepAcknowledged() const
{
    return m_page->isSleepTimeAcknowledged();
}

void DevicePageProbe::clearSleepAcknowledged()
{
    m_page->clearSleepTimeAcknowledged();
}

bool DevicePageProbe::isIdle() const
{
    return m_page->roster()->isIdle();
}

bool DevicePageProbe::isReadingKeyTravel() const
{
    // One running reader is enough to return true; with no readers, the result is false.
    for (const KeyTravelReader *reader : m_page->findChildren<KeyTravelReader *>())
        if (reader->isRunning())
            return true;
    return false;
}

bool DevicePageProbe::waitUntilIdle(const char *where) const
{
    // A device change made just before reaches the page from the event loop
    // (the monitor's notice, then the router's settling): it gets its turns
    // first, as it always had. Idle includes the first enumeration being
    // over, and the wait also lasts while the router holds a change.
    QTest::qWait(250);
    // The router is looked up from the page's window. If there is none, only the roster's idleness
    // counts.
    const DeviceChangeRouter *router = m_page->window()->findChild<DeviceChangeRouter *>();
    return EventWait::until([this, router] { return isIdle() && !(router && router->hasPendingChanges()); },
                            "the device page idle", where);
}
