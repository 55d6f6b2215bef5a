/*
 * Unpacks the engine's output message for one row and converts a column on request to text,
 * integer, double or date-time. The constructor reads the metadata once into Column entries and a
 * name index folded to upper case, and zero-fills a buffer of the message's length; the caller
 * fills that buffer through buffer() before reading. Each reader calls cell(), which checks the
 * null indicator, decodes the raw bytes into a Cell variant, and visits it with a Reader for the
 * wanted type that either converts the value or raises DatabaseError naming the value.
 */
#include "storage/ResultRow.h"

#include "core/text/DateTime.h"
#include "core/text/TrimmedText.h"
#include "storage/DatabaseError.h"
#include "storage/EngineDateTime.h"

#include <QLocale>

#include <cmath>
#include <cstring>
#include <limits>
#include <variant>

namespace {

// Text in this character set is decoded byte for byte as Latin-1; text in any other set is decoded
// as UTF-8.
constexpr unsigned octetsCharacterSet = 1;

// Stands for both a NULL column and a column of type SQL_NULL.
struct Null
{
};

// An exact number: value × 10^scale.
struct Scaled
{
    // Example: value 12345 with scale -2 is 123.45; scale 2 would make it 1234500.
    qint64 value;
    int scale;
};

struct Moment
{
    // The same day count that dateTime returns, produced by EngineDateTime from the engine's date
    // and time types.
    double days;
};

template <typename Fixed>
Fixed readFixed(const unsigned char *place)
{
    Fixed value;
    // memcpy reads the value from any offset, whether or not it is aligned for Fixed.
    std::memcpy(&value, place, sizeof value);
    return value;
}

QString decodeText(const unsigned char *bytes, qsizetype length, unsigned characterSet)
{
    const auto *characters = reinterpret_cast<const char *>(bytes);
    if (characterSet == octetsCharacterSet)
        return QString::fromLatin1(characters, length);
    return QString::fromUtf8(characters, length);
}

QString scaledText(const Scaled &number)
{
    // The magnitude is taken through unsigned arithmetic so that the smallest qint64 can be
    // negated without overflow.
    QString digits =
        QString::number(number.value < 0 ? 0 - static_cast<quint64>(number.value) : static_cast<quint64>(number.value));
    if (number.scale > 0) {
        digits += QString(number.scale, QLatin1Char('0'));
    } else if (number.scale < 0) {
        const qsizetype decimals = -number.scale;
        // Pads so a digit stays before the point. Example: value -5, scale -2: "5" becomes "005",
        // then "0.05", returned as "-0.05".
        if (digits.size() <= decimals)
            digits.prepend(QString(decimals - digits.size() + 1, QLatin1Char('0')));
        digits.insert(digits.size() - decimals, QLatin1Char('.'));
    }
    return number.value < 0 ? QLatin1Char('-') + digits : digits;
}

double scaledReal(const Scaled &number)
{
    // Goes through double, so most decimal fractions come back inexact.
    return static_cast<double>(number.value) * std::pow(10.0, number.scale);
}

[[noreturn]] void notConvertible(const QString &text, const char *what)
{
    throw DatabaseError(DatabaseError::conversionClass,
                        QStringLiteral("'%1' is not a valid %2").arg(text, QLatin1String(what)));
}

qint32 checkedInteger(double value, const QString &text)
{
    const double rounded = std::round(value);
    // The test is negated so that NaN also fails; std::round takes halves away from zero, so 2.5
    // becomes 3 and -2.5 becomes -3.
    if (!(rounded >= std::numeric_limits<qint32>::min() && rounded <= std::numeric_limits<qint32>::max()))
        notConvertible(text, "integer value");
    return static_cast<qint32>(rounded);
}

} // namespace

struct ResultRow::Cell
{
    // One alternative per family of engine types: text, exact number, floating point, moment,
    // boolean.
    std::variant<Null, QString, Scaled, double, Moment, bool> value;
};

ResultRow::ResultRow(FirebirdApi::Ref<Firebird::IMessageMetadata> metadata, Firebird::ThrowStatusWrapper *status)
    : m_metadata(std::move(metadata))
{
    const unsigned count = m_metadata->getCount(status);
    m_columns.reserve(count);
    for (unsigned index = 0; index < count; ++index) {
        const QString name = QString::fromUtf8(m_metadata->getAlias(status, index));
        // Clearing the low bit drops the nullable flag from the type code, so cell() can switch on
        // the base types only.
        m_columns.push_back(Column{name, m_metadata->getType(status, index) & ~1u, m_metadata->getScale(status, index),
                                   m_metadata->getLength(status, index), m_metadata->getCharSet(status, index),
                                   m_metadata->getOffset(status, index), m_metadata->getNullOffset(status, index)});
        // The first of two columns with the same name is the one found, as in a select list read by name.
        if (!m_columnByName.contains(name.toUpper()))
            m_columnByName.insert(name.toUpper(), static_cast<int>(index));
    }
    // Sized to the whole message, data and null indicators alike.
    m_buffer.assign(m_metadata->getMessageLength(status), 0);
}

int ResultRow::column(const QString &name) const
{
    // Keys were stored in upper case, so " player_id " finds the column named PLAYER_ID.
    const auto found = m_columnByName.constFind(name.trimmed().toUpper());
    if (found == m_columnByName.constEnd())
        throw DatabaseError(DatabaseError::engineClass, QStringLiteral("Field '%1' not found").arg(name));
    return found.value();
}

