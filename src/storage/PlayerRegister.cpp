/*
 * Reads and writes rows of the PLAYER table through Query, handing each row it reads to the
 * caller's sink as soon as it arrives instead of collecting a list. Reads run in statements of
 * their own. Save and remove each pass their single write to writeRetrying, which gives the lambda
 * a Transaction. readNamed splits the nickname list into batches so that each IN list stays short.
 * remove looks up the id first so that it can report a nickname that is not there.
 */
#include "storage/PlayerRegister.h"

#include "storage/ConflictRetry.h"
#include "storage/Query.h"

#include <optional>

namespace {

// The engine refuses an IN list of more than 1500 values, and the longer the list, the longer it
// takes for each row: 10,000 nicknames are fetched fastest 50 at a time.
constexpr qsizetype nicknamesPerStatement = 50;

// The id is read through text, so PLAYER_ID reaches the caller as its decimal digits, like every
// other field.
RegisteredPlayer currentPlayer(const Query &query)
{
    return RegisteredPlayer{query.text(QStringLiteral("PLAYER_ID")), query.text(QStringLiteral("PLAYER_NICKNAME")),
                            query.text(QStringLiteral("PLAYER_FIRSTNAME")),
                            query.text(QStringLiteral("PLAYER_LASTNAME")), query.text(QStringLiteral("PLAYER_EMAIL"))};
}

void readRows(Query &query, const PlayerRegister::PlayerSink &take)
{
    // open() makes the first row current, so the sink sees every row from the first one on. An
    // empty result leaves eof() true at once, and the sink is never called.
    for (query.open(); !query.eof(); query.next())
        take(currentPlayer(query));
}

std::optional<qint32> findPlayerId(Database &database, const QString &nickname)
{
    // Only the first matching row's PLAYER_ID is returned; with no matching row, nullopt.
    Query query(database, QStringLiteral("select PLAYER_ID from player where PLAYER_NICKNAME = ?"));
    query.addText(nickname).open();
    if (query.eof())
        return std::nullopt;
    return query.integer(QStringLiteral("PLAYER_ID"));
}

} // namespace

PlayerRegister::PlayerRegister(Database &database)
    : m_database(database)
{
}

void PlayerRegister::readAll(const PlayerSink &take)
{
    Query query(m_database, QStringLiteral("select * from player order by Player_Nickname"));
    readRows(query, take);
}

void PlayerRegister::readNamed(const QStringList &nicknames, const PlayerSink &take)
{
    // Duplicates are removed first, so a nickname that would fall into two batches is not fetched
    // and handed over twice.
    QStringList distinct = nicknames;
    distinct.removeDuplicates();
    // Example: 120 distinct nicknames give batches starting at 0, 50 and 100, holding 50, 50 and
    // 20 names, each with as many markers as names.
    for (qsizetype first = 0; first < distinct.size(); first += nicknamesPerStatement) {
        const QStringList batch = distinct.mid(first, nicknamesPerStatement);
        QStringList markers;
        markers.fill(QStringLiteral("?"), batch.size());
        // Only the "?" markers are spliced into the text; the nicknames are added as values in
        // batch order.
        Query query(
            m_database,
            QStringLiteral("select * from player where PLAYER_NICKNAME in (%1)").arg(markers.join(QLatin1Char(','))));
        for (const QString &nickname : batch)
            query.addText(nickname);
        readRows(query, take);
    }
}

void PlayerRegister::save(const RegisteredPlayer &entered)
{
    // One statement finds and changes, or adds, the player, so that two stations saving the same
    // new nickname at one moment do not both add it.
    writeRetrying(m_database, [&](Transaction &transaction) {
        Query query(transaction, QStringLiteral("update or insert into player (PLAYER_FIRSTNAME, PLAYER_LASTNAME, "
                                                "PLAYER_NICKNAME, PLAYER_EMAIL) values (?, ?, ?, ?) "
                                                "matching (PLAYER_NICKNAME)"));
        query.addText(entered.firstName).addText(entered.lastName).addText(entered.nickname).addText(entered.email);
        query.execute();
    });
}

bool PlayerRegister::remove(const QString &nickname)
{
    // The lookup runs as its own statement before the write, so a missing nickname returns false
    // without starting any write.
    const std::optional<qint32> id = findPlayerId(m_database, nickname);
    if (!id)
        return false;
    writeRetrying(m_database, [&](Transaction &transaction) {
        Query(transaction, QStringLiteral("delete from player where  player_id = ?")).addInteger(*id).execute();
    });
    return true;
}
