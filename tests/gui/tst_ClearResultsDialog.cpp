/*
 * Each test opens the clear-results dialog through the Setup tab's button, usually after
 * addTournaments has stored two tournaments, three results and two players. It then picks a row,
 * scripts the prompter's answer and presses delete. Outcomes are read in three places: the prompts
 * the scripted prompter recorded, row counts queried straight from the database, and the dialog's
 * own list. One test also reads the Results tab's player grid. openDialog also runs
 * checkModelsUnder over the dialog, so every test covers its models as well.
 */
#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "storage/Query.h"
#include "support/GridChoice.h"
#include "support/ModelTesters.h"
#include "support/ProgramTestCase.h"
#include "support/RecordedResults.h"

#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

// "C&lear Tournamentresults" and its dialog on the whole program with a real database.
class TestClearResultsDialog : public ProgramTestCase
{
    Q_OBJECT

private slots:
    // With no tournaments the grid still shows one row of empty cells. Choosing that row and
    // pressing delete must not raise any prompt at all.
    void emptyListDeletesNothing()
    {
        openDialog();
        QVERIFY(dialog().isVisible());
        QCOMPARE(list().model()->headerData(0, Qt::Horizontal).toString(), u"ID"_s);
        QCOMPARE(GridChoice::rows(list()), QStringList({u"|||"_s}));
        list().selectRow(0);
        deleteButton().click();
        QVERIFY(m_env->prompter.shown.isEmpty());
    }

    void listShowsEveryTournament()
    {
        addTournaments();
        openDialog();
        QCOMPARE(list().model()->rowCount(), 2);
        QCOMPARE(list().columnWidth(1), 200);
        // Rows are sorted here because the dialog's order is not fixed. After the sort, tournament
        // 3 comes before tournament 7, and each row ends with the third value given to
        // addTournament (4 and 6).
        QStringList rows = GridChoice::rows(list());
        rows.sort();
        QVERIFY2(rows[0].startsWith(u"3|Monday Cup|"_s) && rows[0].endsWith(u"|4"_s), qPrintable(rows[0]));
        QVERIFY2(rows[1].startsWith(u"7|Friday Cup|"_s) && rows[1].endsWith(u"|6"_s), qPrintable(rows[1]));
    }

