#pragma once

#include "gui/dialogs/ToolDialog.h"

class ChipSet;
class DatabaseSteps;
class IntegerEdit;
class Prompter;
class QLabel;
class QListWidget;

// "[Manage Chip Values]": the named chip value sets. The chips beside the clock are saved as a new
// set, a set is loaded onto them (which closes the dialog), or deleted. Beside the list, the six
// values with how many chips of each the case holds: what is typed there goes with the chips.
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
    void showSlot(int slot);

    DatabaseSteps &m_database;
    ChipSet &m_chips;
    Prompter &m_prompter;
    QListWidget *m_names;
    QList<QLabel *> m_values;
    QList<IntegerEdit *> m_counts;
};
