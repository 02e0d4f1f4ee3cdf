#include "support/GraphicsStackCheck.h"

#include <QCoreApplication>
#include <QEvent>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <link.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define LUMTAR_LEAK_CHECKED 1
#endif
#endif
#if !defined(LUMTAR_LEAK_CHECKED) && defined(__SANITIZE_ADDRESS__)
#define LUMTAR_LEAK_CHECKED 1
#endif

// Every test program is linked with it (tests/support/CMakeLists.txt asks
// the linker for this symbol), although no test calls it: the static
// library's object would be left out otherwise, and with it the check.
extern "C" const char lumtar_graphics_stack_check[] = "GraphicsStackCheck";

namespace {

// What the check keeps is never freed: it is read at exit, after the
// destructors of statics made since its handler was registered have run.

// The first problem found, said once; empty while none was.
std::string &found()
{
    static auto *line = new std::string;
    return *line;
}

bool startsWith(const std::string &text, const char *start)
{
    return text.compare(0, std::strlen(start), start) == 0;
}

bool endsWith(const std::string &text, const char *end)
{
    const size_t size = std::strlen(end);
    return text.size() >= size && text.compare(text.size() - size, size, end) == 0;
}

// The value of a sanitizer's option in an options variable ("a=1:b=2",
// also split by spaces or commas); the last one counts. Empty when absent.
std::string optionOf(const char *variable, const std::string &name)
{
    std::string value;
    const char *options = std::getenv(variable);
    if (!options)
        return value;
    const std::string prefix = name + '=';
    std::string item;
    for (const char *c = options;; ++c) {
        if (*c == '\0' || std::strchr(":, \t\n", *c)) {
            if (startsWith(item, prefix.c_str()))
                value = item.substr(prefix.size());
            item.clear();
            if (*c == '\0')
                break;
        } else {
            item += *c;
        }
    }
    return value;
}

// Whether text holds templ as LeakSanitizer matches a suppression against a
// module's path: a part anywhere, "*" for anything between, "^" and "$" to
// tie it to the start and the end.
bool templateMatches(const std::string &templ, const std::string &text)
{
    size_t at = 0;
    size_t from = 0;
    bool tiedToStart = false;
    if (!templ.empty() && templ[0] == '^') {
        tiedToStart = true;
        at = 1;
    }
    bool afterStar = false;
    while (at < templ.size()) {
        if (templ[at] == '*') {
            ++at;
            tiedToStart = false;
            afterStar = true;
            continue;
        }
        if (templ[at] == '$')
            return from == text.size() || afterStar;
        const size_t end = templ.find_first_of("*$", at);
        const std::string part = templ.substr(at, end == std::string::npos ? std::string::npos : end - at);
        const size_t found = text.find(part, from);
        if (found == std::string::npos || (tiedToStart && found != from))
            return false;
        from = found + part.size();
        at = end == std::string::npos ? templ.size() : end;
        tiedToStart = false;
        afterStar = false;
    }
    return true;
}

// The file LeakSanitizer reads its suppressions from, and the templates of
// its "leak:" lines.
struct Suppressions
{
    std::string file;
    std::vector<std::string> leaks;
};

const Suppressions &suppressions()
{
    static const Suppressions *read = [] {
        auto *s = new Suppressions;
        s->file = optionOf("LSAN_OPTIONS", "suppressions");
        std::ifstream file(s->file);
        std::string line;
        while (std::getline(file, line)) {
            const size_t start = line.find_first_not_of(" \t");
            if (start == std::string::npos || line.compare(start, 5, "leak:") != 0)
                continue;
            std::string templ = line.substr(start + 5);
            templ.erase(templ.find_last_not_of(" \t\r") + 1);
            if (!templ.empty())
                s->leaks.push_back(templ);
        }
        return s;
    }();
    return *read;
}

bool suppressed(const std::string &path)
{
    for (const std::string &leak : suppressions().leaks) {
        if (templateMatches(leak, path))
            return true;
    }
    return false;
}

std::string fileName(const std::string &path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string namesOf(const std::vector<std::string> &paths)
{
    std::string names;
    for (const std::string &path : paths) {
        const std::string name = fileName(path);
        if ((", " + names + ", ").find(", " + name + ", ") != std::string::npos)
            continue;
        names += (names.empty() ? "" : ", ") + name;
    }
    return names;
}

// LeakSanitizer checks at exit, in a handler registered as the sanitizer
// started; this one, registered later, runs before it. The line was said
// when the problem was found, here or earlier, and is not said again: it is
// the reason for the status.
void atExit()
{
    if (GraphicsStackCheck::look()) {
        std::fflush(nullptr);
        _exit(1);
    }
}

[[maybe_unused]] const bool atExitRegistered = GraphicsStackCheck::active() && std::atexit(atExit) == 0;

void watchApplication()
{
    GraphicsStackCheck::watch();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchApplication)

bool GraphicsStackCheck::active()
{
#ifdef LUMTAR_LEAK_CHECKED
    for (const char *variable : {"ASAN_OPTIONS", "LSAN_OPTIONS"}) {
        const std::string detect = optionOf(variable, "detect_leaks");
        if (detect == "0" || detect == "false" || detect == "no")
            return false;
    }
    return true;
#else
    return false;
#endif
}

bool GraphicsStackCheck::isGraphicsLibrary(const std::string &path)
{
    const std::string name = fileName(path);
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : fileName(path.substr(0, slash));
    // Qt's GL and EGL integrations, and its platforms that draw through
    // EGL or GLX.
    for (const char *plugins : {"xcbglintegrations", "wayland-graphics-integration-client", "egldeviceintegrations"}) {
        if (folder == plugins)
            return true;
    }
    if (folder == "platforms" && (name.find("egl") != std::string::npos || name.find("glx") != std::string::npos))
        return true;
    if (endsWith(name, "_dri.so"))
        return true;
    for (const char *start : {"libGLX_", "libEGL", "libGLES", "libOpenGL.", "libvulkan", "libglapi.", "libgbm.",
                              "libdrm.", "libdrm_", "libgallium", "libOSMesa", "libwayland-egl."}) {
        if (startsWith(name, start))
            return true;
    }
    return false;
}

std::vector<std::string> GraphicsStackCheck::loadedLibraries()
{
    std::vector<std::string> paths;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            if (info->dlpi_name && *info->dlpi_name && isGraphicsLibrary(info->dlpi_name))
                static_cast<std::vector<std::string> *>(data)->push_back(info->dlpi_name);
            return 0;
        },
        &paths);
    return paths;
}

