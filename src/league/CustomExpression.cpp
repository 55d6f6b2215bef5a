/*
 * Checks and evaluates a user's points formula with muparser. read refuses control and non-ASCII
 * characters and a lone "=" before parsing. It then evaluates once, so that syntax errors and
 * comma-separated results become a FormulaProblem with a position. Each CustomExpression owns its
 * own parser, whose variables are bound to the fields of its m_facts. value copies the facts in
 * and then evaluates, so calls on one object must not overlap.
 */
#include "league/CustomExpression.h"

#include <muParser.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString cannotBeUsed = QStringLiteral("The formula cannot be used: ");

double choose(double condition, double yes, double no)
{
    // A NaN condition passes through as NaN instead of choosing a branch. Without this check, NaN
    // != 0 would pick the yes branch.
    if (std::isnan(condition))
        return std::numeric_limits<double>::quiet_NaN();
    return condition != 0 ? yes : no;
}

double smallest(const double *values, int count)
{
    // muparser passes all the arguments of min or max in one array. With no arguments, the result
    // is NaN.
    if (count < 1)
        return std::numeric_limits<double>::quiet_NaN();
    return *std::min_element(values, values + count);
}

double largest(const double *values, int count)
{
    if (count < 1)
        return std::numeric_limits<double>::quiet_NaN();
    return *std::max_element(values, values + count);
}

// muparser counts positions in bytes; with printable ASCII alone they are the characters too.
FormulaProblem unusableCharacter(const QString &text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t character = text.at(at).unicode();
        // Anything outside printable ASCII, whether a tab or an accented letter, is refused with
        // its position counted in characters.
        if (character < 0x20 || character > 0x7e)
            return {cannotBeUsed
                        + QStringLiteral("the character \"%1\" at position %2 is not part of a formula; use + - * / ^ "
                                         "and the names n, f, b, e, w, z, p, itm, k.")
                              .arg(text.at(at))
                              .arg(at),
                    at};
    }
    return {};
}

FormulaProblem parserProblem(const mu::ParserError &error)
{
    QString message = QString::fromStdString(error.GetMsg()).trimmed();
    const qsizetype position = error.GetPos();
    // A message that reports position -1 loses that phrase, because it tells the reader nothing.
    message.remove(QStringLiteral(" at position -1"));
    // The position is added only where the message does not already give one. For example,
    // "Unexpected operator!" at position 4 becomes "Unexpected operator at position 4."
    if (position >= 0 && !message.contains(QStringLiteral("position"))) {
        while (message.endsWith(QLatin1Char('.')) || message.endsWith(QLatin1Char('!')))
            message.chop(1);
        message += QStringLiteral(" at position %1").arg(position);
    }
    if (!message.endsWith(QLatin1Char('.')) && !message.endsWith(QLatin1Char('!')))
        message += QLatin1Char('.');
    // An unknown name in the text gets the list of names and functions that a formula can use.
    if (error.GetCode() == mu::ecUNASSIGNABLE_TOKEN)
        message += QStringLiteral(" A formula knows n, f, b, e, w, z, p, itm and k, and sqrt, ln, log10, min, max "
                                  "and if.");
    return {cannotBeUsed + message, position};
}

// "=" on its own assigns in muparser: "if(f = 1, 25, 0)" would give 25 to everybody.
qsizetype assignmentAt(const QString &text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text.at(at) != QLatin1Char('='))
            continue;
        // "==", "<=", ">=" and "!=" are comparisons. Only an "=" joined to none of these counts as
        // an assignment.
        const bool joinedBefore = at > 0 && QStringLiteral("=<>!").contains(text.at(at - 1));
        const bool joinedAfter = at + 1 < text.size() && text.at(at + 1) == QLatin1Char('=');
        if (joinedAfter) {
            // Skips the second sign of "==" so that it is not examined on its own.
            ++at;
            continue;
        }
        if (!joinedBefore)
            return at;
    }
    return -1;
}

// The first "," outside any parentheses.
qsizetype topLevelCommaAt(const QString &text)
{
    int depth = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text.at(at);
        // This is called only after muparser has parsed the text, so the parentheses are balanced.
        if (character == QLatin1Char('('))
            ++depth;
        else if (character == QLatin1Char(')'))
            --depth;
        else if (character == QLatin1Char(',') && depth == 0)
            return at;
    }
    return -1;
}

} // namespace

CustomExpression::CustomExpression()
    : m_parser(std::make_unique<mu::Parser>())
{
    mu::Parser &parser = *m_parser;
    // Only the functions defined below remain, with no built-in constants or postfix operators. A
    // formula can therefore name nothing but these functions and the nine variables.
    parser.ClearFun();
    parser.ClearConst();
    parser.ClearPostfixOprt();
    parser.DefineFun("sqrt", static_cast<double (*)(double)>(std::sqrt));
    parser.DefineFun("ln", static_cast<double (*)(double)>(std::log));
    parser.DefineFun("log10", static_cast<double (*)(double)>(std::log10));
    parser.DefineFun("min", smallest);
    parser.DefineFun("max", largest);
    parser.DefineFun("if", choose);
    // The parser keeps these addresses, so value() works by overwriting m_facts rather than by
    // redefining the variables.
    parser.DefineVar("n", &m_facts.n);
    parser.DefineVar("f", &m_facts.f);
    parser.DefineVar("b", &m_facts.b);
    parser.DefineVar("e", &m_facts.e);
    parser.DefineVar("w", &m_facts.w);
    parser.DefineVar("z", &m_facts.z);
    parser.DefineVar("p", &m_facts.p);
    parser.DefineVar("itm", &m_facts.itm);
    parser.DefineVar("k", &m_facts.k);
}

CustomExpression::~CustomExpression() = default;

std::unique_ptr<CustomExpression> CustomExpression::read(const QString &text, FormulaProblem &problem)
{
    problem = unusableCharacter(text);
    if (!problem.isNone())
        return nullptr;
    if (const qsizetype at = assignmentAt(text); at >= 0) {
        problem = {cannotBeUsed
                       + QStringLiteral("\"=\" at position %1 would change a value; compare with \"==\".").arg(at),
                   at};
        return nullptr;
    }
    // A fresh object is made for each text, so its parser holds only this expression.
    std::unique_ptr<CustomExpression> expression(new CustomExpression);
    try {
        expression->m_parser->SetExpr(text.toStdString());
        // The first evaluation parses the text into muparser's byte code.
        expression->m_parser->Eval();
        // A top-level comma makes muparser return several results. The position of the first
        // top-level comma is reported, for example 3 for "n+1,f".
        if (expression->m_parser->GetNumResults() != 1) {
            const qsizetype comma = topLevelCommaAt(text);
            problem = {cannotBeUsed
                           + QStringLiteral("it gives %1 values separated by \",\" (the first at position %2); a "
                                            "formula gives one.")
                                 .arg(expression->m_parser->GetNumResults())
                                 .arg(comma),
                       comma};
            return nullptr;
        }
    } catch (const mu::ParserError &error) {
        problem = parserProblem(error);
        return nullptr;
    }
    return expression;
}

double CustomExpression::value(const PointsFacts &facts) const
{
    // m_facts is written even from this const method, and the parser reads the new values through
    // the addresses it was given.
    m_facts = facts;
    try {
        return m_parser->Eval();
    } catch (const mu::ParserError &) {
        // An error during evaluation gives NaN instead of an exception, and the caller can test
        // for it.
        return std::numeric_limits<double>::quiet_NaN();
    }
}
