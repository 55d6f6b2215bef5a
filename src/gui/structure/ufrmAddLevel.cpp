/*
 * Runs the add-level dialog. OpenFor remembers the level grid and where adding starts. Each Add
 * writes the entered values to one row, grows the grid so that row is the last, and clears the
 * fields for the next level. Add does nothing until OpenFor has given it a grid.
 */
#include "gui/structure/ufrmAddLevel.h"

#include "gui/widgets/IntegerEdit.h"
#include "gui/widgets/StringGrid.h"

#include <QPushButton>

TfrmAddLevel::TfrmAddLevel(QWidget *parent)
    : LevelDialog(QStringLiteral("frmAddLevel"), QStringLiteral("btnAdd"), QStringLiteral("&Add"), parent)
{
    setWindowTitle(QStringLiteral("[Add Level]"));
    btnAdd = actionButton();
    connect(btnAdd, &QPushButton::clicked, this, &TfrmAddLevel::btnAddClick);
}

void TfrmAddLevel::OpenFor(StringGrid &sgBlind)
{
    m_sgBlind = &sgBlind;
    firstAdd = true;
    // Before the first Add this is the last row. btnAddClick replaces it with the row
    // BlindStructure names.
    levelRow = sgBlind.gridRowCount() - 1;
    ShowCaption(BlindStructure(sgBlind).firstAddRow());
    eAnte->setFocus();
    open();
}

void TfrmAddLevel::btnAddClick()
{
    if (!m_sgBlind)
        return;
    // A structure of one level gets its second level here rather than losing its first.
    if (firstAdd)
        levelRow = BlindStructure(*m_sgBlind).firstAddRow();
    WriteRow(*m_sgBlind, levelRow);
    // After writing row 3, levelRow and the grid's row count both become 4, and the caption shows
    // level 4 as the next to add.
    ++levelRow;
    m_sgBlind->setGridRowCount(levelRow);
    firstAdd = false;
    ShowCaption(levelRow);
    ShowLevel(LevelValues());
    eAnte->setFocus();
}

void TfrmAddLevel::ShowCaption(int level)
{
    setWindowTitle(QStringLiteral("[Add Level %1]").arg(level));
}
