#pragma once

#include <QString>

#include <memory>

class Database;
class Transaction;

// One statement in SQL dialect 1, created for one operation and released with it. Values go to
// the positional "?" markers in the order they are added. Rows are walked in order:
//
//     Query query(database, QStringLiteral("select player_id from player where player_nickname = ?"));
//     query.addText(nickname).open();
//     for (; !query.eof(); query.next())
//         ids << query.text(QStringLiteral("PLAYER_ID"));
//
// Columns are found by name or alias without regard to case. Errors raise DatabaseError; warnings
// of the engine never do. A closed connection is opened first. On the database's thread, a statement
// of a step that was given up raises StepGate::GivenUp instead of running.
class Query
{
public:
    // The statement takes effect by itself: it runs in a transaction of its own, committed once it
    // has run (a select: once its last row has been read).
    Query(Database &database, const QString &statement);
    // The statement runs in the caller's transaction.
    Query(Transaction &transaction, const QString &statement);
    ~Query();
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;

    // Drops the values added so far, to run the statement again with others. In the caller's
    // transaction it is then run again without being prepared anew.
    Query &clearValues();
    Query &addText(const QString &value);
    Query &addInteger(qint32 value);
    Query &addDouble(double value);
    // Days since 30 December 1899, local time.
    Query &addDateTime(double days);

    // Runs the statement; the first row of a select, or the values of RETURNING, is then current.
    void open();
    // Runs the statement like open() and returns how many rows it inserted, changed or deleted.
    quint64 execute();

    // True when there is no current row.
    bool eof() const;
    void next();

    bool isNull(const QString &column) const;
    // Trimmed of leading and trailing blanks and control characters; empty for NULL.
    QString text(const QString &column) const;
    qint32 integer(const QString &column) const;
    double real(const QString &column) const;
    // Days since 30 December 1899, local time.
    double dateTime(const QString &column) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
