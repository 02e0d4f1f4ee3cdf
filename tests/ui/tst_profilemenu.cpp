// Profile management on the device page of the real main window, against
// the simulated keyboard: the profile menu in its popup, creating (with the
// default schemes, up to ten), selecting, renaming, deleting, exporting and
// importing profiles, each with its message; failures told as failures.
// Profiles may share a name: the box chooses by index. The name field of a
// rename closes when the page shows another keyboard, layer or profile.
#include <QtTest>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>

#include <list>
#include <optional>
#include <string>

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "sdk/include/LumtarHid.h"
#include "sdk/include/LumtarXml.h"
#include "sdk/sim/SimController.h"
#include "sdk/store/AtomicFileWriter.h"
#include "support/DevicePageProbe.h"
#include "support/EventWait.h"
#include "support/ModalAnswer.h"
#include "support/SimMainWindow.h"
#include "support/TempHome.h"
#include "support/UnwritableStoreFile.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DProfileMenuToolWidget.h"
#include "widgets/ArrowWidget.h"

using lumtar::sim::SimController;

namespace {

// Reads every profile node of the store file at path and returns the indexes as ints, in the order
// the store lists them; an index string that is not a number becomes 0 through toInt.
QList<int> listedIndexes(const QByteArray &path)
{
    LumtarIndexNameList profiles;
    CLumtarXML_SelectProFileAllNodes(path.constData(), &profiles);
    QList<int> indexes;
    for (const auto &profile : profiles)
        indexes << QByteArray::fromStdString(profile.first).toInt();
    return indexes;
}

// Same node query as listedIndexes, but keeps the names, decoded from UTF-8. Read from an
// unchanged file, position i here matches position i there, which is how the tests pair a name
// with its index.
QStringList listedNames(const QByteArray &path)
{
    LumtarIndexNameList profiles;
    CLumtarXML_SelectProFileAllNodes(path.constData(), &profiles);
    QStringList names;
    for (const auto &profile : profiles)
        names << QString::fromUtf8(profile.second.c_str());
    return names;
}

// Replaces the profiles of the file with empty ones, in this store order,
// the first one current.
void setProfiles(const QByteArray &path, const QList<int> &order)
{
    // The deletions, creations and the change of current index are made inside one batch that is
    // committed only at the end. A failing QVERIFY returns from this helper before commit, so the
    // caller carries on with the test already marked failed.
    LumtarXmlBatch batch(path.constData());
    // Every listed profile goes first, so afterwards the file holds exactly the indexes of order
    // and no stale one.
    for (int index : listedIndexes(path))
        QVERIFY(CLumtarXML_DeleteProFileSelectedNode(path.constData(), QByteArray::number(index).constData()));
    for (int index : order) {
        // Each profile is named after its own index, e.g. order {5, 2} gives "Profile5" then
        // "Profile2", with no light or key data.
        const QByteArray name = "Profile" + QByteArray::number(index);
        QVERIFY(CLumtarXML_CreateProFileXmlParentNode(path.constData(), QByteArray::number(index).constData(),
                                                      name.constData(), 0));
    }
    // order.first() becomes the current profile, so order must not be empty.
    QVERIFY(CLumtarXML_ModifyXMLFileProfileIndex(path.constData(), order.first()));
    QVERIFY(batch.commit());
}

// Whole contents of the file, or an empty array when it cannot be opened, so a missing file
// compares equal to an empty one.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test starts its own main window on the simulated keyboard, drives the device page through
// its slots and widgets, and checks the result both on screen and in the profile store file.
class tst_ProfileMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void menuCreatesProfilesUpToTen();
    void createIndex_data();
    void createIndex();
    void pickingAProfileMakesItCurrent_data();
    void pickingAProfileMakesItCurrent();
    void rename_data();
    void rename();
    void deleteKeepsAListedProfileCurrent();
    void exportFileNames_data();
    void exportFileNames();
    void exportTwiceThenImport();
    void importRefused();
    void exportOnAFullDisk();
    void fnLayerFileHasItsOwnProfiles();
    void profilesOfOneName_data();
    void profilesOfOneName();
    void renameFieldFollowsTheShownProfile_data();
    void renameFieldFollowsTheShownProfile();

private:
    // Every test calls this first: child() and profilePath() read m_page, which is null until a
    // window is started.
    DDevicePage *startWindow(const char *model = "LT108HE") { return m_page = m_window.start(model); }
    // Looks the widget up by object name anywhere under the page; qFatal ends the whole run when
    // it is missing, so a renamed widget stops the run instead of leading to a null dereference.
    template <typename T> T *child(const char *name) const
    {
        T *w = m_page->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("missing %s", name);
        return w;
    }
    // Asked again each time rather than kept, because the path changes when the page switches to
    // the Fn layer.
    QByteArray profilePath() const { return DevicePageProbe(m_page).xmlProfilePath(); }
    void exportTo(const QString &folder);

