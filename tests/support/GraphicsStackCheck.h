// In a test built with LeakSanitizer, no library of the system's graphics
// stack is loaded unless the test means to: a GL driver may keep memory it
// never gives back, and as Qt closes its display the driver is unloaded, so
// that its own frames in the leak report name no module. Whether a driver
// leaks depends on the driver, the processor it runs on and what happens to
// lie in memory at exit, so the loading itself fails the process, on every
// machine.
//
// The graphics stack: the GL, EGL, GLES and Vulkan vendor libraries and
// loaders (libGLX_*, libEGL*, libGLES*, libOpenGL, libvulkan*), Mesa's
// (the DRI drivers, libgallium, libglapi, libgbm, libdrm*, libOSMesa,
// libwayland-egl) and Qt's GL and EGL integrations (the plugins in
// xcbglintegrations/, wayland-graphics-integration-client/ and
// egldeviceintegrations/, and the EGL and GLX platform plugins). libGL,
// libGLX and libGLdispatch are not: Qt's GUI libraries link them, and they
// load no driver of their own.
//
// Every test program links the check (with the tests' support library). It
// runs where LeakSanitizer does (ASAN_OPTIONS without detect_leaks=0) and
// looks at what is loaded whenever a window is exposed, as the application
// object goes (before Qt closes its display, which unloads Mesa's driver)
// and at exit, before LeakSanitizer's own check. The first time it finds a
// library it says so in one line on standard error, which starts with
// "GraphicsStackCheck:", and says it only then, so that a process killed
// before its exit has said it too; at exit the process then ends with
// status 1.
//
// A test that means to load the graphics stack, itself or in a child it
// starts, sets LUMTAR_TEST_LOADS_GRAPHICS_STACK=1 in that process's
// environment; each library of the stack it loads must then be named by a
// "leak:" line of the suppressions LeakSanitizer reads (suppressions= of
// LSAN_OPTIONS: tests/lsan.supp), or the check fails it all the same.
// Test processes that show windows on X start as the program does, without
// a GL integration (QT_XCB_GL_INTEGRATION=none, app/main.cpp,
// XvfbServer::startForApplication). The program does not link the check;
// natively on Wayland Qt loads its EGL integration there, which
// tests/lsan.supp names.
#ifndef GRAPHICSSTACKCHECK_H
#define GRAPHICSSTACKCHECK_H

#include <QObject>

#include <string>
#include <vector>

// Only the watching of windows is Qt's: the check also runs at exit, where
// Qt's own statics may be gone.
class GraphicsStackCheck : public QObject
{
public:
    // The variable that says a process means to load the graphics stack.
    static constexpr const char *kMeantVariable = "LUMTAR_TEST_LOADS_GRAPHICS_STACK";
    // The start of the check's line on standard error.
    static constexpr const char *kPrefix = "GraphicsStackCheck:";

    // Whether the check runs in this process: built with LeakSanitizer,
    // which is not turned off.
    static bool active();
    // Whether the library at path (as the loader names a loaded one) is
    // one of the graphics stack.
    static bool isGraphicsLibrary(const std::string &path);
    // The paths of the libraries of the graphics stack loaded now.
    static std::vector<std::string> loadedLibraries();
    // What is wrong with the libraries loaded now, in one line starting
    // with kPrefix; empty when nothing is.
    static std::string problem();
    // Looks now; the first problem found is said on standard error, once,
    // and remembered. Whether one was ever found.
    static bool look();

    // Called as each application object is made: looks whenever one of its
    // windows is exposed, and as it goes.
    static void watch();

    // Looks once more as the application object goes.
    ~GraphicsStackCheck() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit GraphicsStackCheck(QObject *application);
};

#endif
