#pragma once

#include "league/FormulaProblem.h"
#include "league/PointsFacts.h"

#include <QString>

#include <memory>

namespace mu {
class Parser;
}

// A points formula the director types, worked out by muparser over n, f, b, e, w, z, p, itm and k with
// + - * / ^, parentheses, comparisons, sqrt, ln, log10, min, max and if(condition, then, else); muparser's
// own "condition ? then : else" works too. Nothing else is known to it: no constants, no other functions.
class CustomExpression
{
public:
    // The expression in `text`; nothing, and `problem` says why, when it does not parse, names what the
    // formula does not know, assigns instead of comparing, or gives more than one value.
    static std::unique_ptr<CustomExpression> read(const QString &text, FormulaProblem &problem);

    ~CustomExpression();
    CustomExpression(const CustomExpression &) = delete;
    CustomExpression &operator=(const CustomExpression &) = delete;

    // What the expression gives for one result; NaN when muparser gives no number. Not for two threads at
    // once: the variables live in this object.
    double value(const PointsFacts &facts) const;

private:
    CustomExpression();

    std::unique_ptr<mu::Parser> m_parser;
    // muparser reads its variables from here.
    mutable PointsFacts m_facts;
};
