/*
 * Constructs the add/edit player dialog and sets its object name and title.
 */
#include "players/ufrmAddPlayer.h"

TfrmAddPlayer::TfrmAddPlayer(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAddPlayer"));
    setWindowTitle(QStringLiteral("[Add/Edit Player]"));
}
