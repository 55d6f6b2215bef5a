/*
 * Reads the points of places 1, 2, 3 … from a blank-separated list of plain decimals and looks
 * them up by place. A word that is not such a number or an empty list gives no table and a problem
 * with the index where the fault lies.
 */
#include "league/PointsTable.h"

#include <QRegularExpression>

#include <cmath>

namespace {

FormulaProblem notANumber(const QString &word, qsizetype position)
{
    return {QStringLiteral("The points table cannot be used: \"%1\" at position %2 is not a number. Write the "
                           "points of place 1, 2, 3 … as numbers separated by blanks, e.g. \"25 18 13\".")
                .arg(word)
                .arg(position),
            position};
}

} // namespace

std::optional<PointsTable> PointsTable::read(const QString &text, FormulaProblem &problem)
{
    // Plain decimals with a dot: a comma would be a separator in one locale and a decimal point in another.
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    PointsTable table;
    qsizetype at = 0;
    while (at < text.size()) {
        if (text.at(at).isSpace()) {
            ++at;
            continue;
        }
        // start is the index of the word's first character, the position reported for it.
        const qsizetype start = at;
        while (at < text.size() && !text.at(at).isSpace())
            ++at;
        const QString word = text.mid(start, at - start);
        bool ok = number.match(word).hasMatch();
        const double value = ok ? word.toDouble(&ok) : 0.0;
        if (!ok || !std::isfinite(value)) {
            problem = notANumber(word, start);
            return std::nullopt;
        }
        table.m_values.append(value);
    }
    if (table.m_values.isEmpty()) {
        // Empty or blank-only text; position 0.
        problem = {QStringLiteral("The points table cannot be used: it is empty. Write the points of place 1, 2, 3 … "
                                  "as numbers separated by blanks, e.g. \"25 18 13\"."),
                   0};
        return std::nullopt;
    }
    return table;
}

double PointsTable::points(double place) const
{
    // Example with "25 18 13": place 3 gives 13, place 4 gives 0. A fractional place is cut down:
    // 2.5 reads index 1, giving 18.
    if (place < 1 || place > double(m_values.size()))
        return 0;
    return m_values.at(qsizetype(place) - 1);
}