    void deleteAsks_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("No keeps everything") << false;
        // Both answers check the whole database afterwards: only tournament 7 and its two results
        // may go, while tournament 3, its result and both players stay.
        QTest::newRow("Yes deletes the tournament and its results") << true;
    }

    void deleteAsks()
    {
        QFETCH(bool, confirmed);
        addTournaments();
        openDialog();
        // The row is looked up by ID, since the dialog's row order is not part of what is tested.
        list().selectRow(rowOfTournament(u"7"_s));
        // The answer is queued before the click that raises the confirmation.
        confirmed ? m_env->prompter.answerYes() : m_env->prompter.answerNo();
        deleteButton().click();

        QCOMPARE(m_env->prompter.texts(), QStringList({u"Delete Tournament 7"_s}));
        QCOMPARE(m_env->prompter.shown[0].kind, ScriptedPrompter::Kind::Confirmation);
        // Recorded results deleted by a slip are gone: Enter keeps them.
        QCOMPARE(m_env->prompter.shown[0].defaultText, u"No"_s);
        QCOMPARE(count(u"select count(*) as n from tournament where tournament_id = 7"_s), confirmed ? 0 : 1);
        QCOMPARE(count(u"select count(*) as n from result where tournament_id = 7"_s), confirmed ? 0 : 2);
        QCOMPARE(count(u"select count(*) as n from tournament where tournament_id = 3"_s), 1);
        QCOMPARE(count(u"select count(*) as n from result where tournament_id = 3"_s), 1);
        QCOMPARE(count(u"select count(*) as n from player"_s), 2);
        QCOMPARE(list().model()->rowCount(), confirmed ? 1 : 2);
        // After a confirmed delete, rowOfTournament finds no row for 7 and returns -1.
        QCOMPARE(rowOfTournament(u"7"_s) >= 0, !confirmed);

        mainWindow().show();
        auto *tabs = widget<QTabWidget>(u"pControl"_s);
        QWidget *resultsTab = widget<QWidget>(u"tabResult"_s);
        tabs->setCurrentWidget(resultsTab);
        QStringList players = GridChoice::rows(*resultsTab->findChild<GridView *>(u"sgResultP"_s));
        players.sort();
        // Bob's only result was in tournament 7, so a confirmed delete drops him from the grid.
        // Anna's totals then halve from 2|20|80|60 to 1|10|40|30, the values of her single result
        // in tournament 3.
        QCOMPARE(players.size(), confirmed ? 1 : 2);
        QVERIFY2(players[0].contains(confirmed ? u"|Anna|1|10|40|30|100%"_s : u"|Anna|2|20|80|60|100%"_s),
                 qPrintable(players[0]));
    }

    void nothingIsDeletedUntilARowIsChosen()
    {
        addTournaments();
        openDialog();
        // Here the list has the focus but no chosen row, so delete must only inform and change
        // nothing.
        GridChoice::focusWithoutChoosing(list());
        deleteButton().click();
        QCOMPARE(m_env->prompter.texts(), QStringList({u"Select a Tournament first."_s}));
        QCOMPARE(m_env->prompter.shown[0].kind, ScriptedPrompter::Kind::Information);
        QCOMPARE(count(u"select count(*) as n from tournament"_s), 2);
        QCOMPARE(count(u"select count(*) as n from result"_s), 3);

        m_env->prompter.clear();
        // The second row, not the one the focus made current.
        GridChoice::clickRow(list(), 1);
        // The ID is read from the clicked cell, so the check does not depend on which tournament
        // sorts second.
        const QString id = GridChoice::cell(list(), 1, 0);
        m_env->prompter.answerYes();
        deleteButton().click();
        QCOMPARE(m_env->prompter.texts(), QStringList({u"Delete Tournament "_s + id}));
        QCOMPARE(count(u"select count(*) as n from tournament where tournament_id = "_s + id), 0);
        QCOMPARE(count(u"select count(*) as n from tournament"_s), 1);
    }

    void failedDeleteDeletesNothing()
    {
        addTournaments();
        // A Firebird exception and a before-delete trigger on result make every result deletion
        // fail. The trigger sits on result only, yet the tournament row must survive too: results
        // and tournament go together or not at all.
        Query(database(), u"create exception results_kept 'Results are kept'"_s).execute();
        Query(database(), u"create trigger keep_results for result before delete as "
                          "begin exception results_kept; end"_s)
            .execute();
        openDialog();
        list().selectRow(rowOfTournament(u"7"_s));
        m_env->prompter.answerYes();
        deleteButton().click();

        // The confirmation is prompt 0 and the database error is prompt 1, shown with the engine's
        // class prefix.
        QCOMPARE(m_env->prompter.shown.size(), 2);
        QCOMPARE(m_env->prompter.shown[1].kind, ScriptedPrompter::Kind::Message);
        QVERIFY2(m_env->prompter.lastText().startsWith(DatabaseError::engineClass + u" - "_s),
                 qPrintable(m_env->prompter.lastText()));
        QVERIFY(m_env->prompter.lastText().contains(u"Results are kept"_s));
        QCOMPARE(count(u"select count(*) as n from tournament where tournament_id = 7"_s), 1);
        QCOMPARE(count(u"select count(*) as n from result where tournament_id = 7"_s), 2);
        QVERIFY(rowOfTournament(u"7"_s) >= 0);
    }

private:
    // The Setup tab's button and the dialog's share a name; each is looked for where it lies.
    QDialog &dialog() { return *widget<QDialog>(u"frmClearData"_s); }
    GridView &list() { return *dialog().findChild<GridView *>(u"sgResultT"_s); }
    QPushButton &deleteButton() { return *dialog().findChild<QPushButton *>(u"btnClearData"_s); }
    Database &database() { return m_app->database(); }

    void openDialog()
    {
        widget<QWidget>(u"tabSetup"_s)->findChild<QPushButton *>(u"btnClearData"_s)->click();
        checkModelsUnder(dialog());
    }

    // A fresh RecordedResults is built for each count, so every call reads the database's current
    // state.
    qint32 count(const QString &select) { return RecordedResults{database()}.count(select); }

    int rowOfTournament(const QString &id)
    {
        // Scans column 0 of every row and returns -1 when no row carries the ID.
        for (int row = 0; row < list().model()->rowCount(); ++row) {
            if (GridChoice::cell(list(), row, 0) == id)
                return row;
        }
        return -1;
    }

    // Tournament 7 with two results and tournament 3 with one.
    void addTournaments()
    {
        RecordedResults data{database()};
        const qint32 anna = data.addPlayer(u"Anna"_s);
        const qint32 bob = data.addPlayer(u"Bob"_s);
        data.addTournament(7, u"Friday Cup"_s, 6, 46082.8);
        data.addTournament(3, u"Monday Cup"_s, 4, 46085.8);
        data.addResult(7, anna, 1, 10, 40);
        data.addResult(7, bob, 2, 10, 20);
        data.addResult(3, anna, 1, 10, 40);
    }
};

QTEST_MAIN(TestClearResultsDialog)
#include "tst_ClearResultsDialog.moc"
