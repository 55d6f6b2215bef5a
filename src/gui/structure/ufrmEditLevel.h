#pragma once

#include "gui/structure/LevelDialog.h"

// Changes one level; stays open so the level can be changed several times in one opening.
class TfrmEditLevel : public LevelDialog
{
    Q_OBJECT

public:
    explicit TfrmEditLevel(QWidget *parent = nullptr);

    // Opens window-modal over the main window showing the level of row `row`.
    void OpenFor(StringGrid &sgBlind, int row, const LevelValues &values);
    void btnEditClick();

    QPushButton *btnEdit;
    // The grid row being edited.
    qint32 levelRow = 0;

private:
    StringGrid *m_sgBlind = nullptr;
};
