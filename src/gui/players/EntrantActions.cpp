/*
 * Handles the setup tab's Eliminate, AddOn/ReBuy and Reset buttons by changing the workspace's
 * entrants and the sgPlayerIn grid together. Eliminate and AddOn write the one grid cell and the
 * matching TPlayer so both agree without a rebuild, while Reset rebuilds the grid from the
 * entrants. SelectedEntrant links the selected grid row to an entrant through the ID text, and
 * AddOn also recomputes the prize structure.
 */
#include "gui/players/EntrantActions.h"

#include "gui/widgets/IntegerEdit.h"
#include "core/Prompter.h"
#include "gui/SetupTab.h"
#include "gui/widgets/StringGrid.h"
#include "core/text/WholeNumber.h"
#include "gui/ufrmMainr5VedevEdudu.h"
#include "gui/players/EntrantGrid.h"
#include "gui/prizes/PrizeCalculation.h"

#include <QPushButton>
#include <QtNumeric>

#include <limits>

EntrantActions::EntrantActions(TfrmMainr5VedevEdudu &mainWindow, PrizeCalculation &prizeCalculation)
    : m_mainWindow(mainWindow)
    , m_prizeCalculation(prizeCalculation)
{
    SetupTab *setup = mainWindow.tabSetup;
    connect(setup->btnEliminate, &QPushButton::clicked, this, &EntrantActions::btnEliminateClick);
    connect(setup->btnAddon, &QPushButton::clicked, this, &EntrantActions::btnAddonClick);
    connect(setup->btnReset, &QPushButton::clicked, this, &EntrantActions::btnResetClick);
}

TPlayer *EntrantActions::SelectedEntrant() const
{
    const StringGrid &sgPlayerIn = *m_mainWindow.tabSetup->sgPlayerIn;
    const int row = sgPlayerIn.selectedRow();
    // A selected row of 0 or below gives no entrant.
    if (row <= 0)
        return nullptr;
    const QString id = sgPlayerIn.cell(EntrantColumn::Id, row);
    // Entrants are searched in list order and the first whose ID text equals the cell wins.
    for (TPlayer &entrant : m_mainWindow.workspace().entrants) {
        if (entrant.playerId == id)
            return &entrant;
    }
    return nullptr;
}

void EntrantActions::btnEliminateClick()
{
    Workspace &workspace = m_mainWindow.workspace();
    Prompter &prompter = m_mainWindow.services().prompter;
    StringGrid &sgPlayerIn = *m_mainWindow.tabSetup->sgPlayerIn;
    const int row = sgPlayerIn.selectedRow();
    // A nextPlace of 0 or less means every finishing place has been handed out.
    if (!workspace.tournamentRunning || workspace.nextPlace <= 0) {
        prompter.showInformation(QStringLiteral("No Tournament running."));
        return;
    }
    if (row <= 0 || sgPlayerIn.cell(EntrantColumn::Id, row).isEmpty()) {
        prompter.showInformation(QStringLiteral("Select a Player first."));
        return;
    }
    // Only a row whose place cell still reads notPlacedText can be eliminated; the grid text is
    // checked, not entrant.place.
    if (sgPlayerIn.cell(EntrantColumn::Place, row) != notPlacedText) {
        prompter.showInformation(QStringLiteral("This Player is already out."));
        return;
    }
    TPlayer *entrant = SelectedEntrant();
    if (!entrant) {
        prompter.showInformation(QStringLiteral("Select a Player first."));
        return;
    }
    if (!prompter.confirm(QStringLiteral("Eliminate ") + entrant->nickname + QStringLiteral(" from Tournament?")))
        return;
    // For example, with nextPlace 5 the entrant finishes 5th and the next elimination gets 4,
    // counting down.
    sgPlayerIn.setCell(EntrantColumn::Place, row, QString::number(workspace.nextPlace));
    entrant->place = workspace.nextPlace;
    --workspace.nextPlace;
}

void EntrantActions::btnAddonClick()
{
    Prompter &prompter = m_mainWindow.services().prompter;
    SetupTab &setup = *m_mainWindow.tabSetup;
    StringGrid &sgPlayerIn = *setup.sgPlayerIn;
    const int row = sgPlayerIn.selectedRow();
    if (!m_mainWindow.workspace().tournamentRunning) {
        prompter.showInformation(QStringLiteral("No Tournament running."));
        return;
    }
    if (row <= 0 || sgPlayerIn.cell(EntrantColumn::Id, row).isEmpty()) {
        prompter.showInformation(QStringLiteral("Select a Player first"));
        return;
    }
    TPlayer *entrant = SelectedEntrant();
    if (!entrant) {
        prompter.showInformation(QStringLiteral("Select a Player first."));
        return;
    }
    const QString answer = prompter.inputBox(QStringLiteral("Add ") + entrant->nickname
                                                 + QStringLiteral("\u00B4s $ to Pricemoney"),
                                             QStringLiteral("AddOn/ReBuy Ammount:"), QStringLiteral("0"));
    // An answer that does not parse as a whole number stops here before anything is changed.
    const std::optional<qint32> amount = ParseWholeNumber(answer);
    if (!amount) {
        prompter.showError(QStringLiteral("AddOn / ReBuy must be a round amount"));
        return;
    }
    qint32 priceMoney = 0;
    qint32 spent = 0;
    // Both sums are checked before either is written, so the price money and the entrant's
    // spending change together or not at all.
    if (qAddOverflow(setup.ePrice->value(), *amount, &priceMoney) || qAddOverflow(entrant->spent, *amount, &spent)) {
        prompter.showError(QStringLiteral("An AddOn / ReBuy of %1 would take the Price Money or the $-Spent "
                                          "beyond the range of %2 to %3")
                               .arg(*amount)
                               .arg(std::numeric_limits<qint32>::min())
                               .arg(std::numeric_limits<qint32>::max()));
        return;
    }
    setup.ePrice->setValue(priceMoney);
    entrant->spent = spent;
    sgPlayerIn.setCell(EntrantColumn::Spent, row, QString::number(spent));
    // The prize structure is recomputed from the new price money.
    m_prizeCalculation.CalculatePriceStructure();
}

void EntrantActions::btnResetClick()
{
    QList<TPlayer> &entrants = m_mainWindow.workspace().entrants;
    // With no entrants the grid is left as it is.
    if (entrants.isEmpty())
        return;
    // Place 0 makes RefreshEntrantGrid show notPlacedText again for every entrant.
    for (TPlayer &entrant : entrants)
        entrant.place = 0;
    RefreshEntrantGrid(*m_mainWindow.tabSetup->sgPlayerIn, entrants);
}
