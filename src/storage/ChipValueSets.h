#pragma once

#include <QString>
#include <QStringList>

#include <array>

class ChipSet;
class Database;

// The six chip slots' values and colours as a set stores them.
struct ChipValueSet
{
    static constexpr int slotCount = 6;

    std::array<QString, slotCount> values;
    std::array<int, slotCount> colors{};

    // What the chips show now.
    static ChipValueSet of(const ChipSet &chips);
    void putOnto(ChipSet &chips) const;

    friend bool operator==(const ChipValueSet &, const ChipValueSet &) = default;
};

// Named sets of chip values and colours in the CHIPVALUE table. Every name and value travels as a
// parameter; each call raises DatabaseError when a statement fails.
class ChipValueSets
{
public:
    explicit ChipValueSets(Database &database);

    // The names of all sets, trimmed, in the database's order of names, appended as they are read.
    void readNames(QStringList &names);
    bool contains(const QString &name);
    // Stores the six values (trimmed) and colours under a new name.
    void save(const QString &name, const ChipValueSet &set);
    // The set of that name, as stored.
    ChipValueSet load(const QString &name);
    void remove(const QString &name);

private:
    Database &m_database;
};
