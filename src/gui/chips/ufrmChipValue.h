#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;
class TfrmMainr5VedevEdudu;

// Named sets of the six chip values and colours, kept in the database: save the chips as a new
// set, load a set onto the chips (which closes the dialog), delete a set.
class TfrmChipValue : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmChipValue(TfrmMainr5VedevEdudu &mainWindow);

    QListWidget *lbValue;
    QPushButton *btnLoadValueSet;
    QPushButton *btnDeleteValueset;
    QPushButton *btnSaveValueSet;

    void RefreshValueSetList();
    void btnSaveValueSetClick();
    void btnLoadValueSetClick();
    void btnDeleteValuesetClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The trimmed name of a new set, asked again until the database can hold it; empty when none is given.
    QString AskValueSetName();

    TfrmMainr5VedevEdudu &m_mainWindow;
};
