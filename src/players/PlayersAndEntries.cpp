/*
 * Creates and owns three player helpers: the registry with the add-player dialog, the buy-in
 * handler with its dialog and the prize calculation, and the entrant actions.
 */
#include "players/PlayersAndEntries.h"

#include "players/EntrantActions.h"
#include "players/EntrantBuyIn.h"
#include "players/PlayerRegistry.h"

PlayersAndEntries::PlayersAndEntries(TfrmMainr5VedevEdudu &mainWindow, TfrmAddPlayer &frmAddPlayer,
                                     TfrmBuyInPlayer &frmBuyInPlayer, PrizeCalculation &prizeCalculation)
    : registry(std::make_unique<PlayerRegistry>(mainWindow, frmAddPlayer))
    , buyIn(std::make_unique<EntrantBuyIn>(mainWindow, frmBuyInPlayer, prizeCalculation))
    , actions(std::make_unique<EntrantActions>(mainWindow, prizeCalculation))
{
}

PlayersAndEntries::~PlayersAndEntries() = default;
