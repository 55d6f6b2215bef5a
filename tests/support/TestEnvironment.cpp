#include "support/TestEnvironment.h"

#include "storage/Database.h"
#include "storage/DatabaseSettings.h"
#include "storage/ProgramSchema.h"

#include <QDir>
#include <QFile>

namespace {

// Making a database takes the engine a while; each test process makes one and copies it.
QString emptyProgramDatabase()
{
    static QTemporaryDir templateFolder;
    static const QString file = [] {
        const QString path = templateFolder.path() + QStringLiteral("/R5BTDB.FDB");
        Database database(path, DatabaseSettings::user(), QStringLiteral("pondwater"));
        database.create(programSchema());
        database.close();
        return path;
    }();
    return file;
}

} // namespace

TestEnvironment::TestEnvironment(Start start)
    : programFolder(folder.path())
    , services{prompter, time, sound, programFolder.dataFolder(),
               DatabaseSettings::location(programFolder.dataFolder(), programFolder.settingsFolder())}
{
    if (start != NoDataFolder)
        QDir(folder.path()).mkpath(QStringLiteral("Data"));
    if (start == WithDatabase) {
        QFile::copy(emptyProgramDatabase(), databaseFile());
        QFile::setPermissions(databaseFile(), QFile::ReadOwner | QFile::WriteOwner);
    }
}

void TestEnvironment::findFoldersAgain()
{
    services.dataFolder = programFolder.dataFolder();
    services.database = DatabaseSettings::location(programFolder.dataFolder(), programFolder.settingsFolder());
}

QString TestEnvironment::databaseFile() const
{
    return folder.path() + QStringLiteral("/Data/R5BTDB.FDB");
}
