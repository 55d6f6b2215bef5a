#pragma once

#include <QString>

// Why a league's points cannot be worked out: the text the director reads, and where in the formula's
// text the fault lies, counted as muparser counts (the characters before it: 0 is the first; at the end
// of the text it may be one past it), or -1 when it lies in no one place.
struct FormulaProblem
{
    QString message;
    qsizetype position = -1;

    bool isNone() const { return message.isEmpty(); }

    friend bool operator==(const FormulaProblem &, const FormulaProblem &) = default;
};
