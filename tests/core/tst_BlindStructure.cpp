/*
 * Each slot builds its own empty BlindStructure, fills it with setLevels or appendLevel, and reads
 * the result back. editableValues writes its reason into an out QString and returns no value when
 * it gives one. LevelValues converts dialog numbers into a Level with toLevel. The structure's
 * signals are recorded with QSignalSpy so their index arguments can be compared.
 */
#include "core/structure/BlindStructure.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// This registers Level so that it can be a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(Level)

// The levels of a tournament: what the level dialogs may edit, and the changes the level grid follows.
class TestBlindStructure : public QObject
{
    Q_OBJECT

private slots:
    void editableValues_data()
    {
        QTest::addColumn<Level>("level");
        QTest::addColumn<QString>("values");
        QTest::addColumn<QString>("error");
        // A Level's fields are the ante, the small blind, the big blind and whether a pause
        // follows, in that order, as the expected text shows.
        QTest::newRow("numbers and a pause") << Level{0, 30, 60, true} << u"0|30|60|Yes"_s << QString();
        QTest::newRow("no pause") << Level{5, 10, 20, false} << u"5|10|20|No"_s << QString();
        QTest::newRow("largest ante") << Level{2147483647, 10, 20, false} << u"2147483647|10|20|No"_s << QString();
        // An empty optional field makes the level uneditable. The reason names the level by its
        // 1-based number and the field, with the field's empty text in quotes.
        QTest::newRow("empty Ante") << Level{std::nullopt, 10, 20, false} << QString()
                                    << u"Level 1 cannot be edited: its Ante \"\" is not a whole number."_s;
        QTest::newRow("empty Small Blind")
            << Level{0, std::nullopt, 20, false} << QString()
            << u"Level 1 cannot be edited: its Small Blind \"\" is not a whole number."_s;
        QTest::newRow("empty Big Blind") << Level{0, 10, std::nullopt, false} << QString()
                                         << u"Level 1 cannot be edited: its Big Blind \"\" is not a whole number."_s;
    }

    void editableValues()
    {
        QFETCH(Level, level);
        QFETCH(QString, values);
        QFETCH(QString, error);
        BlindStructure structure;
        structure.setLevels({level});
        QString reason;
        const std::optional<LevelValues> editable = structure.editableValues(0, reason);
        // A reason is set exactly when no values come back, so each row checks both results
        // together.
        QCOMPARE(reason, error);
        QCOMPARE(editable.has_value(), error.isEmpty());
        if (editable) {
            QCOMPARE(QStringList({QString::number(editable->ante), QString::number(editable->smallBlind),
                                  QString::number(editable->bigBlind), editable->pauseAfter ? u"Yes"_s : u"No"_s})
                         .join(u'|'),
                     values);
        }
    }

    void onlyLevelsThereAreCanBeEdited_data()
    {
        QTest::addColumn<int>("levels");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("error");
        // The index is 0-based but the message counts rows from 1: index -1 names row 0, and index
        // 3 of three levels names row 4.
        QTest::newRow("empty structure") << 0 << 0 << u"There is no level to edit in row 1."_s;
        QTest::newRow("after the last level") << 3 << 3 << u"There is no level to edit in row 4."_s;
        QTest::newRow("before the first level") << 3 << -1 << u"There is no level to edit in row 0."_s;
    }

    void onlyLevelsThereAreCanBeEdited()
    {
        QFETCH(int, levels);
        QFETCH(int, index);
        QFETCH(QString, error);
        BlindStructure structure;
        // Level n gets blinds 10n/20n, giving 10/20, 20/40 and 30/60 for three levels.
        for (int level = 1; level <= levels; ++level)
            structure.appendLevel(LevelValues{0, level * 10, level * 20, false}.toLevel());
        QString reason;
        QVERIFY(!structure.editableValues(index, reason));
        QCOMPARE(reason, error);
    }

    void levelsFromTheDialogsAreTheirNumbers()
    {
        QCOMPARE(LevelValues({0, 25, 50, true}).toLevel(), Level({0, 25, 50, true}));
        // toLevel copies the numbers without checking them: a big blind of 0 below a small blind
        // of 1 comes through unchanged.
        QCOMPARE(LevelValues({2147483647, 1, 0, false}).toLevel(), Level({2147483647, 1, 0, false}));
    }

    // The level grid inserts, changes and removes rows by these signals.
    void changesSayWhichLevel()
    {
        BlindStructure structure;
        QSignalSpy appended(&structure, &BlindStructure::levelAppended);
        QSignalSpy replaced(&structure, &BlindStructure::levelReplaced);
        QSignalSpy removed(&structure, &BlindStructure::lastLevelRemoved);
        QSignalSpy reset(&structure, &BlindStructure::levelsReset);

        structure.appendLevel(LevelValues{0, 10, 20, false}.toLevel());
        structure.appendLevel(LevelValues{0, 20, 40, true}.toLevel());
        structure.replaceLevel(0, LevelValues{5, 10, 20, false}.toLevel());
        structure.removeLastLevel();
        // Each spy holds one argument list per emission: the index appended at, the index
        // replaced, and the index the removed last level had.
        QCOMPARE(appended, QList<QList<QVariant>>({{0}, {1}}));
        QCOMPARE(replaced, QList<QList<QVariant>>({{0}}));
        QCOMPARE(removed, QList<QList<QVariant>>({{1}}));
        QCOMPARE(structure.levels(), QList<Level>({Level{5, 10, 20, false}}));

        // The first call removes the only level, at index 0. The second call, on an empty
        // structure, emits nothing, so removed holds just two entries.
        structure.removeLastLevel();
        structure.removeLastLevel();
        QCOMPARE(removed, QList<QList<QVariant>>({{1}, {0}}));
        QVERIFY(structure.isEmpty());

        structure.setLevels({Level{1, 2, 4, false}, Level{2, 4, 8, false}});
        // setLevels emits levelsReset once and no levelAppended, so appended still counts only the
        // two earlier appends.
        QCOMPARE(reset.count(), 1);
        QCOMPARE(structure.count(), 2);
        QCOMPARE(appended.count(), 2);
    }
};

// The .moc include is needed because the Q_OBJECT class is defined in this file.
QTEST_GUILESS_MAIN(TestBlindStructure)
#include "tst_BlindStructure.moc"
