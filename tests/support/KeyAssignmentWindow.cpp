/*
 * Test helper over a window started on one simulated keyboard for checking key assignments. It
 * presses the download button and reads the toast that reports the result. It also reads one key
 * three ways: the view's button, the simulator's onboard table, and the XML profile's stored item.
 * viewKey() supplies the button whose position in the page's list indexes the onboard table.
 */
#include "support/KeyAssignmentWindow.h"

#include <QPushButton>
#include <QtTest>

#include <cstring>
#include <vector>

#include "core/DDataManager.h"
#include "sdk/include/LumtarRecords.h"
#include "sdk/include/LumtarXml.h"
#include "sdk/sim/SimController.h"
#include "support/EventWait.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "widgets/CbNotice.h"

using lumtar::sim::SimController;

DDevicePage *KeyAssignmentWindow::start(const char *model, int gamepadMode)
{
    DDevicePage *devicePage = m_window.start(model, gamepadMode);
    // The top-level window is shown only when the start gave a page.
    if (devicePage)
        devicePage->window()->show();
    return devicePage;
}

DCustomKeysPage *KeyAssignmentWindow::host() const
{
    return page() ? page()->findChild<DCustomKeysPage *>() : nullptr;
}

QString KeyAssignmentWindow::toast() const
{
    const QList<CbNotice *> notices = page() ? page()->findChildren<CbNotice *>() : QList<CbNotice *>();
    // The first notice's text, or an empty string when there is none.
    return notices.isEmpty() ? QString() : notices.first()->text();
}

bool KeyAssignmentWindow::download()
{
    DCustomKeysPage *keys = host();
    keys->findChild<QPushButton *>(QStringLiteral("pushButton_Download"))->click();
    // A click that starts nothing fails at once.
    if (!keys->isDownloading())
        return false;
    // The page stops its movie when the download has ended, then the toast tells how.
    EventWait::until([keys] { return !keys->isDownloading(); }, "the download's end", LUMTAR_EVENT_WAIT_HERE);
    // Success needs the download ended and the first toast reading the success text.
    return !keys->isDownloading() && toast() == QLatin1String("Download config successful");
}

keyboardButCustom *KeyAssignmentWindow::viewKey(int code)
{
    return DDataManager::getInstance()->keyButtonMap().value(code, nullptr);
}

QByteArray KeyAssignmentWindow::onboardKey(int layer, int code) const
{
    const std::vector<uint8_t> keys = SimController::instance().onboardKeys(path(), layer);
    // The key's position in the page's button list indexes the simulator's table at 4 bytes per
    // key: position 3 gives bytes 12 to 15, returned as 8 hex characters. A key not in the list,
    // or a table too short, gives an empty array.
    const int position = DDataManager::getInstance()->keyButtonList().indexOf(viewKey(code));
    if (position < 0 || size_t(4 * position + 4) > keys.size())
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(keys.data()) + 4 * position, 4).toHex();
}

QByteArray KeyAssignmentWindow::storedItem(int keyCode)
{
    DDataManager *data = DDataManager::getInstance();
    char path[DDataManager::PathBufferSize] = {};
    data->copyXmlProfilePath(path);
    KeyOperateInfoStu item{};
    // The item starts zeroed with key code "-1" before the lookup for the current profile fills
    // it.
    std::strcpy(item.keyCode, "-1");
    const QByteArray profile = QByteArray::number(data->currentProfileIndex());
    const QByteArray code = QByteArray::number(keyCode);
    CLumtarXML_SelectProFileKeyOperateInfo(path, profile.constData(), code.constData(), &item);
    // The result is the type and value joined by a colon.
    return QByteArray(item.type) + ":" + QByteArray(item.value);
}
