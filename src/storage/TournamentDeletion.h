#pragma once

#include <QList>
#include <QStringList>

class Database;

// The recorded tournaments, and deleting one with its results so that it no longer counts in the
// statistics. Players are never touched.
class TournamentDeletion
{
public:
    explicit TournamentDeletion(Database &database);

    // id, name, start and players of each recorded tournament, appended as they are read; raises
    // DatabaseError, leaving the rows read so far.
    void readTournaments(QList<QStringList> &rows);
    // Deletes the tournament, its results and its place in every league in one transaction; raises DatabaseError, and
    // then nothing is deleted. False when there was no such tournament: another station deleted it meanwhile, and the
    // caller's list is out of date and is to be read again.
    bool deleteTournament(qint32 tournamentId);

private:
    Database &m_database;
};
