#pragma once

#include <QString>

class Database;

// RESULT_BOUNTY beside the program's four tables, which it never changes: per tournament and player the
// knockouts and the bounty money won. Made when a tournament with bounties is first written.
namespace BountyTable {

QString definition();

// Makes the table when it is missing. Empty when the database has it; otherwise why it cannot have it,
// for the director. Raises DatabaseError when the database cannot be read at all.
QString prepare(Database &database);

// Whether the table is there.
bool present(Database &database);

} // namespace BountyTable
