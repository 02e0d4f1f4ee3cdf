// The trigger-point popup on a real advanced-key store: it opens on point
// 1's value, a release stores points 1 and 4 only and says so, nothing is
// said when the store refuses the record, and the close button.
#include <QtTest>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

#include <list>
#include <memory>

#include "core/DDataManager.h"
#include "sdk/include/LumtarXml.h"
#include "sdk/store/AtomicFileWriter.h"
#include "support/TempHome.h"
#include "support/WindowWait.h"
#include "ui/seniorKeys/DStrokeConfigView.h"
#include "ui/seniorKeys/SeniorKeyRecord.h"
#include "widgets/MySlider.h"

using lumtar::store::AtomicFileWriter;

// Each test works on a fresh XML store file and a fresh view, both set up in init().
class tst_StrokeConfigView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensOnPointOne_data();
    void opensOnPointOne();
    void releaseStoresPointsOneAndFour();
    void keyboardChangesOnlyTheLabel();
    void storeRefuses();
    void closeButton();

private:
    SeniorKeyInfoStu stored(int id) const;
    static void dragHandleTo(MySlider *slider, int value);

    // One temporary home is used for the whole run; each test's file is placed inside it.
    std::unique_ptr<TempHome> m_home;
    QByteArray m_path;
    // A counter that gives each test a different file name (SeniorKeyConfig1.xml,
    // SeniorKeyConfig2.xml, and so on), so that no test reads another's records.
    int m_no = 0;
    // The view is owned here so that cleanup() can destroy it before the next init() builds a new
    // one.
    std::unique_ptr<DStrokeConfigView> m_view;
};

void tst_StrokeConfigView::initTestCase()
{
    m_home = std::make_unique<TempHome>();
    // The theme is loaded once and before any view exists.
    DDataManager::getInstance()->loadThemeConfig(0);
}

void tst_StrokeConfigView::init()
{
    m_path = QFile::encodeName(m_home->path() + QStringLiteral("/SeniorKeyConfig%1.xml").arg(++m_no));
    // Creates the file, then its parent node, then points the data manager at it, checking each
    // step; a record can only be added once all three have succeeded.
    QVERIFY(CLumtarXML_SeniorKey_CreateXMLFile(m_path.constData()));
    QVERIFY(CLumtarXML_SeniorKey_CreateProFileXmlParentNode(m_path.constData()));
    QVERIFY(DDataManager::getInstance()->setSeniorKeyXmlPath(m_path.constData()));
    // Record id 1 has non-travel fields set (slot 2 text "3,4", dksAction[1][1] = 2), so the tests
    // can check that a release changes only the trigger points.
    SeniorKeyInfoStu record = SeniorKeyRecord::newRecord(1, LUMTAR_SENIOR_DKS);
    SeniorKeyRecord::setSlotText(&record, 2, "3,4");
    record.dksAction[1][1] = 2;
    QVERIFY(CLumtarXML_SeniorKey_AddInfoItem(m_path.constData(), LUMTAR_SENIOR_DKS, record));
    m_view = std::make_unique<DStrokeConfigView>();
    // Turning off delete-on-close keeps the unique_ptr as the only owner; otherwise closing the
    // view could delete it behind the pointer.
    m_view->setAttribute(Qt::WA_DeleteOnClose, false);
}

void tst_StrokeConfigView::cleanup()
{
    // Resetting the injected fault here means a failing test cannot leave the writer failing for
    // the following tests.
    AtomicFileWriter::setFaultForTesting(AtomicFileWriter::Fault::None);
    m_view.reset();
}

// Reads every record back from the file and returns the one with the given id, or a
// default-constructed record if there is none.
SeniorKeyInfoStu tst_StrokeConfigView::stored(int id) const
{
    std::list<SeniorKeyInfoStu> records;
    CLumtarXML_SeniorKey_SelectAllInfoItem(m_path.constData(), &records);
    for (const SeniorKeyInfoStu &r : records)
        if (r.id == id)
            return r;
    return SeniorKeyInfoStu{};
}

void tst_StrokeConfigView::dragHandleTo(MySlider *slider, int value)
{
    // Presses at the handle's current position, at half the slider's height.
    const int y = slider->height() / 2;
    const QPoint from(slider->handlePosition(), y);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, from);
    // Move until the slider reads the value (the style decides the pixels).
    for (int x = 0; x < slider->width() && slider->value() != value; ++x) {
        QMouseEvent move(QEvent::MouseMove, QPoint(x, y), slider->mapToGlobal(QPoint(x, y)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(slider, &move);
    }
    // Releases over the handle's new position, which triggers the view's release handling.
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->handlePosition(), y));
}

void tst_StrokeConfigView::opensOnPointOne_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("label");
    // Values are in tenths of a millimetre: 15 is shown as "1.5mm". When the points differ, point
    // 1's value (23) is shown and point 4's (30) is not.
    QTest::newRow("new record") << 15 << 15 << 15 << "1.5mm";
    QTest::newRow("points differ") << 23 << 30 << 23 << "2.3mm";
    // A point 1 of 90 opens with the slider at 36 and the label "3.6mm".
    QTest::newRow("out of range") << 90 << 15 << 36 << "3.6mm";
}

