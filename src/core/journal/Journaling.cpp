#include "core/journal/Journaling.h"

#include "core/Tournament.h"
#include "core/journal/JournalFile.h"
#include "core/journal/JournalFormat.h"
#include "core/journal/TournamentJournal.h"

Journaling::Journaling(Tournament &tournament, const JournalFile &file, TimeSource &time, QObject *parent)
    : QObject(parent)
    , m_tournament(tournament)
    , m_file(file)
    , m_time(time)
{
    connect(&tournament.settings(), &TournamentSettings::valuesChanged, this, &Journaling::scheduleSave);
    BlindStructure &structure = tournament.structure();
    connect(&structure, &BlindStructure::levelAppended, this, &Journaling::scheduleSave);
    connect(&structure, &BlindStructure::levelReplaced, this, &Journaling::scheduleSave);
    connect(&structure, &BlindStructure::lastLevelRemoved, this, &Journaling::scheduleSave);
    connect(&structure, &BlindStructure::levelsReset, this, &Journaling::scheduleSave);
    connect(&tournament.entrants(), &EntrantList::entrantsReset, this, &Journaling::scheduleSave);
    connect(&tournament.entrants(), &EntrantList::entrantChanged, this, &Journaling::scheduleSave);
    connect(&tournament.chips(), &ChipSet::slotChanged, this, &Journaling::scheduleSave);
    connect(&tournament.seating(), &Seating::seatsChanged, this, &Journaling::scheduleSave);
    connect(&tournament.seating(), &Seating::movesReset, this, &Journaling::scheduleSave);
    TournamentClock &clock = tournament.clock();
    connect(&clock, &TournamentClock::runningChanged, this, &Journaling::clockRunningChanged);
    connect(&clock, &TournamentClock::phaseChanged, this, &Journaling::scheduleSave);
    connect(&clock, &TournamentClock::recordChanged, this, &Journaling::scheduleSave);
    // The clock's timers tick through timeChanged: the rhythm of the periodic write.
    connect(&clock, &TournamentClock::timeChanged, this, &Journaling::clockMoved);
}

bool Journaling::isOn() const
{
    return !m_ended && (m_tournament.clock().isRunning() || !m_tournament.entrants().isEmpty());
}

void Journaling::clockRunningChanged(bool running)
{
    // After the end the journal keeps the last state of play until the results are settled.
    m_ended = !running;
    if (running)
        scheduleSave();
}

void Journaling::clockMoved()
{
    if (!isOn())
        return;
    const ClockSnapshot clock = m_tournament.clock().snapshot();
    // The display changes once a second and its tick may come late: writing two seconds early keeps the
    // journal within the interval of the clock.
    if (clock.level != m_writtenLevel || clock.inScheduledPause != m_writtenInPause
        || m_time.monotonic() - m_lastWrite >= interval - std::chrono::seconds(2))
        scheduleSave();
}

// The write waits until the action that changed the tournament is complete, so that the journal never
// holds half an action (a re-buy's money without its entrant) and an action is one write.
void Journaling::scheduleSave()
{
    if (!isOn() || m_saveScheduled)
        return;
    m_saveScheduled = true;
    QMetaObject::invokeMethod(this, &Journaling::save, Qt::QueuedConnection);
}

void Journaling::save()
{
    m_saveScheduled = false;
    if (!isOn())
        return;
    JournalContents contents = TournamentJournal::capture(m_tournament, m_time);
    contents.liveView = m_liveViewOn;
    m_lastWrite = m_time.monotonic();
    m_writtenLevel = contents.clock.level;
    m_writtenInPause = contents.clock.inScheduledPause;
    QString error;
    if (m_file.write(JournalFormat::toJson(contents), error)) {
        setFailing(false);
        emit saved();
        return;
    }
    m_writeError = error;
    setFailing(true);
}

Outcome Journaling::failure() const
{
    return Outcome::notice(QStringLiteral("The running tournament could not be saved to %1 (%2). Play goes on; "
                                          "saving is tried again every %3 seconds.")
                               .arg(m_file.path(), m_writeError)
                               .arg(interval.count()));
}

// Set before it is told: the clock ticks on while the message is shown.
void Journaling::setFailing(bool failing)
{
    if (m_failing == failing)
        return;
    m_failing = failing;
    emit failingChanged(failing);
}

void Journaling::setLiveViewOn(bool on)
{
    if (m_liveViewOn == on)
        return;
    m_liveViewOn = on;
    scheduleSave();
}

void Journaling::discard()
{
    m_file.remove();
    setFailing(false);
    m_ended = false;
}
