/*
 * Tests StructureGenerator::generate. Each test starts from the GeneratorInput that workedEvening
 * returns, changes a few fields, and reads the GeneratedStructure: levels with blinds, antes and
 * breakAfter flags, start minutes, colour-ups, summary, warning and chip findings. ChipsInPlay,
 * ChipCheck and faultOf from GeneratorFixture check the same levels independently. Refused inputs
 * give an empty structure whose only text is the warning. The last test saves a structure through
 * SettingsFile, loads it again and turns each Level back into a BlindLevel with
 * BlindLevel::fromLevel to show that nothing is lost.
 */
#include "GeneratorFixture.h"
#include "core/generator/ChipsInPlay.h"
#include "core/generator/LevelTimes.h"
#include "core/generator/StructureGenerator.h"
#include "core/structure/SettingsFile.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace GeneratorFixture;

// The declaration lets AnteSchedule be a QTest column type and a QFETCH target.
Q_DECLARE_METATYPE(AnteSchedule)

namespace {

// The evening most questions are about: 20 players, 10,000 chips each, four hours of 20-minute levels.
GeneratorInput workedEvening()
{
    // Only the chips are set; the players, stack and times named above come from GeneratorInput's
    // own values, and every test here relies on them.
    GeneratorInput input;
    // No counts are given, so the count of every colour is unknown and every chip counts as in the
    // case.
    input.chips = chipsOf({25, 100, 500, 1000, 5000});
    return input;
}

// Returns 1-based level numbers: breakAfter on index 5 gives 6, the level after which the break
// falls.
QList<int> breaksOf(const QList<BlindLevel> &levels)
{
    QList<int> after;
    for (qsizetype index = 0; index < levels.size(); ++index) {
        if (levels[index].breakAfter)
            after << static_cast<int>(index + 1);
    }
    return after;
}

} // namespace

// The structure generator: how the time divides into levels and breaks, the blinds of the worked
// evening, antes, warnings with what to change, and properties over many evenings.
class TestStructureGenerator : public QObject
{
    Q_OBJECT

private slots:
    void workedEvening()
    {
        // The leading :: calls the free function, not the slot of the same name.
        const GeneratedStructure structure = StructureGenerator::generate(::workedEvening());
        const QList<std::pair<qint32, qint32>> blinds{{50, 100},    {75, 150},    {125, 250},   {200, 400},
                                                      {250, 500},   {400, 800},   {600, 1200},  {1000, 2000},
                                                      {1500, 3000}, {2000, 4000}, {3000, 6000}, {5000, 10000}};
        QCOMPARE(structure.levels.size(), blinds.size());
        for (qsizetype index = 0; index < blinds.size(); ++index) {
            const BlindLevel &level = structure.levels[index];
            QCOMPARE(std::make_pair(level.smallBlind, level.bigBlind), blinds[index]);
            QVERIFY(!level.ante);
        }
        // With 20-minute levels and a break every 120 minutes, the break falls after level 6.
        QCOMPARE(breaksOf(structure.levels), QList<int>{6});
        // Each level starts 20 minutes after the last one; the 10-minute break pushes level 7 from
        // 120 to 130.
        QCOMPARE(structure.startMinutes, (QList<qint64>{0, 20, 40, 60, 80, 100, 130, 150, 170, 190, 210, 230}));
        // The 25s come off after level 6, the same level the break follows.
        QCOMPARE(structure.colourUps, QList<ColourUp>{(ColourUp{6, {25}})});
        QCOMPARE(structure.colourUps.first().text(), u"Colour up: the 25 chips come off (chip race)"_s);
        // 20 players × 10,000 chips = 200,000, and 200,000 / 10,000 = 20; growth is (10,000 /
        // 100)^(1/11) ≈ 1.52 across the 11 steps.
        QCOMPARE(structure.summary, u"12 levels of 20 min, 1 break; the final big blind 10,000 is 1/20 of the chips "
                                    u"in play; growth 1.52× a level"_s);
        QCOMPARE(structure.warning, QString());
        QCOMPARE(structure.findings, QList<ChipFinding>());
        // Each value fits the largest chip that divides every amount from that level on: level 5's
        // 250 keeps the 25, 1,500 at level 9 keeps the 500s, and 2,000 at level 10 lets the 1000s
        // take over.
        QCOMPARE(ChipsInPlay::smallestChips(structure.levels, ::workedEvening().chips),
                 (QList<std::optional<qint32>>{25, 25, 25, 25, 25, 100, 100, 500, 500, 1000, 1000, 5000}));
    }

