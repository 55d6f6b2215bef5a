#pragma once

#include "core/structure/TournamentSettings.h"
#include "gui/SettingBoxes.h"

#include <QWidget>

class IntegerEdit;
class QAction;
class TournamentClock;
struct SettingRange;

// The Setup tab's entries during play: until which level late entries and re-entries are taken, the
// bounty (fixed once the tournament runs), "Re-Enter" for the entrant chosen in the grid and "Undo" of the
// last entrant action.
class EntriesPanel : public QWidget
{
    Q_OBJECT

public:
    EntriesPanel(TournamentSettings &settings, const TournamentClock &clock, QAction *undo, QWidget *parent = nullptr);

signals:
    void reEnterRequested();

private:
    // A setting's box and its caption, side by side after those before; `key` names its key in the tooltip.
    IntegerEdit *addNumberBox(const QString &name, const QString &caption, const QString &key,
                              const SettingRange &range, SettingBoxes::Field field);

    SettingBoxes *m_boxes;
};
