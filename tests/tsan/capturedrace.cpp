// A race planted in the X display check's probe thread, which runs while
// the check holds standard error in a capture of its own. The probe's
// connect is this program's (it stands in for libxcb's): it reads a value
// another thread wrote. Argument:
//
//   told   the other thread has ended before the check starts: nothing to
//          report, and the check ends with no connection;
//   raced  the other thread's end is not waited for, only a QSemaphore,
//          whose order ThreadSanitizer does not see (Qt is not built with
//          it): the race of the lines marked "captured".
//
// Run with the tests' ThreadSanitizer options, it ends at the report, which
// must reach the real standard error.
#include <QSemaphore>

#include <cstdio>
#include <cstring>
#include <thread>

#include <xcb/xcb.h>

#include "platform/x11/X11DisplayCheck.h"

namespace {

int g_written = 0;
int g_read = 0;

} // namespace

// The probe's connect: it reads and connects nowhere (an error).
extern "C" xcb_connection_t *xcb_connect_to_display_with_auth_info(const char *, xcb_auth_info_t *, int *)
{
    g_read = g_written; // planted: captured read
    return nullptr;
}

int main(int argc, char **argv)
{
    const bool raced = argc > 1 && std::strcmp(argv[1], "raced") == 0;
    if (!raced && !(argc > 1 && std::strcmp(argv[1], "told") == 0)) {
        std::fprintf(stderr, "usage: %s told|raced\n", argv[0]);
        return 2;
    }
    QSemaphore written;
    std::thread writer([&written] {
        g_written = 1; // planted: captured write
        written.release();
    });
    written.acquire();
    if (!raced)
        writer.join();
    // A local display: the check reads its authorisation and has the probe
    // connect with it.
    const X11DisplayCheck::Result result = X11DisplayCheck::open(":917", 60000);
    if (raced)
        writer.join();
    std::printf("opened %d, mute %d, read %d\n", int(result.opened), int(result.mute), g_read);
    return result.opened || result.mute || g_read != 1 ? 1 : 0;
}
