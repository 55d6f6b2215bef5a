#include "core/text/DateTime.h"
#include "gui/DatabaseSteps.h"
#include "gui/LeagueTab.h"
#include "gui/widgets/GridView.h"
#include "gui/widgets/IntegerEdit.h"
#include "gui/widgets/LeagueChart.h"
#include "league/StandingsCsv.h"
#include "storage/DatabaseThread.h"
#include "storage/Query.h"
#include "storage/TournamentDeletion.h"
#include "support/GridChoice.h"
#include "support/PdfPrinter.h"
#include "support/RecordedResults.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Cup 1 on 1 March 2026, 20:00, Cup 2 to Cup 4 on the days after. Worked out when asked: the date-time
// helper's own constants are not made yet while the test's statics are.
double firstStart()
{
    return DateTime::fromQDateTime(QDateTime(QDate(2026, 3, 1), QTime(20, 0)));
}

// What the league dialog is to hold when Save is pressed; what is not set stays as the dialog shows it.
struct Entry
{
    std::optional<QString> name;
    std::optional<QString> formula;
    std::optional<QString> formulaText;
    std::optional<int> bestOf;
    std::optional<int> minimumEvents;
    // Tournaments to uncheck, by their place in the checklist.
    QList<int> uncheck;

    Entry named(const QString &text) const
    {
        Entry entry = *this;
        entry.name = text;
        return entry;
    }
    Entry scoring(const QString &kind, const QString &text = QString()) const
    {
        Entry entry = *this;
        entry.formula = kind;
        entry.formulaText = text;
        return entry;
    }
    Entry counting(int best, int minimum = 1) const
    {
        Entry entry = *this;
        entry.bestOf = best;
        entry.minimumEvents = minimum;
        return entry;
    }
    Entry leavingOut(const QList<int> &rows) const
    {
        Entry entry = *this;
        entry.uncheck = rows;
        return entry;
    }
};

} // namespace

Q_DECLARE_METATYPE(Entry)