    SimMainWindow m_window;
    DDevicePage *m_page = nullptr;
    // One temporary folder for the whole run; each test exports into its own subfolder so no test
    // sees another's files.
    QTemporaryDir m_files;
};

void tst_ProfileMenu::initTestCase()
{
    QVERIFY(SimMainWindow::initialise());
    QVERIFY(m_files.isValid());
}

void tst_ProfileMenu::cleanup()
{
    // Runs after every test, so each test starts with a fresh window; m_page is reset so a pointer
    // to the closed page is never used.
    m_window.close();
    m_page = nullptr;
}

void tst_ProfileMenu::menuCreatesProfilesUpToTen()
{
    startWindow();
    QVERIFY(DevicePageProbe(m_page).isKeyboardShown());
    const QByteArray path = profilePath();

    child<QPushButton>("pushButton_ProfileOperate")->click();
    QPointer<ArrowWidget> popup;
    // The popup is found as the visible ArrowWidget that holds the profile menu. QPointer turns
    // null if the popup is deleted, which the later check accepts as closed.
    for (ArrowWidget *candidate : m_page->findChildren<ArrowWidget *>())
        if (candidate->isVisible() && candidate->findChild<DProfileMenuToolWidget *>())
            popup = candidate;
    QVERIFY(popup);
    // On the button's screen, its arrow at the button.
    QPushButton *operate = child<QPushButton>("pushButton_ProfileOperate");
    const QRect screen = operate->screen()->availableGeometry();
    QVERIFY(screen.contains(popup->geometry()));
    // The arrow position plus 7, taken from the popup's left edge, must land on the global x of
    // the middle of the button's top edge.
    QCOMPARE(popup->x() + popup->arrowPos() + 7, operate->mapToGlobal(QPoint(operate->width() / 2, 0)).x());
    auto *menu = popup->findChild<DProfileMenuToolWidget *>();
    QStringList entries;
    // Label object names are used as they stand, including "label_ModifyNanme"; their texts must
    // appear in this order.
    for (const char *name : {"label_CreateNew", "label_Delete", "label_Export", "label_Import", "label_ModifyNanme"})
        entries << menu->findChild<QLabel *>(QLatin1String(name))->text();
    QCOMPARE(entries, QStringList({"Create", "Delete", "Export", "Import", "Modify Name"}));

    // A click on an entry closes the popup before the entry runs.
    QTest::mouseClick(menu->findChild<QLabel *>("label_CreateNew"), Qt::LeftButton);
    // Waits, since the popup may be hidden or deleted only later; either counts as closed.
    LUMTAR_TRY_VERIFY(!popup || !popup->isVisible());
    QCOMPARE(ModalAnswer::notice(m_page), QStringLiteral("Create profile successful"));
    // The new window's file holds only profile 1, so the created one is appended as index 2 and
    // named after it, while profile 1 stays current in the file and in the box.
    QCOMPARE(listedIndexes(path), QList<int>({1, 2}));
    QCOMPARE(listedNames(path).last(), QStringLiteral("Profile2"));
    QCOMPARE(CLumtarXML_GetCreateXMLFileProfileIndex(path.constData()), 1);
    QCOMPARE(DevicePageProbe(m_page).profileBox()->count(), 2);
    QCOMPARE(DevicePageProbe(m_page).profileBox()->currentText(), QStringLiteral("Profile1"));

    // The new profile's two schemes at LT108HE's places: A at row 3, column 1.
    std::list<CustomLightItemStu> alphabets, wasd;
    // Scheme nodes "0" and "1" of profile "2" are the two default schemes: 34 entries all blue and
    // 8 all red.
    CLumtarXML_ProFileCustomLightInfoSelectAll(path.constData(), "2", "0", &alphabets);
    CLumtarXML_ProFileCustomLightInfoSelectAll(path.constData(), "2", "1", &wasd);
    QCOMPARE(int(alphabets.size()), 34);
    QCOMPARE(int(wasd.size()), 8);
    for (const CustomLightItemStu &item : alphabets)
        QVERIFY(item.colorR == 0 && item.colorG == 0 && item.colorB == 255);
    bool aFound = false;
    for (const CustomLightItemStu &item : wasd) {
        QVERIFY(item.colorR == 255 && item.colorG == 0 && item.colorB == 0);
        // Key code "4" is the A key; it must sit at indexX 3, indexY 1 for this model.
        if (QByteArray(item.keyCode) == "4")
            aFound = item.indexX == 3 && item.indexY == 1;
    }
    QVERIFY(aFound);
    // Nodes "2" to "4" of the new profile stay empty.
    for (const char *node : {"2", "3", "4"}) {
        std::list<CustomLightItemStu> empty;
        CLumtarXML_ProFileCustomLightInfoSelectAll(path.constData(), "2", node, &empty);
        QVERIFY(empty.empty());
    }
    // Default light records for the three kinds.
    for (int kind = 0; kind < 3; ++kind)
        QVERIFY(CLumtarXML_IsProFileAlreadyHaveLightInfo(path.constData(), "2", kind, 2));

    // Eight further creations take the file from two profiles to ten, indexes 3 to 10 in order.
    for (int n = 3; n <= 10; ++n)
        m_page->onProfileCreate();
    QCOMPARE(listedIndexes(path), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The eleventh creation is refused with its notice and the file keeps its ten profiles.
    m_page->onProfileCreate();
    QCOMPARE(ModalAnswer::notice(m_page), QStringLiteral("The number of profile has reached the maximum"));
    QCOMPARE(listedIndexes(path).size(), 10);
}

void tst_ProfileMenu::createIndex_data()
{
    // order is the store order with its first entry current, restoreFirst restores that profile
    // before creating, and created is the index the new profile must get.
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<bool>("restoreFirst");
    QTest::addColumn<int>("created");
    // In each row the new index is one more than the largest existing one, wherever it is listed:
    // {1, 2, 3} and {2, 3, 1} give 4, {5, 2} gives 6.
    QTest::newRow("1,2,3") << QList<int>{1, 2, 3} << false << 4;
    QTest::newRow("2,3,1") << QList<int>{2, 3, 1} << false << 4;
    QTest::newRow("5,2") << QList<int>{5, 2} << false << 6;
    // Restoring profile 1 makes it the last listed one.
    QTest::newRow("after a restore") << QList<int>{1, 2, 3} << true << 4;
}

void tst_ProfileMenu::createIndex()
{
    QFETCH(QList<int>, order);
    QFETCH(bool, restoreFirst);
    QFETCH(int, created);
    startWindow("LT104RGB");
    const QByteArray path = profilePath();
    // The file is rewritten behind the page's back, and then the page is told to load it again.
    setProfiles(path, order);
    m_page->loadProfileKeyAndLightInfo();
    if (restoreFirst) {
        m_page->onResetoreCurrentProfile();
        QCOMPARE(ModalAnswer::notice(m_page), QStringLiteral("Operate successful"));
        QCOMPARE(listedIndexes(path).last(), order.first());
    }
    m_page->onProfileCreate();
    QCOMPARE(ModalAnswer::notice(m_page), QStringLiteral("Create profile successful"));
    QCOMPARE(listedIndexes(path).last(), created);
    QCOMPARE(listedNames(path).last(), QStringLiteral("Profile%1").arg(created));
    // Creating never moves the current profile: it stays at the first of order.
    QCOMPARE(DevicePageProbe(m_page).currentProfileIndex(), order.first());
}

void tst_ProfileMenu::pickingAProfileMakesItCurrent_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("writable profile file") << false;
    // The store refuses a file without write permission, root's process too.
    QTest::newRow("read-only profile file") << true;
}

