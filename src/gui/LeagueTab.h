#pragma once

#include "gui/models/RecordsModel.h"
#include "gui/widgets/GradientPanel.h"
#include "league/LeagueDefinition.h"
#include "league/Standings.h"

#include <optional>

class DatabaseSteps;
class DocumentPrinter;
class GridView;
class LeagueChart;
class LeagueDialog;
class Prompter;
class QComboBox;
class QLabel;
class QPushButton;

// The League tab: the league chosen in the box, its standings, the chosen player's league tournaments
// and the first five's points over the season; the leagues made, changed and deleted here, the
// standings exported and printed. Read again each time the tab is shown and on Refresh (F5), for what
// other stations changed. A database that has no league tables and cannot get them is said above.
class LeagueTab : public GradientPanel
{
    Q_OBJECT

public:
    LeagueTab(DatabaseSteps &steps, Prompter &prompter, DocumentPrinter &printer, QWidget *parent = nullptr);
    ~LeagueTab() override;

    // Reads the leagues and the chosen one's standings again; the league and player stay chosen while
    // they are still there.
    void refresh();

    // The league shown, none while there is none.
    const std::optional<LeagueDefinition> &league() const { return m_league; }
    const Standings &standings() const { return m_standings; }

signals:
    // The standings of the league chosen, as the live view shows them: a page of HTML.
    void pageChanged(const QString &html);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // False, with the reason shown, when the database cannot keep leagues.
    bool prepare();
    void loadLeagues(qint32 chooseId);
    void leagueChosen(int index);
    void loadStandings(std::optional<qint32> playerId);
    void playerChosen(int row);
    void showProblem(const QString &text);
    void updateButtons();
    void newLeague();
    void editLeague();
    void deleteLeague();
    void exportStandings();
    void printStandings();
    LeagueDialog &dialog();
    // A league the dialog saved, chosen and shown; nothing when it was cancelled.
    void showSaved(const std::optional<LeagueDefinition> &saved);

    DatabaseSteps &m_steps;
    Prompter &m_prompter;
    DocumentPrinter &m_printer;
    bool m_ready = false;
    QList<LeagueDefinition> m_leagues;
    std::optional<LeagueDefinition> m_league;
    Standings m_standings;
    QLabel *m_problem;
    QComboBox *m_chooser;
    QPushButton *m_edit;
    QPushButton *m_delete;
    QPushButton *m_export;
    QPushButton *m_print;
    QPushButton *m_new;
    GridView *m_rankGrid;
    GridView *m_playerGrid;
    RecordsModel<Standings::Row> *m_rows;
    RecordsModel<Standings::Tournament> *m_playerRows;
    LeagueChart *m_chart;
    LeagueDialog *m_dialog = nullptr;
};
