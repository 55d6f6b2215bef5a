#pragma once

#include <QObject>

struct RegisteredPlayer;
class TfrmAddPlayer;
class TfrmMainr5VedevEdudu;

// The register of players: "A&dd / Edit Player" opens "[Add/Edit Player]", whose Save and Delete
// work on the PLAYER table by nickname.
class PlayerRegistry : public QObject
{
    Q_OBJECT

public:
    PlayerRegistry(TfrmMainr5VedevEdudu &mainWindow, TfrmAddPlayer &frmAddPlayer);

    void btnAddPlayerClick();
    void FormShow();
    void LoadPlayerList();
    void btnSavePlayerClick();
    void btnDeletePlayerClick();

private:
    // False (with the message shown) when the nickname box holds only blanks.
    bool CheckNickname();
    // False (with the message shown and the box in question focused) when a text does not fit its
    // column or holds a character the database cannot.
    bool CheckStorable(const RegisteredPlayer &player);

    TfrmMainr5VedevEdudu &m_mainWindow;
    TfrmAddPlayer &m_dialog;
};
