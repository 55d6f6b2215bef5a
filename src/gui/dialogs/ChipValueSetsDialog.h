#pragma once

#include "gui/dialogs/ToolDialog.h"

class ChipSet;
class DatabaseSteps;
class Prompter;
class QListWidget;

// "[Manage Chip Values]": the named chip value sets. The chips beside the clock are saved as a new
// set, a set is loaded onto them (which closes the dialog), or deleted.
class ChipValueSetsDialog : public ToolDialog
{
    Q_OBJECT

public:
    ChipValueSetsDialog(DatabaseSteps &database, ChipSet &chips, Prompter &prompter, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refreshValueSetList();
    // The trimmed name of a new set, asked again until the database can hold it; empty when none is given.
    QString askValueSetName();
    void saveValueSet();
    void loadValueSet();
    void deleteValueSet();

    DatabaseSteps &m_database;
    ChipSet &m_chips;
    Prompter &m_prompter;
    QListWidget *m_names;
};
