/*
 * Declares a dialog that adds nothing to QDialog but its constructor.
 */
#pragma once

#include <QDialog>

class TfrmAddLevel : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAddLevel(QWidget *parent = nullptr);
};
