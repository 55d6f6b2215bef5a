#pragma once

#include <QByteArray>
#include <QString>

// Where the program's database is and who connects to it: a file opened by the embedded engine, or
// a database on a Firebird server shared by several stations. The password is only ever handed to
// the client library; description() leaves it out, and so does every message built from it.
struct DatabaseLocation
{
    // Empty for the embedded file; else the server's host name or address, optionally "/port".
    QString server;
    // The file for the embedded engine; else the database's path or alias on the server.
    QString database;
    QString user;
    QString password;

    static DatabaseLocation embedded(const QString &file, const QString &user, const QString &password);

    bool isServer() const { return !server.isEmpty(); }

    // Empty when the location can be used; else why not, in words for the director.
    QString problem() const;

    // What the client library is given: the file, or "server:database" (host/port:path).
    QByteArray connectionString() const;
};
