#pragma once

#include "storage/FirebirdApi.h"

#include <QHash>
#include <QString>

#include <vector>

// The current row of a statement's output: its buffer, the column names and the readers that turn
// a column into text, integer, double or date-time. A NULL column reads as empty text or 0.
class ResultRow
{
public:
    // An empty layout, for a statement without output.
    ResultRow() = default;
    ResultRow(FirebirdApi::Ref<Firebird::IMessageMetadata> metadata, Firebird::ThrowStatusWrapper *status);

    bool hasColumns() const { return !m_columns.empty(); }
    Firebird::IMessageMetadata *metadata() const { return m_metadata.get(); }
    unsigned char *buffer() { return m_buffer.data(); }

    // The column with this name or alias, without regard to case; raises DatabaseError when none has it.
    int column(const QString &name) const;

    bool isNull(int column) const;
    // Trimmed of leading and trailing blanks and control characters.
    QString text(int column) const;
    qint32 integer(int column) const;
    double real(int column) const;
    // Days since 30 December 1899, local time.
    double dateTime(int column) const;

private:
    struct Column
    {
        QString name;
        unsigned type;
        int scale;
        unsigned length;
        unsigned characterSet;
        unsigned offset;
        unsigned nullOffset;
    };
    struct Cell;

    Cell cell(int column) const;

    FirebirdApi::Ref<Firebird::IMessageMetadata> m_metadata;
    std::vector<Column> m_columns;
    QHash<QString, int> m_columnByName;
    std::vector<unsigned char> m_buffer;
};
