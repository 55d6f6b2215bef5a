#pragma once

#include "gui/Workspace.h"

#include <QDialog>
#include <QList>

class Prompter;
class QPushButton;
class StringGrid;

// "[Tournament Results]": each entrant's place, money spent and won, and "Write To Database".
// The grid only shows; what is written comes from the entrants. Closing it before the results are
// written asks first, since they are lost then.
class TfrmResults : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmResults(Prompter &prompter, QWidget *parent = nullptr);

    // Shows the entrants' results window-modal and returns at once; finished() tells when it closed.
    void ShowResults(const QList<TPlayer> &entrants);
    void FillResultGrid();

    StringGrid *sgResult;
    QPushButton *btnWrite;

signals:
    // "Write To Database" was pressed; whoever writes closes the dialog once the result is stored.
    void writeRequested();

public slots:
    // The close box and Esc.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void btnWriteClick();

    Prompter &m_prompter;
    QList<TPlayer> m_entrants;
};
