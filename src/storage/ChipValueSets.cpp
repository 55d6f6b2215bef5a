#include "storage/ChipValueSets.h"

#include "core/chips/ChipSet.h"
#include "storage/Query.h"

namespace {

// The value column of each chip slot, named after the default chip colours.
const char *const valueColumns[] = {"CHIPVALUE_WHITE", "CHIPVALUE_RED",   "CHIPVALUE_BLUE",
                                    "CHIPVALUE_GREEN", "CHIPVALUE_BLACK", "CHIPVALUE_PURPLE"};

QString tagColumn(int slot)
{
    return QStringLiteral("CHIPVALUE_TAG%1").arg(slot);
}

} // namespace

ChipValueSet ChipValueSet::of(const ChipSet &chips)
{
    static_assert(ChipValueSet::slotCount == ChipSet::slotCount);
    ChipValueSet set;
    for (int slot = 0; slot < slotCount; ++slot) {
        set.values[slot] = chips.value(slot);
        set.colors[slot] = chips.color(slot);
    }
    return set;
}

void ChipValueSet::putOnto(ChipSet &chips) const
{
    for (int slot = 0; slot < slotCount; ++slot)
        chips.setValue(slot, values[slot]);
    for (int slot = 0; slot < slotCount; ++slot)
        chips.setColor(slot, colors[slot]);
}

ChipValueSets::ChipValueSets(Database &database)
    : m_database(database)
{
}

void ChipValueSets::readNames(QStringList &names)
{
    Query sets(m_database, QStringLiteral("select * from chipvalue order by chipvalue_text"));
    for (sets.open(); !sets.eof(); sets.next())
        names << sets.text(QStringLiteral("chipvalue_text"));
}

bool ChipValueSets::contains(const QString &name)
{
    Query existing(m_database, QStringLiteral("select * from chipvalue where chipvalue_text = ?"));
    existing.addText(name).open();
    return !existing.eof();
}

void ChipValueSets::save(const QString &name, const ChipValueSet &set)
{
    Query insert(m_database,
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
}

ChipValueSet ChipValueSets::load(const QString &name)
{
    Query stored(m_database, QStringLiteral("select * from chipvalue where chipvalue_text = ?"));
    stored.addText(name).open();
    ChipValueSet set;
    for (int slot = 0; slot < ChipValueSet::slotCount; ++slot) {
        set.values[slot] = stored.text(QLatin1String(valueColumns[slot]));
        set.colors[slot] = stored.integer(tagColumn(slot));
    }
    return set;
}

void ChipValueSets::remove(const QString &name)
{
    Query(m_database, QStringLiteral("delete from chipvalue where chipvalue_text = ?")).addText(name).execute();
}
