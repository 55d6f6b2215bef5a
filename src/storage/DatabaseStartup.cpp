/*
 * Opens the database at start-up and turns a failed open into text for the window. openAtStart()
 * goes first, and only the embedded file can fall back to FirstRun, after which finishFirstRun()
 * makes the file if needed and tries again. databaseStateText() reads the connection's last
 * failure on either path.
 */
#include "storage/DatabaseStartup.h"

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

StartupOpen openAtStart(Database &database, const StartupPause &pause)
{
    if (database.location().isServer()) {
        try {
            // Closing before rethrowing leaves no half-prepared server connection behind the
            // error.
            openServerDatabase(database, pause);
        } catch (const DatabaseError &) {
            database.close();
            throw;
        }
        return StartupOpen::Opened;
    }
    try {
        database.open();
        return StartupOpen::Opened;
    } catch (const DatabaseError &) {
        // Any failure to open the embedded file, whatever its reason, is treated as a first run,
        // and the error itself is not passed on.
        return StartupOpen::FirstRun;
    }
}

bool finishFirstRun(Database &database, const StartupPause &pause)
{
    try {
        if (!QFileInfo::exists(database.fileName()))
            database.create(programSchema());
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
        // Each line loses its leading "-" and the parts are joined with ": ", so "cannot
        // open\n-file missing" becomes "cannot open: file missing".
        reason << (part.startsWith(QLatin1Char('-')) ? part.mid(1).trimmed() : part);
    }
    if (database.location().isServer())
        return QStringLiteral("The database \"%1\" on the server %2 cannot be opened: %3")
            .arg(database.fileName(), database.location().server, reason.join(QStringLiteral(": ")));
    return QStringLiteral("The database \"%1\" cannot be opened: %2")
        .arg(QDir::toNativeSeparators(database.fileName()), reason.join(QStringLiteral(": ")));
}
