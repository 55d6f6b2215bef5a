/*
 * Exercises the place-and-prize functions through data-driven Qt tests: each _data slot fills a
 * table of rows, and its partner slot fetches every row by column name and compares one call
 * against the expected value. The checked functions are wonForPlace, wonText, ordinal,
 * nextFreePlace, placeProblem and resultProblems. The last three take Entrant lists built by the
 * helper entrants from a nickname, a place and an amount in cents. resultsChecked sets the
 * process's default locale to C before it compares message texts.
 */
#include "core/prizes/PlaceResult.h"
#include "core/prizes/ResultCheck.h"

#include <QLocale>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

// Lets the test tables hold std::optional<Money> in a column and lets QFETCH read it back, since
// QTest columns need a registered metatype.
Q_DECLARE_METATYPE(std::optional<Money>)

namespace {

// Entrants by nickname and place, with what they won in cents (-1 for nothing worked out yet).
QList<Entrant> entrants(const QList<std::tuple<QString, qint32, qint64>> &made)
{
    QList<Entrant> list;
    for (const auto &[nickname, place, wonCents] : made) {
        Entrant entrant;
        // Ids run 1, 2, 3… in input order, so the third tuple gets id 3.
        entrant.playerId = static_cast<qint32>(list.size() + 1);
        entrant.nickname = nickname;
        entrant.place = place;
        // A negative amount leaves won as a default-constructed Entrant has it, while 0 sets won
        // to zero Money, so 0 and -1 differ.
        if (wonCents >= 0)
            entrant.won = Money::fromCents(wonCents);
        list << entrant;
    }
    return list;
}

} // namespace

// An entrant's place as settled at the end of a tournament, what it wins, and the check of the results
// before they are written.
class TestPlaceResult : public QObject
{
    Q_OBJECT

private slots:
    void wonByPlace_data()
    {
        // The amount already won is passed into every wonForPlace call, and rows whose place gets
        // no percentage expect it back unchanged.
        const std::optional<Money> kept = Money::fromCents(123);
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("percentage");
        QTest::addColumn<std::optional<Money>>("won");
        // Worked: 50% of 95 is 47.50, or 4750 cents, and 33% of 7 is 2.31, or 231 cents, even for
        // place 20.
        QTest::newRow("share of the total") << 1 << 95 << 50 << std::optional(Money::fromCents(4750));
        QTest::newRow("cents") << 20 << 7 << 33 << std::optional(Money::fromCents(231));
        // 100% of the largest qint32 total must come back exactly, so the percentage product,
        // which passes 32 bits, must not overflow.
        QTest::newRow("the largest total") << 1 << 2147483647 << 100 << std::optional(Money::fromUnits(2147483647));
        QTest::newRow("place without a percentage keeps won") << 3 << 95 << 0 << kept;
        QTest::newRow("negative percentage keeps won") << 3 << 95 << -5 << kept;
        // Places 21 and beyond, place 0 or below, and a total of 0 or less each give zero Money
        // rather than the kept amount, even at 50%.
        QTest::newRow("place 25") << 25 << 95 << 50 << std::optional(Money());
        QTest::newRow("place 21") << 21 << 95 << 50 << std::optional(Money());
        QTest::newRow("no place") << 0 << 95 << 50 << std::optional(Money());
        QTest::newRow("negative place") << -2 << 95 << 50 << std::optional(Money());
        QTest::newRow("no prize money") << 1 << 0 << 50 << std::optional(Money());
        QTest::newRow("negative total") << 1 << -10 << 50 << std::optional(Money());
    }

    void wonByPlace()
    {
        QFETCH(int, place);
        QFETCH(int, total);
        QFETCH(int, percentage);
        QFETCH(std::optional<Money>, won);
        // The fourth argument equals kept in the data slot, which is what the rows without a
        // percentage compare against.
        QCOMPARE(wonForPlace(place, total, percentage, Money::fromCents(123)), won);
    }

