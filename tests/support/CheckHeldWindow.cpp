#include "support/CheckHeldWindow.h"

#include <QTest>
#include <QTimer>

#include "sdk/sim/SimController.h"
#include "support/DevicePageProbe.h"
#include "support/EventWait.h"
#include "ui/mainwidget/DMainWidget.h"

using lumtar::sim::SimController;

DMainWidget *CheckHeldWindow::start(std::unique_ptr<DMainWidget> &window, const QStringList &models)
{
    for (const QString &m : models) {
        const QStringList parts = m.split('@');
        SimController::instance().plug(parts[0].toStdString(), parts.size() > 1 ? 1 : 0);
    }
    window.reset(new DMainWidget);
    // The automatic check runs a while after the first list; on a loaded
    // machine the keyboard's open can outlast that while, and the check would
    // then examine the images (kept for later checks) and offer them on its
    // own. It is marked done before the window's events run.
    window->m_startCheckDone = true;
    const bool listed = DevicePageProbe(window->devicePage()).waitUntilIdle(LUMTAR_EVENT_WAIT_HERE);
    window->m_upgradeCheckTimer->stop();
    if (!listed) {
        qWarning("the first enumeration of the firmware test's window did not end");
        return nullptr;
    }
    return window.get();
}

void CheckHeldWindow::close(std::unique_ptr<DMainWidget> &window)
{
    window.reset();
    SimController::instance().unplugAll();
    QTest::qWait(50);
}
