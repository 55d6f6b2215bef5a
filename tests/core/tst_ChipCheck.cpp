/*
 * Levels are written as short texts and parsed into BlindLevel by levelsOf, and chip cases come
 * from chipsOf with optional counts. ChipCheck::check takes the levels, a case, a player count and
 * a starting stack and returns findings in order. textsOf reduces those findings to the texts a
 * director reads. Most slots are data-driven through QFETCH. The last slot reads a settings file
 * from the test data and checks it against two different cases.
 */
#include "GeneratorFixture.h"
#include "core/generator/ChipCheck.h"
#include "core/generator/ChipsInPlay.h"
#include "core/generator/NiceValues.h"
#include "core/generator/StartingStack.h"
#include "core/generator/StructureGenerator.h"
#include "core/structure/SettingsFile.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace GeneratorFixture;

using ChipCounts = QMap<qint32, qint64>;

namespace {

// Levels written "<small>/<big>/<ante>", with a trailing "+" for a break after the level.
QList<BlindLevel> levelsOf(const QStringList &texts)
{
    QList<BlindLevel> levels;
    for (QString text : texts) {
        BlindLevel level;
        // The trailing + is removed before splitting, so "50/100+" gives small blind 50, big blind
        // 100 and a break after the level.
        level.breakAfter = text.endsWith(u'+');
        if (level.breakAfter)
            text.chop(1);
        const QStringList amounts = text.split(u'/');
        // value() gives an empty string for a missing part, and toInt reads that or any non-number
        // as 0. So "25" alone would give a big blind of 0.
        level.smallBlind = amounts.value(0).toInt();
        level.bigBlind = amounts.value(1).toInt();
        // Only a third part sets the ante. Otherwise the ante is left as BlindLevel initialises
        // it.
        if (amounts.size() > 2)
            level.ante = amounts[2].toInt();
        levels << level;
    }
    return levels;
}

// Only the texts are kept, in order, so comparisons ignore each finding's kind and level number.
QStringList textsOf(const QList<ChipFinding> &findings)
{
    QStringList texts;
    for (const ChipFinding &finding : findings)
        texts << finding.text;
    return texts;
}

// The case most rows use. Its smallest chip, 25, is why amounts such as 5 or 40 cannot be made.
const QList<qint32> tournamentChips{25, 100, 500, 1000, 5000};

} // namespace

