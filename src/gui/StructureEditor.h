#pragma once

#include <QObject>

class BlindStructure;
class LevelDialog;
class Prompter;
class QWidget;
class TournamentSettings;

// The Setup tab's "&New Tournament", "&Add Level", "&Edit Level" and "&Delete Level". The level
// dialogs are made when first opened, over the given window.
class StructureEditor : public QObject
{
    Q_OBJECT

public:
    StructureEditor(TournamentSettings &settings, BlindStructure &structure, Prompter &prompter, QWidget *dialogParent);

    // Names a new tournament and zeroes its basic settings; does nothing while a name is set.
    void newTournament();
    void addLevel();
    // The level chosen in the grid, from 0; -1 when none is.
    void editLevel(int chosen);
    // Always the last level, never the chosen one.
    void deleteLevel();

private:
    TournamentSettings &m_settings;
    BlindStructure &m_structure;
    Prompter &m_prompter;
    QWidget *m_dialogParent;
    LevelDialog *m_addDialog = nullptr;
    LevelDialog *m_editDialog = nullptr;
};
