#pragma once

#include "storage/PlayerRegister.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class StringGrid;

// "[Add/Edit Player]": the register in a grid and one player's four texts. Selecting a row copies
// that player's texts into the edit boxes; saving and deleting are the register's business
// (PlayerRegistry).
class TfrmAddPlayer : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAddPlayer(QWidget *parent = nullptr);

    QLineEdit *eNick;
    QLineEdit *eFirst;
    QLineEdit *eLast;
    QLineEdit *eMail;
    QPushButton *btnSavePlayer;
    QPushButton *btnDeletePlayer;
    StringGrid *sgPlayer;

    // The four texts as entered, trimmed.
    RegisteredPlayer EnteredPlayer() const;
    // The caption under one of the four edit boxes.
    QString Caption(const QLineEdit *edit) const;
    void ClearPlayerEdits();
    void sgPlayerClick();

signals:
    // The dialog has been opened (FormShow).
    void shown();
    // A click on the grid left no row selected, so no player's texts were copied.
    void noPlayerChosen();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
};
