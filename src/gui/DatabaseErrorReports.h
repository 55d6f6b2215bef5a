#pragma once

#include <QString>

class DatabaseError;
class Prompter;

// The three ways an operation reports a failed statement.
enum class DatabaseErrorReport {
    // "There is a Database Problem. You have to register the IBOLE.dll"
    DatabaseProblem,
    // The error's class name, " - " and its message.
    ClassAndMessage,
    // Nothing is shown.
    Silent,
};

QString databaseProblemMessage();
QString classAndMessageText(const DatabaseError &error);

// What the director reads of a failed step, reported as asked. An error the program words itself
// (another station keeps the data busy, the server is out of reach) says just that, and so does every
// error of a database on a server: neither is a fault of the installation, and the class name means
// nothing there. Empty for a silent report.
QString databaseErrorText(DatabaseErrorReport report, const DatabaseError &error, bool server);

void reportDatabaseError(Prompter &prompter, DatabaseErrorReport report, const DatabaseError &error, bool server);
