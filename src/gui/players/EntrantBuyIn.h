#pragma once

#include <QObject>

class PrizeCalculation;
class TfrmBuyInPlayer;
class TfrmMainr5VedevEdudu;

// "&BuyIn Player": the director ticks registered players in "[Add Player to the Tournament]";
// once it closes they become the entrants, each with the buy-in as money spent, and the prize
// money is worked out again.
class EntrantBuyIn : public QObject
{
    Q_OBJECT

public:
    EntrantBuyIn(TfrmMainr5VedevEdudu &mainWindow, TfrmBuyInPlayer &frmBuyInPlayer,
                 PrizeCalculation &prizeCalculation);

    void btnBuyInPlayerClick();
    // The buy-in dialog's handlers.
    void FormShow();
    void FormClose();

private:
    // The buy-in after the dialog has closed: the number of players, then the chosen players'
    // data from the register.
    void BuyInChosenPlayers();

    TfrmMainr5VedevEdudu &m_mainWindow;
    TfrmBuyInPlayer &m_dialog;
    PrizeCalculation &m_prizeCalculation;
};
