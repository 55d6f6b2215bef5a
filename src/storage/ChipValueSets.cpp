/*
 * Moves chip value sets between a ChipSet and two tables: CHIPVALUE holds one row a name with six
 * values and six colour tags, and CHIPCOUNT holds one row for each slot with a non-zero count.
 * ChipValueSet is the plain copy passed between them. makeCountTable runs before any statement
 * touches CHIPCOUNT and creates the table on first use in a database that lacks it. The flag
 * m_countTableMade keeps that check to once per object.
 */
#include "storage/ChipValueSets.h"

#include "core/chips/ChipSet.h"
#include "storage/DatabaseError.h"
#include "storage/Query.h"
#include "storage/Transaction.h"

namespace {

// The value column of each chip slot, named after the default chip colours.
const char *const valueColumns[] = {"CHIPVALUE_WHITE", "CHIPVALUE_RED",   "CHIPVALUE_BLUE",
                                    "CHIPVALUE_GREEN", "CHIPVALUE_BLACK", "CHIPVALUE_PURPLE"};

// Tag columns run CHIPVALUE_TAG0 to CHIPVALUE_TAG5 and hold each slot's colour; slot 2 gives
// CHIPVALUE_TAG2.
QString tagColumn(int slot)
{
    return QStringLiteral("CHIPVALUE_TAG%1").arg(slot);
}

// Unlike BountyTable::present, any count above zero counts as present.
bool countTableExists(Database &database)
{
    Query query(database,
                QStringLiteral("select count(*) as n from rdb$relations where rdb$relation_name = 'CHIPCOUNT'"));
    query.open();
    return query.integer(QStringLiteral("n")) > 0;
}

} // namespace

ChipValueSet ChipValueSet::of(const ChipSet &chips)
{
    static_assert(ChipValueSet::slotCount == ChipSet::slotCount);
    ChipValueSet set;
    for (int slot = 0; slot < slotCount; ++slot) {
        set.values[slot] = chips.value(slot);
        set.colors[slot] = chips.color(slot);
        set.counts[slot] = chips.count(slot);
    }
    return set;
}

// Every value is set across all six slots, then every colour, then every count.
void ChipValueSet::putOnto(ChipSet &chips) const
{
    for (int slot = 0; slot < slotCount; ++slot)
        chips.setValue(slot, values[slot]);
    for (int slot = 0; slot < slotCount; ++slot)
        chips.setColor(slot, colors[slot]);
    for (int slot = 0; slot < slotCount; ++slot)
        chips.setCount(slot, counts[slot]);
}

ChipValueSets::ChipValueSets(Database &database)
    : m_database(database)
{
}

// Names are appended to whatever the list already holds, so a caller that wants only these must
// pass an empty list.
void ChipValueSets::readNames(QStringList &names)
{
    Query sets(m_database, QStringLiteral("select * from chipvalue order by chipvalue_text"));
    for (sets.open(); !sets.eof(); sets.next())
        names << sets.text(QStringLiteral("chipvalue_text"));
}

// The set exists when the query returns at least one row.
bool ChipValueSets::contains(const QString &name)
{
    Query existing(m_database, QStringLiteral("select * from chipvalue where chipvalue_text = ?"));
    existing.addText(name).open();
    return !existing.eof();
}

void ChipValueSets::makeCountTable()
{
    // Once the table is known to exist, later calls run no query at all.
    if (m_countTableMade)
        return;
    if (!countTableExists(m_database)) {
        try {
            Transaction transaction(m_database);
            Query(transaction, QStringLiteral("CREATE TABLE CHIPCOUNT ("
                                              " CHIPCOUNT_TEXT VARCHAR(100),"
                                              " CHIPCOUNT_COLOUR INTEGER,"
                                              " CHIPCOUNT_COUNT INTEGER)"))
                .execute();
            transaction.commit();
        } catch (const DatabaseError &) {
            // Another station sharing the database may have made it at the same moment.
            if (!countTableExists(m_database))
                throw;
        }
    }
    // Set only after the table exists, whether this call made it or found it.
    m_countTableMade = true;
}

void ChipValueSets::save(const QString &name, const ChipValueSet &set)
{
    makeCountTable();
    // The set and its counts are there together or not at all.
    Transaction transaction(m_database);
    // The thirteen parameters are bound in column order: the name, then the six values in slot
    // order, then the six colours in slot order.
    Query insert(transaction,
                 QStringLiteral("insert into chipvalue (chipvalue_text, chipvalue_white, chipvalue_red, "
                                "chipvalue_blue, chipvalue_green, chipvalue_black, chipvalue_purple, "
                                "chipvalue_tag0, chipvalue_tag1, chipvalue_tag2, chipvalue_tag3, chipvalue_tag4, "
                                "chipvalue_tag5) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    insert.addText(name);
    for (const QString &value : set.values)
        insert.addText(value.trimmed());
    for (const int color : set.colors)
        insert.addInteger(color);
    insert.execute();
    Query count(transaction, QStringLiteral("insert into chipcount (chipcount_text, chipcount_colour, chipcount_count) "
                                            "values (?, ?, ?)"));
    for (int slot = 0; slot < ChipValueSet::slotCount; ++slot) {
        // Zero counts are not stored. Counts {50, 0, 20, 0, 0, 0} write two rows, slot 0 with 50
        // and slot 2 with 20, and load gives slots 1 and 3 to 5 back as 0.
        if (set.counts[slot] == 0)
            continue;
        // One statement is reused for every slot, so the previous slot's parameters are cleared
        // first. The slot number goes into the CHIPCOUNT_COLOUR column.
        count.clearValues().addText(name).addInteger(slot).addInteger(set.counts[slot]);
        count.execute();
    }
    // Nothing is committed if any insert fails, so a set is never left without its counts.
    transaction.commit();
}

ChipValueSet ChipValueSets::load(const QString &name)
{
    Query stored(m_database, QStringLiteral("select * from chipvalue where chipvalue_text = ?"));
    stored.addText(name).open();
    ChipValueSet set;
    for (int slot = 0; slot < ChipValueSet::slotCount; ++slot) {
        // Only the first row for the name is read.
        set.values[slot] = stored.text(QLatin1String(valueColumns[slot]));
        set.colors[slot] = stored.integer(tagColumn(slot));
    }
    // The table is made before it is read, so loading from a database without counts yields all
    // counts 0 rather than an error.
    makeCountTable();
    Query counts(m_database, QStringLiteral("select chipcount_colour, chipcount_count from chipcount "
                                            "where chipcount_text = ?"));
    for (counts.addText(name).open(); !counts.eof(); counts.next()) {
        const qint32 slot = counts.integer(QStringLiteral("chipcount_colour"));
        // A stored slot outside 0 to 5 is skipped instead of indexing past the array.
        if (slot >= 0 && slot < ChipValueSet::slotCount)
            set.counts[slot] = counts.integer(QStringLiteral("chipcount_count"));
    }
    return set;
}

void ChipValueSets::remove(const QString &name)
{
    makeCountTable();
    // Both deletes share one transaction, so a set and its counts go together.
    Transaction transaction(m_database);
    Query(transaction, QStringLiteral("delete from chipvalue where chipvalue_text = ?")).addText(name).execute();
    Query(transaction, QStringLiteral("delete from chipcount where chipcount_text = ?")).addText(name).execute();
    transaction.commit();
}
