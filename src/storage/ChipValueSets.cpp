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

void ChipValueSets::save(const QString &name, const ChipSet &chips)
{
    Query insert(m_database,
                 QStringLiteral("insert into chipvalue (chipvalue_text, chipvalue_white, chipvalue_red, "
                                "chipvalue_blue, chipvalue_green, chipvalue_black, chipvalue_purple, "
                                "chipvalue_tag0, chipvalue_tag1, chipvalue_tag2, chipvalue_tag3, chipvalue_tag4, "
                                "chipvalue_tag5) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    insert.addText(name);
    for (int slot = 0; slot < ChipSet::slotCount; ++slot)
        insert.addText(chips.value(slot).trimmed());
    for (int slot = 0; slot < ChipSet::slotCount; ++slot)
        insert.addInteger(chips.color(slot));
    insert.execute();
}

void ChipValueSets::load(const QString &name, ChipSet &chips)
{
    Query set(m_database, QStringLiteral("select * from chipvalue where chipvalue_text = ?"));
    set.addText(name).open();
    for (int slot = 0; slot < ChipSet::slotCount; ++slot)
        chips.setValue(slot, set.text(QLatin1String(valueColumns[slot])));
    for (int slot = 0; slot < ChipSet::slotCount; ++slot)
        chips.setColor(slot, set.integer(tagColumn(slot)));
}

void ChipValueSets::remove(const QString &name)
{
    Query(m_database, QStringLiteral("delete from chipvalue where chipvalue_text = ?")).addText(name).execute();
}
