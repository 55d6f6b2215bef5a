/*
 * Runs a private Firebird server for tests, kept entirely inside one temporary folder. prepare
 * builds a root folder of links to the package's files, writes its own configuration bound to a
 * chosen loopback port, and makes the security database and both users through embedded isql.
 * launch starts the server with FIREBIRD pointing at that root, and waitUntilReady polls with
 * attaches until the server answers past login. createDatabase and runSql then drive isql-fb over
 * the network as the admin user. freeze and resume suspend the process with signals, and kill or
 * the destructor ends it, while m_error keeps the reason for the latest failure.
 */
#include "support/FirebirdTestServer.h"

#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "storage/FirebirdApi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

const QString serverProgram = QStringLiteral("/usr/sbin/firebird");
// The script the firebird3.0-server package makes its security database with.
const QString securityScript = QStringLiteral("/usr/share/firebird/3.0/security.sql");
const QString adminUser = QStringLiteral("SYSDBA");
const QString adminPassword = QStringLiteral("r5-Admin-pass");

// A start takes a few hundred milliseconds; a server that is not up after this never will be.
constexpr int readinessTries = 200;
// At most 200 tries of 25 ms, so about five seconds of sleeping before giving up.
constexpr std::chrono::milliseconds readinessWait{25};

// A port nobody listens on at this moment, as the system hands out for binding to port 0.
int freeLoopbackPort()
{
    // Returns 0 when no socket can be made or the bind fails.
    const int handle = ::socket(AF_INET, SOCK_STREAM, 0);
    if (handle < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // sin_port is still zero from the value-initialisation, so bind lets the system pick the port,
    // and getsockname reads back which one it picked.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(handle, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::getsockname(handle, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(handle);
    return port;
}

// True only if the file opened and every byte was written.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// Drops ISC_USER and ISC_PASSWORD so that neither isql nor the server picks up credentials from
// the caller's environment; credentials come only from the scripts and arguments.
QProcessEnvironment clientEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("ISC_USER"));
    environment.remove(QStringLiteral("ISC_PASSWORD"));
    return environment;
}

} // namespace

FirebirdTestServer::FirebirdTestServer()
{
    m_process.setProgram(serverProgram);
}

FirebirdTestServer::~FirebirdTestServer()
{
    kill();
}

QString FirebirdTestServer::rootPath() const
{
    return m_folder.path() + QStringLiteral("/root");
}

QString FirebirdTestServer::address() const
{
    return QStringLiteral("127.0.0.1/%1").arg(m_port);
}

QString FirebirdTestServer::databasePath(const QString &name) const
{
    // Names the file inside the databases folder, the only place firebird.conf lets the server
    // open; for example, "absent" gives <temp>/databases/absent.fdb.
    return m_folder.path() + QStringLiteral("/databases/") + name + QStringLiteral(".fdb");
}

DatabaseLocation FirebirdTestServer::location(const QString &name) const
{
    return DatabaseLocation{address(), databasePath(name), user, password};
}

QProcessEnvironment FirebirdTestServer::serverEnvironment() const
{
    QProcessEnvironment environment = clientEnvironment();
    // FIREBIRD_LOCK keeps the lock files in the temporary folder as well.
    environment.insert(QStringLiteral("FIREBIRD"), rootPath());
    environment.insert(QStringLiteral("FIREBIRD_LOCK"), m_folder.path() + QStringLiteral("/lock"));
    return environment;
}

bool FirebirdTestServer::start()
{
    // A later start after kill skips prepare and reuses the same root, port and users.
    if (isRunning())
        return true;
    // m_prepared is set only at the end of a successful prepare, so a failed one is run again in
    // full on the next start.
    if (!m_prepared && !prepare())
        return false;
    return launch() && waitUntilReady();
}

