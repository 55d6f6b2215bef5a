#pragma once

#include <QObject>

class PrizeCalculation;
class TfrmMainr5VedevEdudu;
struct TPlayer;

// What happens to the entrants during play, on the entrant grid's buttons: "&Eliminate " gives
// the selected entrant the next finishing place, "Add&On/ReBuy" adds money to the entrant and the
// prize money, "Reset Places" takes every place back.
class EntrantActions : public QObject
{
    Q_OBJECT

public:
    EntrantActions(TfrmMainr5VedevEdudu &mainWindow, PrizeCalculation &prizeCalculation);

    void btnEliminateClick();
    void btnAddonClick();
    void btnResetClick();

private:
    // The first entrant whose ID is the one in the selected grid row; none when the grid still
    // shows an earlier list of entrants.
    TPlayer *SelectedEntrant() const;

    TfrmMainr5VedevEdudu &m_mainWindow;
    PrizeCalculation &m_prizeCalculation;
};
