#pragma once

#include <QStringList>

class Database;

// What keeps the database's tables from serving the program: each of the four tables missing, each
// column missing or of a type whose values the program cannot store or read back, an id the
// database does not give. Empty when the tables will do; extra tables and columns do no harm.
// Raises DatabaseError when the catalogue cannot be read.
QStringList programTableProblems(Database &database);
