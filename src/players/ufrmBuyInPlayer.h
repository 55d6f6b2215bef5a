/*
 * Declares a QDialog subclass whose only member is a constructor taking an optional parent.
 */
#pragma once

#include <QDialog>

class TfrmBuyInPlayer : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmBuyInPlayer(QWidget *parent = nullptr);
};