// The server reads firebird.conf, databases.conf and its messages from the folder FIREBIRD names,
// and its plugins from the package's own folders. The character set module is the one exception: it
// is looked for under FIREBIRD and only works as a copy there, not as a link.
bool FirebirdTestServer::prepare()
{
    if (!m_folder.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    if (!QFileInfo::exists(serverProgram) || !QFileInfo::exists(securityScript)) {
        m_error =
            QStringLiteral("%1 or %2 is missing: is firebird3.0-server installed?").arg(serverProgram, securityScript);
        return false;
    }
    // Chosen once and written into firebird.conf; every address() call then uses it.
    m_port = freeLoopbackPort();
    const QString root = rootPath();
    QDir folder(m_folder.path());
    // Making root/intl also makes root itself.
    for (const char *name : {"root/intl", "lock", "databases"})
        folder.mkpath(QLatin1String(name));

    // The package's root as the client library's configuration reports it.
    const QString packageRoot = QString::fromUtf8(FirebirdApi::master()->getConfigManager()->getRootDirectory());
    const QStringList entries = QDir(packageRoot).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        // These three are left out because this function writes the two configuration files itself
        // and fills intl with its own copy and link.
        if (entry != QLatin1String("firebird.conf") && entry != QLatin1String("databases.conf")
            && entry != QLatin1String("intl"))
            QFile::link(packageRoot + QLatin1Char('/') + entry, root + QLatin1Char('/') + entry);
    }
    const QString packageIntl = packageRoot + QStringLiteral("/intl/");
    // The results of the copy and the link are not checked; a failure here shows up later, at
    // launch or during waitUntilReady.
    QFile::copy(packageIntl + QStringLiteral("libfbintl.so"), root + QStringLiteral("/intl/libfbintl.so"));
    QFile::link(packageIntl + QStringLiteral("fbintl.conf"), root + QStringLiteral("/intl/fbintl.conf"));

    const QString securityDatabase = root + QStringLiteral("/security3.fdb");
    const QByteArray configuration = QStringLiteral("ServerMode = Super\n"
                                                    "RemoteBindAddress = 127.0.0.1\n"
                                                    "RemoteServicePort = %1\n"
                                                    "SecurityDatabase = %2\n"
                                                    "DatabaseAccess = Restrict %3\n")
                                         .arg(m_port)
                                         .arg(securityDatabase, m_folder.path() + QStringLiteral("/databases"))
                                         .toUtf8();
    // Gives the security database the alias security.db and keeps it from being attached over the
    // network.
    const QByteArray aliases =
        QStringLiteral("security.db = %1\n{\n    RemoteAccess = false\n}\n").arg(securityDatabase).toUtf8();
    if (!writeFile(root + QStringLiteral("/firebird.conf"), configuration)
        || !writeFile(root + QStringLiteral("/databases.conf"), aliases)) {
        m_error = QStringLiteral("cannot write the server's configuration in %1").arg(root);
        return false;
    }

    // A running server keeps its security database to itself: the users are made before it starts,
    // by the embedded engine under the same configuration.
    const QByteArray script = QStringLiteral("create database '%1' user '%2';\n"
                                             "input '%3';\n"
                                             "create user %2 password '%4';\n"
                                             "create user %5 password '%6';\n"
                                             "commit;\n")
                                  .arg(securityDatabase, adminUser, securityScript, adminPassword, user, password)
                                  .toUtf8();
    // Runs under serverEnvironment, so the embedded engine reads this root's firebird.conf. The
    // package script then builds the security tables before the admin user and the test user are
    // added.
    if (!runIsql({QStringLiteral("-q"), QStringLiteral("-b")}, script, serverEnvironment()))
        return false;
    m_prepared = true;
    return true;
}

bool FirebirdTestServer::launch()
{
    m_process.setProcessEnvironment(serverEnvironment());
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // Appends, so the output of every launch stays in one log, with stderr merged into it.
    m_process.setStandardOutputFile(m_folder.path() + QStringLiteral("/server.out"), QIODevice::Append);
    m_process.start();
    // Only confirms that the program was started; whether the server accepts connections is
    // checked by waitUntilReady.
    if (!m_process.waitForStarted()) {
        m_error = QStringLiteral("%1 did not start: %2").arg(serverProgram, m_process.errorString());
        return false;
    }
    return true;
}

