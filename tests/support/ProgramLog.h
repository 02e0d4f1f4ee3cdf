// What the program wrote to its log in a test's home: every day's file of
// its log folder, oldest first, as one text. The program writes each line to
// the file of that line's date, so a run that goes past midnight goes on in
// a new file; reading one day's file alone would lose the rest of the run.
#ifndef PROGRAMLOG_H
#define PROGRAMLOG_H

#include <QByteArray>
#include <QString>

namespace ProgramLog {

// logDir: the program's log folder, "<data home>/lumtar/logDir".
QByteArray text(const QString &logDir);

} // namespace ProgramLog

#endif
