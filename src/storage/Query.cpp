/*
 * Runs one SQL statement through the Firebird API, either in a transaction it starts for itself or
 * in one the caller holds. Query collects values in QueryParameters. open() passes run() to
 * guarded, which supplies the status wrapper. run() prepares the statement when needed, builds the
 * input message, and then either opens a cursor and fetches the first row or executes once. The
 * current row lives in ResultRow's buffer: each fetch overwrites it, and the column readers
 * convert values from it. A statement with its own transaction commits that transaction when its
 * cursor runs dry or its execute returns.
 */
#include "storage/Query.h"

#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "storage/QueryParameters.h"
#include "storage/ResultRow.h"
#include "storage/Transaction.h"

#include <optional>

using FirebirdApi::guarded;
using FirebirdApi::Ref;

struct Query::Private
{
    Private(Database &database_, Transaction *callerTransaction_, const QString &statementText)
        : database(database_)
        , callerTransaction(callerTransaction_)
        , sql(statementText.toUtf8())
    {
    }

    // A null caller transaction is what marks a statement that runs by itself.
    bool ownsTransaction() const { return callerTransaction == nullptr; }
    Transaction &prepare(Firebird::ThrowStatusWrapper *status);
    void run(Firebird::ThrowStatusWrapper *status);
    void fetch(Firebird::ThrowStatusWrapper *status);
    int currentColumn(const QString &name) const;

    Database &database;
    // Not owned. It is dereferenced on every run, so the Query must not outlive it.
    Transaction *callerTransaction;
    QByteArray sql;
    QueryParameters parameters;
    // Declared before the statement's parts, so that those are released before it ends.
    std::optional<Transaction> ownTransaction;
    Ref<Firebird::IStatement> statement;
    ResultRow row;
    Ref<Firebird::IResultSet> cursor;
    // True before the first fetch and after the last row; while it is set, the column readers
    // raise DatabaseError.
    bool atEnd = true;
    // The rows affected by the last execute; it stays 0 for statements that open a cursor.
    quint64 changedRows = 0;
};

Transaction &Query::Private::prepare(Firebird::ThrowStatusWrapper *status)
{
    // A caller's transaction that has ended, or a lost connection, raises DatabaseError before
    // anything is prepared.
    if (!ownsTransaction()) {
        if (!callerTransaction->isActive() || !database.isConnected())
            throw DatabaseError(DatabaseError::engineClass, QStringLiteral("The transaction has already ended"));
        statement.reset(database.attachment()->prepare(status, callerTransaction->handle(),
                                                       static_cast<unsigned>(sql.size()), sql.constData(), 1,
                                                       Firebird::IStatement::PREPARE_PREFETCH_METADATA));
        return *callerTransaction;
    }
    // A statement of its own is prepared read-only and, unless it is a plain select, runs read-write.
    ownTransaction.emplace(database, Transaction::Access::ReadOnly);
    statement.reset(database.attachment()->prepare(status, ownTransaction->handle(), static_cast<unsigned>(sql.size()),
                                                   sql.constData(), 1,
                                                   Firebird::IStatement::PREPARE_PREFETCH_METADATA));
    // Only a statement that is not a plain select replaces the read-only transaction with a
    // read-write one. The statement prepared in the read-only transaction is kept and then run in
    // the new one.
    if (statement->getType(status) != isc_info_sql_stmt_select) {
        ownTransaction.reset();
        ownTransaction.emplace(database, Transaction::Access::ReadWrite);
    }
    return *ownTransaction;
}

