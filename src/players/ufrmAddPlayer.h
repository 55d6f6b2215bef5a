/*
 * Declares the dialog window for adding or editing a player.
 */
#pragma once

#include <QDialog>

class TfrmAddPlayer : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAddPlayer(QWidget *parent = nullptr);
};
