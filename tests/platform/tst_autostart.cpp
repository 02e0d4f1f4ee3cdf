// The XDG autostart entry: where it goes, an Exec line that gives the
// program path back unchanged whatever characters it holds, and whether it
// starts the program at login as the desktop reads it.
#include <QtTest>

#include <QFile>

#include <sys/stat.h>

#include "platform/autostart/AutoStartEntry.h"
#include "support/HangBreaker.h"
#include "support/TempHome.h"

namespace {

// Reads an Exec value back as a desktop environment does: the string-value
// escapes first, then the quoting of the first argument.
QStringList parseExec(const QString &value)
{
    // First pass undoes the desktop string-value escapes: a backslash followed by n or t becomes a
    // newline or tab, a backslash before any other character yields that character, and a lone
    // trailing backslash is kept as it is.
    QString unescaped;
    for (int i = 0; i < value.size(); ++i) {
        if (value.at(i) == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value.at(++i);
            unescaped += next == QLatin1Char('n') ? QChar('\n') : next == QLatin1Char('t') ? QChar('\t') : next;
        } else {
            unescaped += value.at(i);
        }
    }
    // Second pass splits on spaces outside double quotes, so "/opt/My Apps/lumtar" stays one
    // argument when quoted.
    QStringList args;
    QString current;
    bool quoted = false;
    // Records that a quote opened the current argument, so that "" still yields an empty argument
    // while runs of spaces yield none.
    bool any = false;
    for (int i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped.at(i);
        if (quoted) {
            if (c == QLatin1Char('\\') && i + 1 < unescaped.size()) {
                current += unescaped.at(++i);
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                current += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            any = true;
        } else if (c == QLatin1Char(' ')) {
            if (any || !current.isEmpty())
                args << current;
            current.clear();
            any = false;
        } else {
            current += c;
        }
    }
    if (any || !current.isEmpty())
        args << current;
    // Percent unescaping runs last, after splitting, so "/opt/100%%/lumtar" comes back as
    // "/opt/100%/lumtar".
    for (QString &arg : args)
        arg.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return args;
}

// Returns the value of the first line starting with "Exec=", whatever group it sits in, or an
// empty string when there is none; parseExec of that empty string gives an empty list, which fails
// the comparison.
QString execValue(const QString &entryText)
{
    for (const QString &line : entryText.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Exec=")))
            return line.mid(5);
    return QString();
}

} // namespace

class tst_AutoStart : public QObject
{
    Q_OBJECT

private slots:
    void execLineKeepsThePath_data();
    void execLineKeepsThePath();
    void entryIsWrittenAndRemoved();
    void applicationNameStaysInsideTheFolder_data();
    void applicationNameStaysInsideTheFolder();
    void entryStartsAtLogin_data();
    void entryStartsAtLogin();

private:
    // Every expected path in these tests is built from this object's configHome() followed by
    // "/autostart/".
    TempHome m_home;
};

void tst_AutoStart::execLineKeepsThePath_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("expected");
    // Each expected line is the path in double quotes, then a space, then the argument unquoted.
    QTest::newRow("plain") << "/usr/bin/lumtar" << "\"/usr/bin/lumtar\" --AutoUp";
    QTest::newRow("blank") << "/opt/My Apps/lumtar" << "\"/opt/My Apps/lumtar\" --AutoUp";
    // A quote in the path becomes \" inside the quotes; the quoted-branch backslash rule in
    // parseExec turns it back into a bare quote.
    QTest::newRow("quote") << "/opt/a\"b/lumtar" << "\"/opt/a\\\"b/lumtar\" --AutoUp";
    QTest::newRow("dollar and backtick") << "/opt/$HOME`x`/lumtar" << "\"/opt/\\$HOME\\`x\\`/lumtar\" --AutoUp";
    // One backslash in the path becomes two in execLine. For parseExec to return one, the file
    // must hold four, because both of its passes each halve them.
    QTest::newRow("backslash") << "/opt/a\\b/lumtar" << "\"/opt/a\\\\b/lumtar\" --AutoUp";
    // Percent is doubled, which parseExec's final replace undoes.
    QTest::newRow("percent") << "/opt/100%/lumtar" << "\"/opt/100%%/lumtar\" --AutoUp";
}

void tst_AutoStart::execLineKeepsThePath()
{
    QFETCH(QString, program);
    QFETCH(QString, expected);
    QCOMPARE(AutoStartEntry::execLine(program, QStringLiteral("--AutoUp")), expected);

    // The round trip through the written file checks the Exec line as a desktop would read it, not
    // only the string that execLine returns.
    QVERIFY(AutoStartEntry::write(QStringLiteral("lumtar"), program, QStringLiteral("--AutoUp")));
    QFile file(AutoStartEntry::entryPath(QStringLiteral("lumtar")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QCOMPARE(parseExec(execValue(text)), (QStringList{program, QStringLiteral("--AutoUp")}));
}

void tst_AutoStart::entryIsWrittenAndRemoved()
{
    const QString path = AutoStartEntry::entryPath(QStringLiteral("lumtar"));
    QCOMPARE(path, m_home.configHome() + QStringLiteral("/autostart/lumtar.desktop"));
    QVERIFY(AutoStartEntry::write(QStringLiteral("lumtar"), QStringLiteral("/usr/bin/lumtar"),
                                  QStringLiteral("--AutoUp")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // The group header must be the very first line, not merely present somewhere in the file.
    QCOMPARE(lines.value(0), QStringLiteral("[Desktop Entry]"));
    QVERIFY(lines.contains(QStringLiteral("Type=Application")));
    QVERIFY(lines.contains(QStringLiteral("Name=lumtar")));
    file.close();

    QVERIFY(AutoStartEntry::remove(QStringLiteral("lumtar")));
    QVERIFY(!QFile::exists(path));
    // A second remove, with nothing left at the path, must still report success.
    QVERIFY(AutoStartEntry::remove(QStringLiteral("lumtar")));
}

void tst_AutoStart::applicationNameStaysInsideTheFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");
    // Slashes become underscores, so the name cannot climb out of the autostart folder; an empty
    // name or ".." falls back to "lumtar.desktop".
    QTest::newRow("slash") << "../../evil" << ".._.._evil.desktop";
    QTest::newRow("empty") << "" << "lumtar.desktop";
    QTest::newRow("dot dot") << ".." << "lumtar.desktop";
}

void tst_AutoStart::applicationNameStaysInsideTheFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, fileName);
    const QString path = AutoStartEntry::entryPath(name);
    QCOMPARE(path, m_home.configHome() + QStringLiteral("/autostart/") + fileName);
    // Writing under these names must succeed and land at exactly the sanitised path.
    QVERIFY(AutoStartEntry::write(name, QStringLiteral("/usr/bin/lumtar"), QStringLiteral("--AutoUp")));
    QVERIFY(QFile::exists(path));
}

void tst_AutoStart::entryStartsAtLogin_data()
{
    QTest::addColumn<QString>("place"); // "entry": the program's entry, changed as the row says; else what is there
    QTest::addColumn<QString>("from");  // a line of the entry ...
    QTest::addColumn<QString>("to");    // ... and what it becomes ("" drops it)
    QTest::addColumn<bool>("starts");

    // Rows that edit the entry replace this exact line followed by a newline. The edit first
    // verifies that the written entry contains it, so every such row depends on write emitting it
    // verbatim.
    const QString enabled = QStringLiteral("X-GNOME-Autostart-enabled=true");
    QTest::newRow("as written") << "entry" << "" << "" << true;
    // The written entry is removed and nothing is put in its place.
    QTest::newRow("none") << "nothing" << "" << "" << false;
    // Turned off in the desktop's start-up settings.
    QTest::newRow("Hidden=true") << "entry" << enabled << enabled + "\nHidden=true" << false;
    QTest::newRow("Hidden=1") << "entry" << enabled << enabled + "\nHidden=1" << false;
    QTest::newRow("X-GNOME-Autostart-enabled=false") << "entry" << enabled << "X-GNOME-Autostart-enabled=false"
                                                      << false;
    // Spaces around the equals sign and 0 in place of false must still read as off.
    QTest::newRow("X-GNOME-Autostart-enabled = 0") << "entry" << enabled << "X-GNOME-Autostart-enabled = 0"
                                                    << false;
    // Turned on again, or said of another group or language.
    QTest::newRow("Hidden=false") << "entry" << enabled << enabled + "\nHidden=false" << true;
    QTest::newRow("no X-GNOME-Autostart-enabled") << "entry" << enabled << "" << true;
    // Hidden applies only in the [Desktop Entry] group; under an action group it must be ignored.
    QTest::newRow("Hidden=true in another group")
        << "entry" << enabled << enabled + "\n[Desktop Action Quit]\nHidden=true" << true;
    // The localised key Hidden[de] is not Hidden and must not turn the entry off.
    QTest::newRow("Hidden[de]=true") << "entry" << enabled << enabled + "\nHidden[de]=true" << true;
    // Nothing the session could read as an entry.
    QTest::newRow("a folder") << "folder" << "" << "" << false;
    QTest::newRow("a pipe") << "pipe" << "" << "" << false;
}

// Whether the entry starts the program at login: there, and not turned off
// by the keys the desktop's start-up settings write; anything at its path
// that is no file reads as off, a pipe at once.
void tst_AutoStart::entryStartsAtLogin()
{
    QFETCH(QString, place);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, starts);

    const QString name = QStringLiteral("lumtar");
    const QString path = AutoStartEntry::entryPath(name);
    // Removes whichever the row left at the path, a file, pipe or folder, so the next row's write
    // starts clean.
    const auto cleanup = qScopeGuard([&path] {
        QFile::remove(path);
        QDir(path).removeRecursively();
    });
    // Written for every row, so that the remove in the other branch has a file to delete and can
    // be verified.
    QVERIFY(AutoStartEntry::write(name, QStringLiteral("/usr/bin/lumtar"), QStringLiteral("--AutoUp")));
    if (place == QLatin1String("entry")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        if (!from.isEmpty()) {
            QVERIFY(text.contains(from + QLatin1Char('\n')));
            // An empty to drops the line together with its newline; otherwise the line is swapped
            // in place.
            text.replace(from + QLatin1Char('\n'), to.isEmpty() ? QString() : to + QLatin1Char('\n'));
        }
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.write(text.toUtf8()) == text.toUtf8().size());
    } else {
        // For "nothing" the path is left empty; otherwise a folder or a FIFO takes the entry's
        // place.
        QVERIFY(QFile::remove(path));
        if (place == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else if (place == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }

    // Opening a FIFO for reading with no writer blocks under POSIX. The breaker is armed with a
    // callback built for this path, and the test requires that it never fires, so startsAtLogin
    // must return on its own.
    const std::function<void()> openPipe = HangBreaker::openPipe(path);
    HangBreaker breaker(openPipe);
    QCOMPARE(AutoStartEntry::startsAtLogin(name), starts);
    QVERIFY(!breaker.fired());
}

// Builds a main that runs every slot without a GUI application.
QTEST_GUILESS_MAIN(tst_AutoStart)

#include "tst_autostart.moc"
