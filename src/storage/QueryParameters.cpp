/*
 * Turns the values added to a Query into a Firebird input message. Each value is kept as a
 * variant. message() builds metadata whose type for each entry follows that value's alternative,
 * then copies the values into a buffer at the offsets the metadata gives. Text travels as UTF-8
 * VARCHAR, integers as 32-bit numbers, fractions as doubles, and date-times as engine timestamps
 * converted when they are added. message() marks every value as not null.
 */
#include "storage/QueryParameters.h"

#include "storage/DatabaseError.h"
#include "storage/EngineDateTime.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr unsigned utf8CharacterSet = 4;
// The longest VARCHAR the engine takes.
constexpr qsizetype longestText = 32765;

// Describes one value in the message's metadata.
struct Describe
{
    Firebird::IMetadataBuilder *builder;
    Firebird::ThrowStatusWrapper *status;
    unsigned index;

    void operator()(const QByteArray &text) const
    {
        builder->setType(status, index, SQL_VARYING);
        // The declared length is the text's own byte size but at least 1, so an empty text is
        // declared with length 1, not 0.
        builder->setLength(status, index, static_cast<unsigned>(std::max<qsizetype>(text.size(), 1)));
        builder->setCharSet(status, index, utf8CharacterSet);
    }
    void operator()(qint32) const { builder->setType(status, index, SQL_LONG); }
    void operator()(double) const { builder->setType(status, index, SQL_DOUBLE); }
    void operator()(const ISC_TIMESTAMP &) const { builder->setType(status, index, SQL_TIMESTAMP); }
};

// Copies one value to its place in the message.
struct Store
{
    unsigned char *place;

    void operator()(const QByteArray &text) const
    {
        // A two-byte length prefix followed by the bytes, which is the SQL_VARYING layout.
        // addText's limit keeps the length within ISC_USHORT.
        const auto length = static_cast<ISC_USHORT>(text.size());
        std::memcpy(place, &length, sizeof length);
        std::memcpy(place + sizeof length, text.constData(), length);
    }
    // Integers, doubles and timestamps are copied byte for byte, because their message types match
    // these C++ types.
    template <typename Fixed>
    void operator()(const Fixed &value) const
    {
        std::memcpy(place, &value, sizeof value);
    }
};

} // namespace

void QueryParameters::addText(const QString &value)
{
    QByteArray text = value.toUtf8();
    // The limit counts UTF-8 bytes: 32,765 ASCII letters pass, but 16,383 two-byte letters make
    // 32,766 bytes and fail.
    if (text.size() > longestText)
        throw DatabaseError(DatabaseError::engineClass,
                            QStringLiteral("A text parameter is longer than %1 bytes").arg(longestText));
    m_values.emplace_back(std::move(text));
}

void QueryParameters::addInteger(qint32 value)
{
    m_values.emplace_back(value);
}

void QueryParameters::addDouble(double value)
{
    m_values.emplace_back(value);
}

void QueryParameters::addDateTime(double days)
{
    // The timestamp is converted when the value is added, so message() only copies it.
    m_values.emplace_back(EngineDateTime::toTimestamp(days));
}

QueryParameters::Message QueryParameters::message(Firebird::ThrowStatusWrapper *status) const
{
    const auto count = static_cast<unsigned>(m_values.size());
    // One metadata entry per value, in the order the values were added, matching the "?" markers.
    FirebirdApi::Ref<Firebird::IMetadataBuilder> builder(FirebirdApi::master()->getMetadataBuilder(status, count));
    for (unsigned index = 0; index < count; ++index)
        std::visit(Describe{builder.get(), status, index}, m_values[index]);

    Message message{FirebirdApi::Ref<Firebird::IMessageMetadata>(builder->getMetadata(status)), {}};
    // The buffer is zero-filled to the message length before the null flags and values are written
    // into it.
    message.buffer.assign(message.metadata->getMessageLength(status), 0);
    for (unsigned index = 0; index < count; ++index) {
        const ISC_SHORT notNull = 0;
        // Each value's null flag is set to 0, so no value is sent as NULL.
        std::memcpy(message.buffer.data() + message.metadata->getNullOffset(status, index), &notNull, sizeof notNull);
        std::visit(Store{message.buffer.data() + message.metadata->getOffset(status, index)}, m_values[index]);
    }
    return message;
}
