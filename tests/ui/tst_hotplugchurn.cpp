// Hot-plug churn through the real main window and the simulated keyboards:
// a short seeded run of mixed plug and unplug cycles (keyboards by cable and
// behind receivers, unplugs while opening, during downloads and while the
// light runs, replugs, two keyboards at once). After each cycle the device
// list and the page match what is plugged, and every download told as
// successful put every report on its keyboard. The seed is printed;
// LUMTAR_CHURN_SEED and LUMTAR_CHURN_CYCLES choose another run (the
// benchmark bench_hotplugchurn runs long ones). A keyboard not shown that
// is plugged back under its path, sooner or later than the device-change
// notices settle, is opened afresh, opens when chosen and takes a download;
// the shown keyboard out and back within one change is shown again.
#include <QtTest>

#include <cstdio>

#include "support/HotplugChurn.h"
#include "support/LogCapture.h"
#include "support/SimMainWindow.h"
#include "support/TempHome.h"

class tst_HotplugChurn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mixedCycles();
    void replugOfAKeyboardNotShown_data();
    void replugOfAKeyboardNotShown();
    void replugOfTheShownKeyboard_data();
    void replugOfTheShownKeyboard();
};

void tst_HotplugChurn::initTestCase()
{
    QVERIFY(SimMainWindow::initialise());
}

void tst_HotplugChurn::mixedCycles()
{
    const quint32 seed = HotplugChurn::seedFromEnvironment();
    const int cycles = HotplugChurn::cyclesFromEnvironment(20);
    // Printed past the test's cap on messages, which the page's log fills.
    std::printf("churn seed %u, %d cycles\n", seed, cycles);
    std::fflush(stdout);
    HotplugChurn churn(seed);
    QVERIFY2(churn.start(), qPrintable(churn.why()));
    for (int i = 0; i < cycles; ++i)
        QVERIFY2(churn.runCycle(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(churn.why())));
    std::printf("%s\n", qPrintable(churn.summary()));
    std::fflush(stdout);
    churn.stop();
}

void tst_HotplugChurn::replugOfAKeyboardNotShown_data()
{
    QTest::addColumn<int>("gapMs");
    QTest::newRow("back at once") << 0;
    QTest::newRow("back after 70 ms") << 70;
    QTest::newRow("back after 150 ms") << 150;
    QTest::newRow("back after 400 ms, its removal passed on") << 400;
}

void tst_HotplugChurn::replugOfAKeyboardNotShown()
{
    QFETCH(int, gapMs);
    LogCapture log;
    HotplugChurn churn(HotplugChurn::seedFromEnvironment());
    QVERIFY2(churn.start(), qPrintable(churn.why()));
    QVERIFY2(churn.replugNotShownAndUse(gapMs), qPrintable(churn.why()));
    // Nothing was written into a link that had lost its keyboard.
    QCOMPARE(log.countContaining(QStringLiteral("[Write Sensitivity-data] Failed")), 0);
    churn.stop();
}

void tst_HotplugChurn::replugOfTheShownKeyboard_data()
{
    // Out and back within one change, the keyboard shown stays shown, also
    // when its open was over before it went; its removal passed on before
    // it is back, the keyboard shown in its place stays.
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<bool>("asOneChange");
    QTest::newRow("back at once") << 0 << true;
    QTest::newRow("back after 150 ms, one change") << 150 << true;
    QTest::newRow("back after 400 ms, its removal passed on") << 400 << false;
}

void tst_HotplugChurn::replugOfTheShownKeyboard()
{
    QFETCH(int, gapMs);
    QFETCH(bool, asOneChange);
    HotplugChurn churn(HotplugChurn::seedFromEnvironment());
    QVERIFY2(churn.start(), qPrintable(churn.why()));
    QVERIFY2(churn.replugShownKeyboard(gapMs, asOneChange), qPrintable(churn.why()));
    churn.stop();
}

int main(int argc, char **argv)
{
    TempHome home;
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("lumtar-test"));
    tst_HotplugChurn test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hotplugchurn.moc"
