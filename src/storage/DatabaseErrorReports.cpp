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

void ReportDatabaseError(Prompter &prompter, DatabaseErrorReport report, const DatabaseError &error)
{
    switch (report) {
    case DatabaseErrorReport::DatabaseProblem:
        prompter.showMessage(databaseProblemMessage());
        break;
    case DatabaseErrorReport::ClassAndMessage:
        prompter.showMessage(classAndMessageText(error));
        break;
    case DatabaseErrorReport::Silent:
        break;
    }
}

bool RunDatabaseOperation(Prompter &prompter, DatabaseErrorReport report, const std::function<void()> &operation)
{
    try {
        operation();
        return true;
    } catch (const DatabaseError &error) {
        ReportDatabaseError(prompter, report, error);
        return false;
    }
}
