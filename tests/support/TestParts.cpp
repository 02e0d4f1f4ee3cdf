/*
 * Splits a QTest class into parts chosen by LUMTAR_TEST_PART=k/n: test functions found through the
 * meta-object are counted from 0, and index i belongs to part k when i % n == k - 1; exec runs
 * only those by naming them as arguments, unless the variable is unset or a test function is
 * already named.
 */
#include "support/TestParts.h"

#include <QByteArray>
#include <QMetaMethod>
#include <QMetaObject>
#include <QObject>
#include <QtTest>

#include <cstdio>

namespace TestParts {

namespace {

bool isTestFunction(const QMetaMethod &m)
{
    // Only private slots without parameters count, minus the four fixtures and the _data row
    // providers.
    if (m.methodType() != QMetaMethod::Slot || m.access() != QMetaMethod::Private || m.parameterCount() != 0)
        return false;
    const QByteArray name = m.name();
    static const char *const fixtures[] = {"initTestCase", "cleanupTestCase", "init", "cleanup"};
    for (const char *f : fixtures)
        if (name == f)
            return false;
    return !name.endsWith("_data");
}

// k and n of a well-formed part; false for a malformed one.
bool parsePart(const QString &part, int *k, int *n)
{
    const QStringList kn = part.split('/');
    bool okK = false;
    bool okN = false;
    *k = kn.size() == 2 ? kn[0].toInt(&okK) : 0;
    *n = kn.size() == 2 ? kn[1].toInt(&okN) : 0;
    // For "2/3" k is 2 and n is 3; "0/3", "4/3", "3" and "a/b" are all rejected.
    return okK && okN && *n >= 1 && *k >= 1 && *k <= *n;
}

} // namespace

bool takesRow(int index)
{
    const QByteArray part = qgetenv("LUMTAR_TEST_PART");
    if (part.isEmpty())
        return true;
    int k = 0;
    int n = 0;
    // With part 2/3, rows 1, 4, 7 and so on are taken.
    return parsePart(QString::fromLatin1(part), &k, &n) && index % n == k - 1;
}

QStringList functionsOfPart(const QObject *testObject, const QString &part, QString *error)
{
    int k = 0;
    int n = 0;
    if (!parsePart(part, &k, &n)) {
        *error = QStringLiteral("LUMTAR_TEST_PART is \"%1\", not <k>/<n> with 1 <= k <= n").arg(part);
        return {};
    }
    const QMetaObject *meta = testObject->metaObject();
    QStringList out;
    int index = 0;
    // Starting at methodOffset skips inherited slots, so the count follows only the test class's
    // own slots in its order.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (!isTestFunction(m))
            continue;
        if (index++ % n == k - 1)
            out << QString::fromLatin1(m.name());
    }
    return out;
}

int exec(QObject *testObject, int argc, char **argv)
{
    const QByteArray part = qgetenv("LUMTAR_TEST_PART");
    const QMetaObject *meta = testObject->metaObject();
    bool named = false;
    for (int i = 1; i < argc && !named; ++i) {
        // An argument such as "testFoo:row" is cut to the function name before matching.
        const QByteArray function = QByteArray(argv[i]).split(':').first();
        for (int m = meta->methodOffset(); m < meta->methodCount() && !named; ++m)
            named = isTestFunction(meta->method(m)) && meta->method(m).name() == function;
    }
    if (part.isEmpty() || named)
        return QTest::qExec(testObject, argc, argv);
    QString error;
    const QStringList functions = functionsOfPart(testObject, QString::fromLatin1(part), &error);
    if (functions.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error.isEmpty() ? QStringLiteral("the part has no test function") : error));
        return 1;
    }
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // The part's function names follow the original arguments, so any options given still apply.
    return QTest::qExec(testObject, args + functions);
}

} // namespace TestParts
