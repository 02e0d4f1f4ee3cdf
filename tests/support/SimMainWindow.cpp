/*
 * Drives a main window over a simulated keyboard: initialise starts the interface font, the data
 * store and the SDK; start plugs a keyboard and hands its path to startOver, which builds a fresh
 * DMainWidget; close tears the window down and unplugs every device, and the destructor calls it
 * too.
 */
#include "support/SimMainWindow.h"

#include <QTest>

#include "app/DAppllication.h"
#include "core/DDataManager.h"
#include "sdk/include/LumtarHid.h"
#include "sdk/include/LumtarXml.h"
#include "sdk/sim/SimController.h"
#include "support/DevicePageProbe.h"
#include "support/EventWait.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

using lumtar::sim::SimController;

SimMainWindow::SimMainWindow() = default;

SimMainWindow::~SimMainWindow()
{
    close();
}

bool SimMainWindow::initialise()
{
    // What the windows show is measured in the font the program shows it in.
    DAppllication::useInterfaceFont();
    DDataManager::getInstance();
    // The && skips the HID init when the XML init fails; leftover devices are unplugged either
    // way.
    const bool ready = CLumtarXML_Init() == 0 && CLumtarHid_Init() == 0;
    SimController::instance().unplugAll();
    return ready;
}

DDevicePage *SimMainWindow::start(const char *model, int gamepadMode)
{
    startOver(SimController::instance().plug(model, 0, gamepadMode));
    if (!DevicePageProbe(m_page).waitUntilIdle(LUMTAR_EVENT_WAIT_HERE))
        qWarning("the first enumeration did not end");
    return m_page;
}

DDevicePage *SimMainWindow::startOver(const std::string &path)
{
    m_path = path;
    // The new window is constructed before reset deletes any earlier one.
    m_window.reset(new DMainWidget);
    m_page = m_window->devicePage();
    return m_page;
}

bool SimMainWindow::dismissFirmwareOffer()
{
    const auto offer = [this] { return m_window ? m_window->findChild<DUpdateFirmwareDia *>() : nullptr; };
    if (!EventWait::until([&] { return offer() && offer()->isVisible(); }, "the firmware offer",
                          LUMTAR_EVENT_WAIT_HERE))
        return false;
    delete offer();
    return true;
}

void SimMainWindow::close()
{
    // Nothing was started, so a second close or the destructor's close does nothing.
    if (!m_window && m_path.empty())
        return;
    m_window.reset();
    m_page = nullptr;
    m_path.clear();
    SimController::instance().unplugAll();
    // qWait processes pending events for 50 ms, so the unplug is handled before anything that
    // follows.
    QTest::qWait(50);
}
