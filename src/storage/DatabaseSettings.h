#pragma once

#include "storage/DatabaseLocation.h"

#include <QString>

class ProgramSettings;

// Folders are given with a trailing separator.
namespace DatabaseSettings {

// The database user.
QString user();

// "R5BTDB.FDB" in the data folder; an existing file whose name differs only in letter case is the one.
QString filePath(const QString &dataFolder);

// The setting databasePassword: the environment variable R5_DATABASE_PASSWORD when it is set and not
// empty, else the key "password" of the section [Database] of the program's settings when the
// director has written one, else "pondwater". Never written, shown or logged.
QString password(const ProgramSettings &settings);

// The database the program uses. Without the key "server" of [Database] in the program's settings,
// the file above, opened by the embedded engine as the user above. With it, the database named by
// the key "database" (a path or an alias on that server) on the server "host" or "host/port", as the
// key "user" (the user above when it is missing); the password as above either way.
DatabaseLocation location(const QString &dataFolder, const ProgramSettings &settings);

} // namespace DatabaseSettings
