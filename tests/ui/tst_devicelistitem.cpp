/*
 * Checks the device list tile by itself: the caption suffix chosen from the online flag and
 * connection type, the name centred when there is no product name, the selected border and offline
 * veil, a press of any button handing over the whole record, the model picture scaled into its box
 * or left empty, unterminated text fields read only within the record, and connection words that
 * follow the installed language. Each test builds its tile from a record() made for it, after
 * initTestCase has loaded theme 0 and read its accent colour.
 */
#include "ui/mainwidget/devicePage/DDeviceListItem.h"

#include "core/DDataManager.h"
#include "support/EventWait.h"
#include "support/LogCapture.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QTranslator>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

hidStructInfoAll record(const char *model, const char *product, const char *like, int online, int connect)
{
    // Zeroing first leaves every field not set below at zero, and every string past its copy
    // null-terminated.
    hidStructInfoAll r;
    std::memset(&r, 0, sizeof r);
    // qstrncpy copies at most size - 1 bytes and always terminates, so a long argument is cut
    // short rather than overrunning its field.
    qstrncpy(r.deviceKind, "keyboard", sizeof r.deviceKind);
    qstrncpy(r.hidModel, model, sizeof r.hidModel);
    qstrncpy(r.productName, product, sizeof r.productName);
    qstrncpy(r.likeName, like, sizeof r.likeName);
    qstrncpy(r.hidPath, "/dev/hidraw7", sizeof r.hidPath);
    r.isOnline = online;
    r.connectType = connect;
    // The fixed path and key count let the press test check that these fields come back unchanged.
    r.keyCount = 82;
    return r;
}

} // namespace

class TestDeviceListItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void captionSuffix_data();
    void captionSuffix();
    void emptyProductNameCentresTheName();
    void selectedBorderAndOfflineVeil();
    void anyPressHandsOverTheRecord_data();
    void anyPressHandsOverTheRecord();
    void pictureIsScaledIntoTheBoxOrLeftEmpty();
    void fieldsWithoutTerminatorStayWithinTheRecord();
    void connectionFollowsTheLanguage();

private:
    // Kept for the whole run, so every test works under the same temporary home.
    std::unique_ptr<TempHome> m_home;
    // Held as "r, g, b" text, the form that the border check splits and that the hover rule
    // embeds.
    QString m_accent;
};

void TestDeviceListItem::initTestCase()
{
    m_home = std::make_unique<TempHome>();
    // Theme 0 is loaded once, before any tile draws, and the accent must not be empty, or the
    // colour checks would compare nothing.
    DDataManager::getInstance()->loadThemeConfig(0);
    m_accent = DDataManager::getInstance()->themeColor().TextCheckedColor;
    QVERIFY(!m_accent.isEmpty());
}

void TestDeviceListItem::captionSuffix_data()
{
    QTest::addColumn<int>("online");
    QTest::addColumn<int>("connect");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("veil");
    // Connect 0 gives "(USB)" and 1 gives "(2.4G)"; while offline, "(OffLine)" replaces either.
    QTest::newRow("cable") << 1 << 0 << "Lumtar K75(USB)" << false;
    QTest::newRow("receiver") << 1 << 1 << "Lumtar K75(2.4G)" << false;
    QTest::newRow("offline cable") << 0 << 0 << "Lumtar K75(OffLine)" << true;
    QTest::newRow("offline receiver") << 0 << 1 << "Lumtar K75(OffLine)" << true;
    // The caption reads "(OffLine)" for any flag but 1, yet only flag 0 shows the veil.
    QTest::newRow("online flag 2") << 2 << 0 << "Lumtar K75(OffLine)" << false;
}

void TestDeviceListItem::captionSuffix()
{
    QFETCH(int, online);
    QFETCH(int, connect);
    DDeviceListItem tile;
    tile.setDeviceInfo(record("K75", "Magnetic 75", "Lumtar K75", online, connect));
    // The caption is the like-name followed by the suffix, and the tile keeps its fixed 190 by 140
    // size whatever the record.
    QTEST(tile.deviceNameText(), "caption");
    QTEST(tile.isVeilShown(), "veil");
    QCOMPARE(tile.size(), QSize(190, 140));
    QCOMPARE(tile.findChild<QLabel *>(QStringLiteral("label_ProductName"))->text(), QStringLiteral("Magnetic 75"));
    // Grabbing paints the tile, so any drawing failure on this record shows up here.
    QVERIFY(!tile.grab().isNull());
}

