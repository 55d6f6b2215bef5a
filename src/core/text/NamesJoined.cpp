/*
 * Joins the names with commas, using "and" before the last one.
 */
#include "core/text/NamesJoined.h"

QString namesJoined(const QStringList &names)
{
    // No names give the empty text, and one name gives itself.
    if (names.size() < 2)
        return names.join(QString());
    return names.first(names.size() - 1).join(QLatin1String(", ")) + QLatin1String(" and ") + names.last();
}
