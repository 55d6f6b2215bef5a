/*
 * Copies a tournament's whole state into a JournalContents and puts it back, and words the
 * question asked before resuming from one. capture reads each part of the tournament and stamps
 * the contents with the current time. restore writes the parts back in an order that matters:
 * settings first, the clock before the undo steps. resumeQuestion reads only the contents, never a
 * live tournament.
 */
#include "core/journal/TournamentJournal.h"

#include "core/TimeSource.h"
#include "core/Tournament.h"
#include "core/clock/ClockTexts.h"

#include <algorithm>

namespace TournamentJournal {

JournalContents capture(Tournament &tournament, const TimeSource &time)
{
    JournalContents contents;
    contents.settings = tournament.settings().values();
    contents.levels = tournament.structure().levels();
    contents.entrants = tournament.entrants().entrants();
    contents.nextPlace = tournament.entrants().nextPlace();
    contents.clock = tournament.clock().snapshot();
    const ChipSet &chips = tournament.chips();
    // Every slot is captured, set or not, so contents written here always hold ChipSet::slotCount
    // chips.
    for (int slot = 0; slot < ChipSet::slotCount; ++slot)
        contents.chips.append({chips.value(slot), chips.color(slot)});
    contents.seating = tournament.seating().state();
    contents.undoSteps = tournament.entrantHistory().steps();
    contents.written = time.now();
    return contents;
}

void restore(Tournament &tournament, const JournalContents &contents)
{
    tournament.settings().setValues(contents.settings);
    tournament.structure().setLevels(contents.levels);
    tournament.entrants().setEntrants(contents.entrants);
    tournament.entrants().setNextPlace(contents.nextPlace);
    ChipSet &chips = tournament.chips();
    // Only slots present on both sides are set: stored chips short of the slot count leave the
    // remaining slots as they were, and extra stored chips are ignored.
    for (int slot = 0; slot < qMin(int(contents.chips.size()), ChipSet::slotCount); ++slot) {
        chips.setValue(slot, contents.chips.at(slot).value);
        chips.setColor(slot, contents.chips.at(slot).color);
    }
    SeatingState seating = contents.seating;
    // The seating takes its settings from the restored tournament settings, not from the copy
    // captured with the seating state, so the two cannot disagree after a restore.
    seating.settings = contents.settings.seating;
    tournament.seating().restore(seating);
    tournament.clock().restore(contents.clock);
    // After the clock, whose start clears what can be taken back.
    tournament.entrantHistory().setSteps(contents.undoSteps);
}

QString resumeQuestion(const JournalContents &contents)
{
    // Only entrants still playing are counted, against every entrant, so "7 of 9 players" means
    // two are out.
    const auto playing = std::count_if(contents.entrants.cbegin(), contents.entrants.cend(),
                                       [](const Entrant &entrant) { return entrant.isPlaying(); });
    const ClockSnapshot &clock = contents.clock;
    // The clock keeps milliseconds; ClockTexts turns them into the time left shown in the
    // question.
    const ClockTexts::Span left{static_cast<double>(clock.remainingMilliseconds)};
    // The time left of a break is the break's, not the level's.
    const QString where = clock.inScheduledPause ? QStringLiteral("break after level %1") : QStringLiteral("level %1");
    return QStringLiteral("Resume the tournament %1 (%2, %3 left, %4 of %5 players)?")
        .arg(contents.settings.name, where.arg(clock.level), ClockTexts::remainingTime(left), QString::number(playing),
             QString::number(contents.entrants.size()));
}

} // namespace TournamentJournal
