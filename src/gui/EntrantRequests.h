#pragma once

#include <QObject>

class EntrantActions;
class EntrantList;
class PrizeCalculator;
class Prompter;

// The Setup tab's "&Eliminate ", "Add&On/ReBuy" and "Reset Places" on the entrant chosen in the grid
// (-1 when none is): asks what the entrants' actions need to know and makes them.
class EntrantRequests : public QObject
{
    Q_OBJECT

public:
    EntrantRequests(EntrantActions &actions, EntrantList &entrants, PrizeCalculator &prizes, Prompter &prompter);

public slots:
    void eliminate(int chosen);
    // Asks for the amount; the prize money is worked out again once it is taken.
    void addOn(int chosen);
    void resetPlaces();

private:
    EntrantActions &m_actions;
    EntrantList &m_entrants;
    PrizeCalculator &m_prizes;
    Prompter &m_prompter;
};