    // As the results dialog and the running tournament's file have always shown it.
    void wonTexts_data()
    {
        QTest::addColumn<std::optional<Money>>("won");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        // No amount gives a null QString, and zero is written 0.00 whatever the separator. Other
        // amounts drop trailing zeros (47.5, 19) and the leading zero (.07), and the separator
        // replaces the point.
        QTest::newRow("not worked out") << std::optional<Money>() << u"."_s << QString();
        QTest::newRow("nothing") << std::optional(Money()) << u"."_s << u"0.00"_s;
        QTest::newRow("nothing, comma") << std::optional(Money()) << u","_s << u"0.00"_s;
        QTest::newRow("half") << std::optional(Money::fromCents(4750)) << u"."_s << u"47.5"_s;
        QTest::newRow("half, comma") << std::optional(Money::fromCents(4750)) << u","_s << u"47,5"_s;
        QTest::newRow("whole") << std::optional(Money::fromUnits(19)) << u"."_s << u"19"_s;
        QTest::newRow("cents") << std::optional(Money::fromCents(7)) << u"."_s << u".07"_s;
    }

    void wonTexts()
    {
        QFETCH(std::optional<Money>, won);
        QFETCH(QString, separator);
        QFETCH(QString, text);
        QCOMPARE(wonText(won, separator), text);
    }

