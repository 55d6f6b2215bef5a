#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

class StringGrid;

// One level as the level dialogs enter it.
struct LevelValues
{
    qint32 ante = 0;
    qint32 smallBlind = 0;
    qint32 bigBlind = 0;
    bool pauseAfter = false;
};

// One level row as text, as the grid holds it and a settings file stores it.
struct LevelTexts
{
    int row = 0;
    QString ante;
    QString smallBlind;
    QString bigBlind;
    QString pauseAfter;
};

// The blind structure: the level rows of the Setup tab's level grid. Row 0 is the header, rows 1…n
// are levels 1…n; the empty structure is the header and one empty row.
class BlindStructure
{
public:
    enum Column { Level = 0, Ante = 1, SmallBlind = 2, BigBlind = 3, PauseAfter = 4 };

    explicit BlindStructure(StringGrid &sgBlind);

    // Rows including the header row.
    int rowCount() const;
    // No level at all: row 1 has no level number.
    bool isEmpty() const;
    // The row that the first Add of an opening of the Add Level dialog writes: after the last level,
    // or row 1 of the empty structure.
    int firstAddRow() const;

    // Writes a whole row as the level dialogs do; the "Level" cell gets the row number.
    void writeLevel(int row, const LevelValues &values);
    // The row's numbers for editing, or nothing with the reason in `error`.
    std::optional<LevelValues> levelValues(int row, QString &error) const;
    // Empties the last row and drops it unless it is the only row left.
    void deleteLastLevel();

    // The rows that hold a level number, for saving.
    QList<LevelTexts> levelRows() const;
    // Makes the given texts levels 1…k, cutting off any later rows; an empty list changes nothing.
    void replaceLevels(const QList<LevelTexts> &levels);

private:
    StringGrid &m_grid;
};
