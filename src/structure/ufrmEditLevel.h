/*
 * Declares a dialog that adds nothing to QDialog but its constructor.
 */
#pragma once

#include <QDialog>

class TfrmEditLevel : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmEditLevel(QWidget *parent = nullptr);
};
