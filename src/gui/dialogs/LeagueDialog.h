#pragma once

#include "league/LeagueDefinition.h"

#include <QDialog>

#include <optional>

class DatabaseSteps;
class IntegerEdit;
class Prompter;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

// The league dialog: name, dates, the name filter and the checklist of the tournaments they take,
// the formula, the best-of and the minimum. Save checks what was typed, and the formula on the
// league's results, before it stores the league; Cancel leaves everything as it was.
class LeagueDialog : public QDialog
{
    Q_OBJECT

public:
    LeagueDialog(DatabaseSteps &database, Prompter &prompter, QWidget *parent = nullptr);

    // A new league over the recorded tournaments, "Linear", all counting, ranked from 1. The league
    // as saved, or nothing when the director cancelled.
    std::optional<LeagueDefinition> createLeague();
    // The league as saved, or nothing.
    std::optional<LeagueDefinition> editLeague(const LeagueDefinition &league);

private:
    std::optional<LeagueDefinition> run(const LeagueDefinition &league);
    void showLeague(const LeagueDefinition &league);
    LeagueDefinition entered() const;
    void refillTournaments();
    void tournamentChecked(QListWidgetItem *item);
    void formulaChosen();
    bool checkTexts(const LeagueDefinition &league);
    bool checkFormula(const LeagueDefinition &league);
    void save();

    DatabaseSteps &m_database;
    Prompter &m_prompter;
    qint32 m_id = 0;
    QSet<qint32> m_leftOut;
    // The tournaments the checklist shows.
    QList<qint32> m_listed;
    std::optional<LeagueDefinition> m_saved;
    QLineEdit *m_name;
    QDateEdit *m_from;
    QDateEdit *m_to;
    QLineEdit *m_nameContains;
    QListWidget *m_tournaments;
    QComboBox *m_formula;
    QLineEdit *m_formulaText;
    IntegerEdit *m_bestOf;
    IntegerEdit *m_minimumEvents;
};
