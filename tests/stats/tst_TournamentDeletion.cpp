/*
 * Runs the whole program on a real database and drives the dialog opened by the Setup tab's
 * btnClearData. Its sgResultT lists every tournament, and its own btnClearData deletes the
 * selected one after a confirmation. Answers to prompts are queued on the scripted prompter before
 * the click that asks for them. After a delete the tests check the tournament and result tables by
 * count, the dialog's grid, and the player figures on the Results tab.
 */
#include "app/ProgramWindows.h"
#include "gui/ResultsTab.h"
#include "gui/SetupTab.h"
#include "gui/ufrmMainr5VedevEdudu.h"
#include "stats/RecordedResults.h"
#include "gui/stats/ufrmClearData.h"
#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "support/GridChoice.h"
#include "support/ProgramTestCase.h"
#include "support/TestEnvironment.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// "C&lear Tournamentresults" and its dialog on the whole program with a real database.
class TestTournamentDeletion : public ProgramTestCase
{
    Q_OBJECT

private slots:
    void emptyListDeletesNothing()
    {
        openDialog();
        QVERIFY(dialog().isVisible());
        // Row 0 is the header; with no tournaments one blank row follows, and deleting it asks
        // nothing.
        QCOMPARE(dialog().sgResultT->cell(0, 0), u"ID"_s);
        QCOMPARE(RecordedResults::gridRows(*dialog().sgResultT), QStringList({u"|||"_s}));
        dialog().sgResultT->selectRow(1);
        dialog().btnClearData->click();
        QVERIFY(m_env->prompter.shown.isEmpty());
    }

    void listShowsEveryTournament()
    {
        addTournaments();
        openDialog();
        // The header plus the two tournaments; sorted as text, tournament 3 comes before 7.
        QCOMPARE(dialog().sgResultT->gridRowCount(), 3);
        QCOMPARE(dialog().sgResultT->columnWidth(1), 200);
        const QStringList rows = RecordedResults::sortedRows(*dialog().sgResultT);
        QVERIFY2(rows[0].startsWith(u"3|Monday Cup|"_s) && rows[0].endsWith(u"|4"_s), qPrintable(rows[0]));
        QVERIFY2(rows[1].startsWith(u"7|Friday Cup|"_s) && rows[1].endsWith(u"|6"_s), qPrintable(rows[1]));
    }

