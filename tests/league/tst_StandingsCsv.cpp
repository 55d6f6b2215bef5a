/*
 * Tests StandingsCsv, which writes a Standings table as CSV bytes and saves those bytes to a file.
 * A strict RFC 4180 reader here parses the text back, so readBack checks content across quoting
 * and embedded line breaks, while another test pins the exact bytes. One two-night league, scored
 * as a third of what was won, serves every test, and cleanup restores the C locale after each one
 * because readBack changes the default. Saving must replace an older file whole, and on failure
 * must report the path and leave no file in the folder.
 */
#include "league/Standings.h"
#include "league/StandingsCsv.h"
#include "support/LeagueResults.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Table = QList<QStringList>;

// Reads CSV as RFC 4180 has it, strictly: records end in CR LF, a quoted field may hold commas, quotation
// marks (doubled) and line breaks; anything else (a lone line feed, text after a closing quotation mark)
// is an error.
Table parseCsv(const QString &text, QString &error)
{
    Table records;
    QStringList record;
    QString field;
    qsizetype at = 0;
    // A quotation mark opens a quoted field only before anything else has been read into that
    // field.
    bool fieldStarted = false;
    while (at < text.size()) {
        const QChar character = text.at(at);
        if (character == u'"' && !fieldStarted) {
            ++at;
            for (;;) {
                if (at >= text.size()) {
                    error = u"a quoted field does not end"_s;
                    return {};
                }
                if (text.at(at) == u'"') {
                    // Inside a quoted field, two quotation marks stand for one.
                    if (at + 1 < text.size() && text.at(at + 1) == u'"') {
                        field += u'"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                field += text.at(at++);
            }
            fieldStarted = true;
            // Only a comma or CR may follow a closing quote. End of text is let through here and
            // rejected below as a record not ending in CR LF.
            if (at < text.size() && text.at(at) != u',' && text.at(at) != u'\r') {
                error = u"text after a closing quotation mark at %1"_s.arg(at);
                return {};
            }
        } else if (character == u',') {
            record.append(field);
            field.clear();
            fieldStarted = false;
            ++at;
        } else if (character == u'\r') {
            // CR must be followed by LF, and the pair closes both field and record.
            if (at + 1 >= text.size() || text.at(at + 1) != u'\n') {
                error = u"a carriage return without a line feed at %1"_s.arg(at);
                return {};
            }
            record.append(field);
            records.append(record);
            record.clear();
            field.clear();
            fieldStarted = false;
            at += 2;
        } else if (character == u'\n' || character == u'"') {
            error = u"a bare %1 at %2"_s.arg(character == u'\n' ? u"line feed"_s : u"quotation mark"_s).arg(at);
            return {};
        } else {
            field += character;
            fieldStarted = true;
            ++at;
        }
    }
    // Text that ends straight after CR LF leaves both empty; anything else means the last record
    // was cut short. Empty text yields no records.
    if (fieldStarted || !record.isEmpty()) {
        error = u"the last record does not end in CR LF"_s;
        return {};
    }
    return records;
}

// One night of six: nicknames that need quoting and one beyond ASCII; points a third of what was won.
Standings nightStandings(int minimumEvents = 1)
{
    const LeagueTournament night = LeagueTournament::on(1, u"Night"_s, QDate(2026, 3, 6), 6, 10, 60, 3);
    const LeagueTournament second = LeagueTournament::on(2, u"Second"_s, QDate(2026, 3, 13), 6, 10, 60, 3);
    const QList<LeagueResult> results{night.result(1, u"Zoë"_s, 1, 10, 20),
                                      night.result(2, u"O'Neil, Jr."_s, 2, 10, 10),
                                      night.result(3, u"The \"Rock\""_s, 3, 10, 47.5),
                                      night.result(4, u"Two\r\nLines"_s, 4),
                                      night.result(5, u"Ann"_s, 5),
                                      second.result(1, u"Zoë"_s, 1, 10, 0.5)};
    LeagueRules rules;
    rules.tournaments = {1, 2};
    rules.formula = PointsFormula::Kind::Custom;
    // The points are w / 3: Zoë (20 + 0.5) / 3 = 6.83, the Rock 47.5 / 3 = 15.83 and O'Neil 10 / 3
    // = 3.33.
    rules.formulaText = u"w / 3"_s;
    rules.minimumEvents = minimumEvents;
    return Standings::compute(results, rules);
}

} // namespace

// The standings as a spreadsheet reads them, written and read back.
class TestStandingsCsv : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this after every test function, so the German locale set by readBack never
    // reaches the tests that follow.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void readBack_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("C locale") << QLocale::c();
        // A locale with a decimal comma changes neither the points nor the money.
        QTest::newRow("German locale") << QLocale(QLocale::German, QLocale::Germany);
    }

    void readBack()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        // With a minimum of 2, only Zoë, who played both nights, gets a rank; the others follow in
        // table order with an empty rank cell.
        const QByteArray bytes = StandingsCsv::text(nightStandings(2));
        const QString text = QString::fromUtf8(bytes);
        // Decoding and encoding again reproduce the bytes only if the output is valid UTF-8.
        QCOMPARE(text.toUtf8(), bytes);
        QString error;
        const Table records = parseCsv(text, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(records, Table({
                              {u"Rank"_s, u"Player"_s, u"Points"_s, u"Played"_s, u"Wins"_s, u"Best"_s,
                               u"In The Money"_s, u"$-Won"_s},
                              {u"1"_s, u"Zoë"_s, u"6.83"_s, u"2"_s, u"2"_s, u"1"_s, u"2"_s, u"20.5"_s},
                              {QString(), u"The \"Rock\""_s, u"15.83"_s, u"1"_s, u"0"_s, u"3"_s, u"1"_s, u"47.5"_s},
                              {QString(), u"O'Neil, Jr."_s, u"3.33"_s, u"1"_s, u"0"_s, u"2"_s, u"1"_s, u"10"_s},
                              {QString(), u"Two\r\nLines"_s, u"0.00"_s, u"1"_s, u"0"_s, u"4"_s, u"0"_s, u"0"_s},
                              {QString(), u"Ann"_s, u"0.00"_s, u"1"_s, u"0"_s, u"5"_s, u"0"_s, u"0"_s},
                          }));
    }

    // Only the fields that need them are quoted, and the text is UTF-8 without a byte-order mark.
    void quotingAsLittleAsNeeded()
    {
        const QByteArray bytes = StandingsCsv::text(nightStandings());
        // With a minimum of 1, the Rock's 15.83 leads Zoë's 6.83. Only fields holding commas,
        // quotation marks or CR LF are quoted.
        QCOMPARE(bytes, QByteArray("Rank,Player,Points,Played,Wins,Best,In The Money,$-Won\r\n"
                                   "1,\"The \"\"Rock\"\"\",15.83,1,0,3,1,47.5\r\n"
                                   "2,Zo\xc3\xab,6.83,2,2,1,2,20.5\r\n"
                                   "3,\"O'Neil, Jr.\",3.33,1,0,2,1,10\r\n"
                                   "4,\"Two\r\nLines\",0.00,1,0,4,0,0\r\n"
                                   "5,Ann,0.00,1,0,5,0,0\r\n"));
    }

    void anEmptyLeagueIsItsHeader()
    {
        // Default rules with no results still give the header row and its CR LF.
        QCOMPARE(StandingsCsv::text(Standings::compute({}, LeagueRules())),
                 QByteArray("Rank,Player,Points,Played,Wins,Best,In The Money,$-Won\r\n"));
    }

    void savedWhole()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"standings.csv"_s);
        // A longer file already sits at the path, so any old bytes left after the new text would
        // show in the comparison.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older export that is longer than nothing at all");
        old.close();
        QCOMPARE(StandingsCsv::save(nightStandings(), path), Outcome::done());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), StandingsCsv::text(nightStandings()));
        // No second file remains in the folder beside the export.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({u"standings.csv"_s}));
    }

    void notSaved_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a folder that does not exist") << u"missing/standings.csv"_s;
        // Each run creates "taken" as a folder, so saving to that path must fail.
        QTest::newRow("a folder in the file's place") << u"taken"_s;
    }

    void notSaved()
    {
        QFETCH(QString, name);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(u"taken"_s));
        const QString path = folder.filePath(name);
        const Outcome outcome = StandingsCsv::save(nightStandings(), path);
        QCOMPARE(outcome.kind(), Outcome::Kind::Error);
        const QString start =
            u"The standings could not be saved to the file \"%1\": "_s.arg(QDir::toNativeSeparators(path));
        // The message must give the path in native separators and continue with more than one
        // character after the prefix.
        QVERIFY2(outcome.text().startsWith(start) && outcome.text().size() > start.size() + 1,
                 qPrintable(outcome.text()));
        // The folder standing in the file's place survives the failed save.
        QVERIFY(QFileInfo(folder.filePath(u"taken"_s)).isDir());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestStandingsCsv)
#include "tst_StandingsCsv.moc"
