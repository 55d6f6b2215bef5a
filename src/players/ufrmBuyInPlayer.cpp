/*
 * Constructs the dialog that adds a player to the tournament and sets its object name and title.
 */
#include "players/ufrmBuyInPlayer.h"

TfrmBuyInPlayer::TfrmBuyInPlayer(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBuyInPlayer"));
    setWindowTitle(QStringLiteral("[Add Player to the Tournament]"));
}
