#pragma once

#include "gui/widgets/GradientPanel.h"

#include <QList>

class BlindStructure;
class EntrantList;
class GridView;
class IntegerEdit;
class QLabel;
class QPushButton;
class TournamentClock;
class TournamentSettings;

// The Setup tab: the blind structure on the left; tournament, level and player buttons, the
// tournament's name, its settings, the prize structure and the entrants on the right. It shows the
// settings, the structure and the entrants as they are, takes what the director types into the
// settings, and says what the buttons ask for; others do the work.
class SetupTab : public GradientPanel
{
    Q_OBJECT

public:
    SetupTab(TournamentSettings &settings, const BlindStructure &structure, const EntrantList &entrants,
             const TournamentClock &clock, QWidget *parent = nullptr);

    // The row chosen in the level grid and in the entrant grid, from 0; -1 while none is.
    int chosenLevel() const;
    int chosenEntrant() const;
    void focusBuyIn();

signals:
    void newTournamentRequested();
    void loadRequested();
    void saveRequested();
    void addLevelRequested();
    void editLevelRequested();
    void deleteLevelRequested();
    void clearResultsRequested();
    void playerRegisterRequested();
    void buyInRequested();
    void aboutRequested();
    void calculateRequested();
    // For the entrant chosen in the grid, -1 when none is.
    void addOnRequested(int chosen);
    void eliminateRequested(int chosen);
    void resetPlacesRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *addButton(const QString &name, const QString &caption, const QRect &geometry,
                           void (SetupTab::*request)());
    IntegerEdit *addSettingsBox(const QString &name, const QString &caption, const QRect &box, int captionWidth,
                                qint32 minimum, qint32 maximum);
    void showSettings();
    void takeTypedNumber(IntegerEdit *edit, void (TournamentSettings::*set)(qint32));
    void showRunning(bool running);

    TournamentSettings &m_settings;
    GradientPanel *m_left;
    GradientPanel *m_right;
    GridView *m_levels;
    GridView *m_entrants;
    QLabel *m_name;
    IntegerEdit *m_levelMinutes;
    IntegerEdit *m_pauseMinutes;
    IntegerEdit *m_buyIn;
    IntegerEdit *m_prizeMoney;
    IntegerEdit *m_prizeTotal;
    IntegerEdit *m_players;
    IntegerEdit *m_startingChips;
    IntegerEdit *m_rebuyChips;
    IntegerEdit *m_addOnChips;
    QList<IntegerEdit *> m_percentages;
    QList<QLabel *> m_placeAmounts;
    // Disabled while the clock runs.
    QList<QWidget *> m_setupControls;
};
