/*
 * Declares a QDialog subclass whose only member is a constructor taking an optional parent.
 */
#pragma once

#include <QDialog>

class TfrmClearData : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmClearData(QWidget *parent = nullptr);
};