void tst_ProfileMenu::pickingAProfileMakesItCurrent()
{
    QFETCH(bool, readOnly);
    startWindow("LT104RGB");
    const QByteArray path = profilePath();
    m_page->onProfileCreate();
    QComboBox *box = DevicePageProbe(m_page).profileBox();
    QCOMPARE(box->count(), 2);
    const QString file = QFile::decodeName(path);
    // Held in an optional so the read-only guard exists only in that row and lives until the end
    // of the test.
    std::optional<UnwritableStoreFile> unwritable;
    if (readOnly) {
        unwritable.emplace(file, UnwritableStoreFile::FileOnly);
        QVERIFY(unwritable->applied());
    }
    // Picking entry 1 (Profile2) makes it current when the file can be written; when it cannot,
    // everything stays on profile 1. E.g. read-only: file, page, data manager and box all report
    // 1, and a failure notice follows.
    const int shown = readOnly ? 1 : 2;
    // setCurrentIndex emits the box's change signals, so the page reacts as it would to a user's
    // pick.
    box->setCurrentIndex(1); // as the user picks it
    QCOMPARE(CLumtarXML_GetCreateXMLFileProfileIndex(path.constData()), shown);
    QCOMPARE(DevicePageProbe(m_page).currentProfileIndex(), shown);
    QCOMPARE(DDataManager::getInstance()->currentProfileIndex(), shown);
    QCOMPARE(box->currentText(), QStringLiteral("Profile%1").arg(shown));
    if (readOnly)
        QCOMPARE(ModalAnswer::notice(m_page), QStringLiteral("Operate failed"));
}

