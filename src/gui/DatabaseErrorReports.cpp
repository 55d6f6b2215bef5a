/*
 * Turns a failed database statement into the text the director reads, by the kind of report asked
 * for and whether the database is on a server, and shows it through the prompter.
 */
#include "gui/DatabaseErrorReports.h"

#include "gui/Prompter.h"
#include "storage/DatabaseError.h"

QString databaseProblemMessage()
{
    return QStringLiteral("There is a Database Problem. You have to register the IBOLE.dll");
}

QString classAndMessageText(const DatabaseError &error)
{
    return error.className() + QLatin1String(" - ") + error.message();
}

QString databaseErrorText(DatabaseErrorReport report, const DatabaseError &error, bool server)
{
    if (report == DatabaseErrorReport::Silent)
        return QString();
    // A server database or an error the program words itself gives its own message, even when
    // DatabaseProblem or ClassAndMessage was asked for.
    if (server || error.kind() != DatabaseError::Kind::Other)
        return error.message();
    return report == DatabaseErrorReport::DatabaseProblem ? databaseProblemMessage() : classAndMessageText(error);
}

void reportDatabaseError(Prompter &prompter, DatabaseErrorReport report, const DatabaseError &error, bool server)
{
    const QString text = databaseErrorText(report, error, server);
    // A silent report gives empty text, so nothing is shown.
    if (!text.isEmpty())
        prompter.showMessage(text);
}