    void ordinals_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("text");
        // The suffix follows the last two digits: 11 to 13 and 111 take th although they end in 1
        // to 3, while 21 and 102 take st and nd. Each ordinal text also serves as the row name
        // through qPrintable.
        for (const auto &[place, text] : QList<std::pair<int, QString>>{{1, u"1st"_s},
                                                                        {2, u"2nd"_s},
                                                                        {3, u"3rd"_s},
                                                                        {4, u"4th"_s},
                                                                        {11, u"11th"_s},
                                                                        {12, u"12th"_s},
                                                                        {13, u"13th"_s},
                                                                        {21, u"21st"_s},
                                                                        {102, u"102nd"_s},
                                                                        {111, u"111th"_s}})
            QTest::newRow(qPrintable(text)) << place << text;
    }

    void ordinals()
    {
        QFETCH(int, place);
        QFETCH(QString, text);
        QCOMPARE(ordinal(place), text);
    }

    void nextFreePlaces_data()
    {
        QTest::addColumn<QList<int>>("places");
        QTest::addColumn<int>("next");
        // Expected is the highest place from 1 to the entrant count that no entrant holds, or 0 if
        // there is none. For example, {0, 3, 0, 2} leaves 1 and 4 free and expects 4, and in {7,
        // 0} place 7 lies past the two entrants, so 2 counts as free.
        QTest::newRow("the last one left") << QList<int>{2, 0, 4, 3} << 1;
        QTest::newRow("two left") << QList<int>{0, 3, 0, 2} << 4;
        QTest::newRow("nobody out") << QList<int>{0, 0, 0} << 3;
        QTest::newRow("every place held") << QList<int>{2, 1, 3} << 0;
        QTest::newRow("places beyond the entrants do not count") << QList<int>{7, 0} << 2;
        QTest::newRow("no entrants") << QList<int>{} << 0;
    }

    void nextFreePlaces()
    {
        QFETCH(QList<int>, places);
        QFETCH(int, next);
        // Nicknames P0, P1… only keep the entrants apart, and -1 leaves each won unset.
        QList<std::tuple<QString, qint32, qint64>> made;
        for (int place : places)
            made.append({u"P%1"_s.arg(made.size()), place, -1});
        QCOMPARE(nextFreePlace(entrants(made)), next);
    }

    void placesRefused_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("problem");
        // Place 0 and Anna's own place 4 are accepted like a free place. A place held by another
        // entrant names that entrant, and one outside 0 to 4 gives the range.
        QTest::newRow("free") << 1 << QString();
        QTest::newRow("no place") << 0 << QString();
        QTest::newRow("held") << 3 << u"Carl is placed 3rd already."_s;
        QTest::newRow("own place") << 4 << QString();
        QTest::newRow("beyond the entrants") << 5 << u"Anna can finish from 1st to 4th, or 0 for no place."_s;
        QTest::newRow("negative") << -3 << u"Anna can finish from 1st to 4th, or 0 for no place."_s;
    }

    void placesRefused()
    {
        QFETCH(int, place);
        QFETCH(QString, problem);
        // The index 0 passed below is Anna at place 4; Bob holds 0, Carl 3 and Dora 2.
        const QList<Entrant> list =
            entrants({{u"Anna"_s, 4, -1}, {u"Bob"_s, 0, -1}, {u"Carl"_s, 3, -1}, {u"Dora"_s, 2, -1}});
        QCOMPARE(placeProblem(list, 0, place), problem);
    }

    void resultsChecked_data()
    {
        using Made = QList<std::tuple<QString, qint32, qint64>>;
        QTest::addColumn<Made>("made");
        QTest::addColumn<int>("prizeTotal");
        QTest::addColumn<QStringList>("problems");
        // Worked: 70.00 + 30.00 + 0.00 adds up to exactly the total of 100.
        QTest::newRow("right") << Made{{u"Anna"_s, 1, 7000}, {u"Bob"_s, 2, 3000}, {u"Carl"_s, 3, 0}} << 100
                               << QStringList();
        // Two entrants at place 0 are not a shared place, and Bob's unset won adds nothing against
        // the total of 0.
        QTest::newRow("nobody placed, nothing won") << Made{{u"Anna"_s, 0, 0}, {u"Bob"_s, 0, -1}} << 0 << QStringList();
        QTest::newRow("two winners") << Made{{u"Anna"_s, 1, 11500}, {u"Bob"_s, 1, 11500}, {u"Carl"_s, 3, 0}} << 230
                                     << QStringList({u"Anna and Bob are both placed 1st."_s});
        // Two entrants sharing a place read "both", three or more read "all", joined with commas
        // and a final "and".
        QTest::newRow("three in one place")
            << Made{{u"Anna"_s, 2, 0}, {u"Bob"_s, 2, 0}, {u"Carl"_s, 2, 0}, {u"Dora"_s, 1, 100}} << 1
            << QStringList({u"Anna, Bob and Carl are all placed 2nd."_s});
        QTest::newRow("beyond the entrants") << Made{{u"Anna"_s, 1, 0}, {u"Dora"_s, 25, 0}} << 0
                                             << QStringList({u"Dora is placed 25th, but there are only 2 entrants."_s});
        QTest::newRow("negative place") << Made{{u"Anna"_s, -3, 0}} << 0
                                        << QStringList({u"Anna is placed -3, which is no place."_s});
        QTest::newRow("paid beyond the prize money")
            << Made{{u"Anna"_s, 1, 23000}, {u"Bob"_s, 2, 11500}} << 230
            << QStringList({u"The winnings add up to 345, more than the prize money of 230."_s});
        // 66.67 + 33.34 is 100.01, a cent over 100, yet no problem is expected; as the row name
        // says, each place is allowed a cent for rounding.
        QTest::newRow("a cent a place for rounding")
            << Made{{u"Anna"_s, 1, 6667}, {u"Bob"_s, 2, 3334}} << 100 << QStringList();
        // 50 cents print as .5, without a leading zero, in the message about winnings above the
        // prize money.
        QTest::newRow("no prize money, something paid")
            << Made{{u"Anna"_s, 1, 50}} << 0
            << QStringList({u"The winnings add up to .5, more than the prize money of 0."_s});
        // The expected order is places beyond the entrants, then shared places, then winnings
        // above the prize money, here 230 + 230 = 460 against 230.
        QTest::newRow("all at once") << Made{{u"Anna"_s, 1, 23000}, {u"Bob"_s, 1, 23000}, {u"Carl"_s, 4, 0}} << 230
                                     << QStringList(
                                            {u"Carl is placed 4th, but there are only 3 entrants."_s,
                                             u"Anna and Bob are both placed 1st."_s,
                                             u"The winnings add up to 460, more than the prize money of 230."_s});
    }

    void resultsChecked()
    {
        using Made = QList<std::tuple<QString, qint32, qint64>>;
        QFETCH(Made, made);
        QFETCH(int, prizeTotal);
        QFETCH(QStringList, problems);
        // Setting the process-wide default locale to C keeps the numbers in the messages
        // independent of the machine's locale. The setting is not restored afterwards.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(resultProblems(entrants(made), prizeTotal), problems);
    }
};

// Creates a QCoreApplication without a GUI and runs the private slots, each _data slot before its
// partner.
QTEST_GUILESS_MAIN(TestPlaceResult)
#include "tst_PlaceResult.moc"