void tst_ProfileMenu::rename_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("told");
    // Blanks and non-ASCII names are stored as typed; an empty name and one of 640 characters are
    // refused, each with its own notice.
    QTest::newRow("plain") << "Gaming" << "Modify profile info successful";
    QTest::newRow("blanks") << "   " << "Modify profile info successful";
    QTest::newRow("non-ASCII") << QStringLiteral("Spiel ü 游戏") << "Modify profile info successful";
    QTest::newRow("empty") << "" << "Profile name can't empty";
    QTest::newRow("too long") << QString(640, QLatin1Char('n')) << "Profile name is too long";
}

void tst_ProfileMenu::rename()
{
    QFETCH(QString, name);
    QFETCH(QString, told);
    startWindow("LT104RGB");
    const QByteArray path = profilePath();
    auto *pages = child<QStackedWidget>("stackedWidget_2");
    auto *edit = child<QLineEdit>("lineEdit_profileName");
    // Lifted so that the 640-character row reaches the page's own length check instead of being
    // cut short by the field.
    edit->setMaxLength(32767); // whatever the form allows, the page checks

    // Opens the rename page with the field filled with the current profile's name.
    m_page->onProfileModifyName();
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("page_ModifyName"));
    QCOMPARE(edit->text(), QStringLiteral("Profile1"));
    edit->setText(name);
    child<QPushButton>("pushButton_Save")->click();
    QCOMPARE(ModalAnswer::notice(m_page), told);
    // Whether the name was accepted is read from the expected notice, so one body serves every
    // row.
    const bool accepted = told == QLatin1String("Modify profile info successful");
    // The file holds a single profile: it carries the new name on success and keeps "Profile1"
    // after a refusal.
    QCOMPARE(listedNames(path), QStringList(accepted ? name : QStringLiteral("Profile1")));
    // Success returns to the profile list; a refusal stays on the rename page with the typed text,
    // so the user can correct it.
    QCOMPARE(pages->currentWidget()->objectName(),
             QString::fromLatin1(accepted ? "page_ProfileList" : "page_ModifyName"));
    if (accepted)
        QCOMPARE(DevicePageProbe(m_page).profileBox()->currentText(), name);

    // Cancel returns to the list and clears the field, whichever row ran.
    child<QPushButton>("pushButton_Cancel")->click();
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("page_ProfileList"));
    QVERIFY(edit->text().isEmpty());
}

