/*
 * Tests runDatabaseOperation, which runs a callable and turns a thrown database error into what
 * the DatabaseErrorReport chooses: a fixed message, the error class joined to the message, or
 * nothing. A ScriptedPrompter receives the messages and keeps them in shown. init clears it, so
 * each row sees only its own messages.
 */
#include "storage/DatabaseError.h"
#include "storage/DatabaseErrorReports.h"
#include "storage/TestDatabase.h"
#include "support/ScriptedPrompter.h"

#include <QTest>

#include <memory>

// Declaring the enum as a metatype lets it serve as a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(DatabaseErrorReport)

// How operations report a failed statement.
class TestDatabaseErrorReports : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDatabase> m_test;
    ScriptedPrompter m_prompter;

private slots:
    void initTestCase() { m_test = std::make_unique<TestDatabase>(); }
    void init() { m_prompter.clear(); }
    void cleanupTestCase() { m_test.reset(); }

    void failedOperationIsReported_data()
    {
        QTest::addColumn<DatabaseErrorReport>("report");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("database problem")
            << DatabaseErrorReport::DatabaseProblem
            << QStringList{"There is a Database Problem. You have to register the IBOLE.dll"};
        QTest::newRow("class and message")
            << DatabaseErrorReport::ClassAndMessage
            << QStringList{"EDatabaseError - Dynamic SQL Error\n-SQL error code = -204\n-Table unknown\n-NOSUCHTABLE\n"
                           "-At line 1, column 15"};
        QTest::newRow("silent") << DatabaseErrorReport::Silent << QStringList();
    }

    void failedOperationIsReported()
    {
        QFETCH(DatabaseErrorReport, report);
        QFETCH(QStringList, texts);
        ScriptedPrompter &prompter = m_prompter;
        // Starts true, and the lambda clears it only after the failing open, so it stays true only
        // if the exception stopped the operation there.
        bool stoppedAtTheError = true;
        const bool done = runDatabaseOperation(prompter, report, [&] {
            Query(m_test->database, "select * from nosuchtable").open();
            stoppedAtTheError = false;
        });
        // The result is false after a failure, whatever the report chooses.
        QVERIFY(!done);
        QVERIFY(stoppedAtTheError);
        QCOMPARE(prompter.texts(), texts);
        for (const ScriptedPrompter::Shown &shown : prompter.shown)
            QCOMPARE(shown.kind, ScriptedPrompter::Kind::Message);
    }

    void successfulOperationShowsNothing()
    {
        ScriptedPrompter &prompter = m_prompter;
        QVERIFY(runDatabaseOperation(prompter, DatabaseErrorReport::ClassAndMessage,
                                     [this] { Query(m_test->database, "select * from player").open(); }));
        QVERIFY(prompter.shown.isEmpty());
    }

    // The text is the class, then " - ", then the message.
    void classAndMessageJoinsBoth()
    {
        QCOMPARE(classAndMessageText(DatabaseError("EConvertError", "'x' is not a valid integer value")),
                 QStringLiteral("EConvertError - 'x' is not a valid integer value"));
    }
};

QTEST_GUILESS_MAIN(TestDatabaseErrorReports)
#include "tst_DatabaseErrorReports.moc"
