#pragma once

#include "core/entrants/Entrant.h"

#include <QList>
#include <QObject>

class BlindStructure;
class BuyInDialog;
class DatabaseSteps;
class EntrantActions;
class EntrantList;
class PrizeCalculator;
class Prompter;
class QWidget;
class TournamentClock;
class TournamentSettings;

// "&BuyIn Player": the director ticks registered players in the buy-in dialog; once it closes they
// become the entrants, each with the buy-in as money spent, and the prize money is worked out again.
// While the tournament runs with late entry open, those ticked who are not in yet are added.
class BuyIn : public QObject
{
    Q_OBJECT

public:
    BuyIn(TournamentSettings &settings, const BlindStructure &structure, EntrantList &entrants, EntrantActions &actions,
          const TournamentClock &clock, DatabaseSteps &database, PrizeCalculator &prizes, Prompter &prompter,
          QWidget *dialogParent);

    void buyIn();

signals:
    // The director declined a freeroll: the buy-in is to be typed.
    void buyInWanted();

private:
    void buyInChosen(const QStringList &nicknames);
    void enterLate(const QStringList &nicknames);
    // The entrants of those nicknames with what the register knows of them; whether it could be read.
    QList<Entrant> registeredEntrants(const QStringList &nicknames, bool &read);

    TournamentSettings &m_settings;
    const BlindStructure &m_structure;
    EntrantList &m_entrants;
    EntrantActions &m_actions;
    const TournamentClock &m_clock;
    DatabaseSteps &m_database;
    PrizeCalculator &m_prizes;
    Prompter &m_prompter;
    QWidget *m_dialogParent;
    BuyInDialog *m_dialog = nullptr;
};