void tst_ProfileMenu::deleteKeepsAListedProfileCurrent()
{
    startWindow("LT104RGB");
    const QByteArray path = profilePath();
    // A file with a single profile refuses the deletion and keeps profile 1.
    m_page->onProfileDelete();
    QCOMPARE(ModalAnswer::notice(m_page), QStringLiteral("Need keep at least one profile"));
    QCOMPARE(listedIndexes(path), QList<int>({1}));

    setProfiles(path, {1, 2, 3});
    // Profile 2 is made current directly in the file before the page reloads, so the delete below
    // removes the middle profile.
    QVERIFY(CLumtarXML_ModifyXMLFileProfileIndex(path.constData(), 2));
    m_page->loadProfileKeyAndLightInfo();
    m_page->onProfileDelete();
    QCOMPARE(ModalAnswer::notice(m_page), QStringLiteral("Delete profile successful"));
    // Deleting current profile 2 leaves {1, 3}, and the first listed one, 1, becomes current in
    // the file, on the page and in the box.
    QCOMPARE(listedIndexes(path), QList<int>({1, 3}));
    QCOMPARE(CLumtarXML_GetCreateXMLFileProfileIndex(path.constData()), 1);
    QCOMPARE(DevicePageProbe(m_page).currentProfileIndex(), 1);
    QCOMPARE(DevicePageProbe(m_page).profileBox()->count(), 2);

    // A current index the file does not list cannot be deleted.
    QVERIFY(CLumtarXML_ModifyXMLFileProfileIndex(path.constData(), 7));
    m_page->loadProfileKeyAndLightInfo();
    m_page->onProfileDelete();
    QCOMPARE(ModalAnswer::notice(m_page), QStringLiteral("Delete profile failed"));
    QCOMPARE(listedIndexes(path), QList<int>({1, 3}));
}

void tst_ProfileMenu::exportTo(const QString &folder)
{
    // Starts the export and answers the folder dialog with folder; the answer must be accepted or
    // the caller's test fails.
    m_page->onProfileExport();
    QVERIFY(ModalAnswer::choose(folder));
}

void tst_ProfileMenu::exportFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("told");
    // The file name comes from the profile name: "/" becomes "_", ".." gets a leading "_" giving
    // "_..xml", and a 250-character name writes no file and is reported as a path that is too
    // long.
    QTest::newRow("plain") << "Gaming" << "Gaming.xml" << "Export profile successful";
    QTest::newRow("slash") << "a/b" << "a_b.xml" << "Export profile successful";
    QTest::newRow("dot dot") << ".." << "_..xml" << "Export profile successful";
    QTest::newRow("over-long") << QString(250, QLatin1Char('x')) << QString()
                               << "Export profile failed, the file path is too long";
}

void tst_ProfileMenu::exportFileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, fileName);
    QFETCH(QString, told);
    startWindow("LT104RGB");
    const QByteArray path = profilePath();
    QVERIFY(CLumtarXML_ModifyProfileNodeInfo(path.constData(), "1", name.toUtf8().constData()));
    // One folder per data row, named from the row's tag with spaces replaced, so rows never see
    // each other's files.
    const QString folder = m_files.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY(QDir().mkpath(folder));

    exportTo(folder);
    LUMTAR_TRY_COMPARE(ModalAnswer::notice(m_page), told);
    // Hidden files are listed too, so any file the export leaves behind, dot-file or not, is
    // counted.
    const QStringList written = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(written, fileName.isEmpty() ? QStringList() : QStringList(fileName));
    if (!fileName.isEmpty()) {
        const QByteArray exported = QFile::encodeName(QDir(folder).filePath(fileName));
        // The exported file is read back through the same store calls and must hold the one
        // profile under its name.
        QCOMPARE(listedNames(exported), QStringList(name));
    }

    // No folder chosen.
    m_page->onProfileExport();
    // Cancelling the folder dialog gives its own notice and writes nothing.
    QVERIFY(ModalAnswer::cancel());
    LUMTAR_TRY_COMPARE(ModalAnswer::notice(m_page), QStringLiteral("Please select save directory first"));
}

