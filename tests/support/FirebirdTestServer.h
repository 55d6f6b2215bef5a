#pragma once

#include "storage/DatabaseLocation.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A Firebird server of the test's own, as a club would run one, but private: its root folder (its
// firebird.conf, its security database with a test user, its lock folder) lies in a temporary
// folder; it listens on 127.0.0.1 only, on a port that was free, and opens databases in that folder
// only. It is the server program of the firebird3.0-server package started directly as a child
// process, never the system's service, and it is ended and its folder removed at the end.
class FirebirdTestServer
{
public:
    // The user the stations connect as; it may create tables in the databases createDatabase() makes.
    static inline const QString user = QStringLiteral("R5TEST");
    static inline const QString password = QStringLiteral("r5-Test-pass");

    FirebirdTestServer();
    ~FirebirdTestServer();
    FirebirdTestServer(const FirebirdTestServer &) = delete;
    FirebirdTestServer &operator=(const FirebirdTestServer &) = delete;

    // Makes the folder and the security database the first time, then starts the server and waits
    // until it accepts connections. False, with errorString(), when it does not.
    bool start();
    // Ends the server at once (SIGKILL), as a crash or a pulled plug would; its files stay. The end
    // of the fixture does the same: the server only ends on SIGTERM when the signal happens to reach
    // the thread that waits for connections, else up to a minute later, and its files go anyway.
    void kill();
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    // Stops the server's process (SIGSTOP), as a machine that hangs would be: connections are still
    // taken by the system, but nothing answers until resume() (SIGCONT). kill() ends it either way.
    void freeze();
    void resume();

    // "127.0.0.1/port".
    QString address() const;
    // Where the database of that name lies on the server.
    QString databasePath(const QString &name) const;
    // That database as a station reaches it, as the test user.
    DatabaseLocation location(const QString &name) const;

    // Makes an empty database as the server's administrator with isql-fb and lets the test user
    // create tables in it, as a club's administrator does.
    bool createDatabase(const QString &name, const QString &characterSet = QStringLiteral("WIN1252"), int dialect = 1);
    // Runs an isql-fb script on that database as the administrator; false, with errorString(),
    // when a statement fails.
    bool runSql(const QString &name, const QByteArray &script);

    QString errorString() const { return m_error; }

private:
    bool prepare();
    bool launch();
    bool waitUntilReady();
    bool runIsql(const QStringList &arguments, const QByteArray &script, const QProcessEnvironment &environment);
    QProcessEnvironment serverEnvironment() const;
    QString rootPath() const;

    QTemporaryDir m_folder;
    QProcess m_process;
    int m_port = 0;
    bool m_frozen = false;
    bool m_prepared = false;
    QString m_error;
};
