#pragma once

#include "core/structure/TournamentSettings.h"
#include "gui/SettingBoxes.h"
#include "gui/widgets/GradientPanel.h"

#include <QHash>
#include <QList>

class BlindStructure;
class EntrantList;
class EntriesPanel;
class GridView;
class IntegerEdit;
class QAction;
class QLabel;
class QPushButton;
class QScrollArea;
class TournamentClock;
struct SettingRange;

// The Setup tab: the blind structure on the left; tournament, level and player buttons, the
// tournament's name, its settings, the prize structure and the entrants on the right. It shows the
// settings, the structure and the entrants as they are, takes what the director types into the
// settings, and says what the buttons ask for; others do the work.
class SetupTab : public GradientPanel
{
    Q_OBJECT

public:
    // `undo` takes back the last entrant action.
    SetupTab(TournamentSettings &settings, const BlindStructure &structure, const EntrantList &entrants,
             const TournamentClock &clock, QAction *undo, QWidget *parent = nullptr);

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
    void generateStructureRequested();
    void checkChipsRequested();
    void clearResultsRequested();
    void playerRegisterRequested();
    void buyInRequested();
    void aboutRequested();
    void calculateRequested();
    // For the entrant chosen in the grid, -1 when none is.
    void addOnRequested(int chosen);
    void eliminateRequested(int chosen);
    void reEnterRequested(int chosen);
    void resetPlacesRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *addButton(const QString &name, const QString &caption, void (SetupTab::*request)());
    // A box with a bold underlined caption, kept in m_captions for the layout to place over it; the
    // caption is the name a screen reader gives the box.
    IntegerEdit *addSettingsBox(const QString &name, const QString &caption, const SettingRange &range);
    // The same, for one whole number of the settings (SettingBoxes).
    IntegerEdit *addNumberBox(const QString &name, const QString &caption, const SettingRange &range,
                              SettingBoxes::Field field, SettingBoxes::Entry entry = SettingBoxes::Entry::Typed);
    void showSettings();
    void showRunning(bool running);

    TournamentSettings &m_settings;
    SettingBoxes *m_boxes;
    GradientPanel *m_left;
    QScrollArea *m_rightScroll;
    GradientPanel *m_right;
    GridView *m_levels;
    GridView *m_entrants;
    EntriesPanel *m_entries;
    QLabel *m_name;
    IntegerEdit *m_buyIn;
    QList<IntegerEdit *> m_percentages;
    QList<QLabel *> m_placeAmounts;
    QHash<IntegerEdit *, QLabel *> m_captions;
    // Disabled while the clock runs.
    QList<QWidget *> m_setupControls;
};
