#pragma once

#include "core/structure/TournamentSettings.h"

#include <QList>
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
    using Field = qint32 TournamentSettings::Values::*;
    IntegerEdit *addNumberBox(const QString &name, const QString &caption, const QString &key,
                              const SettingRange &range, Field field);
    void showSettings();

    struct NumberBox
    {
        IntegerEdit *edit;
        Field field;
    };

    TournamentSettings &m_settings;
    QList<NumberBox> m_boxes;
};
