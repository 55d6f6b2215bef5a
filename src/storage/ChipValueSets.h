#pragma once

#include <QString>
#include <QStringList>

#include <array>

class ChipSet;
class Database;

// The six chip slots' values, colours and counts in the case as a set stores them; all counts 0 when
// they are not known.
struct ChipValueSet
{
    static constexpr int slotCount = 6;

    std::array<QString, slotCount> values;
    std::array<int, slotCount> colors{};
    std::array<qint32, slotCount> counts{};

    // What the chips show now.
    static ChipValueSet of(const ChipSet &chips);
    void putOnto(ChipSet &chips) const;

    friend bool operator==(const ChipValueSet &, const ChipValueSet &) = default;
};

// Named sets of chip values and colours in the CHIPVALUE table, with their counts in the CHIPCOUNT
// table (one row a slot that has a count), which is made the first time it is needed in a database
// made before counts were kept. Every name and value travels as a parameter; each call raises
// DatabaseError when a statement fails.
class ChipValueSets
{
public:
    explicit ChipValueSets(Database &database);

    // The names of all sets, trimmed, in the database's order of names, appended as they are read.
    void readNames(QStringList &names);
    bool contains(const QString &name);
    // Stores the six values (trimmed), colours and counts under a new name.
    void save(const QString &name, const ChipValueSet &set);
    // The set of that name, as stored.
    ChipValueSet load(const QString &name);
    void remove(const QString &name);

private:
    void makeCountTable();

    Database &m_database;
    bool m_countTableMade = false;
};
