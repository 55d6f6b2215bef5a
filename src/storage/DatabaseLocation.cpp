/*
 * Checks the settings of a server location before any connection and builds the string the client
 * library is given. A location with an empty server is an embedded file and passes every check.
 */
#include "storage/DatabaseLocation.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// A host name or IPv4 address, and a port, so that nothing in the value can change how the client
// library reads the connection string.
bool isServerName(const QString &server)
{
    // The first and last characters must be letters or digits, with an optional port of one to
    // five digits. "host-1/3050" passes, while "-host" or "host:1" fails.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9._-]*[A-Za-z0-9])?(/[0-9]{1,5})?$"));
    if (!pattern.match(server).hasMatch())
        return false;
    const qsizetype slash = server.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return true;
    // The pattern lets through five digits such as 70000 or 00000, so the port range is checked
    // here.
    const int port = server.mid(slash + 1).toInt();
    return port >= 1 && port <= 65535;
}

bool hasControlCharacter(const QString &text)
{
    for (const QChar character : text) {
        // This catches characters such as a newline or a tab, which would change the text passed
        // to the server.
        if (character.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

} // namespace

DatabaseLocation DatabaseLocation::embedded(const QString &file, const QString &user, const QString &password)
{
    return DatabaseLocation{QString(), file, user, password};
}

QString DatabaseLocation::problem() const
{
    // Settings are checked in order, server name, then empty database, then control characters,
    // and the first problem found is returned.
    if (!isServer())
        return {};
    if (!isServerName(server))
        return QStringLiteral("The [Database] setting server=%1 is not a host name or address, optionally "
                              "followed by /port")
            .arg(server);
    if (database.trimmed().isEmpty())
        return QStringLiteral("The [Database] settings name the server %1 but no database on it (database=)")
            .arg(server);
    if (hasControlCharacter(database))
        return QStringLiteral("The [Database] setting database= holds control characters");
    return {};
}

QByteArray DatabaseLocation::connectionString() const
{
    // A file goes through Qt's file-name encoding; a server gets "server:database" in UTF-8, for
    // example "host-1/3050:tournaments".
    if (!isServer())
        return QFile::encodeName(database);
    return server.toUtf8() + ':' + database.toUtf8();
}
