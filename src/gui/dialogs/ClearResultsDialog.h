#pragma once

#include "gui/dialogs/ToolDialog.h"

class DatabaseSteps;
class GridView;
class Prompter;
class RowsModel;

// "[Clear Database]": every recorded tournament, and "Delete Tournament" deletes the chosen one with its
// results, so that it no longer counts in the statistics.
class ClearResultsDialog : public ToolDialog
{
    Q_OBJECT

public:
    ClearResultsDialog(DatabaseSteps &database, Prompter &prompter, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refreshTournamentList();
    void deleteChosenTournament();

    DatabaseSteps &m_database;
    Prompter &m_prompter;
    GridView *m_tournaments;
    RowsModel *m_rows;
};
