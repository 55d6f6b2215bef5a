#pragma once

#include <QString>

// A database file with the program's tables and nothing in them, as after the first run.
namespace EmptyDatabase {

// Copies it to `path`; making one takes the engine a while, so each test process makes it once.
bool copyTo(const QString &path);

} // namespace EmptyDatabase
