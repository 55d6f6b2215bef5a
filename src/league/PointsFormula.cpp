/*
 * Builds a points formula of one kind and works out points from a result's facts. read fills the
 * table only for Table and the expression only for Custom, so points dereferences each one only
 * for its own kind.
 */
#include "league/PointsFormula.h"

#include "league/CustomExpression.h"

#include <algorithm>
#include <cmath>

PointsFormula::PointsFormula(Kind kind)
    : m_kind(kind)
{
}

PointsFormula::PointsFormula(PointsFormula &&) noexcept = default;
PointsFormula &PointsFormula::operator=(PointsFormula &&) noexcept = default;
PointsFormula::~PointsFormula() = default;

QList<PointsFormula::Kind> PointsFormula::kinds()
{
    // kindNumbered searches this list, so a stored number outside 0 to 4 gives nothing.
    return {Kind::Linear, Kind::Table, Kind::SquareRoot, Kind::PrizeMoney, Kind::Custom};
}

QString PointsFormula::name(Kind kind)
{
    switch (kind) {
    case Kind::Linear:
        return QStringLiteral("Linear");
    case Kind::Table:
        return QStringLiteral("Table");
    case Kind::SquareRoot:
        return QStringLiteral("Square root");
    case Kind::PrizeMoney:
        return QStringLiteral("Prize money");
    case Kind::Custom:
        return QStringLiteral("Custom");
    }
    // Reached only for a value outside the enumerators.
    return QString();
}

std::optional<PointsFormula::Kind> PointsFormula::kindNumbered(int number)
{
    for (Kind kind : kinds()) {
        if (int(kind) == number)
            return kind;
    }
    return std::nullopt;
}

std::optional<PointsFormula> PointsFormula::read(Kind kind, const QString &text, FormulaProblem &problem)
{
    // Cleared first, so a successful read leaves problem.isNone() true.
    problem = {};
    PointsFormula formula(kind);
    if (kind == Kind::Table) {
        formula.m_table = PointsTable::read(text, problem);
        if (!formula.m_table)
            return std::nullopt;
    } else if (kind == Kind::Custom) {
        formula.m_expression = CustomExpression::read(text, problem);
        if (!formula.m_expression)
            return std::nullopt;
    }
    return formula;
}

double PointsFormula::points(const PointsFacts &facts) const
{
    // This holds for every kind, Custom too: its expression is not evaluated for an unplaced
    // result.
    if (facts.f < 1)
        return 0;
    switch (m_kind) {
    case Kind::Linear:
        // A place past the field (a field recorded too small) scores nothing rather than a penalty.
        return std::max(0.0, facts.n - facts.f + 1);
    case Kind::Table:
        return m_table->points(facts.f);
    case Kind::SquareRoot:
        // Keeps the division and the root away from zero or negative spending and fields.
        if (facts.e <= 0 || facts.n <= 0)
            return 0;
        // Example: n = 100, b = 10, e = 10, f = 1: sqrt(1000) ≈ 31.62, divided by 2 ≈ 15.81.
        return std::sqrt(facts.n * facts.b * facts.b / facts.e) / (facts.f + 1);
    case Kind::PrizeMoney:
        return facts.w;
    case Kind::Custom:
        return m_expression->value(facts);
    }
    return 0;
}
