/*
 * Ends a tournament and records it. endTournament checks the prize calculation, stops the clock
 * and hands over to recordResults. recordResults asks whether to keep the results, fills in
 * missing places and winnings, and shows the results dialog. The dialog's write request runs
 * writeTournament, which checks the results, stores them through DatabaseSteps and accepts the
 * dialog. Each discard, and each way the dialog closes, ends in resetTournament. The settings,
 * entrant list, clock and prompter are held by reference and must outlive this object.
 */
#include "gui/ResultRecording.h"

#include "core/clock/TournamentClock.h"
#include "core/entrants/EntrantList.h"
#include "core/prizes/PlaceResult.h"
#include "core/prizes/PrizeCalculation.h"
#include "core/prizes/ResultCheck.h"
#include "core/structure/TournamentSettings.h"
#include "core/text/WholeNumber.h"
#include "gui/DatabaseSteps.h"
#include "gui/PrizeCalculator.h"
#include "gui/Prompter.h"
#include "gui/dialogs/ResultsDialog.h"
#include "storage/DatabaseError.h"
#include "storage/DatabaseTables.h"

ResultRecording::ResultRecording(TournamentSettings &settings, EntrantList &entrants, TournamentClock &clock,
                                 DatabaseSteps &database, PrizeCalculator &prizes, Prompter &prompter,
                                 QWidget *dialogParent)
    : m_settings(settings)
    , m_entrants(entrants)
    , m_clock(clock)
    , m_database(database)
    , m_prizes(prizes)
    , m_prompter(prompter)
    , m_dialogParent(dialogParent)
{
}

void ResultRecording::endTournament()
{
    // The calculation's messages and question come while the clock still runs. Places sharing out more
    // than the prize money could never be written, so play goes on until the percentages are put right.
    if (!m_prizes.calculate() && !m_entrants.isEmpty() && PrizeCalculation::sharesMoreThanAll(m_settings))
        return;
    // Reached when the calculation succeeded, when there are no entrants, or when it failed for
    // some reason other than percentages sharing out more than all the money.
    m_clock.stop();
    recordResults();
}

void ResultRecording::recordResults()
{
    // With no entrants there is nothing to save, so the question is skipped and the tournament is
    // cleared just as if it were discarded.
    if (m_entrants.isEmpty()
        || !m_prompter.confirm(QStringLiteral("Do you want to save the tournament result in the database?"))) {
        resetTournament();
        emit resultsDiscarded();
        return;
    }
    settlePlacesAndWinnings();
    // The dialog is made once and reused by later tournaments, so its signals are connected only
    // once; connecting on every call would run the write or the reset several times for one click.
    if (!m_dialog) {
        m_dialog = new ResultsDialog(m_prompter, m_dialogParent);
        connect(m_dialog, &ResultsDialog::writeRequested, this, &ResultRecording::writeTournament);
        // However the dialog closes, the next tournament starts without entrants or prize money.
        connect(m_dialog, &QDialog::finished, this, &ResultRecording::resetTournament);
    }
    m_dialog->showResults(m_entrants.entrants(), m_settings.bounty());
}

void ResultRecording::settlePlacesAndWinnings()
{
    for (int index = 0; index < m_entrants.count(); ++index) {
        const Entrant &entrant = m_entrants.at(index);
        // A place of 0 means not yet set, so the director is asked; a place already set is kept.
        const qint32 place = entrant.place == 0 ? askPlace(index) : entrant.place;
        // Only places 1 to TournamentSettings::places carry a percentage; 0 (no place) or a place
        // beyond them gets 0.
        const bool hasPercentage = place >= 1 && place <= TournamentSettings::places;
        const qint32 percentage = hasPercentage ? m_settings.percentage(place) : 0;
        m_entrants.settle(index, place, wonForPlace(place, m_settings.prizeTotal(), percentage, entrant.won));
    }
}

// Until the answer is a place nobody holds, or 0 for none; cancelling takes the place suggested.
qint32 ResultRecording::askPlace(int index)
{
    const QString nickname = m_entrants.at(index).nickname;
    const QString caption = QStringLiteral("Result for: ") + nickname + QStringLiteral("(0 = no Place)");
    const QString prompt = nickname + QStringLiteral(" finished: ");
    const QString suggested = QString::number(nextFreePlace(m_entrants.entrants()));
    // Asks until an answer passes. Text that is no whole number shows an error and asks again, -1
    // asks again without a message, and a place that placeProblem objects to shows its reason.
    for (;;) {
        const std::optional<qint32> place = parseWholeNumber(m_prompter.inputBox(caption, prompt, suggested));
        if (!place) {
            m_prompter.showError(QStringLiteral("Just Numbers please."));
            continue;
        }
        if (*place == -1)
            continue;
        const QString problem = placeProblem(m_entrants.entrants(), index, *place);
        if (problem.isEmpty())
            return *place;
        m_prompter.showInformation(problem);
    }
}

bool ResultRecording::writeTournament()
{
    // Checked first, so a result that cannot be written leaves the dialog open for corrections.
    const QStringList problems = resultProblems(m_entrants.entrants(), m_settings.prizeTotal());
    if (!problems.isEmpty()) {
        m_prompter.showInformation(QStringLiteral("The results cannot be written:\n")
                                   + problems.join(QLatin1Char('\n')));
        return false;
    }
    const QStringList unregistered = ResultRecorder::unregisteredEntrants(m_entrants.entrants());
    if (!unregistered.isEmpty()
        && !m_prompter.confirm(
            QStringLiteral("No registered player matches %1. Record the tournament without %2?")
                .arg(unregistered.join(QLatin1String(", ")),
                     unregistered.size() == 1 ? QStringLiteral("this entrant") : QStringLiteral("these entrants"))))
        return false;

    TournamentRecord tournament = m_clock.record();
    tournament.prizeTotal = m_settings.prizeTotal();
    // Late entries and re-entries count: every entry is one player of the tournament.
    tournament.players = m_settings.players();
    const QList<ResultRecord> results = ResultRecorder::resultRecords(m_entrants.entrants(), m_settings.bounty());
    // The lambda holds its own copies of the tournament and the results; the dialog is the parent
    // for whatever DatabaseSteps shows while it works.
    const DatabaseAnswer<qint32> stored =
        m_database.ask<qint32>(m_dialog, [tournament, results](DatabaseTables &tables, qint32 &id) {
            id = tables.results.store(tournament, results);
        });
    if (stored.failure)
        m_database.report(DatabaseErrorReport::ClassAndMessage, *stored.failure);
    // A step that is not done, with or without a failure, keeps the dialog open so the director
    // can try again.
    if (!stored.isDone())
        return false;
    tournament.id = stored.value;
    m_clock.setRecord(tournament);
    // Accepting closes the dialog, whose finished signal clears the entrants and the prize money
    // at once; the signal below therefore reads only the local tournament and results.
    m_dialog->accept();
    emit resultsWritten(tournament.name, static_cast<int>(results.size()));
    return true;
}

void ResultRecording::resetTournament()
{
    // Both the prize money and the total go to 0, so the next tournament's calculation starts from
    // nothing.
    m_settings.setPrizeMoney(0);
    m_settings.setPrizeTotal(0);
    m_entrants.clear();
}
