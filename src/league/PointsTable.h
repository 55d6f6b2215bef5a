#pragma once

#include "league/FormulaProblem.h"

#include <QList>
#include <QString>

#include <optional>

// The points of place 1, 2, 3 … as the director types them: numbers separated by blanks, e.g.
// "25 18 13 9 6 4 3 2 1". Places past the list score 0.
class PointsTable
{
public:
    // The table in `text`; nothing, and `problem` says why, when the text is not such a list.
    static std::optional<PointsTable> read(const QString &text, FormulaProblem &problem);

    double points(double place) const;
    const QList<double> &values() const { return m_values; }

private:
    QList<double> m_values;
};
