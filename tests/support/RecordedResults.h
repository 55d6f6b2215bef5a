#pragma once

#include "storage/Query.h"

#include <QHash>
#include <QStringList>

// Players, recorded tournaments and results written straight into the program's database, and
// what the tables hold read back as lines of values joined by "|".
struct RecordedResults
{
    Database &database;

    qint32 addPlayer(const QString &nickname)
    {
        Query insert(database, QStringLiteral("insert into player (player_nickname) values (?) returning player_id"));
        insert.addText(nickname).open();
        return insert.integer(QStringLiteral("player_id"));
    }

    void addTournament(qint32 id, const QString &name, qint32 players, double start)
    {
        Query(database, QStringLiteral("insert into tournament (tournament_id, tournament_name, tournament_players, "
                                       "tournament_buyin, tournament_pricetotal, tournament_start, tournament_end) "
                                       "values (?, ?, ?, 10, 100, ?, ?)"))
            .addInteger(id)
            .addText(name)
            .addInteger(players)
            .addDateTime(start)
            .addDateTime(start + 0.125)
            .execute();
    }

    void addResult(qint32 tournamentId, qint32 playerId, qint32 finish, qint32 spent, double won)
    {
        Query(database, QStringLiteral("insert into result (tournament_id, player_id, result_finish, result_spent, "
                                       "result_won) values (?, ?, ?, ?, ?)"))
            .addInteger(tournamentId)
            .addInteger(playerId)
            .addInteger(finish)
            .addInteger(spent)
            .addDouble(won)
            .execute();
    }

    // Anna wins in two of three tournaments, Bob in one of three, Carl and Dora never; Dora spent
    // nothing; Eve entered tournament 3 twice; Fay won in her only tournament; a fourth tournament has
    // Eve alone. The tournaments start on consecutive days from firstStart. Returns the players' ids.
    QHash<QString, qint32> addThreeTournaments(double firstStart)
    {
        QHash<QString, qint32> ids;
        for (const char *nickname : {"Anna", "Bob", "Carl", "Dora", "Eve", "Fay"})
            ids.insert(QLatin1String(nickname), addPlayer(QLatin1String(nickname)));
        const auto id = [&ids](const char *nickname) { return ids.value(QLatin1String(nickname)); };
        addTournament(1, QStringLiteral("Cup 1"), 5, firstStart);
        addTournament(2, QStringLiteral("Cup 2"), 4, firstStart + 1);
        addTournament(3, QStringLiteral("Cup 3"), 6, firstStart + 2);
        addResult(1, id("Anna"), 1, 10, 47.5);
        addResult(1, id("Bob"), 2, 10, 1234.5);
        addResult(1, id("Carl"), 3, 12, 0);
        addResult(1, id("Fay"), 5, 10, 10.1);
        addResult(2, id("Anna"), 3, 20, 0);
        addResult(2, id("Bob"), 1, 10, 0);
        addResult(2, id("Dora"), 2, 0, 0);
        addResult(3, id("Anna"), 2, 10, 0.25);
        addResult(3, id("Bob"), 4, 10, 0);
        addResult(3, id("Eve"), 1, 10, 30);
        addResult(3, id("Eve"), 5, 10, 0);
        addTournament(4, QStringLiteral("Cup 4"), 2, firstStart + 3);
        addResult(4, id("Eve"), 2, 10, 0);
        return ids;
    }

    // A select of one value named "n".
    qint32 count(const QString &select)
    {
        Query query(database, select);
        query.open();
        return query.integer(QStringLiteral("n"));
    }

    qint32 countRows(const QString &table) { return count(QStringLiteral("select count(*) as n from ") + table); }

    // The rows of a select, the given columns of each joined by "|".
    QStringList rows(const QString &select, const QStringList &columns)
    {
        QStringList result;
        Query query(database, select);
        for (query.open(); !query.eof(); query.next()) {
            QStringList values;
            for (const QString &column : columns)
                values << query.text(column);
            result << values.join(QLatin1Char('|'));
        }
        return result;
    }

    // Rows of cell texts as the readers of the database layer give them, joined by "|", in a fixed
    // order where the statements have none.
    static QStringList joined(const QList<QStringList> &rows)
    {
        QStringList lines;
        for (const QStringList &row : rows)
            lines << row.join(QLatin1Char('|'));
        return lines;
    }
    static QStringList sorted(const QList<QStringList> &rows)
    {
        QStringList lines = joined(rows);
        lines.sort();
        return lines;
    }
};
