#pragma once

#include "storage/FirebirdApi.h"

#include <QByteArray>
#include <QString>

#include <variant>
#include <vector>

// The values for a statement's positional "?" markers, in order, laid out as an input message.
class QueryParameters
{
public:
    void addText(const QString &value);
    void addInteger(qint32 value);
    void addDouble(double value);
    void addDateTime(double days);

    bool isEmpty() const { return m_values.empty(); }
    void clear() { m_values.clear(); }

    struct Message
    {
        FirebirdApi::Ref<Firebird::IMessageMetadata> metadata;
        std::vector<unsigned char> buffer;
    };
    // Describes each value by its own type; the engine converts it to the marker's type.
    Message message(Firebird::ThrowStatusWrapper *status) const;

private:
    using Value = std::variant<QByteArray, qint32, double, ISC_TIMESTAMP>;
    std::vector<Value> m_values;
};
