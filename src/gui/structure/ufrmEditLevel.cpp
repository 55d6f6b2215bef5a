/*
 * Runs the edit-level dialog. OpenFor keeps the grid and row and shows that level's values. Each
 * Edit press writes the fields back to the same row without closing the dialog.
 */
#include "gui/structure/ufrmEditLevel.h"

#include "gui/widgets/IntegerEdit.h"

#include <QPushButton>

TfrmEditLevel::TfrmEditLevel(QWidget *parent)
    : LevelDialog(QStringLiteral("frmEditLevel"), QStringLiteral("btnEdit"), QStringLiteral("&Edit"), parent)
{
    setWindowTitle(QStringLiteral("[Edit Level]"));
    btnEdit = actionButton();
    connect(btnEdit, &QPushButton::clicked, this, &TfrmEditLevel::btnEditClick);
}

void TfrmEditLevel::OpenFor(StringGrid &sgBlind, int row, const LevelValues &values)
{
    m_sgBlind = &sgBlind;
    levelRow = row;
    ShowLevel(values);
    setWindowTitle(QStringLiteral("[Edit Level %1]").arg(row));
    eAnte->setFocus();
    open();
}

void TfrmEditLevel::btnEditClick()
{
    // Does nothing when OpenFor was never called.
    if (m_sgBlind)
        WriteRow(*m_sgBlind, levelRow);
}
