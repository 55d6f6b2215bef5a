/*
 * Creates the three parts of the players subsystem, each wiring its own signals in its
 * constructor, with the buy-in and the entrant actions sharing one prize calculation. The
 * destructor is defined here, where the three classes are complete, so the header can keep them
 * only declared.
 */
#include "gui/players/PlayersAndEntries.h"

#include "gui/players/EntrantActions.h"
#include "gui/players/EntrantBuyIn.h"
#include "gui/players/PlayerRegistry.h"

// Members are built in declaration order: registry, then buyIn, then actions.
PlayersAndEntries::PlayersAndEntries(TfrmMainr5VedevEdudu &mainWindow, TfrmAddPlayer &frmAddPlayer,
                                     TfrmBuyInPlayer &frmBuyInPlayer, PrizeCalculation &prizeCalculation)
    : registry(std::make_unique<PlayerRegistry>(mainWindow, frmAddPlayer))
    , buyIn(std::make_unique<EntrantBuyIn>(mainWindow, frmBuyInPlayer, prizeCalculation))
    , actions(std::make_unique<EntrantActions>(mainWindow, prizeCalculation))
{
}

PlayersAndEntries::~PlayersAndEntries() = default;