void TestDeviceListItem::emptyProductNameCentresTheName()
{
    DDeviceListItem tile;
    auto *product = tile.findChild<QLabel *>(QStringLiteral("label_ProductName"));
    auto *name = tile.findChild<QLabel *>(QStringLiteral("label_DeviceName"));
    // With no product name, its label is hidden and the device name alone is centred; the second
    // record shows the label comes back.
    tile.setDeviceInfo(record("K75", "", "Lumtar K75", 1, 0));
    QVERIFY(product->isHidden());
    QCOMPARE(name->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    tile.setDeviceInfo(record("K75", "Magnetic 75", "Lumtar K75", 1, 0));
    QVERIFY(!product->isHidden());
}

void TestDeviceListItem::selectedBorderAndOfflineVeil()
{
    DDeviceListItem tile;
    auto *pictureFrame = tile.findChild<QFrame *>(QStringLiteral("frame_DeviceImageBg"));
    QVERIFY(pictureFrame);
    const QStringList rgb = m_accent.split(QLatin1Char(','));
    // value() yields an empty string for a missing part, which toInt() reads as 0.
    const QColor accent(rgb.value(0).trimmed().toInt(), rgb.value(1).trimmed().toInt(), rgb.value(2).trimmed().toInt());
    // The colour drawn on the picture frame's left edge.
    const auto border = [pictureFrame] {
        return pictureFrame->grab().toImage().pixelColor(0, pictureFrame->height() / 2).rgb();
    };
    // Counts Qt's style sheet parser warnings, so a malformed sheet set anywhere below fails the
    // final check.
    LogCapture log;

    tile.setDeviceInfo(record("K75", "Magnetic 75", "Lumtar K75", 1, 0));
    tile.resize(200, 200);
    tile.setSelected(true);
    QCOMPARE(border(), accent.rgb());
    QVERIFY(pictureFrame->styleSheet().contains(QStringLiteral(":hover{ border: 1px solid rgb(%1); }").arg(m_accent)));

    // Going offline shows the veil and drops the border, but keeps the selected flag and writes
    // the new status into the kept record.
    tile.setOnlineStatus(0);
    QVERIFY(tile.isVeilShown());
    QVERIFY(border() != accent.rgb()); // no border while offline
    QVERIFY(tile.isSelected());
    QCOMPARE(tile.isOnline(), 0);
    QCOMPARE(tile.deviceInfo().isOnline, 0);
    auto *veil = tile.findChild<QWidget *>(QStringLiteral("widget"));
    QVERIFY(veil);
    QCOMPARE(veil->styleSheet(), QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100);}"));

    tile.updateAppTheme(); // the kept selected flag brings the border back
    QCOMPARE(border(), accent.rgb());

    tile.setOnlineStatus(1);
    QVERIFY(!tile.isVeilShown());
    QCOMPARE(tile.deviceInfo().isOnline, 1);
    tile.setSelected(false);
    QVERIFY(border() != accent.rgb());
    QCOMPARE(log.countContaining(QStringLiteral("QCssParser")), 0); // every sheet parses
}

void TestDeviceListItem::anyPressHandsOverTheRecord_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("online");
    // Left and right presses, and a press on an offline tile, must all emit the record.
    QTest::newRow("left") << int(Qt::LeftButton) << 1;
    QTest::newRow("right") << int(Qt::RightButton) << 1;
    QTest::newRow("offline tile") << int(Qt::LeftButton) << 0;
}

void TestDeviceListItem::anyPressHandsOverTheRecord()
{
    QFETCH(int, button);
    QFETCH(int, online);
    DDeviceListItem tile;
    tile.setDeviceInfo(record("K75", "Magnetic 75", "Lumtar K75", online, 1));
    int count = 0;
    hidStructInfoAll received;
    // Zeroed so that, if no signal arrives, the checks compare against zeros rather than stack
    // contents.
    std::memset(&received, 0, sizeof received);
    connect(&tile, &DDeviceListItem::sigHidItemMouseClicked, this, [&](hidStructInfoAll info) {
        received = info;
        ++count;
    });
    // The point (95, 60) lies inside the 190 by 140 tile; exactly one signal must follow each
    // press.
    QTest::mousePress(&tile, Qt::MouseButton(button), {}, QPoint(95, 60));
    QCOMPARE(count, 1);
    QCOMPARE(QByteArray(received.hidModel), QByteArray("K75"));
    QCOMPARE(QByteArray(received.hidPath), QByteArray("/dev/hidraw7"));
    QCOMPARE(received.isOnline, online);
    QCOMPARE(received.keyCount, 82);
}

