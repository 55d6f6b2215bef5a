/*
 * Prints a SeatingPlan into an A4 PDF with SeatSheets::print, extracts the text with the external
 * pdftotext tool and checks it page by page. printedPages returns one string per page, and linesOf
 * turns a page into its non-blank lines. The whole test case is skipped when pdftotext cannot be
 * found. listsAndCards checks a nine-player plan in detail. longListsRunOn checks that a hundred
 * players spill onto extra pages and still each appear three times.
 */
#include "core/tables/SeatingPlan.h"
#include "gui/SeatSheets.h"

#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The seats on paper, read back from the PDF as a person (or pdftotext) reads it: the list by nickname,
// the list by table, a card for each player, four to a page.
class TestSeatSheets : public QObject
{
    Q_OBJECT

private:
    // Holds the PDF that printedPages writes; it is removed together with the test object.
    QTemporaryDir m_folder;

    // Nine players on two tables, seated in the order given from seat 1 on.
    static SeatingPlan nineOnTwoTables()
    {
        const QStringList first{"Zoë", "anna", "Carl", "Bob", "Dora"};
        const QStringList second{"Emil", "Fritz", "Gustav", "Anton"};
        SeatingPlan plan;
        // Keys run from 0 to 8 across both tables, and the tables are numbered 1 and 2. Each table
        // is opened with 9 seats before its players are seated.
        qint32 key = 0;
        int number = 0;
        for (const QStringList &players : {first, second}) {
            plan.openTable(++number, 9);
            for (int seat = 1; seat <= players.size(); ++seat)
                plan.seat({key++, players.at(seat - 1)}, {number, seat});
        }
        return plan;
    }

    // The pages as pdftotext reads them.
    QStringList printedPages(const SeatingPlan &plan)
    {
        const QString pdf = m_folder.filePath(QStringLiteral("seats.pdf"));
        {
            QPdfWriter writer(pdf);
            writer.setPageSize(QPageSize(QPageSize::A4));
            // A failed print, or a pdftotext that doesn't finish within 30 seconds, yields no
            // pages, which the page-count checks then report.
            if (!SeatSheets::print(plan, QStringLiteral("Friday"), writer))
                return {};
        }
        QProcess reader;
        reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                   QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        if (!reader.waitForFinished(30000))
            return {};
        // pdftotext ends every page with a form feed, so splitting leaves an empty piece after the
        // last page; that piece is dropped here.
        QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\f'));
        if (pages.last().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    }

    // Keeps only lines with text, each with the runs of spaces from -layout squeezed to one, so
    // columns compare as single-spaced text.
    static QStringList linesOf(const QString &page)
    {
        QStringList lines;
        for (const QString &line : page.split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty())
                lines << line.simplified();
        }
        return lines;
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
    }

    void listsAndCards()
    {
        const QStringList pages = printedPages(nineOnTwoTables());
        // A page of each list, three of cards.
        QCOMPARE(pages.size(), 5);

        const QString byNickname = pages.at(0).simplified();
        QVERIFY2(byNickname.startsWith(QStringLiteral("Friday: Seats by Nickname")), qPrintable(byNickname));
        // Each nickname must be found after the one before it, and the first after the heading.
        // This puts anna before Anton, so the list ignores letter case rather than following
        // seating order.
        qsizetype last = 0;
        for (const QString nickname : {"anna", "Anton", "Bob", "Carl", "Dora", "Emil", "Fritz", "Gustav", "Zoë"}) {
            const qsizetype at = byNickname.indexOf(nickname, last);
            QVERIFY2(at > last, qPrintable(nickname + QStringLiteral(" in ") + byNickname));
            last = at;
        }
        QVERIFY2(byNickname.contains(QStringLiteral("Zoë Table 1, Seat 1")), qPrintable(byNickname));
        QVERIFY2(byNickname.contains(QStringLiteral("Anton Table 2, Seat 4")), qPrintable(byNickname));

        const QStringList byTable = linesOf(pages.at(1));
        QCOMPARE(byTable.at(0), QStringLiteral("Friday: Seats by Table"));
        QCOMPARE(byTable.at(1), QStringLiteral("Table 1"));
        QCOMPARE(byTable.at(2), QStringLiteral("Seat 1 Zoë"));
        QVERIFY(byTable.contains(QStringLiteral("Table 2")));
        QCOMPARE(byTable.last(), QStringLiteral("Seat 4 Anton"));

        QStringList cards;
        for (const QString &page : pages.mid(2))
            cards << page.simplified();
        QVERIFY2(cards.at(0).contains(QStringLiteral("Table 1 \u00B7 Seat 1 \u00B7 Zoë")), qPrintable(cards.at(0)));
        QVERIFY2(cards.at(1).contains(QStringLiteral("Table 1 \u00B7 Seat 5 \u00B7 Dora")), qPrintable(cards.at(1)));
        QVERIFY2(cards.at(2).contains(QStringLiteral("Table 2 \u00B7 Seat 4 \u00B7 Anton")), qPrintable(cards.at(2)));
        // Nine cards at four to a page make three card pages: seats 1–4 of table 1, then Dora plus
        // the first three of table 2, then Anton alone, hence one "Table " on the last page and
        // four on the first.
        QCOMPARE(cards.at(2).count(QStringLiteral("Table ")), 1);
        QCOMPARE(cards.at(0).count(QStringLiteral("Table ")), 4);
    }

    // A long list goes on to further pages, and no one is left out.
    void longListsRunOn()
    {
        SeatingPlan plan;
        // Ten tables of ten give 100 players, hence 25 card pages. More than 27 pages in total
        // means at least one list runs past a single page.
        for (int table = 1; table <= 10; ++table) {
            plan.openTable(table, 10);
            for (int seat = 1; seat <= 10; ++seat)
                plan.seat({table * 100 + seat, QStringLiteral("Player %1-%2").arg(table).arg(seat)}, {table, seat});
        }
        const QStringList pages = printedPages(plan);
        QVERIFY(pages.size() > 2 + 25);
        // Each name ends where a space begins, also the last one printed.
        const QString all = pages.join(QLatin1Char(' ')).simplified() + QLatin1Char(' ');
        for (int table = 1; table <= 10; ++table) {
            for (int seat = 1; seat <= 10; ++seat) {
                const QString nickname = QStringLiteral("Player %1-%2").arg(table).arg(seat);
                // Each name appears three times: once in each list and once on its card. The
                // trailing space stops "Player 1-1" from also counting inside "Player 1-10".
                QCOMPARE(all.count(nickname + QLatin1Char(' ')), 3);
            }
        }
    }
};

QTEST_MAIN(TestSeatSheets)
#include "tst_SeatSheets.moc"
