/*
 * Writes test rows into the player, tournament and result tables through Query, without the
 * program's own code, and turns a StringGrid back into text lines for comparison. It holds only a
 * reference to a Database, so every copy works on the same open database and none may outlive it.
 */
#pragma once

#include "gui/widgets/StringGrid.h"
#include "storage/Query.h"

#include <QStringList>

// Players, recorded tournaments and results written straight into the program's database, and
// the grids read back as lines of cells joined by "|".
struct RecordedResults
{
    Database &database;

    qint32 addPlayer(const QString &nickname)
    {
        Query insert(database, QStringLiteral("insert into player (player_nickname) values (?) returning player_id"));
        insert.addText(nickname).open();
        // The returning clause hands back the id the database chose, so callers never have to
        // guess it.
        return insert.integer(QStringLiteral("player_id"));
    }

    // Buy-in and price total are fixed at 10 and 100, and the end lies an eighth of a day after
    // the start, in the same day units as the start value.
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

    // The select must name its counted column n, as each caller's count(*) as n does.
    qint32 count(const QString &select)
    {
        Query query(database, select);
        query.open();
        return query.integer(QStringLiteral("n"));
    }

    // Row 0 is the header and is skipped; an empty grid with one blank row of seven columns comes
    // back as the single line ||||||.
    static QStringList gridRows(const StringGrid &grid)
    {
        QStringList rows;
        for (int row = 1; row < grid.gridRowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < grid.columnCount(); ++column)
                cells << grid.cell(column, row);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    // The rows in a fixed order, as the statements have none.
    static QStringList sortedRows(const StringGrid &grid)
    {
        // The sort compares text, so an id of 10 comes before an id of 2.
        QStringList rows = gridRows(grid);
        rows.sort();
        return rows;
    }
};