void TestDeviceListItem::pictureIsScaledIntoTheBoxOrLeftEmpty()
{
    // The process id makes the model name unique, so concurrent runs do not share a picture file.
    const QString model = QStringLiteral("TileTest%1").arg(QCoreApplication::applicationPid());
    const QString dir = DDataManager::getInstance()->appDirPath() + QStringLiteral("/images/hidImages");
    QVERIFY(QDir().mkpath(dir));
    const QString path = dir + QStringLiteral("/Keyboard_") + model + QStringLiteral(".png");
    QImage picture(744, 272, QImage::Format_ARGB32);
    picture.fill(Qt::darkGray);
    QVERIFY(picture.save(path));

    DDeviceListItem tile;
    auto *label = tile.findChild<QLabel *>(QStringLiteral("label_DeviceImage"));
    tile.setDeviceInfo(record(model.toLatin1().constData(), "P", "L", 1, 0));
    // The file is removed straight after setDeviceInfo, so the tile must load the picture during
    // that call.
    QFile::remove(path);
    QVERIFY(!label->pixmap(Qt::ReturnByValue).isNull());
    // 744 by 272 scaled to 186 by 68 divides both sides by 4, keeping the picture's shape.
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(186, 68));

    // An unknown model leaves the label without a pixmap, and the tile still paints.
    tile.setDeviceInfo(record("NoSuchModel", "P", "L", 1, 0));
    QVERIFY(label->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!tile.grab().isNull());
}

void TestDeviceListItem::fieldsWithoutTerminatorStayWithinTheRecord()
{
    hidStructInfoAll r = record("K75", "", "", 1, 0);
    // The fields are filled to their last byte with no terminator; the expected texts below are
    // 128 characters each, the whole field, with nothing read past it.
    std::memset(r.productName, 'P', sizeof r.productName);
    std::memset(r.likeName, 'L', sizeof r.likeName);
    std::memset(r.hidModel, 'M', sizeof r.hidModel);
    DDeviceListItem tile;
    tile.setDeviceInfo(r);
    QCOMPARE(tile.deviceNameText(), QString(128, QLatin1Char('L')) + QStringLiteral("(USB)"));
    QCOMPARE(tile.findChild<QLabel *>(QStringLiteral("label_ProductName"))->text(), QString(128, QLatin1Char('P')));
}

void TestDeviceListItem::connectionFollowsTheLanguage()
{
    // A language that names the connections in its own words.
    class Language : public QTranslator
    {
    public:
        // Other contexts get an empty string, so their texts keep their source words.
        QString translate(const char *context, const char *sourceText, const char *, int) const override
        {
            if (QByteArray(context) != "QObject")
                return QString();
            const QHash<QString, QString> words = {{"(USB)", "(Kabel)"},
                                                   {"(2.4G)", "(Funk)"},
                                                   {"(OffLine)", "(Getrennt)"}};
            return words.value(QString::fromUtf8(sourceText));
        }
        // Reports itself as not empty; Qt skips a translator that reports empty.
        bool isEmpty() const override { return false; }
    };

    DDeviceListItem tile;
    tile.setDeviceInfo(record("K75", "Magnetic 75", "Lumtar K75", 1, 1));
    // Until the language is installed, the built-in words are shown.
    QCOMPARE(tile.deviceNameText(), QStringLiteral("Lumtar K75(2.4G)"));
    {
        Language language;
        // Installing sends a language change event, so the tile shown now is updated only once the
        // loop runs, hence the waiting compare.
        QCoreApplication::installTranslator(&language);
        // The tile shown before the change takes the new words ...
        LUMTAR_TRY_COMPARE(tile.deviceNameText(), QStringLiteral("Lumtar K75(Funk)"));
        // ... and so does every record it shows afterwards.
        tile.setDeviceInfo(record("K75", "Magnetic 75", "Lumtar K75", 0, 1));
        QCOMPARE(tile.deviceNameText(), QStringLiteral("Lumtar K75(Getrennt)"));
        tile.setDeviceInfo(record("K75", "Magnetic 75", "Lumtar K75", 1, 0));
        QCOMPARE(tile.deviceNameText(), QStringLiteral("Lumtar K75(Kabel)"));
        // Removed before the translator goes out of scope, so the application never holds a
        // destroyed translator; the tile then returns to its built-in words.
        QCoreApplication::removeTranslator(&language);
    }
    LUMTAR_TRY_COMPARE(tile.deviceNameText(), QStringLiteral("Lumtar K75(USB)"));
}

QTEST_MAIN(TestDeviceListItem)
#include "tst_devicelistitem.moc"
