#pragma once

#include "storage/ChipValueSets.h"
#include "storage/Leagues.h"
#include "storage/PlayerRegister.h"
#include "storage/ResultRecorder.h"
#include "storage/Statistics.h"
#include "storage/TournamentDeletion.h"

class Database;

// The program's statements, table by table, all on the one connection. Made and used on the
// database's thread only (DatabaseThread), which hands them to each step.
struct DatabaseTables
{
    explicit DatabaseTables(Database &connection)
        : database(connection)
        , players(connection)
        , results(connection)
        , statistics(connection)
        , tournaments(connection)
        , chipValueSets(connection)
        , leagues(connection)
    {
    }

    Database &database;
    PlayerRegister players;
    ResultRecorder results;
    Statistics statistics;
    TournamentDeletion tournaments;
    ChipValueSets chipValueSets;
    Leagues leagues;
};
