#pragma once

#include "core/structure/Level.h"

#include <QList>
#include <QObject>

#include <optional>

// The numbers of a level as the level dialogs enter and edit them.
struct LevelValues
{
    qint32 ante = 0;
    qint32 smallBlind = 0;
    qint32 bigBlind = 0;
    bool pauseAfter = false;

    Level toLevel() const;
};

// The blind structure of the tournament: its levels in playing order. Level n is at index n - 1.
// Levels are only ever added at the end and deleted from the end, so level numbers never change.
class BlindStructure : public QObject
{
    Q_OBJECT

public:
    explicit BlindStructure(QObject *parent = nullptr);

    const QList<Level> &levels() const { return m_levels; }
    int count() const { return static_cast<int>(m_levels.size()); }
    bool isEmpty() const { return m_levels.isEmpty(); }
    const Level &level(int index) const { return m_levels.at(index); }

    void appendLevel(const Level &level);
    void replaceLevel(int index, const Level &level);
    void removeLastLevel();
    // Makes the given levels the whole structure.
    void setLevels(const QList<Level> &levels);

    // The numbers of the level at `index` for editing, or nothing with the reason in `error`.
    std::optional<LevelValues> editableValues(int index, QString &error) const;

signals:
    void levelAppended(int index);
    void levelReplaced(int index);
    void lastLevelRemoved(int index);
    void levelsReset();

private:
    QList<Level> m_levels;
};
