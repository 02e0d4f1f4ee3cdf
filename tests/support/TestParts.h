#pragma once

#include <QStringList>

class QObject;

// A long test run as several CTest tests, each with its own time limit:
// LUMTAR_TEST_PART=<k>/<n> (1 <= k <= n) runs every n-th test function,
// starting with the k-th in the class's order, so that the parts take about
// the same time and a function added later runs in one of them. Without the
// variable, or with test functions named on the command line, the arguments
// are used as they are. A test whose time goes into the rows of one function
// splits those instead: its _data function adds only the rows takesRow
// takes.
namespace TestParts {

// Whether the row of this index (counted from 0 over every row the _data
// function could add) belongs to the part LUMTAR_TEST_PART names: every
// n-th, from the k-th; every row without the variable. A malformed part
// takes none, and the test then fails for want of rows.
bool takesRow(int index);

// The test functions of the part the variable names, in the class's order
// (init, cleanup and _data functions are not test functions). Empty, with
// *error set, for a malformed part.
QStringList functionsOfPart(const QObject *testObject, const QString &part, QString *error);

// QTest::qExec with the part's functions added to the arguments.
int exec(QObject *testObject, int argc, char **argv);

} // namespace TestParts

// QTEST_MAIN for a test run in parts: the same application, the part's
// functions only.
#define LUMTAR_TEST_MAIN_IN_PARTS(TestObject)                                                                           \
    int main(int argc, char *argv[])                                                                                    \
    {                                                                                                                   \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                             \
        QApplication app(argc, argv);                                                                                   \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                        \
        TestObject tc;                                                                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                      \
        return TestParts::exec(&tc, argc, argv);                                                                        \
    }

// QTEST_GUILESS_MAIN for a test run in parts.
#define LUMTAR_TEST_GUILESS_MAIN_IN_PARTS(TestObject)                                                                   \
    int main(int argc, char *argv[])                                                                                    \
    {                                                                                                                   \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                             \
        QCoreApplication app(argc, argv);                                                                               \
        TestObject tc;                                                                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                      \
        return TestParts::exec(&tc, argc, argv);                                                                        \
    }
