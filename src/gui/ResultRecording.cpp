#include "gui/ResultRecording.h"

#include "core/Prompter.h"
#include "core/clock/TournamentClock.h"
#include "core/entrants/EntrantList.h"
#include "core/prizes/PlaceResult.h"
#include "core/prizes/PrizeCalculation.h"
#include "core/structure/TournamentSettings.h"
#include "gui/DatabaseSteps.h"
#include "gui/dialogs/ResultsDialog.h"
#include "storage/DatabaseError.h"
#include "storage/DatabaseTables.h"

#include <QLocale>

ResultRecording::ResultRecording(TournamentSettings &settings, EntrantList &entrants, TournamentClock &clock,
                                 DatabaseSteps &database, PrizeCalculation &prizeCalculation, Prompter &prompter,
                                 QWidget *dialogParent)
    : m_settings(settings)
    , m_entrants(entrants)
    , m_clock(clock)
    , m_database(database)
    , m_prizeCalculation(prizeCalculation)
    , m_prompter(prompter)
    , m_dialogParent(dialogParent)
{
}

void ResultRecording::endTournament()
{
    // The calculation's messages and question come while the clock still runs.
    m_prizeCalculation.calculate();
    m_clock.stop();
    recordResults();
}

void ResultRecording::recordResults()
{
    if (m_entrants.isEmpty()
        || !m_prompter.confirm(QStringLiteral("Do you want to save the tournament result in the database?"))) {
        resetTournament();
        emit resultsDiscarded();
        return;
    }
    settlePlacesAndWinnings();
    if (!m_dialog) {
        m_dialog = new ResultsDialog(m_prompter, m_dialogParent);
        connect(m_dialog, &ResultsDialog::writeRequested, this, &ResultRecording::writeTournament);
        // However the dialog closes, the next tournament starts without entrants or prize money.
        connect(m_dialog, &QDialog::finished, this, &ResultRecording::resetTournament);
    }
    m_dialog->showResults(m_entrants.entrants());
}

void ResultRecording::settlePlacesAndWinnings()
{
    for (int index = 0; index < m_entrants.count(); ++index) {
        Entrant entrant = m_entrants.at(index);
        if (entrant.place == 0)
            entrant.place = askPlace(m_prompter, entrant.nickname);
        const bool hasPercentage = entrant.place >= 1 && entrant.place <= TournamentSettings::places;
        const qint32 percentage = hasPercentage ? m_settings.percentage(entrant.place) : 0;
        entrant.won = wonForPlace(entrant.place, m_settings.prizeTotal(), percentage, entrant.won);
        m_entrants.replaceEntrant(index, entrant);
    }
}

bool ResultRecording::writeTournament()
{
    const QStringList unregistered = ResultRecorder::unregisteredEntrants(m_entrants.entrants());
    if (!unregistered.isEmpty()
        && !m_prompter.confirm(
            QStringLiteral("No registered player matches %1. Record the tournament without %2?")
                .arg(unregistered.join(QLatin1String(", ")),
                     unregistered.size() == 1 ? QStringLiteral("this entrant") : QStringLiteral("these entrants"))))
        return false;

    TournamentRecord tournament = m_clock.record();
    tournament.prizeTotal = m_settings.prizeTotal();
    QList<ResultRecord> results;
    try {
        results = ResultRecorder::resultRecords(m_entrants.entrants(), QLocale().decimalPoint());
    } catch (const DatabaseError &error) {
        m_database.report(DatabaseErrorReport::ClassAndMessage, error);
        return false;
    }
    const DatabaseAnswer<qint32> stored =
        m_database.ask<qint32>(m_dialog, [tournament, results](DatabaseTables &tables, qint32 &id) {
            id = tables.results.store(tournament, results);
        });
    if (stored.failure)
        m_database.report(DatabaseErrorReport::ClassAndMessage, *stored.failure);
    if (!stored.isDone())
        return false;
    tournament.id = stored.value;
    m_clock.setRecord(tournament);
    m_dialog->accept();
    emit resultsWritten();
    return true;
}

void ResultRecording::resetTournament()
{
    m_settings.setPrizeMoney(0);
    m_settings.setPrizeTotal(0);
    m_entrants.clear();
}
