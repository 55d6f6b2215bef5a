#pragma once

#include "gui/structure/LevelDialog.h"

// Adds levels after the last one; stays open so several levels can be added in one opening.
class TfrmAddLevel : public LevelDialog
{
    Q_OBJECT

public:
    explicit TfrmAddLevel(QWidget *parent = nullptr);

    // Opens window-modal over the main window for adding to the given level grid.
    void OpenFor(StringGrid &sgBlind);
    void btnAddClick();

    QPushButton *btnAdd;
    // True from opening until the first Add.
    bool firstAdd = false;
    // The row the next Add writes (before the first Add: the last row at opening).
    qint32 levelRow = 0;

private:
    void ShowCaption(int level);

    StringGrid *m_sgBlind = nullptr;
};
