/*
 * Judges a tournament name by the same stored-text rule that settings files apply to the name they
 * read.
 */
#include "core/structure/TournamentName.h"

#include "core/text/StoredText.h"

QString TournamentName::problem(const QString &name)
{
    return StoredText::problem(QStringLiteral("tournament name"), name, StoredText::tournamentNameLength);
}
