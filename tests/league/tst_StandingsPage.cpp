/*
 * Checks the text that heads the league's standings page and the HTML page itself against exact
 * expected strings. Each summary case builds a league from the same base definition, changes some
 * fields and compares the whole summary line. The HTML cases compute standings from one small
 * tournament and look for fragments in the page, not for the whole page.
 */
#include "league/Standings.h"
#include "league/StandingsPage.h"
#include "support/LeagueResults.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(LeagueDefinition)

// The standings as the page that is printed and served to phones: what the league is, then the table,
// with every text from the database shown as text, never read as markup.
class TestStandingsPage : public QObject
{
    Q_OBJECT

private:
    // The name holds an accented letter, angle brackets and an ampersand, so each page test that
    // uses it also checks that the title is escaped and not dropped.
    static LeagueDefinition league()
    {
        LeagueDefinition definition;
        definition.name = u"Café <League> & Co"_s;
        definition.from = QDate(2026, 3, 1);
        definition.to = QDate(2026, 3, 31);
        return definition;
    }

private slots:
    // Each row pairs a definition with the full summary expected for it; fields left at their
    // defaults in the base league leave out the name filter, best-of and minimum parts.
    void summary_data()
    {
        QTest::addColumn<LeagueDefinition>("league");
        QTest::addColumn<QString>("summary");
        LeagueDefinition plain = league();
        QTest::newRow("linear, all count") << plain << u"From 2026-03-01 to 2026-03-31 · Points: Linear"_s;
        LeagueDefinition table = league();
        table.nameContains = u"Friday"_s;
        table.formula = PointsFormula::Kind::Table;
        table.formulaText = u"25 18 13"_s;
        table.bestOf = 10;
        table.minimumEvents = 3;
        QTest::newRow("table, best of, minimum")
            << table
            << u"From 2026-03-01 to 2026-03-31 · tournaments named “Friday” · Points: Table (25 18 13) · best 10 "
               "count · ranked from 3 tournaments"_s;
        LeagueDefinition money = league();
        money.formula = PointsFormula::Kind::PrizeMoney;
        // A leftover formula text is set on purpose: the expected line has no brackets, so the
        // prize money formula must not print it.
        money.formulaText = u"left from before"_s;
        QTest::newRow("prize money ignores the text")
            << money << u"From 2026-03-01 to 2026-03-31 · Points: Prize money"_s;
    }

    void summary()
    {
        QFETCH(LeagueDefinition, league);
        QFETCH(QString, summary);
        QCOMPARE(StandingsPage::summary(league), summary);
    }

    void textsAreEscaped()
    {
        const LeagueTournament cup = LeagueTournament::on(1, u"Cup"_s, QDate(2026, 3, 5), 2);
        // Two players finish first and second; both names would change the page's markup if
        // inserted raw.
        const QList<LeagueResult> results{cup.result(1, u"<script>x</script>"_s, 1), cup.result(2, u"Bo & Al"_s, 2)};
        LeagueDefinition definition = league();
        const Standings standings = Standings::compute(results, definition.rules({1}));
        const QString page = StandingsPage::html(definition, standings, u'.');
        QVERIFY(page.contains(u"<h1>Café &lt;League&gt; &amp; Co</h1>"_s));
        // The winner of this two-player tournament is expected on rank 1 with 2.00 points under
        // the default linear formula, with the name escaped inside the cell.
        QVERIFY(page.contains(u"<tr><td>1</td><td>&lt;script&gt;x&lt;/script&gt;</td><td>2.00</td>"_s));
        QVERIFY(page.contains(u"<td>Bo &amp; Al</td>"_s));
        // No unescaped script tag may appear anywhere on the page, not only in the row checked
        // above.
        QVERIFY(!page.contains(u"<script>"_s));
        QVERIFY(page.contains(u"<tr><th>Rank</th><th>Player</th><th>Points</th>"_s));
    }

    // A formula that cannot be used on the results says so in place of the table.
    void problemInsteadOfTheTable()
    {
        const LeagueTournament cup = LeagueTournament::on(1, u"Cup"_s, QDate(2026, 3, 5), 2);
        LeagueDefinition definition = league();
        definition.formula = PointsFormula::Kind::Custom;
        definition.formulaText = u"ln(w)"_s;
        const Standings standings = Standings::compute({cup.result(1, u"Ann"_s, 1)}, definition.rules({1}));
        const QString page = StandingsPage::html(definition, standings, u'.');
        QVERIFY(page.contains(u"The formula cannot be used"_s));
        // The page must carry no table at all, so a half-built table next to the message also
        // fails.
        QVERIFY(!page.contains(u"<table"_s));
    }
};

QTEST_GUILESS_MAIN(TestStandingsPage)
#include "tst_StandingsPage.moc"
