#pragma once

#include <QString>

class ProgramFolder;

namespace DatabaseSettings {

// The database user.
QString user();

// "R5BTDB.FDB" in the data folder; an existing file whose name differs only in letter case is the one.
QString filePath(const ProgramFolder &folder);

// The setting databasePassword: the environment variable R5_DATABASE_PASSWORD when it is set and not
// empty, else the key "password" of the section [Database] in r5VedevEdudu.ini in the settings folder
// when the director has written one, else "pondwater". Never written, shown or logged.
QString password(const ProgramFolder &folder);

} // namespace DatabaseSettings
