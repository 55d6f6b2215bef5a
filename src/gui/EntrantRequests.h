#pragma once

#include <QObject>

class EntrantActions;
class EntrantList;
class PrizeCalculator;
class Prompter;
class TournamentSettings;

// The Setup tab's "&Eliminate ", "Add&On/ReBuy", "Re-Enter" and "Reset Places" on the entrant chosen in
// the grid (-1 when none is): asks what the entrants' actions need to know and makes them. With a bounty, an
// elimination asks who knocked the entrant out.
class EntrantRequests : public QObject
{
    Q_OBJECT

public:
    EntrantRequests(EntrantActions &actions, EntrantList &entrants, const TournamentSettings &settings,
                    PrizeCalculator &prizes, Prompter &prompter);

public slots:
    void eliminate(int chosen);
    // Asks for the amount; the prize money is worked out again once it is taken.
    void addOn(int chosen);
    // The new entry pays the buy-in; the prize money is worked out again.
    void reEnter(int chosen);
    void resetPlaces();

private:
    EntrantActions &m_actions;
    EntrantList &m_entrants;
    const TournamentSettings &m_settings;
    PrizeCalculator &m_prizes;
    Prompter &m_prompter;
};
