#pragma once

#include "core/entrants/Entrant.h"
#include "gui/dialogs/ToolDialog.h"

class Prompter;
class GridView;
class RowsModel;

// "[Tournament Results]": each entrant's place, money spent and won, and "Write To Database".
// Closing it before the results are written asks first, since they are lost then.
class ResultsDialog : public ToolDialog
{
    Q_OBJECT

public:
    ResultsDialog(Prompter &prompter, QWidget *parent);

    // Shows the entrants' results window-modal and returns at once; finished() tells when it closed.
    // With a bounty, "Won" includes the bounties taken, which a column "Bounties" shows apart; the winner
    // takes the bounty on their own head.
    void showResults(const QList<Entrant> &entrants, qint32 bounty = 0);

signals:
    // "Write To Database" was pressed; whoever writes accepts the dialog once the results are stored.
    void writeRequested();

public slots:
    // The close box and Esc.
    void reject() override;

private:
    Prompter &m_prompter;
    RowsModel *m_rows;
    GridView *m_grid;
};
