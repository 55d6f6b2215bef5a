#pragma once

#include "gui/dialogs/ToolDialog.h"

class DatabaseSteps;
class GridView;
class Prompter;
class QLineEdit;
class RowsModel;
struct RegisteredPlayer;

// "[Add/Edit Player]": the register in a grid and one player's four texts. Choosing a row copies that
// player's texts into the boxes; "Save Player" changes the player with the typed nickname or adds one,
// "Delete Player" deletes the player with the typed nickname. The nickname is the key.
class PlayerRegisterDialog : public ToolDialog
{
    Q_OBJECT

public:
    PlayerRegisterDialog(DatabaseSteps &database, Prompter &prompter, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void loadPlayerList();
    void clearPlayerEdits();
    void copyChosenPlayer(int row);
    void savePlayer();
    void deletePlayer();
    // The four texts as typed, trimmed.
    RegisteredPlayer enteredPlayer() const;
    // False (with the message shown) when the nickname box holds only blanks.
    bool checkNickname();
    // False (with the message shown and the box in question focused) when a text does not fit its
    // column or holds a character the database cannot.
    bool checkStorable(const RegisteredPlayer &player);
    // False when saving would empty texts the register holds for the nickname and the director said No
    // (or the register could not be read).
    bool confirmBlanking(const RegisteredPlayer &entered);

    DatabaseSteps &m_database;
    Prompter &m_prompter;
    QLineEdit *m_nickname;
    QLineEdit *m_firstName;
    QLineEdit *m_lastName;
    QLineEdit *m_email;
    GridView *m_players;
    RowsModel *m_rows;
};
