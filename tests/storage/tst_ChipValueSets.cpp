/*
 * Checks ChipValueSets against a real database: sets go in through save, with ChipValueSet::of
 * taken from a ChipSet, and come out through load and putOnto onto another ChipSet. init gives
 * every test a new ScratchDatabase and a ChipValueSets built on it, and cleanup drops the sets
 * before the database they were made with. Helpers count rows and tables with plain SQL, including
 * the rdb$ system tables. insertSet writes rows the class itself would not, so reading can be
 * checked apart from saving.
 */
#include "core/chips/ChipSet.h"
#include "storage/ChipValueSets.h"
#include "storage/DatabaseError.h"
#include "storage/Query.h"
#include "support/ScratchDatabase.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Chips = QList<QPair<QString, int>>;

// Pairs each slot's value text with its colour, in slot order.
Chips chipsOf(const ChipSet &chips)
{
    Chips set;
    for (int slot = 0; slot < ChipSet::slotCount; ++slot)
        set << qMakePair(chips.value(slot), chips.color(slot));
    return set;
}

// set needs an entry for every slot; values and colours are overwritten, counts are not touched.
void setChips(ChipSet &chips, const Chips &set)
{
    for (int slot = 0; slot < ChipSet::slotCount; ++slot) {
        chips.setValue(slot, set[slot].first);
        chips.setColor(slot, set[slot].second);
    }
}

// Filler written over a ChipSet before a load, so any slot the load missed would still show 1 and
// colour 0.
const Chips ones = {{u"1"_s, 0}, {u"1"_s, 0}, {u"1"_s, 0}, {u"1"_s, 0}, {u"1"_s, 0}, {u"1"_s, 0}};

} // namespace

// Named sets of chip values and colours in the CHIPVALUE table of a real database.
class TestChipValueSets : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_scratch = std::make_unique<ScratchDatabase>();
        m_sets = std::make_unique<ChipValueSets>(m_scratch->database);
    }

    void cleanup()
    {
        m_sets.reset();
        m_scratch.reset();
    }

    void savedSetLoadsBackExactly()
    {
        // Colours repeat and one value is negative text; the load must give back exactly these
        // pairs.
        const Chips club = {{u"25"_s, 7}, {u"-5"_s, 7}, {u"100"_s, 0}, {u"500"_s, 9}, {u"1000"_s, 4}, {u"5000"_s, 2}};
        ChipSet chips;
        setChips(chips, club);
        m_sets->save(u"Club night"_s, ChipValueSet::of(chips));
        m_sets->save(u"Anniversary"_s, ChipValueSet::of(chips));
        // Names come back in alphabetical order, and contains matches whole names only.
        QCOMPARE(names(), QStringList({u"Anniversary"_s, u"Club night"_s}));
        QVERIFY(m_sets->contains(u"Club night"_s));
        QVERIFY(!m_sets->contains(u"Club"_s));

        setChips(chips, ones);
        m_sets->load(u"Club night"_s).putOnto(chips);
        QCOMPARE(chipsOf(chips), club);
    }

    void valuesAreStoredTrimmed()
    {
        ChipSet chips;
        chips.setValue(3, u"  25 "_s);
        m_sets->save(u"Blanks"_s, ChipValueSet::of(chips));
        setChips(chips, ones);
        m_sets->load(u"Blanks"_s).putOnto(chips);
        // The blanks around the value are gone after the round trip.
        QCOMPARE(chips.value(3), u"25"_s);
    }

    void nameWithApostrophe()
    {
        // Quotes, a semicolon and a comment marker in the name must pass through save, list, load
        // and remove unchanged.
        const QString name = u"O'Neill's \"home\" game; --"_s;
        ChipSet chips;
        chips.setValue(2, u"77"_s);
        m_sets->save(name, ChipValueSet::of(chips));
        QCOMPARE(names(), QStringList{name});
        QVERIFY(m_sets->contains(name));
        chips.setValue(2, u"10"_s);
        m_sets->load(name).putOnto(chips);
        QCOMPARE(chips.value(2), u"77"_s);
        m_sets->remove(name);
        QVERIFY(names().isEmpty());
        // Counted with SQL as well, so no row of that name is left.
        QCOMPARE(storedSets(name), 0);
    }

    // Names differ by case: each is a set of its own.
    void removeTakesTheExactName()
    {
        ChipSet chips;
        m_sets->save(u"Standard Valueset"_s, ChipValueSet::of(chips));
        m_sets->save(u"standard valueset"_s, ChipValueSet::of(chips));
        // Only the lower-case set goes; the other remains with exactly one row.
        m_sets->remove(u"standard valueset"_s);
        QCOMPARE(names(), QStringList{u"Standard Valueset"_s});
        QCOMPARE(storedSets(u"Standard Valueset"_s), 1);
    }

    void storedColourOutsideThePicturesIsKept()
    {
        // Colours 12 and -1 are written directly, and load hands them on as stored.
        insertSet(u"'Odd', 'a', 'b', 'c', 'd', 'e', 'f', 12, -1, 0, 1, 2, 3"_s);
        ChipSet chips;
        m_sets->load(u"Odd"_s).putOnto(chips);
        QCOMPARE(chipsOf(chips),
                 Chips({{u"a"_s, 12}, {u"b"_s, -1}, {u"c"_s, 0}, {u"d"_s, 1}, {u"e"_s, 2}, {u"f"_s, 3}}));
    }

    void storedValuesLoadAsTheyAreStored()
    {
        // Markup, an entity and the smallest 32-bit integer are stored as text and must come back
        // unchanged on load.
        insertSet(u"'Markup', '<b>5</b>', '<i>25</i>', '-2147483648', '1 &amp; 2', '100', '500', 0, 1, 2, 3, 4, 5"_s);
        ChipSet chips;
        m_sets->load(u"Markup"_s).putOnto(chips);
        QCOMPARE(chips.value(0), u"<b>5</b>"_s);
        QCOMPARE(chips.value(1), u"<i>25</i>"_s);
        QCOMPARE(chips.value(2), u"-2147483648"_s);
        QCOMPARE(chips.value(3), u"1 &amp; 2"_s);
    }

    // A database made before counts were kept has no CHIPCOUNT table: its sets load with unknown
    // counts, the table is made beside CHIPVALUE, which keeps its columns, and counts are kept from then on.
    void countsInADatabaseWithoutTheirTable()
    {
        QCOMPARE(tables(u"CHIPCOUNT"_s), 0);
        insertSet(u"'Old', '25', '100', '500', '1000', '5000', '', 0, 1, 2, 3, 4, 5"_s);
        ChipSet chips;
        // Set before the load, which must overwrite it with the unknown count 0.
        chips.setCount(0, 40);
        m_sets->load(u"Old"_s).putOnto(chips);
        QCOMPARE(chips.counts(), (std::array<qint32, 6>{}));
        QCOMPARE(tables(u"CHIPCOUNT"_s), 1);
        // Name, six values and six tags make thirteen columns, none added.
        QCOMPARE(columns(u"CHIPVALUE"_s), 13);

        for (int slot = 0; slot < ChipSet::slotCount; ++slot)
            chips.setCount(slot, slot == 5 ? 0 : 100000 - slot);
        m_sets->save(u"Counted"_s, ChipValueSet::of(chips));
        // A second station with its own statements finds the table made.
        ChipValueSets otherStation(m_scratch->database);
        ChipSet read;
        otherStation.load(u"Counted"_s).putOnto(read);
        QCOMPARE(read.counts(), (std::array<qint32, 6>{100000, 99999, 99998, 99997, 99996, 0}));
        // Five rows for the five nonzero counts; the zero in slot 5 is kept as no row at all.
        QCOMPARE(storedCounts(u"Counted"_s), 5);
    }

    // Deleting a set deletes its counts: a new set of the same name starts from its own.
    void removedSetTakesItsCounts()
    {
        ChipSet chips;
        chips.setCount(2, 300);
        m_sets->save(u"Friday"_s, ChipValueSet::of(chips));
        m_sets->remove(u"Friday"_s);
        // Remove took the counts with it.
        QCOMPARE(storedCounts(u"Friday"_s), 0);
        chips.setCount(2, 0);
        chips.setCount(4, 60);
        m_sets->save(u"Friday"_s, ChipValueSet::of(chips));
        ChipSet read;
        m_sets->load(u"Friday"_s).putOnto(read);
        // Slot 2 reads 0, not the 300 of the removed set.
        QCOMPARE(read.counts(), (std::array<qint32, 6>{0, 0, 0, 0, 60, 0}));
    }

    void missingTableRaises()
    {
        ChipSet chips;
        m_sets->save(u"Gone"_s, ChipValueSet::of(chips));
        Query(m_scratch->database, u"drop table chipvalue"_s).execute();
        try {
            // Loading after the table is dropped must throw a DatabaseError of the engine class
            // rather than return.
            m_sets->load(u"Gone"_s).putOnto(chips);
            QFAIL("no error");
        } catch (const DatabaseError &error) {
            QCOMPARE(error.className(), DatabaseError::engineClass);
        }
    }

