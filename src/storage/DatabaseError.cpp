#include "storage/DatabaseError.h"

DatabaseError::DatabaseError(const QString &className, const QString &message, bool connectionLost)
    : m_className(className)
    , m_message(message)
    , m_connectionLost(connectionLost)
    , m_what((className + QLatin1String(" - ") + message).toUtf8())
{
}

const char *DatabaseError::what() const noexcept
{
    return m_what.constData();
}
