#pragma once

#include "storage/PlayerRegister.h"

#include <QDialog>
#include <QList>
#include <QSet>
#include <QStringList>

class QListWidget;
class QPushButton;

// "[Add Player to the Tournament]": every registered player with a check box. However it is
// closed, the checked players become the entrants (EntrantBuyIn).
class TfrmBuyInPlayer : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmBuyInPlayer(QWidget *parent = nullptr);

    QListWidget *lbPlayers;
    QPushButton *btnBuyInPlayer;

    // The item of a player: nickname, two blanks, then first and last name in brackets.
    static QString PlayerItemText(const RegisteredPlayer &player);

    // Appends one item per player, checked when its nickname is one of `checkedNicknames`.
    void AddPlayerItems(const QList<RegisteredPlayer> &players, const QSet<QString> &checkedNicknames);
    // The nickname of each checked item in list order: its text before the first "(", trimmed.
    QStringList CheckedNicknames() const;

    void btnBuyInPlayerClick();

signals:
    // The dialog has been opened (FormShow).
    void shown();

protected:
    void showEvent(QShowEvent *event) override;
};
