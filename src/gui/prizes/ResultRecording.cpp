/*
 * Runs the end of a tournament across the main window's workspace, its Setup tab and the results
 * dialog. RecordResults either resets at once (no entrants, or the director declines) or settles
 * places and winnings into the entrants and opens the dialog with a copy of them. The dialog's
 * write request calls WriteTournament, and its finished signal always calls ResetTournament, so
 * the reset follows however the dialog closes. WriteTournament accepts the dialog only after the
 * store succeeded; that accept is what closes it without the discard question.
 */
#include "gui/prizes/ResultRecording.h"

#include "gui/widgets/IntegerEdit.h"
#include "core/Prompter.h"
#include "gui/SetupTab.h"
#include "gui/widgets/StringGrid.h"
#include "gui/ufrmMainr5VedevEdudu.h"
#include "gui/prizes/PlaceResult.h"
#include "gui/prizes/TournamentRecord.h"
#include "gui/prizes/ufrmResults.h"
#include "storage/DatabaseErrorReports.h"
#include "gui/structure/TournamentName.h"

#include <QLocale>

ResultRecording::ResultRecording(TfrmMainr5VedevEdudu &mainWindow, TfrmResults &frmResults)
    : m_mainWindow(mainWindow)
    , m_frmResults(frmResults)
{
    connect(&frmResults, &TfrmResults::writeRequested, this, &ResultRecording::WriteTournament);
    // However the dialog closes, the next tournament starts without entrants or prize money.
    connect(&frmResults, &QDialog::finished, this, &ResultRecording::ResetTournament);
}

void ResultRecording::RecordResults()
{
    Prompter &prompter = m_mainWindow.services().prompter;
    // With no entrants nothing is asked and the reset follows at once.
    if (m_mainWindow.workspace().entrants.isEmpty()
        || !prompter.confirm(QStringLiteral("Do you want to save the tournament result in the database?"))) {
        ResetTournament();
        return;
    }
    // Settling comes first because the dialog takes its own copy of the entrants.
    SettlePlacesAndWinnings();
    m_frmResults.ShowResults(m_mainWindow.workspace().entrants);
}

void ResultRecording::SettlePlacesAndWinnings()
{
    const SetupTab &setup = *m_mainWindow.tabSetup;
    Prompter &prompter = m_mainWindow.services().prompter;
    for (TPlayer &entrant : m_mainWindow.workspace().entrants) {
        // Place 0 means not yet set; places already set are kept.
        if (entrant.place == 0)
            entrant.place = AskPlace(prompter, entrant.nickname);
        const bool hasPercentage = entrant.place >= 1 && entrant.place <= SetupTab::places;
        // Only places 1 to SetupTab::places have a percentage edit, so other places get 0.
        const qint32 percentage = hasPercentage ? setup.percentEdit(entrant.place)->value() : 0;
        // A place whose percentage is 0 or less passes the entrant's earlier won text through
        // unchanged.
        entrant.won = WonForPlace(entrant.place, setup.ePriceTotal->value(), percentage, entrant.won);
    }
}

bool ResultRecording::WriteTournament()
{
    Prompter &prompter = m_mainWindow.services().prompter;
    Workspace &workspace = m_mainWindow.workspace();
    // A name from a settings file was never checked where it was typed.
    if (!TournamentNameProblem(workspace.tournament.tournamentName).isEmpty()) {
        const QString name = StorableTournamentName(prompter, QStringLiteral("Tournament Results"),
                                                    QStringLiteral("Name your Tournament"),
                                                    workspace.tournament.tournamentName);
        // No name means no write; the dialog stays open for another try.
        if (name.isEmpty())
            return false;
        workspace.tournament.tournamentName = name;
        ShowTournamentName(m_mainWindow);
    }
    const QStringList unregistered = UnregisteredEntrants(workspace.entrants);
    if (!unregistered.isEmpty()
        && !prompter.confirm(QStringLiteral("No registered player matches %1. Record the tournament without %2?")
                                 .arg(unregistered.join(QLatin1String(", ")),
                                      unregistered.size() == 1 ? QStringLiteral("this entrant")
                                                               : QStringLiteral("these entrants"))))
        return false;

    // Works on a copy so the workspace changes only after a successful store. On failure the old
    // id and total stay in place.
    TTournament tournament = workspace.tournament;
    tournament.tournamentPriceTotal = m_mainWindow.tabSetup->ePriceTotal->value();
    const bool stored = RunDatabaseOperation(prompter, DatabaseErrorReport::ClassAndMessage, [&] {
        // Built inside the operation because ResultRecords can raise DatabaseError for a bad id or
        // amount, which is then reported like a storage failure.
        const QList<ResultRecord> results = ResultRecords(workspace.entrants, QLocale().decimalPoint());
        tournament.tournamentId = StoreTournament(m_mainWindow.database(), tournament, results);
    });
    if (!stored)
        return false;
    workspace.tournament = tournament;
    // Accepting emits finished, which resets the tournament.
    m_frmResults.accept();
    return true;
}

void ResultRecording::ResetTournament()
{
    SetupTab &setup = *m_mainWindow.tabSetup;
    // Only the added money, the total and the entrants are cleared; the buy-in and the percentages
    // carry over.
    setup.ePrice->setValue(0);
    setup.ePriceTotal->setValue(0);
    m_mainWindow.workspace().entrants.clear();
    setup.sgPlayerIn->clearRows();
}
