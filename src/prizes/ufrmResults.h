/*
 * Declares a QDialog subclass whose only member is a constructor taking an optional parent.
 */
#pragma once

#include <QDialog>

class TfrmResults : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmResults(QWidget *parent = nullptr);
};
