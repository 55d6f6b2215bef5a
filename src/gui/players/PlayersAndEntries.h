#pragma once

#include <memory>

class EntrantActions;
class EntrantBuyIn;
class PlayerRegistry;
class PrizeCalculation;
class TfrmAddPlayer;
class TfrmBuyInPlayer;
class TfrmMainr5VedevEdudu;

// The players subsystem: the register, the buy-in and what happens to the entrants during play.
struct PlayersAndEntries
{
    PlayersAndEntries(TfrmMainr5VedevEdudu &mainWindow, TfrmAddPlayer &frmAddPlayer, TfrmBuyInPlayer &frmBuyInPlayer,
                      PrizeCalculation &prizeCalculation);
    ~PlayersAndEntries();

    std::unique_ptr<PlayerRegistry> registry;
    std::unique_ptr<EntrantBuyIn> buyIn;
    std::unique_ptr<EntrantActions> actions;
};