    void previewShowsTheColourUpAfterItsLevel()
    {
        const GeneratedStructure structure = StructureGenerator::generate(::workedEvening());
        QCOMPARE(GeneratedStructure::previewHeaders(), (QStringList{u"Level"_s, u"Small Blind"_s, u"Big Blind"_s,
                                                                    u"Ante"_s, u"Starts"_s, u"Avg Stack (BB)"_s}));
        const QList<QStringList> rows = structure.previewRows();
        // There are 13 rows: the 12 levels plus one colour-up row.
        QCOMPARE(rows.size(), 13);
        QCOMPARE(rows[0], (QStringList{u"1"_s, u"50"_s, u"100"_s, QString(), u"0:00"_s, u"100"_s}));
        // Level 6 starts at 100 minutes, shown as 1:40; 10,000 / 800 = 12.5 appears whole as 13.
        QCOMPARE(rows[5], (QStringList{u"6"_s, u"400"_s, u"800"_s, QString(), u"1:40"_s, u"13"_s}));
        // The colour-up row follows level 6, with the chip coming off in the small blind column.
        QCOMPARE(rows[6], (QStringList{u"Colour up"_s, u"25"_s, QString(), QString(), QString(), QString()}));
        // 130 minutes is shown as 2:10, and 10,000 / 1,200 ≈ 8.33 keeps one decimal as 8.3.
        QCOMPARE(rows[7], (QStringList{u"7"_s, u"600"_s, u"1,200"_s, QString(), u"2:10"_s, u"8.3"_s}));
        // The last level starts at 230 minutes, 3:50, and the average stack is exactly one big
        // blind.
        QCOMPARE(rows[12], (QStringList{u"12"_s, u"5,000"_s, u"10,000"_s, QString(), u"3:50"_s, u"1.0"_s}));
    }

    void levelsAndBreaksFillThePlayingTime_data()
    {
        QTest::addColumn<int>("playing");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("breakEvery");
        QTest::addColumn<int>("breakLength");
        QTest::addColumn<int>("levels");
        QTest::addColumn<QList<int>>("breaks");
        // 12 levels and a break take 250 minutes, 11 take 230: halfway, the evening gets the level.
        QTest::newRow("four hours: a tie goes to more levels") << 240 << 20 << 120 << 10 << 12 << QList<int>{6};
        // 11 levels of 20 minutes make 220, plus the break after level 6, which gives exactly 230.
        QTest::newRow("exactly eleven levels and a break") << 230 << 20 << 120 << 10 << 11 << QList<int>{6};
        QTest::newRow("no break asked for") << 240 << 20 << 0 << 10 << 12 << QList<int>{};
        QTest::newRow("breaks of no minutes") << 240 << 20 << 120 << 0 << 12 << QList<int>{};
        // 10 levels of 15 minutes make 150, plus two 15-minute breaks, which gives 180; a break
        // falls after every 4 levels.
        QTest::newRow("two breaks") << 180 << 15 << 60 << 15 << 10 << QList<int>{4, 8};
        // 120 / 25 = 4.8 rounds down to breaks every 4 levels. 11 levels take 275 + 20 = 295
        // minutes, and 12 would take 320, so 11 is nearer to 300.
        QTest::newRow("break every: whole levels only") << 300 << 25 << 120 << 10 << 11 << QList<int>{4, 8};
        // A break follows every level but the last: 4 levels take 80 + 15 = 95 minutes, and 5
        // would take 120.
        QTest::newRow("break every shorter than a level") << 100 << 20 << 10 << 5 << 4 << QList<int>{1, 2, 3};
        // 6 levels take 120 minutes plus one break after level 3, which gives 130; the break that
        // would follow level 6 is dropped.
        QTest::newRow("no break after the last level") << 130 << 20 << 60 << 10 << 6 << QList<int>{3};
        // Even less time than one level still yields one level.
        QTest::newRow("less time than a level") << 15 << 20 << 120 << 10 << 1 << QList<int>{};
    }

    void levelsAndBreaksFillThePlayingTime()
    {
        QFETCH(int, playing);
        QFETCH(int, level);
        QFETCH(int, breakEvery);
        QFETCH(int, breakLength);
        QFETCH(int, levels);
        QFETCH(QList<int>, breaks);
        GeneratorInput input = ::workedEvening();
        input.playingMinutes = playing;
        input.levelMinutes = level;
        input.breakEveryMinutes = breakEvery;
        input.breakMinutes = breakLength;
        const GeneratedStructure structure = StructureGenerator::generate(input);
        QCOMPARE(structure.levels.size(), levels);
        QCOMPARE(breaksOf(structure.levels), breaks);
        qint64 start = 0;
        for (qsizetype index = 0; index < structure.levels.size(); ++index) {
            QCOMPARE(structure.startMinutes[index], start);
            // Each start is the one before plus a level and any break after it, so this also
            // checks the start minutes of every row.
            start += level + (structure.levels[index].breakAfter ? breakLength : 0);
        }
    }

