#include "storage/DatabaseStartup.h"

#include "core/Prompter.h"
#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "storage/ProgramSchema.h"
#include "storage/ServerTables.h"

#include <QDir>
#include <QFileInfo>

#include <thread>

void sleepFor(std::chrono::milliseconds duration)
{
    std::this_thread::sleep_for(duration);
}

void registerDatabaseProvider(Database &database, Prompter &prompter)
{
    prompter.showInformation(
        QStringLiteral("r5VedevEdudu is started for the first time and will now register the Database DLL"));
    if (!QFileInfo::exists(database.fileName()))
        database.create(programSchema());
}

bool connectDatabase(Database &database, Prompter &prompter, const StartupPause &pause)
{
    if (database.location().isServer()) {
        try {
            openServerDatabase(database, pause);
            return true;
        } catch (const DatabaseError &error) {
            database.close();
            // Names the server and the reason; play goes on without the database.
            prompter.showMessage(error.message());
            return false;
        }
    }
    try {
        database.open();
        return true;
    } catch (const DatabaseError &) {
    }
    try {
        registerDatabaseProvider(database, prompter);
        pause(std::chrono::milliseconds(200));
        database.open();
        return true;
    } catch (const DatabaseError &) {
        return false;
    }
}

QString databaseStateText(const Database &database)
{
    if (database.isConnected() || database.lastFailure().isEmpty())
        return QString();
    // The engine's message comes as lines, each after the first starting with "-".
    QStringList reason;
    for (const QString &line : database.lastFailure().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString part = line.trimmed();
        reason << (part.startsWith(QLatin1Char('-')) ? part.mid(1).trimmed() : part);
    }
    if (database.location().isServer())
        return QStringLiteral("The database \"%1\" on the server %2 cannot be opened: %3")
            .arg(database.fileName(), database.location().server, reason.join(QStringLiteral(": ")));
    return QStringLiteral("The database \"%1\" cannot be opened: %2")
        .arg(QDir::toNativeSeparators(database.fileName()), reason.join(QStringLiteral(": ")));
}