void Query::Private::run(Firebird::ThrowStatusWrapper *status)
{
    // checkStep runs first, so a given-up step raises before anything is reset or sent.
    database.checkStep();
    // Any cursor left from an earlier run is closed, so open() can run the statement again.
    cursor.reset();
    atEnd = true;
    changedRows = 0;
    // Run again in the caller's transaction, the statement is not prepared anew: a round trip saved
    // for each row of a long insert.
    const bool prepared = statement && !ownsTransaction() && callerTransaction->isActive() && database.isConnected();
    // Otherwise everything is released and prepared again. The statement is released before
    // ownTransaction, matching the order of the members' declarations.
    if (!prepared) {
        row = ResultRow();
        statement.reset();
        ownTransaction.reset();
    }

    Transaction &transaction = prepared ? *callerTransaction : prepare(status);
    // With no values added, no input message is built and an empty one is passed.
    QueryParameters::Message input = parameters.isEmpty() ? QueryParameters::Message{} : parameters.message(status);
    // Output metadata is read only when the statement is prepared anew; a reused statement keeps
    // its row buffer.
    if (!prepared)
        row = ResultRow(Ref<Firebird::IMessageMetadata>(statement->getOutputMetadata(status)), status);

    // Selects open a cursor and make the first row current at once. Other statements execute once,
    // and values from RETURNING land directly in the row buffer.
    if (statement->getFlags(status) & Firebird::IStatement::FLAG_HAS_CURSOR) {
        cursor.reset(statement->openCursor(status, transaction.handle(), input.metadata.get(), input.buffer.data(),
                                           row.metadata(), 0));
        fetch(status);
        return;
    }
    statement->execute(status, transaction.handle(), input.metadata.get(), input.buffer.data(),
                       row.hasColumns() ? row.metadata() : nullptr, row.hasColumns() ? row.buffer() : nullptr);
    // After execute, a row is current only when the statement returns columns, as with RETURNING.
    atEnd = !row.hasColumns();
    changedRows = statement->getAffectedRecords(status);
    // The statement's own transaction commits right away. A failing execute throws through the
    // status wrapper before this line is reached.
    if (ownsTransaction())
        ownTransaction->commit();
}

void Query::Private::fetch(Firebird::ThrowStatusWrapper *status)
{
    // Each fetch overwrites the row buffer in place, and any result other than RESULT_OK ends the
    // walk.
    atEnd = cursor->fetchNext(status, row.buffer()) != Firebird::IStatus::RESULT_OK;
    if (!atEnd)
        return;
    // The cursor is closed before the statement's own transaction commits.
    cursor.reset();
    if (ownsTransaction())
        ownTransaction->commit();
}

int Query::Private::currentColumn(const QString &name) const
{
    const int column = row.column(name);
    // Reading before open() or past the last row raises DatabaseError instead of returning what
    // the buffer last held.
    if (atEnd)
        throw DatabaseError(DatabaseError::engineClass, QStringLiteral("There is no current row"));
    return column;
}

Query::Query(Database &database, const QString &statement)
    : d(std::make_unique<Private>(database, nullptr, statement))
{
}

Query::Query(Transaction &transaction, const QString &statement)
    : d(std::make_unique<Private>(transaction.database(), &transaction, statement))
{
}

Query::~Query() = default;

Query &Query::clearValues()
{
    d->parameters.clear();
    return *this;
}

Query &Query::addText(const QString &value)
{
    d->parameters.addText(value);
    return *this;
}

Query &Query::addInteger(qint32 value)
{
    d->parameters.addInteger(value);
    return *this;
}

Query &Query::addDouble(double value)
{
    d->parameters.addDouble(value);
    return *this;
}

Query &Query::addDateTime(double days)
{
    d->parameters.addDateTime(days);
    return *this;
}

void Query::open()
{
    // Runs through guarded, which supplies the status wrapper that the Firebird calls throw
    // through.
    guarded(d->database, [this](Firebird::ThrowStatusWrapper *status) { d->run(status); });
}

quint64 Query::execute()
{
    // changedRows stays 0 for statements that open a cursor, so execute() on a select returns 0.
    open();
    return d->changedRows;
}

bool Query::eof() const
{
    return d->atEnd;
}

void Query::next()
{
    // At the end, next() does nothing.
    if (d->atEnd)
        return;
    // A row from RETURNING has no cursor behind it, so next() simply ends it.
    if (!d->cursor) {
        d->atEnd = true;
        return;
    }
    guarded(d->database, [this](Firebird::ThrowStatusWrapper *status) { d->fetch(status); });
}

bool Query::isNull(const QString &column) const
{
    return d->row.isNull(d->currentColumn(column));
}

QString Query::text(const QString &column) const
{
    return d->row.text(d->currentColumn(column));
}

qint32 Query::integer(const QString &column) const
{
    return d->row.integer(d->currentColumn(column));
}

double Query::real(const QString &column) const
{
    return d->row.real(d->currentColumn(column));
}

double Query::dateTime(const QString &column) const
{
    return d->row.dateTime(d->currentColumn(column));
}
