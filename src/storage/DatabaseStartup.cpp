#include "storage/DatabaseStartup.h"

#include "app/Prompter.h"
#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "storage/ProgramSchema.h"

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
