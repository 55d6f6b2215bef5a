#pragma once

#include "league/LeagueDefinition.h"
#include "league/LeagueResult.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class Database;

// A recorded tournament as a league's checklist shows it.
struct LeagueCandidate
{
    qint32 tournamentId = 0;
    QString name;
    QDateTime start;
    qint32 players = 0;

    friend bool operator==(const LeagueCandidate &, const LeagueCandidate &) = default;
};

// The first and the last recorded tournament's start.
struct RecordedSpan
{
    QDate first;
    QDate last;
};

// The leagues kept in the database, and what their formulas read of the recorded results. Every
// reader appends as it reads and raises DatabaseError on failure, leaving what it read so far.
class Leagues
{
public:
    enum class Saved { Done, NameTaken, Gone };

    explicit Leagues(Database &database);

    // Makes the league's tables when they are missing (LeagueTables::prepare): empty when there are
    // leagues to keep, otherwise why not.
    QString prepare();

    // Every league, by name without regard to case.
    void readLeagues(QList<LeagueDefinition> &leagues);
    // The tournaments that started on the days from `from` to `to` and whose name contains the text
    // (without regard to case; empty: all), by start.
    void readCandidates(QDate from, QDate to, const QString &nameContains, QList<LeagueCandidate> &rows);
    // None while no tournament is recorded.
    std::optional<RecordedSpan> readSpan();

    // Stores the league, new (id 0: the id given is set) or changed, with the counted flag of each
    // tournament of its checklist, in one transaction. NameTaken when another league has the name;
    // Gone when a league changed here was deleted meanwhile.
    Saved save(LeagueDefinition &league, const QList<qint32> &listed);
    // False when there was no such league.
    bool remove(qint32 leagueId);

    // What the formulas need of every result of the league's tournaments, in one statement.
    void readResults(const LeagueDefinition &league, QList<LeagueResult> &results);
    // That statement; its values are the first day, the day after the last, both twice, the name's
    // text and the league's id. With `bounties`, the knockouts come from RESULT_BOUNTY.
    static QString resultsStatement(bool bounties = false);

private:
    Database &m_database;
};
