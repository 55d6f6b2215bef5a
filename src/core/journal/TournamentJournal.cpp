#include "core/journal/TournamentJournal.h"

#include "core/TimeSource.h"
#include "core/Tournament.h"
#include "core/clock/ClockTexts.h"

#include <algorithm>

namespace TournamentJournal {

JournalContents capture(Tournament &tournament, const TimeSource &time)
{
    const TournamentSettings &settings = tournament.settings();
    JournalContents contents;
    contents.name = settings.name();
    contents.levelMinutes = settings.levelMinutes();
    contents.pauseMinutes = settings.pauseMinutes();
    contents.buyIn = settings.buyIn();
    contents.prizeMoney = settings.prizeMoney();
    contents.players = settings.players();
    contents.prizeTotal = settings.prizeTotal();
    contents.startingChips = settings.startingChips();
    contents.rebuyChips = settings.rebuyChips();
    contents.addOnChips = settings.addOnChips();
    for (int place = 1; place <= TournamentSettings::places; ++place) {
        contents.percentages[place - 1] = settings.percentage(place);
        contents.placeAmounts[place - 1] = settings.placeAmount(place);
    }
    contents.levels = tournament.structure().levels();
    contents.entrants = tournament.entrants().entrants();
    contents.nextPlace = tournament.entrants().nextPlace();
    contents.clock = tournament.clock().snapshot();
    contents.written = time.now();
    return contents;
}

void restore(Tournament &tournament, const JournalContents &contents)
{
    TournamentSettings &settings = tournament.settings();
    settings.setName(contents.name);
    settings.setLevelMinutes(contents.levelMinutes);
    settings.setPauseMinutes(contents.pauseMinutes);
    settings.setBuyIn(contents.buyIn);
    settings.setPrizeMoney(contents.prizeMoney);
    settings.setPlayers(contents.players);
    settings.setPrizeTotal(contents.prizeTotal);
    settings.setStartingChips(contents.startingChips);
    settings.setRebuyChips(contents.rebuyChips);
    settings.setAddOnChips(contents.addOnChips);
    for (int place = 1; place <= TournamentSettings::places; ++place) {
        settings.setPercentage(place, contents.percentages[place - 1]);
        settings.setPlaceAmount(place, contents.placeAmounts[place - 1]);
    }
    tournament.structure().setLevels(contents.levels);
    tournament.entrants().setEntrants(contents.entrants);
    tournament.entrants().setNextPlace(contents.nextPlace);
    tournament.clock().restore(contents.clock);
}

QString resumeQuestion(const JournalContents &contents)
{
    const auto playing = std::count_if(contents.entrants.cbegin(), contents.entrants.cend(),
                                       [](const Entrant &entrant) { return entrant.isPlaying(); });
    const ClockSnapshot &clock = contents.clock;
    const ClockTexts::Span left{static_cast<double>(clock.remainingMilliseconds)};
    // The time left of a break is the break's, not the level's.
    const QString where = clock.inScheduledPause ? QStringLiteral("break after level %1") : QStringLiteral("level %1");
    return QStringLiteral("Resume the tournament %1 (%2, %3 left, %4 of %5 players)?")
        .arg(contents.name, where.arg(clock.level), ClockTexts::remainingTime(left), QString::number(playing),
             QString::number(contents.entrants.size()));
}

} // namespace TournamentJournal