void tst_StrokeConfigView::opensOnPointOne()
{
    QFETCH(int, first);
    QFETCH(int, last);
    // Before any record is set, the label reads 1.0mm.
    QCOMPARE(m_view->findChild<QLabel *>(QStringLiteral("label_StrokeView"))->text(), QStringLiteral("1.0mm"));
    SeniorKeyInfoStu record = stored(1);
    record.triggerPoint[0] = first;
    record.triggerPoint[3] = last;
    m_view->setSeniorKeyInfo(record);
    // QTEST compares against the current row's column of that name.
    QTEST(m_view->findChild<MySlider *>()->value(), "value");
    QTEST(m_view->findChild<QLabel *>(QStringLiteral("label_StrokeView"))->text(), "label");
    // The popup's size is fixed at 460 x 150.
    QCOMPARE(m_view->size(), QSize(460, 150));
}

void tst_StrokeConfigView::releaseStoresPointsOneAndFour()
{
    m_view->setSeniorKeyInfo(stored(1));
    // The view must be shown and exposed so that the synthesized mouse events land on real
    // geometry.
    m_view->show();
    QVERIFY(WindowWait::exposed(m_view.get(), LUMTAR_EVENT_WAIT_HERE));
    QSignalSpy changed(m_view.get(), &DStrokeConfigView::sigTheDKSStrokeStuChanged);
    auto *slider = m_view->findChild<MySlider *>();
    dragHandleTo(slider, 23);
    QCOMPARE(slider->value(), 23);
    // One drag sends one signal: the view stores and reports on release, not on each move.
    QCOMPARE(changed.count(), 1);
    const SeniorKeyInfoStu r = stored(1);
    // Points 1 and 4 take the dragged 23, while points 2 and 3 read 36.
    QCOMPARE(QVector<int>({r.triggerPoint[0], r.triggerPoint[1], r.triggerPoint[2], r.triggerPoint[3]}),
             QVector<int>({23, 36, 36, 23}));
    // The slot text and the DKS action survive the store unchanged.
    QCOMPARE(SeniorKeyRecord::slotText(r, 2), QByteArray("3,4"));
    QCOMPARE(r.dksAction[1][1], 2);
    // The view's own copy of the record is updated to match the store.
    QCOMPARE(m_view->seniorKeyInfo().triggerPoint[3], 23);
    QCOMPARE(m_view->findChild<QLabel *>(QStringLiteral("label_StrokeView"))->text(), QStringLiteral("2.3mm"));

    // A release without a move stores again and says so again.
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->handlePosition(), slider->height() / 2));
    // Each release counts, whether or not the value changed.
    QCOMPARE(changed.count(), 2);
}

void tst_StrokeConfigView::keyboardChangesOnlyTheLabel()
{
    m_view->setSeniorKeyInfo(stored(1));
    QSignalSpy changed(m_view.get(), &DStrokeConfigView::sigTheDKSStrokeStuChanged);
    // A value set without the mouse updates the label only: no signal is sent and the store keeps
    // 15.
    m_view->findChild<MySlider *>()->setValue(36);
    QCOMPARE(m_view->findChild<QLabel *>(QStringLiteral("label_StrokeView"))->text(), QStringLiteral("3.6mm"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(stored(1).triggerPoint[0], 15);
}

void tst_StrokeConfigView::storeRefuses()
{
    m_view->setSeniorKeyInfo(stored(1));
    QSignalSpy changed(m_view.get(), &DStrokeConfigView::sigTheDKSStrokeStuChanged);
    QSignalSpy refused(m_view.get(), &DStrokeConfigView::sigTheDKSStrokeStuRefused);
    auto *slider = m_view->findChild<MySlider *>();
    // The value is set and the release slot called directly while the writer is made to fail as if
    // the disk were full.
    slider->setValue(30);
    AtomicFileWriter::setFaultForTesting(AtomicFileWriter::Fault::DiskFull);
    m_view->onSliderStrokeViewReleased();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(refused.count(), 1);
    AtomicFileWriter::setFaultForTesting(AtomicFileWriter::Fault::None);
    // The fault is cleared before reading back, so this read shows what the failed write left in
    // the file: the old 15.
    QCOMPARE(stored(1).triggerPoint[0], 15);
    // The popup shows the stored travel again, not the refused one.
    QCOMPARE(m_view->seniorKeyInfo().triggerPoint[0], 15);
    QCOMPARE(slider->value(), 15);
    QCOMPARE(m_view->findChild<QLabel *>(QStringLiteral("label_StrokeView"))->text(), QStringLiteral("1.5mm"));

    // A record the store does not hold is refused as well.
    SeniorKeyInfoStu gone = stored(1);
    // Id 77 is not in the store, so storing it is refused even though no fault is set.
    gone.id = 77;
    m_view->setSeniorKeyInfo(gone);
    m_view->onSliderStrokeViewReleased();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(refused.count(), 2);
}

void tst_StrokeConfigView::closeButton()
{
    // Allocated with new because a close is expected to delete the view itself; the QPointer turns
    // null once that has happened.
    auto *view = new DStrokeConfigView;
    QPointer<DStrokeConfigView> guard(view);
    view->show();
    QSignalSpy closing(view, &DStrokeConfigView::sigTheStrokeConfigViewClose);
    QTest::mouseClick(view->findChild<QPushButton *>(QStringLiteral("pushButton_Close")), Qt::LeftButton);
    QCOMPARE(closing.count(), 1);
    // Runs the pending deferred deletions, so the check that follows sees whether close scheduled
    // a deleteLater.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
}

// QTEST_MAIN supplies main() and runs every slot of this class.
QTEST_MAIN(tst_StrokeConfigView)
#include "tst_strokeconfigview.moc"