bool ResultRow::isNull(int column) const
{
    // The null indicator is a short at nullOffset; any non-zero value means NULL.
    return readFixed<ISC_SHORT>(m_buffer.data() + m_columns.at(column).nullOffset) != 0;
}

ResultRow::Cell ResultRow::cell(int index) const
{
    if (isNull(index))
        return {Null{}};
    const Column &column = m_columns.at(index);
    const unsigned char *place = m_buffer.data() + column.offset;
    switch (column.type) {
    case SQL_TEXT:
        return {decodeText(place, column.length, column.characterSet)};
    case SQL_VARYING:
        // A VARYING column is a 2-byte length followed by that many bytes; the bytes after them
        // are ignored.
        return {decodeText(place + sizeof(ISC_USHORT), readFixed<ISC_USHORT>(place), column.characterSet)};
    case SQL_SHORT:
        // Integer columns keep their scale, so NUMERIC and DECIMAL values come back exact.
        return {Scaled{readFixed<ISC_SHORT>(place), column.scale}};
    case SQL_LONG:
        return {Scaled{readFixed<ISC_LONG>(place), column.scale}};
    case SQL_INT64:
        return {Scaled{readFixed<ISC_INT64>(place), column.scale}};
    case SQL_FLOAT:
        return {static_cast<double>(readFixed<float>(place))};
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return {readFixed<double>(place)};
    case SQL_TIMESTAMP:
        return {Moment{EngineDateTime::fromTimestamp(readFixed<ISC_TIMESTAMP>(place))}};
    case SQL_TYPE_DATE:
        return {Moment{EngineDateTime::fromDate(readFixed<ISC_DATE>(place))}};
    case SQL_TYPE_TIME:
        return {Moment{EngineDateTime::fromTime(readFixed<ISC_TIME>(place))}};
    case SQL_BOOLEAN:
        return {readFixed<FB_BOOLEAN>(place) != 0};
    case SQL_NULL:
        return {Null{}};
    default:
        // Raised only for a column that is not NULL; a NULL column of any type reads as Null
        // first.
        throw DatabaseError(DatabaseError::engineClass,
                            QStringLiteral("Field '%1' has a type that cannot be read").arg(column.name));
    }
}

QString ResultRow::text(int column) const
{
    struct Reader
    {
        QString operator()(Null) const { return {}; }
        QString operator()(const QString &value) const { return trimmedText(value); }
        QString operator()(const Scaled &value) const { return scaledText(value); }
        // 15 significant digits are the most a double always round-trips in decimal.
        QString operator()(double value) const { return QString::number(value, 'g', 15); }
        QString operator()(Moment value) const { return DateTime::gridText(DateTime::toQDateTime(value.days)); }
        QString operator()(bool value) const { return value ? QStringLiteral("True") : QStringLiteral("False"); }
    };
    return std::visit(Reader{}, cell(column).value);
}

qint32 ResultRow::integer(int column) const
{
    struct Reader
    {
        qint32 operator()(Null) const { return 0; }
        qint32 operator()(const QString &value) const
        {
            bool valid = false;
            // The whole trimmed text must be an integer: "12.5" or "12 " inside it fail and raise
            // the error naming the text.
            const qint32 result = trimmedText(value).toInt(&valid);
            if (!valid)
                notConvertible(trimmedText(value), "integer value");
            return result;
        }
        // Rounded through a double: 123.45 reads as 123, and the error text shows the exact
        // decimal form.
        qint32 operator()(const Scaled &value) const { return checkedInteger(scaledReal(value), scaledText(value)); }
        qint32 operator()(double value) const { return checkedInteger(value, QString::number(value, 'g', 15)); }
        qint32 operator()(Moment value) const
        {
            // A moment never converts to an integer; notConvertible always throws, so nothing is
            // returned.
            notConvertible(DateTime::gridText(DateTime::toQDateTime(value.days)), "integer value");
        }
        qint32 operator()(bool value) const { return value ? 1 : 0; }
    };
    return std::visit(Reader{}, cell(column).value);
}

double ResultRow::real(int column) const
{
    struct Reader
    {
        double operator()(Null) const { return 0.0; }
        double operator()(const QString &value) const
        {
            bool valid = false;
            // The C locale makes '.' the decimal point whatever the user's locale is.
            const double result = QLocale::c().toDouble(trimmedText(value), &valid);
            if (!valid)
                notConvertible(trimmedText(value), "floating point value");
            return result;
        }
        double operator()(const Scaled &value) const { return scaledReal(value); }
        double operator()(double value) const { return value; }
        // A moment reads as its day count.
        double operator()(Moment value) const { return value.days; }
        double operator()(bool value) const { return value ? 1.0 : 0.0; }
    };
    return std::visit(Reader{}, cell(column).value);
}

double ResultRow::dateTime(int column) const
{
    struct Reader
    {
        double operator()(Null) const { return 0.0; }
        double operator()(const QString &value) const
        {
            // Text must be ISO 8601; any other form raises the error.
            const QDateTime parsed = QDateTime::fromString(trimmedText(value), Qt::ISODate);
            if (!parsed.isValid())
                notConvertible(trimmedText(value), "date and time");
            return DateTime::fromQDateTime(parsed);
        }
        // Numbers are taken as day counts as they are.
        double operator()(const Scaled &value) const { return scaledReal(value); }
        double operator()(double value) const { return value; }
        double operator()(Moment value) const { return value.days; }
        double operator()(bool value) const
        {
            // A boolean never converts to a date-time.
            notConvertible(value ? QStringLiteral("True") : QStringLiteral("False"), "date and time");
        }
    };
    return std::visit(Reader{}, cell(column).value);
}
