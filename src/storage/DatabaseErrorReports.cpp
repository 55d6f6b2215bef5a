/*
 * Turns a DatabaseError into what the user sees, in one of three ways. It also runs an operation
 * so that only DatabaseError is caught and reported; other exceptions pass through.
 */
#include "storage/DatabaseErrorReports.h"

#include "core/Prompter.h"
#include "storage/DatabaseError.h"

QString databaseProblemMessage()
{
    return QStringLiteral("There is a Database Problem. You have to register the IBOLE.dll");
}

QString classAndMessageText(const DatabaseError &error)
{
    return error.className() + QLatin1String(" - ") + error.message();
}

void reportDatabaseError(Prompter &prompter, DatabaseErrorReport report, const DatabaseError &error)
{
    switch (report) {
    case DatabaseErrorReport::DatabaseProblem:
        // A server out of reach is no fault of the installation: say which server and why.
        prompter.showMessage(error.isConnectionLost() ? error.message() : databaseProblemMessage());
        break;
    case DatabaseErrorReport::ClassAndMessage:
        prompter.showMessage(classAndMessageText(error));
        break;
    case DatabaseErrorReport::Silent:
        break;
    }
}

// Returns false only after a DatabaseError has been reported as asked; an operation that finishes
// returns true.
bool runDatabaseOperation(Prompter &prompter, DatabaseErrorReport report, const std::function<void()> &operation)
{
    try {
        operation();
        return true;
    } catch (const DatabaseError &error) {
        reportDatabaseError(prompter, report, error);
        return false;
    }
}
