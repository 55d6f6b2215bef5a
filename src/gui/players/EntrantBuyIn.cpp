/*
 * Runs the buy-in of players into a tournament through the buy-in dialog. The button checks that a
 * blind structure exists and no tournament runs, then opens the dialog. When it is shown, FormShow
 * lists the registered players. When it finishes, FormClose replaces the entrants with the ticked
 * nicknames, and BuyInChosenPlayers then fills in their data from the register, rebuilds the
 * entrant grid and recomputes the prizes; the two must run in that order.
 */
#include "gui/players/EntrantBuyIn.h"

#include "gui/widgets/IntegerEdit.h"
#include "core/Prompter.h"
#include "gui/SetupTab.h"
#include "gui/widgets/StringGrid.h"
#include "gui/ufrmMainr5VedevEdudu.h"
#include "gui/players/EntrantGrid.h"
#include "storage/PlayerRegister.h"
#include "gui/players/ufrmBuyInPlayer.h"
#include "gui/prizes/PrizeCalculation.h"
#include "storage/DatabaseError.h"
#include "storage/DatabaseErrorReports.h"

#include <QHash>
#include <QListWidget>
#include <QPushButton>

EntrantBuyIn::EntrantBuyIn(TfrmMainr5VedevEdudu &mainWindow, TfrmBuyInPlayer &frmBuyInPlayer,
                           PrizeCalculation &prizeCalculation)
    : m_mainWindow(mainWindow)
    , m_dialog(frmBuyInPlayer)
    , m_prizeCalculation(prizeCalculation)
{
    connect(mainWindow.tabSetup->btnBuyInPlayer, &QPushButton::clicked, this, &EntrantBuyIn::btnBuyInPlayerClick);
    connect(&frmBuyInPlayer, &TfrmBuyInPlayer::shown, this, &EntrantBuyIn::FormShow);
    // The dialog only opens for a buy-in, which goes on once it has closed, by its button or otherwise.
    connect(&frmBuyInPlayer, &QDialog::finished, this, [this] {
        FormClose();
        BuyInChosenPlayers();
    });
}

void EntrantBuyIn::btnBuyInPlayerClick()
{
    SetupTab &setup = *m_mainWindow.tabSetup;
    Prompter &prompter = m_mainWindow.services().prompter;
    // A tournament needs the blind grid to have a row 1 whose first cell is filled.
    if (setup.sgBlind->gridRowCount() < 2 || setup.sgBlind->cell(0, 1).isEmpty()) {
        prompter.showInformation(QStringLiteral("There is no Tournament to Buy In Players"));
        return;
    }
    if (m_mainWindow.workspace().tournamentRunning) {
        prompter.showInformation(QStringLiteral("A Tournament is already running"));
        return;
    }
    // A buy-in of 0 needs confirmation as a freeroll; refusing puts focus on the buy-in box and
    // stops.
    if (setup.eBuyIn->value() == 0
        && !prompter.confirm(QStringLiteral("There is no BuyIn Value. Should the Tournament be a Freeroll?"))) {
        setup.eBuyIn->setFocus();
        return;
    }
    // The rest of the buy-in waits for the finished signal, not for a return value.
    m_dialog.open();
}

void EntrantBuyIn::FormShow()
{
    m_dialog.lbPlayers->clear();
    // The current entrants' nicknames go to AddPlayerItems together with the players read.
    QSet<QString> entrantNicknames;
    for (const TPlayer &entrant : m_mainWindow.workspace().entrants)
        entrantNicknames.insert(entrant.nickname);
    QList<RegisteredPlayer> players;
    try {
        PlayerRegister::ReadAllPlayers(m_mainWindow.database(),
                                       [&players](const RegisteredPlayer &player) { players << player; });
    } catch (const DatabaseError &error) {
        // The players read before the failure stay listed.
        m_dialog.AddPlayerItems(players, entrantNicknames);
        ReportDatabaseError(m_mainWindow.services().prompter, DatabaseErrorReport::DatabaseProblem, error);
        return;
    }
    m_dialog.AddPlayerItems(players, entrantNicknames);
}

void EntrantBuyIn::FormClose()
{
    QList<TPlayer> &entrants = m_mainWindow.workspace().entrants;
    // The entrants are always cleared, so closing with nothing ticked leaves none; each new
    // entrant carries only its nickname until BuyInChosenPlayers fills it in.
    entrants.clear();
    for (const QString &nickname : m_dialog.CheckedNicknames()) {
        TPlayer entrant;
        entrant.nickname = nickname;
        entrants << entrant;
    }
}

void EntrantBuyIn::BuyInChosenPlayers()
{
    SetupTab &setup = *m_mainWindow.tabSetup;
    Prompter &prompter = m_mainWindow.services().prompter;
    QList<TPlayer> &entrants = m_mainWindow.workspace().entrants;

    // The player count is set before the empty check, so an empty buy-in shows 0.
    setup.ePlayer->setValue(static_cast<qint32>(entrants.size()));
    // Prizes are recomputed here only with positive price money; a successful read recomputes them
    // again below.
    if (setup.ePrice->value() > 0)
        m_prizeCalculation.CalculatePriceStructure();
    if (entrants.isEmpty()) {
        prompter.showInformation(QStringLiteral("There are no Players in the System."));
        return;
    }

    QStringList nicknames;
    QHash<QString, qsizetype> firstEntrantNamed;
    // For example, "Anna", "Bob", "Anna" map Anna to 0 and Bob to 1, so the entrant at index 2
    // keeps only its nickname.
    for (qsizetype index = 0; index < entrants.size(); ++index) {
        const QString &nickname = entrants[index].nickname;
        nicknames << nickname;
        // Of two entrants with one nickname, the first takes the player's data.
        if (!firstEntrantNamed.contains(nickname))
            firstEntrantNamed.insert(nickname, index);
    }

    // A failure in the read ends the lambda before the grid refresh and the prize calculation.
    RunDatabaseOperation(prompter, DatabaseErrorReport::ClassAndMessage, [&] {
        const qint32 buyIn = setup.eBuyIn->value();
        PlayerRegister::ReadPlayersNamed(m_mainWindow.database(), nicknames, [&](const RegisteredPlayer &player) {
            const auto found = firstEntrantNamed.constFind(player.nickname);
            // Players the register returns under a nickname not among the entrants are skipped.
            if (found == firstEntrantNamed.constEnd())
                return;
            TPlayer &entrant = entrants[*found];
            entrant.playerId = player.id;
            entrant.firstName = player.firstName;
            entrant.lastName = player.lastName;
            entrant.email = player.email;
            // Only matched entrants get place 0 and the buy-in as money spent; unmatched ones keep
            // their defaults.
            entrant.place = 0;
            entrant.spent = buyIn;
        });
        RefreshEntrantGrid(*setup.sgPlayerIn, entrants);
        m_prizeCalculation.CalculatePriceStructure();
    });
}
