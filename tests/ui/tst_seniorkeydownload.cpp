// An advanced key built in the editor as a user would (DKS1 with a key, a
// combination, grid actions and trigger points), bound to a key through the
// profile store and downloaded: the simulated keyboard holds its 0x2A record.
#include <QtTest>

#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>

#include <list>
#include <memory>

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/DOnboardDownloader.h"
#include "device/OnboardSeniorKeyPacket.h"
#include "sdk/include/LumtarXml.h"
#include "sdk/sim/SimController.h"
#include "support/DeviceLinkFixture.h"
#include "support/EventWait.h"
#include "support/SimReportLog.h"
#include "ui/seniorKeys/DAllKeysItemKey.h"
#include "ui/seniorKeys/DAllKeysShowPage.h"
#include "ui/seniorKeys/DDksShowWidget.h"
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "ui/seniorKeys/DStrokeConfigView.h"
#include "ui/seniorKeys/SeniorKeyRecord.h"
#include "widgets/MySlider.h"

using lumtar::sim::SimController;

class tst_SeniorKeyDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void builtInTheEditorAndDownloaded();

private:
    // Clicks the first picker button whose key code matches and returns; if no button has that
    // code, the test fails.
    void pick(DSeniorKeysPage *page, int code);
    // Sends a hover move before the press so the grid knows which point is under the cursor. A
    // drag move is sent only when the release point differs from the press point.
    static void gridPress(DDksShowWidget *grid, const QPoint &pos, const QPoint &releaseAt);
};

void tst_SeniorKeyDownload::initTestCase()
{
    // Registered so that QSignalSpy can store the sigFinished argument and the outcome check can
    // read it back with value().
    qRegisterMetaType<DOnboardDownloader::Outcome>();
    QVERIFY(DeviceLinkFixture::prepareEnvironment());
    DDataManager::getInstance()->loadThemeConfig(0);
}

void tst_SeniorKeyDownload::pick(DSeniorKeysPage *page, int code)
{
    for (DAllKeysItemKey *b : page->allKeysPage()->findChildren<DAllKeysItemKey *>()) {
        if (b->keyCode() == code) {
            b->click();
            return;
        }
    }
    QFAIL("no such key");
}

void tst_SeniorKeyDownload::gridPress(DDksShowWidget *grid, const QPoint &pos, const QPoint &releaseAt)
{
    QMouseEvent hover(QEvent::MouseMove, pos, grid->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid, &hover);
    QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, pos);
    if (releaseAt != pos) {
        QMouseEvent drag(QEvent::MouseMove, releaseAt, grid->mapToGlobal(releaseAt), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(grid, &drag);
    }
    QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, releaseAt);
}