void tst_ProfileMenu::exportTwiceThenImport()
{
    startWindow("LT108HE");
    const QByteArray path = profilePath();
    const QString folder = m_files.filePath(QStringLiteral("twice"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(CLumtarXML_ModifyProfileNodeInfo(path.constData(), "1", "Games"));
    const QByteArray key = "4";
    // Profile 1 gets a macro on key "4" so that the import below can be checked for carrying key
    // data.
    QVERIFY(CLumtarXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", key.constData(), "A", "5", "0", "0",
                                                      "0"));
    exportTo(folder);
    LUMTAR_TRY_COMPARE(ModalAnswer::notice(m_page), QStringLiteral("Export profile successful"));
    m_page->onEveryPageBackTip(QStringLiteral("-"));
    exportTo(folder);
    LUMTAR_TRY_COMPARE(ModalAnswer::notice(m_page), QStringLiteral("Export profile successful"));
    const QByteArray exported = QFile::encodeName(folder + QStringLiteral("/Games.xml"));
    // The second export into the same folder does not replace Games.xml: it adds a second profile
    // to it, giving indexes 1 and 2.
    QCOMPARE(listedIndexes(exported), QList<int>({1, 2}));

    // The import takes the last listed profile as a further one, not current.
    QVERIFY(CLumtarXML_ModifyProfileNodeInfo(exported.constData(), "2", "Second"));
    m_page->onProfileImport();
    QVERIFY(ModalAnswer::choose(QFile::decodeName(exported)));
    LUMTAR_TRY_COMPARE(ModalAnswer::notice(m_page), QStringLiteral("Import profile successful"));
    // Only "Second", the last listed profile of the file, is added, under index 2, and profile 1
    // stays current.
    QCOMPARE(listedNames(path), QStringList({"Games", "Second"}));
    QCOMPARE(listedIndexes(path), QList<int>({1, 2}));
    QCOMPARE(CLumtarXML_GetCreateXMLFileProfileIndex(path.constData()), 1);
    QCOMPARE(DevicePageProbe(m_page).profileBox()->count(), 2);
    // With everything stored under it.
    KeyOperateInfoStu item{};
    // The imported profile's key "4" entry must be found under its new index; it came from the
    // second export of profile 1, which carried the macro.
    const QByteArray imported = QByteArray::number(listedIndexes(path).last());
    QVERIFY(CLumtarXML_SelectProFileKeyOperateInfo(path.constData(), imported.constData(), "4", &item));
}

void tst_ProfileMenu::importRefused()
{
    startWindow("LT104RGB");
    const QByteArray path = profilePath();

    // An existing file that is not a profile store: the export leaves it.
    const QString folder = m_files.filePath(QStringLiteral("foreign"));
    QVERIFY(QDir().mkpath(folder));
    // "Profile1.xml" is the name the export of Profile1 would use, so the export meets this
    // existing file that is not a profile store.
    const QString foreign = folder + QStringLiteral("/Profile1.xml");
    {
        QFile file(foreign);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<notes>mine</notes>\n");
    }
    exportTo(folder);
    LUMTAR_TRY_COMPARE(ModalAnswer::notice(m_page), QStringLiteral("Export profile failed"));
    // The failed export leaves the file byte for byte and writes nothing else into the folder.
    QCOMPARE(fileBytes(foreign), QByteArray("<notes>mine</notes>\n"));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({"Profile1.xml"}));

    // Nor can it be imported.
    m_page->onProfileImport();
    QVERIFY(ModalAnswer::choose(foreign));
    LUMTAR_TRY_COMPARE(ModalAnswer::notice(m_page), QStringLiteral("Import profile failed"));
    // Importing that same file fails and the store keeps its single profile.
    QCOMPARE(listedIndexes(path), QList<int>({1}));

    // No file chosen.
    m_page->onProfileImport();
    QVERIFY(ModalAnswer::cancel());
    LUMTAR_TRY_COMPARE(ModalAnswer::notice(m_page), QStringLiteral("Please select import file first"));

    // A full file takes none.
    const QString source = m_files.filePath(QStringLiteral("source.xml"));
    // A separate store with one profile, "Other", is built as a valid import source, while the
    // page's own file is filled to ten profiles.
    QVERIFY(CLumtarXML_CreateXMLFile(QFile::encodeName(source).constData()));
    QVERIFY(CLumtarXML_CreateProFileXmlParentNode(QFile::encodeName(source).constData(), "1", "Other", 0));
    setProfiles(path, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    m_page->loadProfileKeyAndLightInfo();
    m_page->onProfileImport();
    QVERIFY(ModalAnswer::choose(source));
    LUMTAR_TRY_COMPARE(ModalAnswer::notice(m_page), QStringLiteral("The number of profile has reached the maximum"));
    // The import is refused because the file is full, and it keeps ten profiles.
    QCOMPARE(listedIndexes(path).size(), 10);
}

void tst_ProfileMenu::exportOnAFullDisk()
{
    using lumtar::store::AtomicFileWriter;
    startWindow("LT104RGB");
    const QString folder = m_files.filePath(QStringLiteral("full"));
    QVERIFY(QDir().mkpath(folder));
    // The writer is made to fail as on a full disk for this export only and is switched back
    // afterwards, so later writes in the run succeed.
    AtomicFileWriter::setFaultForTesting(AtomicFileWriter::Fault::DiskFull);
    exportTo(folder);
    LUMTAR_TRY_COMPARE(ModalAnswer::notice(m_page), QStringLiteral("Export profile failed"));
    AtomicFileWriter::setFaultForTesting(AtomicFileWriter::Fault::None);
    // Neither a half-written nor an empty file is left.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void tst_ProfileMenu::fnLayerFileHasItsOwnProfiles()
{
    startWindow("LT108HE");
    // The default layer's path is kept, since profilePath() will point at the Fn file once the
    // layer switches.
    const QByteArray defaults = profilePath();
    const QString folder = m_files.filePath(QStringLiteral("fn"));
    QVERIFY(QDir().mkpath(folder));
    exportTo(folder);
    LUMTAR_TRY_COMPARE(ModalAnswer::notice(m_page), QStringLiteral("Export profile successful"));

    // Switching to layer 1 moves the page onto the Fn layer's own store file.
    m_page->onDefaultLayerAndFnLayerSwitch(1);
    const QByteArray fn = profilePath();
    QVERIFY(fn.endsWith("/appProfile_FN.xml"));
    m_page->onProfileImport();
    // The default layer's export is imported into the Fn file.
    QVERIFY(ModalAnswer::choose(folder + QStringLiteral("/Profile1.xml")));
    LUMTAR_TRY_COMPARE(ModalAnswer::notice(m_page), QStringLiteral("Import profile successful"));
    m_page->onProfileCreate();
    QCOMPARE(ModalAnswer::notice(m_page), QStringLiteral("Create profile successful"));
    m_page->onProfileModifyName();
    m_page->findChild<QLineEdit *>("lineEdit_profileName")->setText(QStringLiteral("Fn one"));
    child<QPushButton>("pushButton_Save")->click();
    // The rename hits the Fn file's current first profile, the import adds its Profile1 next, and
    // the created profile, index 3, comes last as Profile3.
    QCOMPARE(listedNames(fn), QStringList({"Fn one", "Profile1", "Profile3"}));
    QCOMPARE(DevicePageProbe(m_page).profileBox()->count(), 3);
    // The default layer's file has none of it.
    QCOMPARE(listedNames(defaults), QStringList({"Profile1"}));
    // Back on layer 0 the box again lists the default file's single profile.
    m_page->onDefaultLayerAndFnLayerSwitch(0);
    QCOMPARE(DevicePageProbe(m_page).profileBox()->count(), 1);
}

void tst_ProfileMenu::profilesOfOneName_data()
{
    QTest::addColumn<bool>("byImport");
    // Two ways to end up with two profiles of one name: a rename, or importing the file's own
    // export.
    QTest::newRow("renamed to another's name") << false;
    QTest::newRow("an export imported back") << true;
}

void tst_ProfileMenu::profilesOfOneName()
{
    QFETCH(bool, byImport);
    startWindow("LT104RGB");
    DevicePageProbe probe(m_page);
    const QByteArray path = profilePath();
    if (byImport) {
        const QString folder = m_files.filePath(QStringLiteral("same name"));
        QVERIFY(QDir().mkpath(folder));
        exportTo(folder);
        LUMTAR_TRY_COMPARE(ModalAnswer::notice(m_page), QStringLiteral("Export profile successful"));
        // The import adds a copy of Profile1 next to the original, so both are named "Profile1".
        m_page->onProfileImport();
        QVERIFY(ModalAnswer::choose(folder + QStringLiteral("/Profile1.xml")));
        LUMTAR_TRY_COMPARE(ModalAnswer::notice(m_page), QStringLiteral("Import profile successful"));
    } else {
        // The rename applies to the current profile, Profile1, so after it both profiles are named
        // "Profile2".
        m_page->onProfileCreate();
        m_page->onProfileModifyName();
        child<QLineEdit>("lineEdit_profileName")->setText(QStringLiteral("Profile2"));
        child<QPushButton>("pushButton_Save")->click();
        QCOMPARE(ModalAnswer::notice(m_page), QStringLiteral("Modify profile info successful"));
    }
    const QList<int> indexes = listedIndexes(path);
    QCOMPARE(indexes.size(), 2);
    // Both listed names are equal, so from here on only the box's position and item data can tell
    // the profiles apart.
    QCOMPARE(listedNames(path).first(), listedNames(path).last());

    // The box shows the entry of the current profile, not the first of its
    // name, and each entry can be picked.
    QComboBox *box = probe.profileBox();
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->currentIndex(), 0);
    box->setCurrentIndex(1); // as the user picks it
    QCOMPARE(probe.currentProfileIndex(), indexes.last());
    QCOMPARE(CLumtarXML_GetCreateXMLFileProfileIndex(path.constData()), indexes.last());
    QCOMPARE(box->currentIndex(), 1);
    // Each box entry carries its store index as item data, so a pick is resolved by index, never
    // by name.
    QCOMPARE(box->currentData().toInt(), indexes.last());
    box->setCurrentIndex(0);
    QCOMPARE(probe.currentProfileIndex(), indexes.first());
    QCOMPARE(CLumtarXML_GetCreateXMLFileProfileIndex(path.constData()), indexes.first());
    QCOMPARE(box->currentIndex(), 0);

    // Renaming renames the profile shown, and the box stays on it.
    box->setCurrentIndex(1);
    m_page->onProfileModifyName();
    child<QLineEdit>("lineEdit_profileName")->setText(QStringLiteral("Second"));
    child<QPushButton>("pushButton_Save")->click();
    QCOMPARE(listedNames(path).last(), QStringLiteral("Second"));
    QCOMPARE(box->currentIndex(), 1);
    QCOMPARE(box->currentText(), QStringLiteral("Second"));
}

void tst_ProfileMenu::renameFieldFollowsTheShownProfile_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("another keyboard chosen") << "keyboard";
    QTest::newRow("Fn layer shown") << "layer";
    QTest::newRow("profile switched by the keyboard") << "profile";
}

