#pragma once

#include <QString>

#include <functional>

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

void reportDatabaseError(Prompter &prompter, DatabaseErrorReport report, const DatabaseError &error);

// Runs one operation's statements; a DatabaseError stops it and is reported as asked. Returns
// whether the operation ran to its end.
bool runDatabaseOperation(Prompter &prompter, DatabaseErrorReport report, const std::function<void()> &operation);
