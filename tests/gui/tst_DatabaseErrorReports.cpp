/*
 * Checks how a database failure becomes the text shown to the director, both as the string
 * databaseErrorText returns and as the messages reportDatabaseError hands a ScriptedPrompter. The
 * table-driven text test crosses the three DatabaseErrorReport styles with the embedded file or a
 * server, and with plain, conflict and lost-connection errors. realErrors repeats the check on
 * errors raised by a real query and by writeRetrying, and classAndMessageJoinsBoth checks the
 * class-and-message form alone. In the expected texts, only a plain error on the file gets the
 * fixed database-problem line or the class prefix, and Silent shows nothing.
 */
#include "gui/DatabaseErrorReports.h"
#include "storage/ConflictRetry.h"
#include "storage/DatabaseError.h"
#include "storage/TestDatabase.h"
#include "support/ScriptedPrompter.h"

#include <QTest>

#include <memory>

// Registered so that QTest::addColumn and QFETCH can carry the report style and the error kind as
// data columns.
Q_DECLARE_METATYPE(DatabaseErrorReport)
Q_DECLARE_METATYPE(DatabaseError::Kind)

using namespace Qt::StringLiterals;

namespace {

// The engine's text for a statement that names an unknown table; realErrors expects the real
// engine to raise exactly this for select from nosuchtable, so any change in the engine's wording
// fails that test.
const QString unknownTable = u"Dynamic SQL Error\n-SQL error code = -204\n-Table unknown\n-NOSUCHTABLE\n"
                             "-At line 1, column 15"_s;
// The message writeRetrying raises once it stops retrying a conflict; realErrors expects exactly
// this text.
const QString conflict = u"Another station is changing the same data; tried 3 times. Try again in a moment."_s;
// A lost-connection message, which the server rows expect to pass through unchanged in every
// non-silent style.
const QString lost = u"The connection to the database server 192.168.1.20 was lost: network error."_s;

} // namespace

// How a failed step is told to the director: as the original program did for the embedded file,
// and in the program's own words where it has them or the database is on a server.
class TestDatabaseErrorReports : public QObject
{
    Q_OBJECT

private slots:
    void text_data()
    {
        // Columns: report style, error kind, raw message, whether the database is on a server, and
        // the expected text, which is empty when nothing may be shown.
        QTest::addColumn<DatabaseErrorReport>("report");
        QTest::addColumn<DatabaseError::Kind>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("server");
        QTest::addColumn<QString>("text");
        const auto problem = DatabaseErrorReport::DatabaseProblem;
        const auto classAndMessage = DatabaseErrorReport::ClassAndMessage;
        const auto other = DatabaseError::Kind::Other;
        // On the file, a plain error is replaced by the fixed line or prefixed with the class; on
        // a server, the rows below expect the engine message as it stands.
        QTest::newRow("file, database problem") << problem << other << unknownTable << false
                                                << u"There is a Database Problem. You have to register the IBOLE.dll"_s;
        QTest::newRow("file, class and message")
            << classAndMessage << other << unknownTable << false << u"EDatabaseError - "_s + unknownTable;
        QTest::newRow("file, silent") << DatabaseErrorReport::Silent << other << unknownTable << false << QString();
        QTest::newRow("server, database problem") << problem << other << unknownTable << true << unknownTable;
        QTest::newRow("server, class and message") << classAndMessage << other << unknownTable << true << unknownTable;
        QTest::newRow("server, silent") << DatabaseErrorReport::Silent << other << unknownTable << true << QString();
        QTest::newRow("conflict, database problem")
            << problem << DatabaseError::Kind::Conflict << conflict << true << conflict;
        QTest::newRow("conflict, class and message")
            << classAndMessage << DatabaseError::Kind::Conflict << conflict << true << conflict;
        QTest::newRow("lost server, database problem")
            << problem << DatabaseError::Kind::NetworkError << lost << true << lost;
        QTest::newRow("lost server, class and message")
            << classAndMessage << DatabaseError::Kind::NetworkError << lost << true << lost;
    }

    void text()
    {
        QFETCH(DatabaseErrorReport, report);
        QFETCH(DatabaseError::Kind, kind);
        QFETCH(QString, message);
        QFETCH(bool, server);
        QFETCH(QString, text);
        // engineClass is the class that the class-and-message style puts before " - ", which gives
        // the "EDatabaseError - " prefix expected above.
        const DatabaseError error(DatabaseError::engineClass, message, kind);
        QCOMPARE(databaseErrorText(report, error, server), text);
        ScriptedPrompter prompter;
        // The prompter must record exactly the expected text once, or nothing when it is empty,
        // and every entry must be a plain message rather than a question.
        reportDatabaseError(prompter, report, error, server);
        QCOMPARE(prompter.texts(), text.isEmpty() ? QStringList() : QStringList{text});
        for (const ScriptedPrompter::Shown &shown : prompter.shown)
            QCOMPARE(shown.kind, ScriptedPrompter::Kind::Message);
    }

    // The engine's own error of a real statement, and the conflict as the retrying write raises it.
    void realErrors()
    {
        TestDatabase test;
        try {
            // open must throw, so reaching QFAIL means the engine accepted the missing table.
            Query(test.database, u"select * from nosuchtable"_s).open();
            QFAIL("no error");
        } catch (const DatabaseError &error) {
            QCOMPARE(databaseErrorText(DatabaseErrorReport::ClassAndMessage, error, false),
                     u"EDatabaseError - "_s + unknownTable);
        }
        try {
            // The step throws a conflict on every attempt and the wait callback does nothing, so
            // the retries run without delay before writeRetrying raises its own conflict.
            writeRetrying(
                test.database,
                [](Transaction &) {
                    throw DatabaseError(DatabaseError::engineClass, u"deadlock"_s, DatabaseError::Kind::Conflict);
                },
                [](std::chrono::milliseconds) {});
            QFAIL("no error");
        } catch (const DatabaseError &error) {
            // Even on the file with the database-problem style, the conflict keeps its retry
            // message rather than the fixed line.
            QCOMPARE(databaseErrorText(DatabaseErrorReport::DatabaseProblem, error, false), conflict);
        }
    }

    void classAndMessageJoinsBoth()
    {
        // The class text is used verbatim, then " - ", then the message.
        QCOMPARE(classAndMessageText(DatabaseError(u"EConvertError"_s, u"'x' is not a valid integer value"_s)),
                 u"EConvertError - 'x' is not a valid integer value"_s);
    }
};

QTEST_GUILESS_MAIN(TestDatabaseErrorReports)
#include "tst_DatabaseErrorReports.moc"