void tst_SeniorKeyDownload::builtInTheEditorAndDownloaded()
{
    DeviceLinkFixture fx;
    DDataManager *data = DDataManager::getInstance();
    // The directory of the fixture's profile. The advanced-key store and the FN profile are
    // created in it, and the downloader is later given the same folder.
    const QString folder = QFileInfo(QFile::decodeName(fx.profilePath())).path();
    const QByteArray seniorPath = QFile::encodeName(folder + QStringLiteral("/SeniorKeyConfig.xml"));
    // The store file gets its root node before the data manager is pointed at it. A page opened on
    // a file without that node would have nothing to add records to.
    QVERIFY(CLumtarXML_SeniorKey_CreateXMLFile(seniorPath.constData()));
    QVERIFY(CLumtarXML_SeniorKey_CreateProFileXmlParentNode(seniorPath.constData()));
    QVERIFY(data->setSeniorKeyXmlPath(seniorPath.constData()));
    const QByteArray fnPath = QFile::encodeName(folder + QStringLiteral("/appProfile_FN.xml"));
    QVERIFY(CLumtarXML_CreateXMLFile(fnPath.constData()));
    QVERIFY(CLumtarXML_CreateProFileXmlParentNode(fnPath.constData(), "1", "Profile1", 0));
    QVERIFY(CLumtarXML_ModifyXMLFileProfileIndex(fnPath.constData(), 1));

    // The editor: Create with DKS, A into slot 1, L_Ctrl L_Shift B into
    // slot 2, a tap and a dragged hold on the grid, points 1 and 4 at 2.3 mm.
    QPointer<DSeniorKeysPage> page = new DSeniorKeysPage;
    page->show();
    // The picker comes up after the dialog is shown, so pick() must not run until allKeysPage()
    // exists.
    LUMTAR_TRY_VERIFY(page->allKeysPage());
    page->findChild<QPushButton *>(QStringLiteral("pushButton_NewCreate"))->click();
    // No kind radio is clicked, so the default kind is used, and the first record of an empty
    // store is named DKS1.
    QCOMPARE(SeniorKeyRecord::name(page->currentRecord()), QStringLiteral("DKS1"));
    // Slot 1 is the one checked after a create, so this key lands there before slot 2 is chosen.
    pick(page, 4);
    QTest::mouseClick(page->findChild<QToolButton *>(QStringLiteral("toolButton_SeniorKey02")), Qt::LeftButton);
    QTest::mouseClick(page->findChild<QRadioButton *>(QStringLiteral("radioButton_CombinationKeys")), Qt::LeftButton);
    pick(page, 224);
    pick(page, 225);
    pick(page, 5);

    DDksShowWidget *grid = page->dksShowWidget();
    // Grid coordinates come from gridGeometry, which depends on the laid-out size. Pressing before
    // layout would hit the wrong cells.
    LUMTAR_TRY_VERIFY(grid->height() >= 100);
    const DksGridGeometry &g = grid->gridGeometry();
    const QPoint lastPoint = g.point(DksGridGeometry::Cell{0, 3});
    gridPress(grid, lastPoint, lastPoint); // a tap at point 4 of key 1
    const QPoint first = g.point(DksGridGeometry::Cell{1, 0});
    gridPress(grid, first, first); // a tap at point 1 of key 2 ...
    // A press 6 px to the right of a tap grabs its edge instead of adding a tap. The drag ends 6
    // px short of point 3's x.
    const QPoint handle = first + QPoint(6, 0);
    gridPress(grid, handle, QPoint(g.pointX(2) - 6, first.y())); // ... dragged into a hold to point 3

    // Emitting linkActivated opens the trigger-point popup without aiming a click at the link text
    // inside the label.
    emit page->findChild<QLabel *>(QStringLiteral("label_Stroke01"))->linkActivated(QString());
    auto *slider = page->strokeConfigView()->findChild<MySlider *>();
    // setValue alone stores nothing; the release signal that follows is what writes the new
    // travel.
    slider->setValue(23);
    emit slider->sliderReleased();
    page->strokeConfigView()->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("pushButton_Close")), Qt::LeftButton);
    // The editor deletes itself through a deferred deletion. Flushing it here lets the QPointer
    // prove the editor is gone before the download starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!page);

    // Bound to key 30 of the default layer, then downloaded.
    QVERIFY(CLumtarXML_AddProFileMacroWithKeyInfoItem(fx.profilePath().constData(), "1", "30", "key", "40", "1", "0",
                                                      "1"));
    data->setMagneticKeyboard(true);
    QVERIFY(fx.open("LT108HE"));
    QVERIFY(fx.waitUntilReady());
    // Cleared so the command count checked after the download only counts reports sent by this
    // download.
    SimController::instance().clearReceivedReports(fx.path());
    DOnboardDownloader downloader;
    downloader.setDataManager(data);
    downloader.setKeyCodeSource([] {
        QVector<int> codes;
        // Yields 132 codes, where index 21, 43, 65 and so on give 0 and every other index i gives
        // 4 + i. For example, i = 0 gives 4 and i = 22 gives 26.
        for (int i = 0; i < 132; ++i)
            codes << (i % 22 == 21 ? 0 : 4 + i);
        return codes;
    });
    // Without a device page the test carries the acknowledgements.
    connect(fx.link(), &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, &downloader,
            &DOnboardDownloader::onRuningOnboard0x19Cmd);
    QSignalSpy finished(&downloader, &DOnboardDownloader::sigFinished);
    // download() returns at once; the outcome arrives later through sigFinished, which the spy
    // collects.
    QVERIFY(downloader.download(fx.link(), folder));
    LUMTAR_TRY_VERIFY(!finished.isEmpty());
    QCOMPARE(finished.first().first().value<DOnboardDownloader::Outcome>(), DOnboardDownloader::Outcome::Succeeded);
    // Waits until the simulator has logged at least 110 commands, so the readback below does not
    // race the last writes.
    LUMTAR_TRY_VERIFY(SimReportLog::commands(fx.path()).size() >= 20 + 50 + 40);

    // Reads record 0 from the simulated keyboard's onboard memory as raw bytes.
    const std::vector<uint8_t> onboard = SimController::instance().onboardSeniorKey(fx.path(), 0);
    const QByteArray r(reinterpret_cast<const char *>(onboard.data()), int(onboard.size()));
    QCOMPARE(r.size(), 64);
    QCOMPARE(r.left(7).toHex(), QByteArray("012a0000003201"));          // record 0, DKS
    QCOMPARE(r.mid(7, 4).toHex(), QByteArray("17242417"));               // 2.3, 3.6, 3.6, 2.3 mm
    QCOMPARE(r.mid(11, 8).toHex(), QByteArray("0004000000000001"));      // A; a tap at point 4
    QCOMPARE(r.mid(19, 8).toHex(), QByteArray("13e0e10502020000"));      // L_CTRL+L_SHIFT+B; hold 1 to 3
    QCOMPARE(r.mid(27, 16), QByteArray(16, '\0'));                         // slots 3 and 4 empty
    std::list<SeniorKeyInfoStu> stored;
    QVERIFY(CLumtarXML_SeniorKey_SelectAllInfoItem(seniorPath.constData(), &stored));
    QCOMPARE(stored.size(), size_t(1));
    // The packet is built from what the editor stored, so it checks the editor's store against the
    // keyboard's bytes as a whole, on top of the field checks above.
    const HidReportBuff expected = OnboardSeniorKeyPacket::build(0, stored.front());
    QCOMPARE(r.toHex(), QByteArray(reinterpret_cast<const char *>(expected.data()), 64).toHex());
}

QTEST_MAIN(tst_SeniorKeyDownload)
#include "tst_seniorkeydownload.moc"