    void antes_data()
    {
        QTest::addColumn<AnteSchedule>("antes");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("none") << AnteSchedule::None << QList<int>(12, 0);
        // Each big blind ante equals that level's big blind, and level 1 has none.
        QTest::newRow("big blind ante from level 2")
            << AnteSchedule::BigBlindAnteFromLevel2
            << QList<int>{0, 150, 250, 400, 500, 800, 1200, 2000, 3000, 4000, 6000, 10000};
        // 125 is the nice 120 made a multiple of the 25; 800 the nice value nearest 750.
        QTest::newRow("ante from level 5")
            << AnteSchedule::AnteFromLevel5 << QList<int>{0, 0, 0, 0, 125, 200, 300, 500, 800, 1000, 1500, 2500};
    }

    void antes()
    {
        QFETCH(AnteSchedule, antes);
        QFETCH(QList<int>, expected);
        GeneratorInput input = ::workedEvening();
        input.antes = antes;
        const GeneratedStructure structure = StructureGenerator::generate(input);
        QList<int> made;
        for (const BlindLevel &level : structure.levels)
            made << level.ante.value_or(0);
        QCOMPARE(made, expected);
        // A big blind ante is no ante above the small blind.
        QCOMPARE(structure.findings, QList<ChipFinding>());
        QCOMPARE(structure.warning, QString());
    }

    void chipsNotInTheCaseAreNotPlayed()
    {
        // The 1s and 5s are counted out of the case: the first big blind is at least two 25s.
        GeneratorInput input = ::workedEvening();
        // With 1,500 chips the first big blind would be small enough to need chips below the 25.
        input.startingStack = 1500;
        // The 1s and 5s have count 0 while the others have counts, which marks them as out of the
        // case.
        input.chips = chipsOf({1, 5, 25, 100, 500, 1000}, {0, 0, 300, 200, 100, 50});
        GeneratedStructure structure = StructureGenerator::generate(input);
        QCOMPARE(structure.levels.first().bigBlind, 50);
        // With every count 0 the counts are unknown and every chip is in the case: the nice value nearest
        // 15 would be the first big blind, but the small blind 7.5 is no amount, so it moves on to 20.
        input.chips = chipsOf({1, 5, 25, 100, 500, 1000});
        structure = StructureGenerator::generate(input);
        QCOMPARE(structure.levels.first().bigBlind, 20);
    }

    void chipsInPlayDivideEveryLaterAmount()
    {
        // With 10s, 25s and 500s the 25s never take over from the 10s as the chip the blinds are made
        // of: 10s in play could not make a small blind of 125 after them. The 10s go when the blinds no
        // longer need them.
        GeneratorInput input = ::workedEvening();
        input.startingStack = 2000;
        input.chips = chipsOf({10, 25, 500});
        const GeneratedStructure structure = StructureGenerator::generate(input);
        // Level 7 has a big blind of 300, whose small blind of 150 is a multiple of 25 but not of
        // 10 alone with 500s, so the chips must keep up.
        QCOMPARE(structure.levels[6].bigBlind, 300);
        QCOMPARE(ChipsInPlay::smallestChips(structure.levels, input.chips),
                 (QList<std::optional<qint32>>{10, 10, 10, 10, 25, 25, 25, 25, 25, 25, 25, 500}));
        // The 10s come off after level 6, although the list above already turns to 25 at level 5.
        QCOMPARE(structure.colourUps, QList<ColourUp>{(ColourUp{6, {10}})});
        QCOMPARE(structure.warning, QString());
    }