// The chips of a case against a structure: nice values, which amounts chips make, the smallest chip in
// play and the colour-ups, the findings of the check and the capacity of the case.
class TestChipCheck : public QObject
{
    Q_OBJECT

private slots:
    // nearest rounds to the closest nice value, taking the larger at a tie. next and previous step
    // through the series, and atLeast of a nice value is that value itself.
    void niceValues_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<qint64>("nearest");
        QTest::addColumn<qint64>("next");
        QTest::newRow("below 1") << 0.3 << 1LL << 2LL;
        QTest::newRow("1.2 and 1.5 are no whole numbers") << 1.4 << 1LL << 2LL;
        QTest::newRow("halfway: the larger") << 1.5 << 2LL << 3LL;
        QTest::newRow("halfway 10 and 12") << 11.0 << 12LL << 15LL;
        QTest::newRow("halfway 6 and 8") << 7.0 << 8LL << 10LL;
        QTest::newRow("nearer the smaller") << 351.0 << 400LL << 500LL;
        QTest::newRow("a nice value itself") << 2500.0 << 2500LL << 3000LL;
        // Past the largest value the series holds, nearest stays at 2000000000 and next has no
        // value, which value_or turns into -1.
        QTest::newRow("beyond the largest blind") << 3e9 << 2000000000LL << -1LL;
    }

    void niceValues()
    {
        QFETCH(double, amount);
        QFETCH(qint64, nearest);
        QFETCH(qint64, next);
        QCOMPARE(NiceValues::nearest(amount), nearest);
        // next is asked of nearest, not of amount, so the next column is the nice value after
        // nearest.
        QCOMPARE(NiceValues::next(nearest).value_or(-1), next);
        // previous is only asked of values above 1, the smallest nearest any row gives. For
        // example, 0.3 rounds to 1.
        if (nearest > 1)
            QVERIFY(NiceValues::previous(nearest).value() < nearest);
        QCOMPARE(NiceValues::atLeast(nearest), nearest);
    }

    void nearestMultiple_data()
    {
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<qint64>("unit");
        QTest::addColumn<qint64>("multiple");
        // Rounding is to the closest multiple, with ties rounding up. For example, 120 is 5 from
        // 125 and 20 from 100, so it gives 125. The result is never below one unit, so 10 with a
        // unit of 25 gives 25 rather than 0.
        QTest::newRow("up") << 120LL << 25LL << 125LL;
        QTest::newRow("down") << 110LL << 25LL << 100LL;
        QTest::newRow("halfway: up") << 150LL << 100LL << 200LL;
        QTest::newRow("never below one unit") << 10LL << 25LL << 25LL;
    }

    void nearestMultiple()
    {
        QFETCH(qint64, amount);
        QFETCH(qint64, unit);
        QFETCH(qint64, multiple);
        QCOMPARE(NiceValues::nearestMultiple(amount, unit), multiple);
    }

    void chipsMakeAmounts_data()
    {
        QTest::addColumn<QList<qint32>>("values");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<bool>("made");
        QTest::newRow("25s make 75") << tournamentChips << 75LL << true;
        QTest::newRow("25s do not make 5") << tournamentChips << 5LL << false;
        QTest::newRow("nothing to pay") << tournamentChips << 0LL << true;
        QTest::newRow("a negative amount") << tournamentChips << -25LL << false;
        // Where the smallest chip does not divide the others, piles of both count.
        QTest::newRow("20 and 50 make 50") << QList<qint32>{20, 50} << 50LL << true;
        // 110 is three 20s and one 50, a sum no pile of a single colour gives.
        QTest::newRow("20 and 50 make 110") << QList<qint32>{20, 50} << 110LL << true;
        QTest::newRow("20 and 50 do not make 30") << QList<qint32>{20, 50} << 30LL << false;
        // 7 is neither a 3 plus a 5 nor a pile of one colour, while 8 is 3 + 5.
        QTest::newRow("3 and 5 do not make 7") << QList<qint32>{3, 5} << 7LL << false;
        QTest::newRow("3 and 5 make 8") << QList<qint32>{3, 5} << 8LL << true;
        // 2147483625 is 25 × 85899345, a multiple of 25 near the qint32 limit.
        QTest::newRow("a large amount") << QList<qint32>{25, 100} << 2147483625LL << true;
    }

    void chipsMakeAmounts()
    {
        QFETCH(QList<qint32>, values);
        QFETCH(qint64, amount);
        QFETCH(bool, made);
        QCOMPARE(chipsOf(values).canMake(amount), made);
    }

    void caseFromTheChipsBesideTheClock()
    {
        ChipSet chips;
        ChipCase chipCase = ChipCase::fromChipSet(chips);
        // The default chip set has these six values and unknown counts, so count gives nullopt
        // rather than 0.
        QCOMPARE(chipCase.values(), (QList<qint32>{1, 5, 10, 25, 100, 500}));
        QVERIFY(!chipCase.countsKnown());
        QCOMPARE(chipCase.count(25), std::nullopt);

        // Counted: a colour of count 0 is not in the case; two colours of one value are one kind of chip;
        // a value that is no whole number or not above 0 is no chip.
        chips.setValue(0, u"abc"_s);
        chips.setValue(2, u" 25 "_s);
        chips.setValue(5, u"-500"_s);
        // Counts go by colour position. Colour 0 ("abc") is dropped with its 40, and colour 1 has
        // count 0. Colours 2 (" 25 ", read as 25) and 3 are both 25, so 60 + 100 = 160. Colour 4
        // keeps its 200 of 100, and colour 5 (-500) is dropped.
        chipCase = ChipCase::fromChipSet(chips, {40, 0, 60, 100, 200, 30});
        QCOMPARE(chipCase.values(), (QList<qint32>{25, 100}));
        QVERIFY(chipCase.countsKnown());
        QCOMPARE(chipCase.count(25), 160);
        // In a counted case, a value that is not in it has count 0, not nullopt.
        QCOMPARE(chipCase.count(5), 0);
    }

    void smallestChipsAndColourUps_data()
    {
        QTest::addColumn<QList<qint32>>("values");
        QTest::addColumn<QStringList>("levels");
        QTest::addColumn<QList<std::optional<qint32>>>("smallest");
        QTest::addColumn<QList<ColourUp>>("colourUps");
        using Smallest = QList<std::optional<qint32>>;
        // A ColourUp names the level whose break the chips leave at. Here the 25 is still smallest
        // at level 2. The 25s come off at its break because from level 3 on, 100/200 and above
        // need only 100s.
        QTest::newRow("at the break before the growth")
            << tournamentChips << QStringList{u"25/50"_s, u"50/100+"_s, u"100/200"_s, u"200/400"_s}
            << Smallest{25, 25, 100, 100} << QList<ColourUp>{ColourUp{2, {25}}};
        QTest::newRow("growth between breaks waits for the next break")
            << tournamentChips << QStringList{u"25/50+"_s, u"50/100"_s, u"100/200"_s, u"200/400+"_s, u"300/600"_s}
            << Smallest{25, 25, 100, 100, 100} << QList<ColourUp>{ColourUp{4, {25}}};
        // The smallest chip still changes at level 2, but with no break after any level nothing is
        // coloured up.
        QTest::newRow("no break after the growth")
            << tournamentChips << QStringList{u"25/50"_s, u"100/200"_s, u"200/400"_s} << Smallest{25, 100, 100}
            << QList<ColourUp>{};
        // A break after the last level has no later level to free a chip for, so no colour-up is
        // listed.
        QTest::newRow("a break after the last level")
            << tournamentChips << QStringList{u"25/50"_s, u"100/200+"_s} << Smallest{25, 100} << QList<ColourUp>{};
        QTest::newRow("several chips at once")
            << QList<qint32>{1, 5, 25, 100} << QStringList{u"1/2"_s, u"2/4+"_s, u"100/200"_s} << Smallest{1, 1, 100}
            << QList<ColourUp>{ColourUp{2, {1, 5, 25}}};
        // The 1s and 5s are never the smallest in play, so the colour-up at level 1 lists only the
        // 25.
        QTest::newRow("chips below the first level's are never handed out")
            << QList<qint32>{1, 5, 25, 100} << QStringList{u"25/50+"_s, u"100/200"_s} << Smallest{25, 100}
            << QList<ColourUp>{ColourUp{1, {25}}};
        // An ante of 25 at both levels keeps the 25 needed throughout. Once the ante stops after
        // level 1, as in the next row, the 25s leave at that level's break.
        QTest::newRow("an ante keeps its chip")
            << QList<qint32>{25, 100} << QStringList{u"100/200/25+"_s, u"200/400/25"_s} << Smallest{25, 25}
            << QList<ColourUp>{};
        QTest::newRow("an ante of its own level only")
            << QList<qint32>{25, 100} << QStringList{u"100/200/25+"_s, u"200/400"_s} << Smallest{25, 100}
            << QList<ColourUp>{ColourUp{1, {25}}};
        // 10/20 is no multiple of any chip, so that level has no smallest chip. The 25 still comes
        // off at level 1's break, because 100/200 needs only 100s.
        QTest::newRow("amounts no chip divides") << QList<qint32>{25, 100} << QStringList{u"10/20+"_s, u"100/200"_s}
                                                 << Smallest{std::nullopt, 100} << QList<ColourUp>{ColourUp{1, {25}}};
    }

    void smallestChipsAndColourUps()
    {
        QFETCH(QList<qint32>, values);
        QFETCH(QStringList, levels);
        QFETCH(QList<std::optional<qint32>>, smallest);
        QFETCH(QList<ColourUp>, colourUps);
        const ChipCase chips = chipsOf(values);
        QCOMPARE(ChipsInPlay::smallestChips(levelsOf(levels), chips), smallest);
        QCOMPARE(ChipsInPlay::colourUps(levelsOf(levels), chips), colourUps);
    }

    void colourUpTexts()
    {
        // chipsText joins the last two values with "and" and the others with commas. Values are
        // written with thousands separators, so 1000 is shown as 1,000.
        QCOMPARE((ColourUp{6, {25}}.text()), u"Colour up: the 25 chips come off (chip race)"_s);
        QCOMPARE((ColourUp{6, {1, 5}}.chipsText()), u"1 and 5"_s);
        QCOMPARE((ColourUp{6, {1, 5, 1000}}.text()), u"Colour up: the 1, 5 and 1,000 chips come off (chip race)"_s);
    }

    // A director edits a generated level so that the 25s are needed longer: the colour-up moves to the
    // next break, where the 25s leave with the chips that grew out of play in the meantime.
    void editedLevelMovesTheColourUp()
    {
        GeneratorInput input;
        input.chips = chipsOf(tournamentChips);
        input.breakEveryMinutes = 60;
        // Breaks every 60 minutes give colour-ups after levels 3, 6 and 9, as compared next.
        QList<BlindLevel> levels = StructureGenerator::generate(input).levels;
        QCOMPARE(ChipsInPlay::colourUps(levels, input.chips),
                 (QList<ColourUp>{ColourUp{3, {25}}, ColourUp{6, {100}}, ColourUp{9, {500}}}));
        QCOMPARE(levels[4].bigBlind, 600);
        // 325 is a multiple of 25 but not of 100, so level 5 keeps the 25s in play past level 3's
        // break. They leave with the 100s at level 6's break.
        levels[4].smallBlind = 325;
        levels[4].bigBlind = 650;
        QCOMPARE(ChipsInPlay::colourUps(levels, input.chips),
                 (QList<ColourUp>{ColourUp{6, {25, 100}}, ColourUp{9, {500}}}));
        // The 25s make 325: nothing to find.
        QCOMPARE(ChipCheck::check(levels, input.chips, 20, 10000), QList<ChipFinding>());
    }

    void findings()
    {
        // Each level after the first is built to trigger findings. An ante of 5 cannot be made
        // from 25s. 40/80 cannot be made and is lower than 50/100. An ante of 150 is above the
        // small blind 100. An ante of -25 cannot be made.
        const QList<BlindLevel> levels =
            levelsOf({u"25/50"_s, u"50/100/5"_s, u"40/80"_s, u"100/200/150"_s, u"200/400/400"_s, u"300/600/-25"_s});
        // With 0 players and a stack of 0, no capacity finding is made, as the capacity rows
        // "players not told" and "stack not told" show.
        const QList<ChipFinding> found = ChipCheck::check(levels, chipsOf(tournamentChips), 0, 0);
        using Kind = ChipFinding::Kind;
        const QList<ChipFinding> expected{
            {Kind::CannotMake, 2, u"Level 2: the chips cannot make the ante 5"_s},
            {Kind::CannotMake, 3, u"Level 3: the chips cannot make the small blind 40 and the big blind 80"_s},
            {Kind::BlindsGoDown, 3, u"Level 3: the blinds go down from 50/100 to 40/80"_s},
            // 400 is a big blind ante: one player pays it for the table.
            {Kind::AnteAboveSmallBlind, 4, u"Level 4: the ante 150 is more than the small blind 100"_s},
            {Kind::CannotMake, 6, u"Level 6: the chips cannot make the ante -25"_s},
        };
        // Findings come in level order, and within level 3 the cannot-make finding precedes the
        // falling blinds.
        QCOMPARE(found, expected);
        // report joins the texts with newlines, and gives a sentence of its own when nothing is
        // found.
        QCOMPARE(ChipCheck::report(found), textsOf(expected).join(u'\n'));
        QCOMPARE(ChipCheck::report({}), u"The chips can make every level."_s);
    }

    void levelsAsTheStructureHoldsThem()
    {
        // Levels as a settings file may hold them: a level with an empty blind is named and passed over,
        // and the next level is compared with the last one read.
        const QList<Level> levels{{std::nullopt, 100, 200, false},
                                  {0, std::nullopt, 100, false},
                                  {std::nullopt, 50, std::nullopt, false},
                                  {0, 75, 150, true}};
        // Level 1 has no ante but whole blinds, so it is checked and passes. Level 3 has a small
        // blind but no big blind, so it is skipped like level 2, and level 4 is compared with
        // level 1's 100/200.
        QCOMPARE(textsOf(ChipCheck::check(levels, chipsOf(tournamentChips), 0, 0)),
                 (QStringList{u"Level 2 cannot be checked: its blinds are not whole numbers"_s,
                              u"Level 3 cannot be checked: its blinds are not whole numbers"_s,
                              u"Level 4: the blinds go down from 100/200 to 75/150"_s}));
        // An empty case gives a single finding and no findings per level.
        QCOMPARE(textsOf(ChipCheck::check(levels, ChipCase(), 0, 0)),
                 QStringList{u"There are no chips to check against"_s});
    }

    void levelsInNumbersAndTexts_data()
    {
        QTest::addColumn<Level>("level");
        QTest::addColumn<std::optional<BlindLevel>>("blinds");
        QTest::newRow("no ante") << Level{std::nullopt, 25, 50, false}
                                 << std::optional<BlindLevel>(BlindLevel{25, 50, std::nullopt, false});
        // fromLevel reads an ante of 0 as no ante. toLevel writes no ante back as an empty ante,
        // not 0, and puts it first in Level's order.
        QTest::newRow("ante 0 is no ante")
            << Level{0, 25, 50, true} << std::optional<BlindLevel>(BlindLevel{25, 50, std::nullopt, true});
        QTest::newRow("ante") << Level{10, 50, 100, false} << std::optional<BlindLevel>(BlindLevel{50, 100, 10, false});
        // A missing small blind or big blind gives no BlindLevel at all, whatever the ante.
        QTest::newRow("no big blind") << Level{std::nullopt, 25, std::nullopt, false} << std::optional<BlindLevel>();
        QTest::newRow("no small blind") << Level{5, std::nullopt, 50, false} << std::optional<BlindLevel>();
    }

    void levelsInNumbersAndTexts()
    {
        QFETCH(Level, level);
        QFETCH(std::optional<BlindLevel>, blinds);
        QCOMPARE(BlindLevel::fromLevel(level), blinds);
        QCOMPARE((BlindLevel{25, 50, std::nullopt, true}.toLevel()), (Level{std::nullopt, 25, 50, true}));
        QCOMPARE((BlindLevel{50, 100, 100, false}.toLevel()), (Level{100, 50, 100, false}));
    }

    void startingStacks_data()
    {
        QTest::addColumn<qint64>("stack");
        QTest::addColumn<QList<qint32>>("values");
        QTest::addColumn<std::optional<ChipCounts>>("chips");
        // Ten 25s take 250, leaving 9750. From the largest down that is one 5000, four 1000s, one
        // 500 and two 100s, which leaves 50, two more 25s. That makes twelve 25s in all.
        QTest::newRow("ten of the smallest, the rest from the largest down")
            << 10000LL << tournamentChips
            << std::optional<ChipCounts>(ChipCounts{{25, 12}, {100, 2}, {500, 1}, {1000, 4}, {5000, 1}});
        // 200 is eight 25s, fewer than ten, and no larger chip is needed.
        QTest::newRow("fewer than ten fit")
            << 200LL << tournamentChips << std::optional<ChipCounts>(ChipCounts{{25, 8}});
        // 10010 leaves a rest of 10 that no chip pays, so there is no stack. A stack of 0 likewise
        // gives none.
        QTest::newRow("a rest no chip makes") << 10010LL << tournamentChips << std::optional<ChipCounts>();
        QTest::newRow("no stack") << 0LL << tournamentChips << std::optional<ChipCounts>();
    }

    void startingStacks()
    {
        QFETCH(qint64, stack);
        QFETCH(QList<qint32>, values);
        QFETCH(std::optional<ChipCounts>, chips);
        QCOMPARE(StartingStack::make(stack, values), chips);
    }

    void capacity_data()
    {
        QTest::addColumn<QList<qint32>>("values");
        QTest::addColumn<QList<qint32>>("counts");
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("stack");
        QTest::addColumn<QStringList>("findings");
        // A stack of 10,000 takes twelve 25s, two 100s, one 500, four 1,000s and one 5,000.
        const QList<qint32> enough{240, 100, 50, 80, 20};
        QTest::newRow("enough for everyone") << tournamentChips << enough << 20 << 10000 << QStringList{};
        // Each colour's count divided by what one stack takes is 240/12, 100/2, 50/1, 80/4 and
        // 20/1. The smallest quotient, 20, is the number of players the case holds.
        QTest::newRow("one player too many") << tournamentChips << enough << 21 << 10000
                                             << QStringList{u"The case holds chips for 20 players: 21 are entered"_s};
        // 192 / 12 = 16, so the 25s limit the case to 16 players.
        QTest::newRow("short of 25s") << tournamentChips << QList<qint32>{192, 100, 50, 80, 20} << 20 << 10000
                                      << QStringList{u"The case holds chips for 16 players: 20 are entered"_s};
        QTest::newRow("one stack in the case") << tournamentChips << QList<qint32>{12, 2, 1, 4, 1} << 2 << 10000
                                               << QStringList{u"The case holds chips for 1 player: 2 are entered"_s};
        // Eleven 25s are one short of a single stack, so the case holds 0 players. The text uses
        // the singular "is" for one entrant.
        QTest::newRow("no stack for one player") << tournamentChips << QList<qint32>{11, 2, 1, 4, 1} << 1 << 10000
                                                 << QStringList{u"The case holds chips for 0 players: 1 is entered"_s};
        // An empty count list leaves the counts unknown, so capacity is not judged.
        QTest::newRow("counts unknown") << tournamentChips << QList<qint32>{} << 500 << 10000 << QStringList{};
        QTest::newRow("players not told") << tournamentChips << enough << 0 << 10000 << QStringList{};
        QTest::newRow("stack not told") << tournamentChips << enough << 500 << 0 << QStringList{};
        QTest::newRow("a stack the chips cannot make")
            << tournamentChips << enough << 20 << 10010
            << QStringList{u"The starting stack 10,010 cannot be made from these chips"_s};
        // The 1s and 5s are not in play at the first level: no stack holds them, however few there are.
        QTest::newRow("chips not in play are not handed out")
            << QList<qint32>{1, 5, 25, 100} << QList<qint32>{1, 1, 240, 140} << 20 << 1000 << QStringList{};
        // The stack of 10,000 takes no 25000, so that colour's count of 1 limits nothing.
        QTest::newRow("a colour the stack does not take")
            << QList<qint32>{25, 100, 500, 1000, 5000, 25000} << QList<qint32>{240, 100, 50, 80, 20, 1} << 20 << 10000
            << QStringList{};
    }

    void capacity()
    {
        QFETCH(QList<qint32>, values);
        QFETCH(QList<qint32>, counts);
        QFETCH(int, players);
        QFETCH(int, stack);
        QFETCH(QStringList, findings);
        // The levels are the same in every row. Level 1 is 25/50, so stacks are built from the 25s
        // up.
        const QList<BlindLevel> levels = levelsOf({u"25/50"_s, u"50/100+"_s, u"100/200"_s});
        QCOMPARE(textsOf(ChipCheck::check(levels, chipsOf(values, counts), players, stack)), findings);
    }

    // The structure of the settings file in the tests' folder, checked as a director would: against
    // the chips beside the clock as the program starts, then against a tournament case of 25s and up.
    void settingsFileInTheTests()
    {
        QString error;
        // QFINDTESTDATA looks for the file relative to the test's source and build folders.
        const std::optional<SettingsFileContents> file = SettingsFile::load(QFINDTESTDATA("CafeFriday.r5t"), error);
        QVERIFY2(file, qPrintable(error));
        QCOMPARE(file->levels.size(), 3);

        const ChipCase clockChips = ChipCase::fromChipSet(ChipSet());
        // The check uses the file's own player count and starting chips.
        QCOMPARE(ChipCheck::check(file->levels, clockChips, file->settings.players, file->settings.startingChips),
                 QList<ChipFinding>());
        QList<BlindLevel> levels;
        for (const Level &level : file->levels)
            levels << BlindLevel::fromLevel(level).value();
        // The file's blinds need the 5 through level 2 and only 10s from level 3. The 5s come off
        // at level 2's break, and the 1s are never in play.
        QCOMPARE(ChipsInPlay::smallestChips(levels, clockChips), (QList<std::optional<qint32>>{5, 5, 10}));
        QCOMPARE(ChipsInPlay::colourUps(levels, clockChips), QList<ColourUp>{(ColourUp{2, {5}})});

        const ChipCase tournamentCase = chipsOf(tournamentChips, {300, 100, 50, 40, 10});
        // With 25 as the smallest chip, the antes of 5 and 10 cannot be made. The capacity finding
        // is absent here with the file's player count.
        const QList<ChipFinding> found = ChipCheck::check(file->levels, tournamentCase, file->settings.players, 5000);
        QCOMPARE(textsOf(found), (QStringList{u"Level 2: the chips cannot make the ante 5"_s,
                                              u"Level 3: the chips cannot make the ante 10"_s}));
        // A stack of 5,000 takes four 1,000s: the case's forty are enough for nine players, not for eleven.
        QCOMPARE(textsOf(ChipCheck::check(file->levels, tournamentCase, 11, 5000)).last(),
                 u"The case holds chips for 10 players: 11 are entered"_s);
    }
};

// The .moc include is needed because the Q_OBJECT class is defined in this file.
QTEST_GUILESS_MAIN(TestChipCheck)
#include "tst_ChipCheck.moc"
