#include "platform/OwnEnvironment.h"

#include <QGuiApplication>
#include <QMap>
#include <QOpenGLContext>

#include <optional>

namespace OwnEnvironment {

namespace {

// The user's value of each variable set here; nullopt: it was not set.
QMap<QByteArray, std::optional<QByteArray>> &usersValues()
{
    static QMap<QByteArray, std::optional<QByteArray>> values;
    return values;
}

} // namespace

void set(const char *name, const QByteArray &value)
{
    QMap<QByteArray, std::optional<QByteArray>> &users = usersValues();
    if (!users.contains(name)) {
        std::optional<QByteArray> had;
        if (qEnvironmentVariableIsSet(name))
            had = qgetenv(name);
        users.insert(name, had);
    }
    qputenv(name, value);
}

void setUnlessSet(const char *name, const QByteArray &value)
{
    if (!qEnvironmentVariableIsSet(name))
        set(name, value);
}

void giveBack()
{
    // The X platform reads QT_XCB_GL_INTEGRATION the first time it is asked
    // whether it has OpenGL, which Qt 5.15 asks as the application object
    // is made; asked here, it has read the program's value whatever asks
    // first, before the user's is back.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        && QGuiApplication::platformName() == QLatin1String("xcb"))
        QOpenGLContext::supportsThreadedOpenGL();
    QMap<QByteArray, std::optional<QByteArray>> &users = usersValues();
    for (auto it = users.cbegin(); it != users.cend(); ++it) {
        if (it.value())
            qputenv(it.key().constData(), *it.value());
        else
            qunsetenv(it.key().constData());
    }
    users.clear();
}

} // namespace OwnEnvironment
