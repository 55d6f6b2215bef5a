/*
 * Holds the class name, message and kind of a database-layer error. The std::exception text is
 * built once as UTF-8 "class - message", so the pointer from what() stays valid as long as the
 * error does.
 */
#include "storage/DatabaseError.h"

DatabaseError::DatabaseError(const QString &className, const QString &message, Kind kind)
    : m_className(className)
    , m_message(message)
    , m_kind(kind)
    , m_what((className + QLatin1String(" - ") + message).toUtf8())
{
}

const char *DatabaseError::what() const noexcept
{
    return m_what.constData();
}

bool DatabaseError::isConnectionLost() const
{
    switch (m_kind) {
    case Kind::ConnectionFailed:
    case Kind::HostNotFound:
    case Kind::ServerShutDown:
    case Kind::NetworkError:
        return true;
    case Kind::Other:
    case Kind::Conflict:
    case Kind::LoginRejected:
        return false;
    }
    // Reached only for a kind value outside the enumerators; such a value is not treated as a lost
    // connection.
    return false;
}