// The League tab over a real embedded database, as a director uses it: leagues made, changed and
// deleted, their standings with best-of and minimum, exported, printed and offered to the live view.
class TestLeagueTab : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<DatabaseThread> m_thread;
    std::unique_ptr<DatabaseSteps> m_steps;
    std::unique_ptr<PdfPrinter> m_printer;
    std::unique_ptr<LeagueTab> m_tab;
    std::unique_ptr<QAbstractItemModelTester> m_standingsTester;
    std::unique_ptr<QAbstractItemModelTester> m_playerTester;
    // What the league dialog showed when it came up: the checklist's lines, the formula and the dates.
    QStringList m_dialogShowed;

    ScriptedPrompter &prompter() { return m_env->prompter; }
    RecordedResults recorded() { return RecordedResults{m_thread->database()}; }
    template <typename Widget>
    Widget *control(const QString &name)
    {
        auto *found = m_tab->findChild<Widget *>(name);
        if (!found)
            qFatal("No widget named %s", qPrintable(name));
        return found;
    }
    GridView &standingsGrid() { return *control<GridView>(u"sgStandings"_s); }
    GridView &playerGrid() { return *control<GridView>(u"sgLeaguePlayer"_s); }
    QComboBox &leagueBox() { return *control<QComboBox>(u"cbLeague"_s); }
    QLabel &stateLine() { return *control<QLabel>(u"lLeagueState"_s); }

    static QStringList rows(const GridView &grid)
    {
        QStringList lines;
        for (int row = 0; row < grid.model()->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < grid.model()->columnCount(); ++column)
                cells << GridChoice::cell(grid, row, column);
            lines << cells.join(u'|');
        }
        return lines;
    }

    // Runs `script` on the league dialog once it is up, inside its own event loop; the dialog is
    // cancelled afterwards if the script left it open, so that no test waits on it.
    QPointer<QTimer> onDialog(const std::function<void(QDialog &)> &script)
    {
        auto *look = new QTimer(m_tab.get());
        look->setInterval(0);
        connect(look, &QTimer::timeout, look, [this, look, script] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != u"frmLeague"_s)
                return;
            look->stop();
            look->deleteLater();
            m_dialogShowed.clear();
            auto *list = dialog->findChild<QListWidget *>(u"lbLeagueTournaments"_s);
            for (int row = 0; row < list->count(); ++row) {
                QListWidgetItem *item = list->item(row);
                m_dialogShowed << (item->checkState() == Qt::Checked ? u"[x] "_s : u"[ ] "_s) + item->text();
            }
            m_dialogShowed << dialog->findChild<QComboBox *>(u"cbFormula"_s)->currentText();
            m_dialogShowed << dialog->findChild<QDateEdit *>(u"dFrom"_s)->date().toString(Qt::ISODate) + u" - "_s
                                  + dialog->findChild<QDateEdit *>(u"dTo"_s)->date().toString(Qt::ISODate);
            script(*dialog);
            if (dialog->isVisible())
                dialog->findChild<QPushButton *>(u"btnCancelLeague"_s)->click();
        });
        look->start();
        return look;
    }

    static void fill(QDialog &dialog, const Entry &entry)
    {
        if (entry.name)
            dialog.findChild<QLineEdit *>(u"eLeagueName"_s)->setText(*entry.name);
        if (entry.formula) {
            auto *formula = dialog.findChild<QComboBox *>(u"cbFormula"_s);
            formula->setCurrentIndex(formula->findText(*entry.formula));
        }
        if (entry.formulaText)
            dialog.findChild<QLineEdit *>(u"eFormula"_s)->setText(*entry.formulaText);
        if (entry.bestOf)
            dialog.findChild<IntegerEdit *>(u"eBestOf"_s)->setValue(*entry.bestOf);
        if (entry.minimumEvents)
            dialog.findChild<IntegerEdit *>(u"eMinEvents"_s)->setValue(*entry.minimumEvents);
        auto *list = dialog.findChild<QListWidget *>(u"lbLeagueTournaments"_s);
        for (int row : entry.uncheck)
            list->item(row)->setCheckState(Qt::Unchecked);
    }

    // Fills the dialog that `button` opens and presses Save; true when the dialog closed on it.
    bool saveThrough(const QString &button, const Entry &entry)
    {
        bool closed = false;
        const QPointer<QTimer> look = onDialog([&](QDialog &dialog) {
            fill(dialog, entry);
            dialog.findChild<QPushButton *>(u"btnSaveLeague"_s)->click();
            closed = !dialog.isVisible();
        });
        control<QPushButton>(button)->click();
        // A dialog that never came up leaves no script behind for a later one.
        delete look.data();
        return closed;
    }

    bool newLeague(const Entry &entry) { return saveThrough(u"btnNewLeague"_s, entry); }
    bool editLeague(const Entry &entry) { return saveThrough(u"btnEditLeague"_s, entry); }

    void showTab()
    {
        m_tab->show();
        m_tab->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_tab.get()));
    }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_thread = std::make_unique<DatabaseThread>(m_env->services.database);
        m_steps = std::make_unique<DatabaseSteps>(*m_thread, m_env->time, m_env->prompter);
        m_printer = std::make_unique<PdfPrinter>(m_env->folder.filePath(u"standings.pdf"_s));
        m_tab = std::make_unique<LeagueTab>(*m_steps, m_env->prompter, *m_printer);
        m_standingsTester = std::make_unique<QAbstractItemModelTester>(
            standingsGrid().model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_playerTester = std::make_unique<QAbstractItemModelTester>(
            playerGrid().model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void cleanup()
    {
        QVERIFY2(prompter().unexpected.isEmpty(), qPrintable(prompter().unexpected.join(u"; "_s)));
        QVERIFY(prompter().allAnswersUsed());
        m_playerTester.reset();
        m_standingsTester.reset();
        m_tab.reset();
        m_steps.reset();
        m_thread.reset();
        m_printer.reset();
        m_env.reset();
    }

    // A league made, chosen, changed to its best two of three with a minimum, and deleted.
    void seasonOfADirector()
    {
        recorded().addThreeTournaments(firstStart());
        QSignalSpy pages(m_tab.get(), &LeagueTab::pageChanged);
        showTab();
        QVERIFY(!stateLine().isVisibleTo(m_tab.get()));
        QCOMPARE(leagueBox().count(), 0);
        QVERIFY(!control<QPushButton>(u"btnEditLeague"_s)->isEnabled());
        QVERIFY(!control<QPushButton>(u"btnDeleteLeague"_s)->isEnabled());
        QVERIFY(!control<QPushButton>(u"btnExportStandings"_s)->isEnabled());

        QVERIFY(newLeague(Entry().named(u"Spring"_s)));
        // A new league: the first and the last recorded day, "Linear", every tournament checked.
        QCOMPARE(m_dialogShowed.size(), 6);
        QVERIFY(m_dialogShowed.first().startsWith(u"[x] "_s));
        QVERIFY(m_dialogShowed.at(0).endsWith(u"Cup 1"_s));
        QVERIFY(m_dialogShowed.at(3).endsWith(u"Cup 4"_s));
        QCOMPARE(m_dialogShowed.at(4), u"Linear"_s);
        QCOMPARE(m_dialogShowed.at(5), u"2026-03-01 - 2026-03-04"_s);
        QCOMPARE(leagueBox().currentText(), u"Spring"_s);
        // n - f + 1: Anna 5 + 2 + 5, Bob 4 + 4 + 3, Eve 6 + 1; Dora's second place beats Carl's third.
        QCOMPARE(rows(standingsGrid()), (QStringList{u"1|Anna|12.00|3|1|1|2|47.75"_s, u"2|Bob|11.00|3|1|1|1|1234.5"_s,
                                                     u"3|Eve|7.00|2|1|1|1|30"_s, u"4|Dora|3.00|1|0|2|0|0"_s,
                                                     u"5|Carl|3.00|1|0|3|0|0"_s, u"6|Fay|1.00|1|0|5|1|10.1"_s}));
        QCOMPARE(control<LeagueChart>(u"chLeague"_s)->lineNames(),
                 (QStringList{u"Anna"_s, u"Bob"_s, u"Eve"_s, u"Dora"_s, u"Carl"_s}));
        QVERIFY(pages.last().first().toString().contains(u"<td>Anna</td>"_s));

        GridChoice::clickRow(standingsGrid(), 0);
        QCOMPARE(rows(playerGrid()).size(), 3);
        QVERIFY(rows(playerGrid()).first().contains(u"|Cup 1|1|5|5.00|Yes"_s));

        // Best two count, ranked from three tournaments, Cup 4 left out.
        QVERIFY(editLeague(Entry().counting(2, 3).leavingOut(QList<int>{3})));
        QCOMPARE(m_dialogShowed.at(4), u"Linear"_s);
        QCOMPARE(rows(standingsGrid()), (QStringList{u"1|Anna|10.00|3|1|1|2|47.75"_s, u"2|Bob|8.00|3|1|1|1|1234.5"_s,
                                                     u"|Eve|6.00|1|1|1|1|30"_s, u"|Dora|3.00|1|0|2|0|0"_s,
                                                     u"|Carl|3.00|1|0|3|0|0"_s, u"|Fay|1.00|1|0|5|1|10.1"_s}));
        GridChoice::clickRow(standingsGrid(), 0);
        // Anna's 2 points of Cup 2 do not count.
        QCOMPARE(rows(playerGrid()).at(1).section(u'|', 1), u"Cup 2|3|4|2.00|No"_s);

        // The checklist remembers what was left out.
        QVERIFY(editLeague(Entry()));
        QVERIFY(m_dialogShowed.at(3).startsWith(u"[ ] "_s));
        QCOMPARE(rows(standingsGrid()).first(), u"1|Anna|10.00|3|1|1|2|47.75"_s);

        prompter().answerNo();
        control<QPushButton>(u"btnDeleteLeague"_s)->click();
        QCOMPARE(prompter().shown.last().text, u"Delete the league \"Spring\"?"_s);
        QCOMPARE(prompter().shown.last().defaultText, u"No"_s);
        QCOMPARE(leagueBox().count(), 1);
        prompter().answerYes();
        control<QPushButton>(u"btnDeleteLeague"_s)->click();
        QCOMPARE(leagueBox().count(), 0);
        QCOMPARE(rows(standingsGrid()), QStringList{u"|||||||"_s});
        QVERIFY(!control<QPushButton>(u"btnEditLeague"_s)->isEnabled());
        QVERIFY(pages.last().first().toString().contains(u"No league"_s));
    }

    void refusedAtSave_data()
    {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << Entry().named(u"  "_s) << u"You have to name your League"_s;
        QTest::newRow("name the database cannot hold")
            << Entry().named(u"Spring ✓"_s)
            << u"The league name cannot hold the character \"✓\": only Western European (Windows-1252) characters "
               "can be stored. Please replace it."_s;
        QTest::newRow("name of another league")
            << Entry().named(u"WINTER"_s) << u"There is a league named \"WINTER\" already."_s;
        QTest::newRow("expression that does not parse")
            << Entry().named(u"Spring"_s).scoring(u"Custom"_s, u"n - f +"_s) << u"The formula cannot be used: "_s;
        QTest::newRow("unknown variable")
            << Entry().named(u"Spring"_s).scoring(u"Custom"_s, u"n - x"_s) << u"The formula cannot be used: "_s;
        QTest::newRow("no number for a result") << Entry().named(u"Spring"_s).scoring(u"Custom"_s, u"ln(w)"_s)
                                                << u"The formula cannot be used: it gives "_s;
        QTest::newRow("table that is no list")
            << Entry().named(u"Spring"_s).scoring(u"Table"_s, u"25, 18"_s) << u"The points table cannot be used: "_s;
    }

    // The dialog stays open with what was typed, and nothing is stored.
    void refusedAtSave()
    {
        QFETCH(Entry, entry);
        QFETCH(QString, message);
        recorded().addThreeTournaments(firstStart());
        showTab();
        QVERIFY(newLeague(Entry().named(u"Winter"_s)));
        QVERIFY(!newLeague(entry));
        QVERIFY(!prompter().shown.isEmpty());
        QVERIFY2(prompter().lastText().startsWith(message), qPrintable(prompter().lastText()));
        QCOMPARE(leagueBox().count(), 1);
        QCOMPARE(recorded().countRows(u"league"_s), 1);
    }

    // muparser's message names where the fault is.
    void expressionRefusedWithItsPosition()
    {
        recorded().addThreeTournaments(firstStart());
        showTab();
        QVERIFY(!newLeague(Entry().named(u"Spring"_s).scoring(u"Custom"_s, u"n - f + x"_s)));
        QCOMPARE(prompter().shown.last().kind, ScriptedPrompter::Kind::Error);
        QVERIFY2(prompter().lastText().contains(u"position 8"_s), qPrintable(prompter().lastText()));
        QVERIFY(newLeague(Entry().named(u"Spring"_s).scoring(u"Custom"_s, u"if(f == 1, 25, max(0, 10 - f))"_s)));
        QCOMPARE(rows(standingsGrid()).first(), u"1|Anna|40.00|3|1|1|2|47.75"_s);
    }

    void exportedStandingsReadBack()
    {
        recorded().addThreeTournaments(firstStart());
        showTab();
        QVERIFY(newLeague(Entry().named(u"Spring, \"A\""_s)));
        const QString path = m_env->folder.filePath(u"spring.csv"_s);
        prompter().answerFile(path);
        control<QPushButton>(u"btnExportStandings"_s)->click();
        QCOMPARE(prompter().shown.last().kind, ScriptedPrompter::Kind::SaveFile);
        QCOMPARE(prompter().shown.last().defaultText, u"Spring, \"A\".csv"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
        QCOMPARE(lines.first(), u"Rank,Player,Points,Played,Wins,Best,In The Money,$-Won"_s);
        QStringList shown = rows(standingsGrid());
        shown.replaceInStrings(u"|"_s, u","_s);
        QCOMPARE(lines.mid(1), shown);
    }

    void printedStandings()
    {
        recorded().addThreeTournaments(firstStart());
        showTab();
        QVERIFY(newLeague(Entry().named(u"Café League"_s).scoring(u"Table"_s, u"25 18 13"_s).counting(2)));
        control<QPushButton>(u"btnPrintStandings"_s)->click();
        QCOMPARE(m_printer->printed, 1);
        const QString text = m_printer->text();
        QVERIFY2(text.contains(u"Café League"_s), qPrintable(text));
        QVERIFY2(text.contains(u"From 2026-03-01 to 2026-03-04"_s), qPrintable(text));
        QVERIFY2(text.contains(u"Points: Table (25 18 13)"_s), qPrintable(text));
        QVERIFY2(text.contains(u"best 2 count"_s), qPrintable(text));
        QVERIFY2(text.contains(u"Rank"_s) && text.contains(u"In The Money"_s), qPrintable(text));
        // Best two of 25, 18 and 13 a place: Anna, Bob and Eve all have 43 and a win; Eve played fewer,
        // Anna and Bob share the next rank.
        for (const QString &line : {u"1\\s+Eve\\s+43\\.00"_s, u"2\\s+Anna\\s+43\\.00"_s, u"2\\s+Bob\\s+43\\.00"_s})
            QVERIFY2(text.contains(QRegularExpression(line)), qPrintable(text));
    }

    void deletedTournamentLeavesTheStandings_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Refresh button") << false;
        QTest::newRow("F5") << true;
    }

    // Clear Results at this or another station: the tournament leaves the league once the tab reads again.
    void deletedTournamentLeavesTheStandings()
    {
        QFETCH(bool, byKey);
        recorded().addThreeTournaments(firstStart());
        showTab();
        QVERIFY(newLeague(Entry().named(u"Spring"_s)));
        QCOMPARE(rows(standingsGrid()).size(), 6);
        QVERIFY(TournamentDeletion(m_thread->database()).deleteTournament(1));
        if (byKey) {
            // The key goes to the window that is active again once the dialog has gone.
            m_tab->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(m_tab.get()));
            QTest::keyClick(m_tab.get(), Qt::Key_F5);
        } else {
            control<QPushButton>(u"btnLeagueRefresh"_s)->click();
        }
        // Bob and Eve: 7 points, a win, a first place and two tournaments each; Anna 7 without a win.
        QCOMPARE(rows(standingsGrid()).mid(0, 3),
                 (QStringList{u"1|Bob|7.00|2|1|1|0|0"_s, u"1|Eve|7.00|2|1|1|1|30"_s, u"3|Anna|7.00|2|0|2|1|.25"_s}));
        QCOMPARE(rows(standingsGrid()).size(), 4);
    }

    // A database holding a table LEAGUE of its own cannot get the league's tables: the tab says why,
    // offers nothing, and the database works as before.
    void databaseThatCannotHoldLeagues()
    {
        Query(m_thread->database(), u"create table league (x integer)"_s).execute();
        recorded().addThreeTournaments(firstStart());
        showTab();
        QVERIFY(stateLine().isVisibleTo(m_tab.get()));
        QVERIFY2(
            stateLine().text().startsWith(u"This database has no tables for leagues, and they could not be made: "_s),
            qPrintable(stateLine().text()));
        QVERIFY(!control<QPushButton>(u"btnNewLeague"_s)->isEnabled());
        QCOMPARE(recorded().countRows(u"result"_s), 12);
        QVERIFY(TournamentDeletion(m_thread->database()).deleteTournament(1));
    }
};

QTEST_MAIN(TestLeagueTab)
#include "tst_LeagueTab.moc"
