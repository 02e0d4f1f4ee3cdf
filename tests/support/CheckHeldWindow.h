#pragma once

#include <QStringList>

#include <memory>

class DMainWidget;

// The main window of the firmware tests, over simulated keyboards: each of
// `models` ("LT108HE", or "LT108HE@receiver" behind its receiver) plugged,
// the window built into `window` (an earlier one goes once the new one is
// built) with the check after a start held back, and its first enumeration
// waited for. The tests run that check themselves, at the moment a row
// wants it. start() is null when the first enumeration did not end within
// the shared limit (the window is kept in `window` for close()): the row
// fails there, as nothing it would look at is listed.
class CheckHeldWindow
{
public:
    static DMainWidget *start(std::unique_ptr<DMainWidget> &window, const QStringList &models);
    // The window goes, every simulated device is unplugged, and what their
    // going posted has run.
    static void close(std::unique_ptr<DMainWidget> &window);
};
