/*
 * Writes chip amounts for the director: thousands grouped with commas, and lists joined with
 * commas and a final "and".
 */
#include "core/generator/ChipText.h"

#include <QStringList>

namespace ChipText {

QString amount(qint64 value)
{
    QString digits = QString::number(value < 0 ? -value : value);
    // For "1234567" commas go in at 4, then at 1, giving "1,234,567".
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u',');
    return value < 0 ? u'-' + digits : digits;
}

QString list(const QList<qint32> &values)
{
    QStringList texts;
    for (qint32 value : values)
        texts << amount(value);
    if (texts.size() < 2)
        return texts.join(QString());
    const QString last = texts.takeLast();
    return texts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

} // namespace ChipText
