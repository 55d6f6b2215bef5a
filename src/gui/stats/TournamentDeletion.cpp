/*
 * Lets the user pick a recorded tournament in the Clear Data dialog and delete it together with
 * its results. The Setup tab's button opens the dialog. The dialog's activated signal, emitted on
 * every showing, sets the grid headers and reads the tournament list. The dialog's button deletes
 * the selected tournament after a confirmation and reads the list again when the operation
 * succeeds. DeleteTournament runs both deletes inside one retrying write transaction.
 */
#include "gui/stats/TournamentDeletion.h"

#include "core/Prompter.h"
#include "gui/SetupTab.h"
#include "gui/widgets/StringGrid.h"
#include "gui/ufrmMainr5VedevEdudu.h"
#include "gui/stats/GridRefill.h"
#include "gui/stats/ufrmClearData.h"
#include "storage/ConflictRetry.h"
#include "storage/DatabaseErrorReports.h"
#include "storage/Query.h"
#include "storage/Transaction.h"

#include <QPushButton>

TournamentDeletion::TournamentDeletion(TfrmMainr5VedevEdudu &mainWindow, TfrmClearData &frmClearData)
    : m_mainWindow(mainWindow)
    , m_frmClearData(frmClearData)
{
    connect(mainWindow.tabSetup->btnClearData, &QPushButton::clicked, this, &TournamentDeletion::btnClearDataClick);
    connect(&frmClearData, &TfrmClearData::activated, this, &TournamentDeletion::FormActivate);
    connect(frmClearData.btnClearData, &QPushButton::clicked, this, &TournamentDeletion::DeleteSelectedTournament);
}

void TournamentDeletion::btnClearDataClick()
{
    m_frmClearData.open();
}

void TournamentDeletion::FormActivate()
{
    // Headers and column widths are set on every showing, in the order ID, Tournament, Date,
    // Players, which matches the cells RefreshTournamentList writes.
    m_frmClearData.sgResultT->setHeaders(
        {QStringLiteral("ID"), QStringLiteral("Tournament"), QStringLiteral("Date"), QStringLiteral("Players")},
        {20, 200, 170, 70});
    RefreshTournamentList();
}

void TournamentDeletion::RefreshTournamentList()
{
    Query query(m_mainWindow.database(),
                QStringLiteral("select distinct(tournament.tournament_id),  tournament.tournament_name,"
                               "tournament.tournament_Start,tournament.tournament_players from tournament"));
    StringGrid &grid = *m_frmClearData.sgResultT;
    RefillGrid(grid, m_mainWindow.services().prompter, query, [&](const Query &record) {
        return QStringList{record.text(QStringLiteral("tournament_id")),
                           record.text(QStringLiteral("tournament_name")),
                           record.text(QStringLiteral("tournament_Start")),
                           record.text(QStringLiteral("tournament_players"))};
    });
}

void TournamentDeletion::DeleteSelectedTournament()
{
    const StringGrid &grid = *m_frmClearData.sgResultT;
    Prompter &prompter = m_mainWindow.services().prompter;
    const int row = grid.selectedRow();
    if (row <= 0) {
        // With no tournament listed there is nothing to choose.
        if (!grid.cell(0, 1).isEmpty())
            prompter.showInformation(QStringLiteral("Select a Tournament first."));
        return;
    }
    const QString id = grid.cell(0, row);
    bool isNumber = false;
    // Column 0 holds tournament_id text. Text that is not a whole number returns silently, without
    // asking anything.
    const qint32 tournamentId = id.trimmed().toInt(&isNumber);
    if (!isNumber)
        return;
    // The question shows the id as the cell holds it, not the trimmed number.
    if (!prompter.confirm(QStringLiteral("Delete Tournament ") + id))
        return;
    // The list is read again only when RunDatabaseOperation returns true. The bool that
    // DeleteTournament returns is not used here.
    if (RunDatabaseOperation(prompter, DatabaseErrorReport::ClassAndMessage,
                             [&] { DeleteTournament(m_mainWindow.database(), tournamentId); }))
        RefreshTournamentList();
}

bool DeleteTournament(Database &database, qint32 tournamentId)
{
    quint64 deleted = 0;
    // deleted is assigned inside the transaction body, so if the body runs again, only the last
    // run's count is kept.
    writeRetrying(database, [&](Transaction &transaction) {
        deleted = Query(transaction, QStringLiteral("delete from tournament where tournament_id = ?"))
                      .addInteger(tournamentId)
                      .execute();
        Query(transaction, QStringLiteral("delete from result where tournament_id = ?"))
            .addInteger(tournamentId)
            .execute();
    });
    // The tournament delete's count alone decides the result. For example, 1 row deleted gives
    // true, and 0 gives false.
    return deleted > 0;
}