// Ready once an attach gets past the network and the login to the database file, which is not there.
bool FirebirdTestServer::waitUntilReady()
{
    // Uses the test user's credentials against a file that never exists in the databases folder.
    Database probe(location(QStringLiteral("absent")));
    for (int attempt = 0; attempt < readinessTries; ++attempt) {
        // If the process has exited, there is no point waiting any longer.
        if (!isRunning()) {
            m_error = QStringLiteral("the server ended at start");
            return false;
        }
        try {
            probe.open();
            m_error = QStringLiteral("a database that should not exist was opened");
            return false;
        } catch (const DatabaseError &error) {
            // Other is taken as the missing-file answer, which means the server is listening. A
            // lost connection means it is not yet, so the loop retries; any other error stops the
            // wait.
            if (error.kind() == DatabaseError::Kind::Other)
                return true;
            if (!error.isConnectionLost()) {
                m_error = error.message();
                return false;
            }
        }
        std::this_thread::sleep_for(readinessWait);
    }
    m_error = QStringLiteral("the server did not accept connections on %1").arg(address());
    return false;
}

void FirebirdTestServer::kill()
{
    if (!isRunning())
        return;
    m_process.kill();
    m_process.waitForFinished();
    // A killed process can no longer be stopped, so resume must not send it a signal.
    m_frozen = false;
}

void FirebirdTestServer::freeze()
{
    // SIGSTOP suspends the server without ending it, so clients see it hang; m_frozen is set only
    // if the signal was sent.
    if (isRunning() && ::kill(static_cast<pid_t>(m_process.processId()), SIGSTOP) == 0)
        m_frozen = true;
}

void FirebirdTestServer::resume()
{
    if (m_frozen && isRunning())
        ::kill(static_cast<pid_t>(m_process.processId()), SIGCONT);
    // Cleared even when nothing was sent, so a second resume does nothing.
    m_frozen = false;
}

bool FirebirdTestServer::createDatabase(const QString &name, const QString &characterSet, int dialect)
{
    // Sets the dialect before creating the file over the network as admin, then lets the test user
    // create tables. For example, ("main", "UTF8", 3) creates <temp>/databases/main.fdb in dialect
    // 3.
    const QByteArray script = QStringLiteral("set sql dialect %1;\n"
                                             "create database '%2:%3' user '%4' password '%5' "
                                             "default character set %6;\n"
                                             "grant create table to user %7;\n"
                                             "commit;\n")
                                  .arg(dialect)
                                  .arg(address(), databasePath(name), adminUser, adminPassword, characterSet, user)
                                  .toUtf8();
    // Runs under the client environment, without the FIREBIRD override, and reaches the server
    // through its loopback address.
    return runIsql({QStringLiteral("-q"), QStringLiteral("-b")}, script, clientEnvironment());
}

bool FirebirdTestServer::runSql(const QString &name, const QByteArray &script)
{
    // Attaches as admin to address:path, so the file must already exist, for example from
    // createDatabase.
    const QStringList arguments{QStringLiteral("-q"),
                                QStringLiteral("-b"),
                                QStringLiteral("-user"),
                                adminUser,
                                QStringLiteral("-password"),
                                adminPassword,
                                address() + QLatin1Char(':') + databasePath(name)};
    return runIsql(arguments, script, clientEnvironment());
}

bool FirebirdTestServer::runIsql(const QStringList &arguments, const QByteArray &script,
                                 const QProcessEnvironment &environment)
{
    QProcess isql;
    isql.setProcessEnvironment(environment);
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start(QStringLiteral("isql-fb"), arguments);
    // The script goes in on stdin; closing the write channel is what lets isql see the end of its
    // input and exit.
    isql.write(script);
    isql.closeWriteChannel();
    // Any of a timeout after 60 s, a crash or a non-zero exit counts as failure, and the merged
    // output becomes the error text.
    if (!isql.waitForFinished(60'000) || isql.exitStatus() != QProcess::NormalExit || isql.exitCode() != 0) {
        m_error = QStringLiteral("isql-fb failed: ") + QString::fromUtf8(isql.readAll()).trimmed();
        return false;
    }
    return true;
}
