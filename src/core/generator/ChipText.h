#pragma once

#include <QList>
#include <QString>

// Chip amounts as the generator and the chip check write them for the director.
namespace ChipText {

// Thousands grouped with commas: "10,000".
QString amount(qint64 value);
// "25", "25 and 100", "1, 5 and 25".
QString list(const QList<qint32> &values);

} // namespace ChipText
