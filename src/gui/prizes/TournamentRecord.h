#pragma once

#include "gui/Workspace.h"

#include <QList>
#include <QString>
#include <QStringList>

class Database;

// One RESULT row as it is stored.
struct ResultRecord
{
    qint32 playerId = 0;
    qint32 place = 0;
    qint32 spent = 0;
    double won = 0.0;
};

// The RESULT rows of the entrants that are registered players, in list order; `won` is read with
// the given decimal separator. Raises DatabaseError when a player id or amount is not a number.
QList<ResultRecord> ResultRecords(const QList<TPlayer> &entrants, const QString &decimalSeparator);

// The nicknames of the entrants without a registered player, whose results cannot be stored.
QStringList UnregisteredEntrants(const QList<TPlayer> &entrants);

// Writes the TOURNAMENT row and its RESULT rows in one transaction and returns the new tournament's
// id. Raises DatabaseError; then nothing of the tournament is stored.
qint32 StoreTournament(Database &database, const TTournament &tournament, const QList<ResultRecord> &results);
