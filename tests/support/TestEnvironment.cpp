/*
 * Builds a test's program folder inside its own temporary folder and connects the services to the
 * test doubles. Each initializer relies on members declared above it, so the member order in the
 * header must stay as it is. Data and the empty database are created only after the services
 * exist.
 */
#include "support/TestEnvironment.h"

#include "storage/DatabaseSettings.h"
#include "support/EmptyDatabase.h"

#include <QDir>
#include <QFile>

TestEnvironment::TestEnvironment(Start start)
    : programFolder(folder.path())
    , settings(programFolder.settingsFolder())
    , services(Services::inFolder(programFolder, prompter, time, sound, settings))
{
    // A test's server is reachable from this machine only.
    services.liveViewAddress = QStringLiteral("127.0.0.1");
    // The program's plugins are those just built.
    services.pluginFolders = QStringList{QStringLiteral(R5_BUILD_FOLDER "/")};
    if (start != NoDataFolder)
        QDir(folder.path()).mkpath(QStringLiteral("Data"));
    if (start == WithDatabase)
        EmptyDatabase::copyTo(databaseFile());
}

void TestEnvironment::findFoldersAgain()
{
    // The folders are looked up again because the services located them once, at construction.
    services.dataFolder = programFolder.dataFolder();
    services.database = DatabaseSettings::location(programFolder.dataFolder(), settings);
}

QString TestEnvironment::databaseFile() const
{
    return folder.path() + QStringLiteral("/Data/R5BTDB.FDB");
}