private:
    QStringList names()
    {
        QStringList read;
        m_sets->readNames(read);
        return read;
    }

    int storedSets(const QString &name)
    {
        Query count(m_scratch->database, u"select count(*) as n from chipvalue where chipvalue_text = ?"_s);
        count.addText(name).open();
        return count.integer(u"n"_s);
    }

    int tables(const QString &name)
    {
        // Takes the table name in upper case, as every call here passes it.
        Query count(m_scratch->database, u"select count(*) as n from rdb$relations where rdb$relation_name = ?"_s);
        count.addText(name).open();
        return count.integer(u"n"_s);
    }

    int columns(const QString &table)
    {
        Query count(m_scratch->database,
                    u"select count(*) as n from rdb$relation_fields where rdb$relation_name = ?"_s);
        count.addText(table).open();
        return count.integer(u"n"_s);
    }

    int storedCounts(const QString &name)
    {
        Query count(m_scratch->database, u"select count(*) as n from chipcount where chipcount_text = ?"_s);
        count.addText(name).open();
        return count.integer(u"n"_s);
    }

    // values goes into the statement as SQL literals, in the column order listed: name, six
    // values, six tags.
    void insertSet(const QString &values)
    {
        Query(m_scratch->database,
              u"insert into chipvalue (chipvalue_text, chipvalue_white, chipvalue_red, chipvalue_blue, "
              "chipvalue_green, chipvalue_black, chipvalue_purple, chipvalue_tag0, chipvalue_tag1, "
              "chipvalue_tag2, chipvalue_tag3, chipvalue_tag4, chipvalue_tag5) values ("_s
                  + values + u")"_s)
            .execute();
    }

    // Made new by init for each test and destroyed by cleanup after m_sets.
    std::unique_ptr<ScratchDatabase> m_scratch;
    std::unique_ptr<ChipValueSets> m_sets;
};

QTEST_GUILESS_MAIN(TestChipValueSets)
#include "tst_ChipValueSets.moc"
