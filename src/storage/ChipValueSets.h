#pragma once

#include <QStringList>

class ChipSet;
class Database;

// Named sets of chip values and colours in the CHIPVALUE table. Every name and value travels as a
// parameter; each call raises DatabaseError when a statement fails.
class ChipValueSets
{
public:
    explicit ChipValueSets(Database &database);

    // The names of all sets, trimmed, in the database's order of names, appended as they are read.
    void readNames(QStringList &names);
    bool contains(const QString &name);
    // Stores the chips' six values (trimmed) and colours under a new name.
    void save(const QString &name, const ChipSet &chips);
    // Puts the set's values and colours onto the chips, each as soon as it is read.
    void load(const QString &name, ChipSet &chips);
    void remove(const QString &name);

private:
    Database &m_database;
};