    void growthWarnings_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("stack");
        QTest::addColumn<int>("playing");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("warning");
        // 100 × 10,000 = 1,000,000 chips, a twentieth of which is 50,000; (50,000 / 100)^(1/5) ≈
        // 3.47.
        QTest::newRow("a hundred players in two hours")
            << 100 << 10000 << 120 << 20
            << u"6 levels of 20 min, no break; the final big blind 50,000 is 1/20 of the chips in play; growth "
               u"3.47× a level"_s
            << u"Too few levels for these chips: play 90 minutes longer or play levels of 10 min"_s;
        // The first big blind is two of the smallest chip, not a hundredth of the stack: fewer chips help.
        QTest::newRow("a short stack game")
            << 4 << 3000 << 60 << 20
            << u"3 levels of 20 min, no break; the final big blind 600 is 1/20 of the chips in play; growth 3.46× a "
               u"level"_s
            << u"Too few levels for these chips: play 40 minutes longer, play levels of 10 min or start with a "
               u"smaller stack"_s;
        // The growth aimed at is 1.19; blinds that must rise pass a twentieth of the chips in play.
        QTest::newRow("heads-up all evening")
            << 2 << 10000 << 300 << 20
            << u"14 levels of 20 min, 2 breaks; the final big blind 3,000 is 1/7 of the chips in play; growth "
               u"1.30× a level"_s
            << u"Too many levels for these chips: play 110 minutes less or play levels of 30 min"_s;
        // 20 × 10,000 / 100 = 2,000; with a single level there is no step, so the summary has no
        // growth figure.
        QTest::newRow("one level")
            << 20 << 10000 << 20 << 20
            << u"1 level of 20 min, no break; the final big blind 100 is 1/2,000 of the chips in "
               u"play"_s
            << u"Too few levels for these chips: play 150 minutes longer"_s;
    }

    void growthWarnings()
    {
        QFETCH(int, players);
        QFETCH(int, stack);
        QFETCH(int, playing);
        QFETCH(int, level);
        QFETCH(QString, summary);
        QFETCH(QString, warning);
        GeneratorInput input = ::workedEvening();
        input.players = players;
        input.startingStack = stack;
        input.playingMinutes = playing;
        input.levelMinutes = level;
        const GeneratedStructure structure = StructureGenerator::generate(input);
        QCOMPARE(structure.summary, summary);
        QCOMPARE(structure.warning, warning);
        // faultOf from GeneratorFixture must find nothing even when the structure carries a
        // warning.
        QCOMPARE(faultOf(input, structure), QString());
    }

    void adviceIsTrue()
    {
        // Played as advised, the same evening needs no warning.
        GeneratorInput input = ::workedEvening();
        input.players = 100;
        input.playingMinutes = 120;
        QVERIFY(!StructureGenerator::generate(input).warning.isEmpty());
        GeneratorInput longer = input;
        // 120 + 90 = 210 minutes, the length the warning for this evening advises.
        longer.playingMinutes += 90;
        QCOMPARE(StructureGenerator::generate(longer).warning, QString());
        GeneratorInput shorterLevels = input;
        // Either advised change is enough alone: the shorter levels clear the warning without more
        // time.
        shorterLevels.levelMinutes = 10;
        QCOMPARE(StructureGenerator::generate(shorterLevels).warning, QString());
    }

    void refusedEvenings_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("warning");
        QTest::newRow("one player") << u"players"_s << 1 << u"Players: a tournament needs at least 2"_s;
        QTest::newRow("no stack") << u"stack"_s << 0 << u"Starting Stack: at least 1 chip"_s;
        QTest::newRow("no time") << u"playing"_s << 0 << u"Playing Time (min): at least 1"_s;
        QTest::newRow("no level length") << u"level"_s << 0 << u"Level (min): at least 1"_s;
        QTest::newRow("negative break every") << u"breakEvery"_s << -1 << u"Break every (min): 0 or more"_s;
        QTest::newRow("negative break") << u"break"_s << -5 << u"Break (min): 0 or more"_s;
        QTest::newRow("negative re-buys") << u"rebuys"_s << -1 << u"Expected re-buys and add-ons (chips): 0 or more"_s;
        // The stack alone fits 32 bits, but the chips of 20 such stacks would put the final big
        // blind past the largest value.
        QTest::newRow("more chips than blinds can count")
            << u"stack"_s << 2147483647 << u"Too many chips in play: the final big blind would pass 2,147,483,647"_s;
    }

    void refusedEvenings()
    {
        QFETCH(QString, field);
        QFETCH(int, value);
        QFETCH(QString, warning);
        GeneratorInput input = ::workedEvening();
        // The map lets one text column pick which input field the row overwrites.
        QMap<QString, qint32 *> fields{{u"players"_s, &input.players},
                                       {u"stack"_s, &input.startingStack},
                                       {u"playing"_s, &input.playingMinutes},
                                       {u"level"_s, &input.levelMinutes},
                                       {u"breakEvery"_s, &input.breakEveryMinutes},
                                       {u"break"_s, &input.breakMinutes},
                                       {u"rebuys"_s, &input.expectedRebuyChips}};
        *fields.value(field) = value;
        const GeneratedStructure structure = StructureGenerator::generate(input);
        // A refused evening has no levels and no summary; the warning is its only output.
        QVERIFY(structure.isEmpty());
        QCOMPARE(structure.summary, QString());
        QCOMPARE(structure.warning, warning);
    }

    void refusedChips_data()
    {
        QTest::addColumn<QList<qint32>>("values");
        QTest::addColumn<QList<qint32>>("counts");
        QTest::addColumn<QString>("warning");
        // Neither 0 nor -5 is worth more than 0, so no chip can make a blind.
        QTest::newRow("no values") << QList<qint32>{0, -5} << QList<qint32>{}
                                   << u"Chips: the set holds no chip worth "
                                      u"more than 0"_s;
        // The colour of value 0 has a count, so the counts are known and the 25s are not in the case.
        QTest::newRow("every chip counted out")
            << QList<qint32>{0, 25} << QList<qint32>{10, 0} << u"Chips: the set holds no chip worth more than 0"_s;
        // A single positive chip can still be refused when its value leaves no room for blinds.
        QTest::newRow("a chip beyond blinds") << QList<qint32>{1000000000} << QList<qint32>{}
                                              << u"Chips: the smallest chip is worth too much for blinds"_s;
    }

    void refusedChips()
    {
        QFETCH(QList<qint32>, values);
        QFETCH(QList<qint32>, counts);
        QFETCH(QString, warning);
        GeneratorInput input = ::workedEvening();
        input.chips = chipsOf(values, counts);
        const GeneratedStructure structure = StructureGenerator::generate(input);
        QVERIFY(structure.isEmpty());
        QCOMPARE(structure.warning, warning);
    }

    // A generated structure, kept in a settings file and loaded again, is the same structure: the same
    // numbers, antes and breaks, the same colour-ups and a clean check.
    void savedAndLoadedAgain_data()
    {
        QTest::addColumn<AnteSchedule>("antes");
        QTest::newRow("no antes") << AnteSchedule::None;
        QTest::newRow("big blind ante") << AnteSchedule::BigBlindAnteFromLevel2;
        QTest::newRow("antes from level 5") << AnteSchedule::AnteFromLevel5;
    }

    void savedAndLoadedAgain()
    {
        QFETCH(AnteSchedule, antes);
        GeneratorInput input = ::workedEvening();
        input.antes = antes;
        // With breaks every 60 minutes the structure holds breaks after levels 3, 6 and 9, which
        // the file must keep.
        input.breakEveryMinutes = 60;
        const GeneratedStructure structure = StructureGenerator::generate(input);
        SettingsFileContents written;
        written.settings.name = u"Friday Generated"_s;
        written.settings.players = input.players;
        // The level and break lengths are taken from the structure, not from the input.
        written.settings.levelMinutes = structure.levelMinutes;
        written.settings.pauseMinutes = structure.breakMinutes;
        written.settings.startingChips = input.startingStack;
        written.levels = structure.toLevels();
        QTemporaryDir folder;
        // fileNameFor builds the file name from the tournament name; the QTemporaryDir and its
        // files are removed when the test ends.
        const QString path = folder.filePath(SettingsFile::fileNameFor(written.settings.name));
        QString error;
        QVERIFY2(SettingsFile::save(path, written, error), qPrintable(error));
        const std::optional<SettingsFileContents> read = SettingsFile::load(path, error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(read->levels, written.levels);
        QCOMPARE(read->settings.levelMinutes, 20);
        QCOMPARE(read->settings.pauseMinutes, 10);
        QList<BlindLevel> loaded;
        for (const Level &level : read->levels) {
            // fromLevel gives no value for a Level it cannot read as blinds, and the test stops at
            // the first one.
            const std::optional<BlindLevel> blinds = BlindLevel::fromLevel(level);
            QVERIFY(blinds);
            loaded << *blinds;
        }
        QCOMPARE(loaded, structure.levels);
        QCOMPARE(breaksOf(loaded), (QList<int>{3, 6, 9}));
        // The colour-ups recomputed from the loaded levels must equal those the generator
        // reported.
        QCOMPARE(ChipsInPlay::colourUps(loaded, input.chips), structure.colourUps);
        // The chip check runs on the levels and settings as loaded, not on those written.
        QCOMPARE(ChipCheck::check(read->levels, input.chips, read->settings.players, read->settings.startingChips),
                 QList<ChipFinding>());
    }
};

QTEST_GUILESS_MAIN(TestStructureGenerator)
#include "tst_StructureGenerator.moc"
