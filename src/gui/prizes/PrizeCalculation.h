#pragma once

#include <QObject>

class TfrmMainr5VedevEdudu;

// The prize calculation: the total prize money from buy-in, players and added prize money, and
// each of the twenty places' share of it, on the Setup tab. Keeps no state of its own, so whoever
// needs it (the button, the buy-in, add-ons, the end of a tournament) may make one.
class PrizeCalculation : public QObject
{
    Q_OBJECT

public:
    // With `connectButton` the "&Calculate Price Structure" button runs the calculation.
    explicit PrizeCalculation(TfrmMainr5VedevEdudu &mainWindow, bool connectButton = false);

    void btnCalcClick();
    // Checks the inputs (with their messages and the question) and shows the total and the
    // places' amounts; false when a check or the director stopped it and nothing changed.
    bool CalculatePriceStructure();

private:
    TfrmMainr5VedevEdudu &m_mainWindow;
};