std::string GraphicsStackCheck::problem()
{
    const std::vector<std::string> loaded = loadedLibraries();
    if (loaded.empty())
        return std::string();
    const char *meant = std::getenv(kMeantVariable);
    if (!meant || !*meant) {
        return std::string(kPrefix) + " " + namesOf(loaded)
               + " of the graphics stack loaded under LeakSanitizer in a test that does not mean to load it: start it"
                 " as the program starts, without a GL integration (QT_XCB_GL_INTEGRATION=none), or set "
               + kMeantVariable + "=1 and name the libraries in tests/lsan.supp";
    }
    std::vector<std::string> unnamed;
    for (const std::string &path : loaded) {
        if (!suppressed(path))
            unnamed.push_back(path);
    }
    if (unnamed.empty())
        return std::string();
    const std::string file =
        suppressions().file.empty() ? std::string("none in LSAN_OPTIONS") : suppressions().file;
    return std::string(kPrefix) + " " + namesOf(unnamed) + " of the graphics stack loaded under LeakSanitizer, as the"
           + " test means to (" + kMeantVariable + "), but no leak suppression names them (" + file
           + "): name them in tests/lsan.supp";
}

bool GraphicsStackCheck::look()
{
    if (!active())
        return false;
    if (found().empty()) {
        found() = problem();
        if (!found().empty()) {
            std::fprintf(stderr, "%s\n", found().c_str());
            std::fflush(stderr);
        }
    }
    return !found().empty();
}

void GraphicsStackCheck::watch()
{
    if (active() && QCoreApplication::instance())
        new GraphicsStackCheck(QCoreApplication::instance());
}

GraphicsStackCheck::GraphicsStackCheck(QObject *application) : QObject(application)
{
    setObjectName(QStringLiteral("GraphicsStackCheck"));
    application->installEventFilter(this);
}

// A child of the application object goes before the platform integration
// does: Mesa's driver, which Qt's display connection unloads as it closes,
// is still loaded.
GraphicsStackCheck::~GraphicsStackCheck()
{
    look();
}

bool GraphicsStackCheck::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && watched->isWindowType() && found().empty())
        look();
    return false;
}
