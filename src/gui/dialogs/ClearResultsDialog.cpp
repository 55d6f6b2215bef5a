/*
 * Lists every recorded tournament in a four-column grid backed by a RowsModel and deletes the
 * chosen one. The list is read on each showing and again after a delete. Deleting takes the ID
 * from column 0 of the selected row, parses it as an integer, asks for confirmation with No as the
 * default, and removes the tournament through DatabaseSteps::perform.
 */
#include "gui/dialogs/ClearResultsDialog.h"

#include "gui/DatabaseSteps.h"
#include "gui/Prompter.h"
#include "gui/models/RowsModel.h"
#include "gui/widgets/GradientPanel.h"
#include "gui/widgets/GridView.h"
#include "storage/DatabaseTables.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int clientWidth = 550;
constexpr int clientHeight = 376;
constexpr int stripMargin = 7;
constexpr int buttonWidth = 154;

} // namespace

ClearResultsDialog::ClearResultsDialog(DatabaseSteps &database, Prompter &prompter, QWidget *parent)
    : ToolDialog(QStringLiteral("frmClearData"), QStringLiteral("Clear Database"), QSize(clientWidth, clientHeight),
                 parent)
    , m_database(database)
    , m_prompter(prompter)
{
    GradientPanel *buttonStrip = addStrip(QStringLiteral("pTop"));
    auto *buttons = new QHBoxLayout(buttonStrip);
    buttons->setContentsMargins(0, stripMargin, 0, stripMargin);
    buttons->addWidget(addButton(buttonStrip, QStringLiteral("btnClearData"), QStringLiteral("Delete Tournament"),
                                 buttonWidth, &ClearResultsDialog::deleteChosenTournament),
                       0, Qt::AlignHCenter);

    m_rows = new RowsModel(
        {QStringLiteral("ID"), QStringLiteral("Tournament"), QStringLiteral("Date"), QStringLiteral("Players")}, this);
    m_tournaments = new GridView(QStringLiteral("sgResultT"), QStringLiteral("Recorded tournaments"), this);
    // The four widths line up with the four headers: ID 20, Tournament 200, Date 170, Players 70.
    m_tournaments->setGridModel(m_rows, {20, 200, 170, 70});

    // Many tournaments scroll in the grid.
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    frame->addWidget(buttonStrip);
    frame->addWidget(m_tournaments, 1);
}

void ClearResultsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    refreshTournamentList();
}

void ClearResultsDialog::refreshTournamentList()
{
    const DatabaseAnswer<QList<QStringList>> answer = m_database.ask<QList<QStringList>>(
        this, [](DatabaseTables &tables, QList<QStringList> &rows) { tables.tournaments.readTournaments(rows); });
    if (answer.givenUp)
        return;
    // The rows read before any failure are shown, together with a flag saying whether the read
    // failed. The selection is cleared because the old rows are gone.
    m_rows->setRows(answer.value, answer.failure.has_value());
    m_tournaments->clearSelectedRow();
    if (answer.failure)
        m_database.report(DatabaseErrorReport::ClassAndMessage, *answer.failure);
}

void ClearResultsDialog::deleteChosenTournament()
{
    // A negative value means no row is selected.
    const int row = m_tournaments->selectedRow();
    if (row < 0) {
        // With no tournament listed there is nothing to choose.
        if (!m_rows->rows().isEmpty())
            m_prompter.showInformation(QStringLiteral("Select a Tournament first."));
        return;
    }
    const QString id = m_rows->text(row, 0);
    bool isNumber = false;
    // An ID of " 12 " becomes 12. Text that is not a number ends the delete without a message.
    const qint32 tournamentId = id.trimmed().toInt(&isNumber);
    if (!isNumber)
        return;
    // The confirmation defaults to No, so the Enter key alone never deletes.
    if (!m_prompter.confirmDefaultNo(QStringLiteral("Delete Tournament ") + id))
        return;
    // Deleted here or by another station meanwhile: the list is read again either way.
    if (m_database.perform(this, DatabaseErrorReport::ClassAndMessage, [tournamentId](DatabaseTables &tables) {
            tables.tournaments.deleteTournament(tournamentId);
        }))
        refreshTournamentList();
}
