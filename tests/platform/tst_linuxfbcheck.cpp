// The framebuffer platform (linuxfb) counts only where it can draw: on a
// framebuffer device it can open for writing, or, with QT_QPA_FB_DRM, on a
// display card it can open for writing, that does mode setting and offers
// buffers to draw in. A device it can only read is passed over, as is a
// "card" that is none; the check names the device and why. It reads the
// device the options name as linuxfb does.
#include <QtTest>

#include <QScopeGuard>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/DisplayCheck.h"
#include "platform/LinuxFbCheck.h"
#include "platform/PlatformList.h"
#include "support/NoAccessOverride.h"

class tst_LinuxFbCheck : public QObject
{
    Q_OBJECT

private slots:
    void drawsOnlyWhereItCan_data();
    void drawsOnlyWhereItCan();
    void passesOverTheFirstCardWhereItCannot();
    void readsTheDeviceAsLinuxFbDoes_data();
    void readsTheDeviceAsLinuxFbDoes();
};

void tst_LinuxFbCheck::drawsOnlyWhereItCan_data()
{
    // "framebuffer" or "card"; the device: "readable" a file of mode 0444,
    // "plain" one of mode 0644, "missing" none, else a path as it is.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("device");
    // The cause, "%1" for the device's path.
    QTest::addColumn<QString>("says");
    QTest::newRow("a framebuffer it can only read")
        << "framebuffer" << "readable"
        << QStringLiteral("linuxfb cannot open the framebuffer \"%1\" for writing: Permission denied");
    QTest::newRow("a framebuffer that is not there")
        << "framebuffer" << "missing" << QStringLiteral("linuxfb cannot open the framebuffer \"%1\": No such file or"
                                                        " directory");
    QTest::newRow("a framebuffer that is a plain file")
        << "framebuffer" << "plain"
        << QStringLiteral("linuxfb cannot open the framebuffer \"%1\": Inappropriate ioctl for device");
    QTest::newRow("a display card it can only read")
        << "card" << "readable"
        << QStringLiteral("linuxfb cannot open the display card \"%1\" for writing: Permission denied");
    QTest::newRow("a display card that is not there")
        << "card" << "missing"
        << QStringLiteral("linuxfb cannot open the display card \"%1\": No such file or directory");
    QTest::newRow("a display card that is a plain file")
        << "card" << "plain"
        << QStringLiteral("linuxfb cannot draw on \"%1\": it is no display card (Inappropriate ioctl for device)");
    QTest::newRow("a display card that is a device of another kind")
        << "card" << "/dev/null"
        << QStringLiteral("linuxfb cannot draw on \"%1\": it is no display card (Inappropriate ioctl for device)");
}

void tst_LinuxFbCheck::drawsOnlyWhereItCan()
{
    QFETCH(QString, kind);
    QFETCH(QString, device);
    QFETCH(QString, says);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = device;
    if (device == QLatin1String("readable") || device == QLatin1String("plain")) {
        path = dir.filePath(device);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a device") > 0);
        file.close();
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), device == QLatin1String("readable") ? 0444 : 0644), 0);
    } else if (device == QLatin1String("missing")) {
        path = dir.filePath(QStringLiteral("none"));
    }
    const QByteArray name = QFile::encodeName(path);
    // Held to the mode bits, as every user but root is.
    NoAccessOverride asAnotherUser;
    if (device == QLatin1String("readable") && NoAccessOverride::overridden())
        QSKIP("this thread cannot be held to the mode bits");
    const QString cause =
        kind == QLatin1String("card") ? LinuxFbCheck::displayCardCause(name) : LinuxFbCheck::framebufferCause(name);
    const QString expected = says.arg(path);
    QCOMPARE(cause, expected);

    // The check passes over the framebuffer platform with that cause, to the
    // next platform of the list.
    if (kind != QLatin1String("framebuffer"))
        return;
    const QByteArray savedPlatform = qgetenv("QT_QPA_PLATFORM");
    const auto restore = qScopeGuard([&] { qputenv("QT_QPA_PLATFORM", savedPlatform); });
    qputenv("QT_QPA_PLATFORM", "linuxfb:fb=" + name + ";offscreen");
    QByteArray program("lumtar");
    char *argv[] = {program.data(), nullptr};
    const DisplayCheck::Outcome outcome = DisplayCheck::check(1, argv);
    QVERIFY2(outcome.failure.isEmpty(), qPrintable(outcome.failure));
    QCOMPARE(outcome.platforms, QByteArray("offscreen"));
    QCOMPARE(outcome.passedOver, QStringLiteral("Starting on offscreen: ") + expected);
}

// With QT_QPA_FB_DRM linuxfb draws on the first card, whatever the options
// name: where none is there, the platform is passed over, naming it.
void tst_LinuxFbCheck::passesOverTheFirstCardWhereItCannot()
{
    if (QFile::exists(QStringLiteral("/dev/dri/card0")))
        QSKIP("this machine has a display card");
    const QByteArray savedPlatform = qgetenv("QT_QPA_PLATFORM");
    const auto restore = qScopeGuard([&] {
        qputenv("QT_QPA_PLATFORM", savedPlatform);
        qunsetenv("QT_QPA_FB_DRM");
    });
    qputenv("QT_QPA_FB_DRM", "1");
    qputenv("QT_QPA_PLATFORM", "linuxfb:fb=/dev/null;offscreen");
    QByteArray program("lumtar");
    char *argv[] = {program.data(), nullptr};
    const DisplayCheck::Outcome outcome = DisplayCheck::check(1, argv);
    QCOMPARE(outcome.platforms, QByteArray("offscreen"));
    QCOMPARE(outcome.passedOver, QStringLiteral("Starting on offscreen: linuxfb cannot open the display card"
                                                " \"/dev/dri/card0\": No such file or directory"));
}

void tst_LinuxFbCheck::readsTheDeviceAsLinuxFbDoes_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QByteArray>("device");
    QTest::newRow("none named") << QByteArray("linuxfb") << QByteArray();
    QTest::newRow("fb=") << QByteArray("linuxfb:fb=/dev/fb1") << QByteArray("/dev/fb1");
    QTest::newRow("among other options") << QByteArray("linuxfb:size=800x600:fb=/dev/fb2:tty=/dev/tty2")
                                         << QByteArray("/dev/fb2");
    QTest::newRow("the last one named") << QByteArray("linuxfb:fb=/dev/fb1:fb=/dev/fb2") << QByteArray("/dev/fb2");
    QTest::newRow("an empty one is the platform's own choice")
        << QByteArray("linuxfb:fb=/dev/fb1:fb=") << QByteArray();
    // Each option is taken for the first of its kinds it holds anywhere.
    QTest::newRow("inside another word") << QByteArray("linuxfb:myfb=/dev/fb3") << QByteArray("/dev/fb3");
    QTest::newRow("a size before it") << QByteArray("linuxfb:fb=/dev/size=1x2") << QByteArray();
    QTest::newRow("a tty before it") << QByteArray("linuxfb:tty=/dev/fb=x") << QByteArray();
}

void tst_LinuxFbCheck::readsTheDeviceAsLinuxFbDoes()
{
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, device);
    QCOMPARE(PlatformList::framebufferDevice(entry), device);
}

QTEST_GUILESS_MAIN(tst_LinuxFbCheck)
#include "tst_linuxfbcheck.moc"
