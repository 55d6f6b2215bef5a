#pragma once

#include <QDialog>

class QPushButton;
class StringGrid;

// "[Clear Database]": the recorded tournaments and "Delete Tournament".
class TfrmClearData : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmClearData(QWidget *parent = nullptr);

    QPushButton *btnClearData;
    StringGrid *sgResultT;

signals:
    // The dialog came up: the list is to be read again.
    void activated();

protected:
    void showEvent(QShowEvent *event) override;
};