    void deleteAsks_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("No keeps everything") << false;
        QTest::newRow("Yes deletes the tournament and its results") << true;
    }

    void deleteAsks()
    {
        QFETCH(bool, confirmed);
        addTournaments();
        openDialog();
        dialog().sgResultT->selectRow(rowOfTournament(u"7"_s));
        // The answer has to be queued before the click, since the confirmation is asked during it.
        confirmed ? m_env->prompter.answerYes() : m_env->prompter.answerNo();
        dialog().btnClearData->click();

        QCOMPARE(m_env->prompter.texts(), QStringList({u"Delete Tournament 7"_s}));
        QCOMPARE(m_env->prompter.shown[0].kind, ScriptedPrompter::Kind::Confirmation);
        // Yes removes tournament 7 with both its results; tournament 3, its result and both
        // players stay either way.
        QCOMPARE(count(u"select count(*) as n from tournament where tournament_id = 7"_s), confirmed ? 0 : 1);
        QCOMPARE(count(u"select count(*) as n from result where tournament_id = 7"_s), confirmed ? 0 : 2);
        QCOMPARE(count(u"select count(*) as n from tournament where tournament_id = 3"_s), 1);
        QCOMPARE(count(u"select count(*) as n from result where tournament_id = 3"_s), 1);
        QCOMPARE(count(u"select count(*) as n from player"_s), 2);
        // The list holds one row fewer after Yes and is unchanged after No.
        QCOMPARE(dialog().sgResultT->gridRowCount(), confirmed ? 2 : 3);
        QCOMPARE(rowOfTournament(u"7"_s) > 0, !confirmed);

        window().pControl->setCurrentWidget(window().tabResult);
        const QStringList players = RecordedResults::sortedRows(*window().tabResult->sgResultP);
        QCOMPARE(players.size(), confirmed ? 1 : 2);
        // With 7 gone Anna keeps only tournament 3: played 1, spent 10, won 40, net 30; Bob, whose
        // only result was in 7, leaves the list.
        QVERIFY2(players[0].contains(confirmed ? u"|Anna|1|10|40|30|100%"_s : u"|Anna|2|20|80|60|100%"_s),
                 qPrintable(players[0]));
    }

    void nothingIsDeletedUntilARowIsChosen()
    {
        addTournaments();
        openDialog();
        // Focus makes a row current without choosing it, and that does not count as a choice.
        GridChoice::focusWithoutChoosing(*dialog().sgResultT);
        dialog().btnClearData->click();
        QCOMPARE(m_env->prompter.texts(), QStringList({u"Select a Tournament first."_s}));
        QCOMPARE(m_env->prompter.shown[0].kind, ScriptedPrompter::Kind::Information);
        QCOMPARE(count(u"select count(*) as n from tournament"_s), 2);
        QCOMPARE(count(u"select count(*) as n from result"_s), 3);

        m_env->prompter.clear();
        // The second row, not the one the focus made current.
        GridChoice::clickRow(*dialog().sgResultT, 2);
        // Read from the grid, as the order of the rows is not fixed.
        const QString id = dialog().sgResultT->cell(0, 2);
        m_env->prompter.answerYes();
        dialog().btnClearData->click();
        QCOMPARE(m_env->prompter.texts(), QStringList({u"Delete Tournament "_s + id}));
        QCOMPARE(count(u"select count(*) as n from tournament where tournament_id = "_s + id), 0);
        QCOMPARE(count(u"select count(*) as n from tournament"_s), 1);
    }

    void failedDeleteDeletesNothing()
    {
        addTournaments();
        // A trigger that raises before any result is deleted makes the delete fail inside the
        // database.
        Query(database(), u"create exception results_kept 'Results are kept'"_s).execute();
        Query(database(), u"create trigger keep_results for result before delete as "
                          "begin exception results_kept; end"_s)
            .execute();
        openDialog();
        dialog().sgResultT->selectRow(rowOfTournament(u"7"_s));
        m_env->prompter.answerYes();
        dialog().btnClearData->click();

        // First the confirmation, then the error message with the engine class and the exception's
        // text.
        QCOMPARE(m_env->prompter.shown.size(), 2);
        QCOMPARE(m_env->prompter.shown[1].kind, ScriptedPrompter::Kind::Message);
        QVERIFY2(m_env->prompter.lastText().startsWith(DatabaseError::engineClass + u" - "_s),
                 qPrintable(m_env->prompter.lastText()));
        QVERIFY(m_env->prompter.lastText().contains(u"Results are kept"_s));
        // The tournament row stays as well, so a failed result delete leaves the tournament in
        // place too.
        QCOMPARE(count(u"select count(*) as n from tournament where tournament_id = 7"_s), 1);
        QCOMPARE(count(u"select count(*) as n from result where tournament_id = 7"_s), 2);
        QVERIFY(rowOfTournament(u"7"_s) > 0);
    }

private:
    TfrmMainr5VedevEdudu &window() { return *m_windows->frmMainr5VedevEdudu; }
    TfrmClearData &dialog() { return *m_windows->frmClearData; }
    Database &database() { return window().database(); }

    void openDialog() { window().tabSetup->btnClearData->click(); }

    // The select must name its counted column n.
    qint32 count(const QString &select) { return RecordedResults{database()}.count(select); }

    // Returns -1 when no row below the header holds the id in column 0.
    int rowOfTournament(const QString &id)
    {
        for (int row = 1; row < dialog().sgResultT->gridRowCount(); ++row) {
            if (dialog().sgResultT->cell(0, row) == id)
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

QTEST_MAIN(TestTournamentDeletion)
#include "tst_TournamentDeletion.moc"
