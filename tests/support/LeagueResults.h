/*
 * Builds league results for tests. on() sets up one tournament, and result() gives a player's
 * place, spending, winnings and knockouts in it, copying the tournament's fields into each
 * LeagueResult.
 */
#pragma once

#include "league/LeagueResult.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QTime>

// Results for league tests, written one line a result.
struct LeagueTournament
{
    qint32 id = 0;
    QString name;
    QDateTime date;
    qint32 players = 0;
    double buyIn = 0;
    double prizeTotal = 0;
    qint32 placesPaid = 0;

    static LeagueTournament on(qint32 id, const QString &name, QDate day, qint32 players, double buyIn = 10,
                               double prizeTotal = 0, qint32 placesPaid = 0)
    {
        // Every tournament starts at 20:00 on its day.
        return {id, name, QDateTime(day, QTime(20, 0)), players, buyIn, prizeTotal, placesPaid};
    }

    LeagueResult result(qint32 playerId, const QString &nickname, qint32 place, double spent = 10, double won = 0,
                        qint32 knockouts = 0) const
    {
        // The tournament's size, buy-in, prize total and paid places are repeated in each result.
        return {id,    date,  name, playerId,   nickname,   place,    players,
                buyIn, spent, won,  prizeTotal, placesPaid, knockouts};
    }
};