void tst_ProfileMenu::renameFieldFollowsTheShownProfile()
{
    QFETCH(QString, change);
    // A second keyboard is plugged before the window starts, so the page lists two links and one
    // can be switched to.
    SimController::instance().plug("LT104RGB");
    startWindow("LT108HE");
    DevicePageProbe probe(m_page);
    QVERIFY(probe.isKeyboardShown());
    QCOMPARE(probe.links().size(), 2);
    const QByteArray first = profilePath();
    // Profile 2 is added to the shown keyboard's file so the profile row has a profile to switch
    // to.
    QVERIFY(CLumtarXML_CreateProFileXmlParentNode(first.constData(), "2", "Profile2", 0));
    m_page->loadProfileKeyAndLightInfo();
    auto *pages = child<QStackedWidget>("stackedWidget_2");

    m_page->onProfileModifyName();
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("page_ModifyName"));
    child<QLineEdit>("lineEdit_profileName")->setText(QStringLiteral("Renamed"));
    DDeviceKeyboardLink *shown = probe.currentLink();
    if (change == QLatin1String("keyboard")) {
        const QMap<QString, DDeviceKeyboardLink *> links = probe.links();
        // Takes the map key that does not belong to the shown link: with two entries, the other
        // one of first and last.
        const QString other = links.key(shown) == links.firstKey() ? links.lastKey() : links.firstKey();
        m_page->onHidItemMouseClicked(probe.infoMap().value(other));
        // Waits for the page to finish handling the keyboard switch before checking which link is
        // shown.
        QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
        QVERIFY(probe.isKeyboardShown());
        QVERIFY(probe.currentLink() != shown);
    } else if (change == QLatin1String("layer")) {
        m_page->onDefaultLayerAndFnLayerSwitch(1);
        QVERIFY(profilePath().endsWith("/appProfile_FN.xml"));
    } else {
        // Emits the link's signal as the keyboard itself would when its profile changes, here to
        // profile 2.
        emit shown->sigCustomEventChangProfile(2);
        QCOMPARE(probe.currentProfileIndex(), 2);
    }

    // The field went with the profile it was opened for, and the name typed
    // is said to be lost; its tick, should it still come, renames nothing.
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("page_ProfileList"));
    QCOMPARE(ModalAnswer::notice(m_page), QStringLiteral("The profile name was not saved"));
    // Save is clicked after the field has closed; neither the first keyboard's file nor the file
    // now shown may get the typed name.
    child<QPushButton>("pushButton_Save")->click();
    QCOMPARE(listedNames(first), QStringList({"Profile1", "Profile2"}));
    QVERIFY(!listedNames(profilePath()).contains(QStringLiteral("Renamed")));
}

int main(int argc, char **argv)
{
    // Constructed before the application and held for the whole run.
    TempHome home;
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("lumtar-test"));
    tst_ProfileMenu test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_profilemenu.moc"
