#pragma once

#include <QStringList>

// The definitions of the program's tables PLAYER, TOURNAMENT, RESULT and CHIPVALUE, in the order
// they are run when the database file is made. Ids come from identity columns, so each new id is
// greater than every earlier one. No foreign keys: a tournament is deleted before its results, and
// a player's results outlive the player.
QStringList programSchema();

// The same tables in a database that several stations share. There a nickname is unique, so that
// two stations saving the same new player at one moment cannot both add one.
QStringList sharedProgramSchema();
