#pragma once

#include <QDialog>

class TfrmChipValue : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmChipValue(QWidget *parent = nullptr);
};
