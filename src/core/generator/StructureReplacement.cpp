/*
 * Puts a generated structure in place of the tournament's levels and copies its level and break
 * lengths into the settings. It refuses while the clock runs or when nothing was generated, and
 * asks before levels would be lost.
 */
#include "core/generator/StructureReplacement.h"

#include "core/clock/TournamentClock.h"
#include "core/generator/GeneratedStructure.h"
#include "core/structure/BlindStructure.h"
#include "core/structure/TournamentSettings.h"

namespace StructureReplacement {

Outcome replace(const GeneratedStructure &generated, BlindStructure &structure, TournamentSettings &settings,
                const TournamentClock &clock, const Answers &answers)
{
    // Checked first, so a running tournament is refused before any question is asked.
    if (clock.isRunning())
        return Outcome::notice(
            QStringLiteral("The clock is running: end the tournament before replacing its blind structure."));
    if (generated.isEmpty())
        return Outcome::notice(QStringLiteral("There is no structure to use: change the values first."));
    const QString question = QStringLiteral("Replace the %1 levels of the blind structure with the %2 generated ones?")
                                 .arg(structure.count())
                                 .arg(generated.levels.size());
    // An empty structure is replaced without asking; otherwise, without a yes among the answers,
    // the question goes back with No as its default and nothing is changed.
    if (!structure.isEmpty() && !answers.yesTo(question))
        return Outcome::question(question, Outcome::DefaultAnswer::No);
    // All values are read, two are changed, and all are set back in one call, so the other
    // settings stay as they were.
    TournamentSettings::Values values = settings.values();
    values.levelMinutes = generated.levelMinutes;
    values.pauseMinutes = generated.breakMinutes;
    settings.setValues(values);
    // The settings are changed before the levels.
    structure.setLevels(generated.toLevels());
    return Outcome::done();
}

} // namespace StructureReplacement
