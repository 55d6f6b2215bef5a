#pragma once

#include "league/FormulaProblem.h"
#include "league/PointsFacts.h"
#include "league/PointsTable.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class CustomExpression;

// How a league gives points for one result. A result without a place (0 or below) scores 0 whatever the
// formula: the formula is not worked out for it.
class PointsFormula
{
public:
    // Their numbers are stored with a league: never renumber them.
    enum class Kind { Linear = 0, Table = 1, SquareRoot = 2, PrizeMoney = 3, Custom = 4 };

    // In the order the director chooses from.
    static QList<Kind> kinds();
    // The name the director chooses: "Linear", "Table", "Square root", "Prize money", "Custom".
    static QString name(Kind kind);
    // The kind stored as `number`, or nothing for a number that names none.
    static std::optional<Kind> kindNumbered(int number);

    // The formula of `kind`: "Table" reads its list from `text`, "Custom" its expression; the others
    // ignore the text. Nothing, and `problem` says why, when the text cannot be used.
    static std::optional<PointsFormula> read(Kind kind, const QString &text, FormulaProblem &problem);

    PointsFormula(PointsFormula &&) noexcept;
    PointsFormula &operator=(PointsFormula &&) noexcept;
    ~PointsFormula();

    Kind kind() const { return m_kind; }
    // The points of one result, as they are: not rounded, and not a finite number when a custom
    // expression gives none.
    double points(const PointsFacts &facts) const;

private:
    explicit PointsFormula(Kind kind);

    Kind m_kind;
    std::optional<PointsTable> m_table;
    std::unique_ptr<CustomExpression> m_expression;
};
