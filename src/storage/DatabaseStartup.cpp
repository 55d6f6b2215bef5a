#include "storage/DatabaseStartup.h"

#include "core/Prompter.h"
#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "storage/ProgramSchema.h"
#include "storage/ServerTables.h"

#include <QFileInfo>

#include <thread>

void sleepFor(std::chrono::milliseconds duration)
{
    std::this_thread::sleep_for(duration);
}

void RegisterDatabaseProvider(Database &database, Prompter &prompter)
{
    prompter.showInformation(
        QStringLiteral("r5VedevEdudu is started for the first time and will now register the Database DLL"));
    if (!QFileInfo::exists(database.fileName()))
        database.create(programSchema());
}

bool ConnectDatabase(Database &database, Prompter &prompter, const StartupPause &pause)
{
    if (database.location().isServer()) {
        try {
            openServerDatabase(database, pause);
            return true;
        } catch (const DatabaseError &) {
            database.close();
            return false;
        }
    }
    try {
        database.open();
        return true;
    } catch (const DatabaseError &) {
    }
    try {
        RegisterDatabaseProvider(database, prompter);
        pause(std::chrono::milliseconds(200));
        database.open();
        return true;
    } catch (const DatabaseError &) {
        return false;
    }
}
