/*
 * Opens each dialog of the program the way the program opens it, and checks that it fits an 800 ×
 * 560 area at both its opening and minimum size. It also checks that WidgetChecks finds no
 * misplaced controls, that no two visible controls share an Alt mnemonic, and that the Tab chain
 * is sound. init builds a fresh environment for each test function: the database thread on its
 * database, the steps on thread, time and prompter, then the owner widget and the seating. cleanup
 * deletes the owner first, taking every dialog parented to it, then fails if the prompter logged
 * unexpected prompts, then releases the rest. open returns null for an unknown name, which the
 * test rejects.
 */
#include "core/chips/ChipSet.h"
#include "core/entrants/Entrant.h"
#include "core/generator/GeneratorInput.h"
#include "core/structure/BlindStructure.h"
#include "core/tables/Seating.h"
#include "gui/DatabaseSteps.h"
#include "gui/dialogs/AboutDialog.h"
#include "gui/dialogs/BuyInDialog.h"
#include "gui/dialogs/ChipValueSetsDialog.h"
#include "gui/dialogs/ClearResultsDialog.h"
#include "gui/dialogs/DatabaseWaitDialog.h"
#include "gui/dialogs/EliminationDialog.h"
#include "gui/dialogs/GenerateStructureDialog.h"
#include "gui/dialogs/LeagueDialog.h"
#include "gui/dialogs/LevelDialog.h"
#include "gui/dialogs/LiveViewDialog.h"
#include "gui/dialogs/MovePlayerDialog.h"
#include "gui/dialogs/PlayerRegisterDialog.h"
#include "gui/dialogs/ResultsDialog.h"
#include "storage/DatabaseThread.h"
#include "storage/PlayerRegister.h"
#include "support/TestEnvironment.h"
#include "support/WidgetChecks.h"

#include <QRandomGenerator>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// An 800 × 600 screen less a panel.
const QSize smallestScreen(800, 560);

bool fits(const QSize &size)
{
    // Both dimensions must be within the smallest screen; for example 800 × 561 fails on height
    // alone.
    return size.width() <= smallestScreen.width() && size.height() <= smallestScreen.height();
}

QWidget *firstTabStop(QWidget *dialog)
{
    // Walks the focus chain from the widget after the dialog until it loops back to the dialog. It
    // returns the first widget that takes Tab focus, is enabled and would be visible when the
    // dialog is. A null result means the dialog has no Tab stop at all.
    for (QWidget *widget = dialog->nextInFocusChain(); widget != dialog; widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisibleTo(dialog))
            return widget;
    }
    return nullptr;
}

} // namespace

// Every dialog, shown as the director first sees it, fits a small screen with nothing cut off or
// overlapping, also at its smallest, and answers the keyboard: one Alt key a control, and Tab through
// every control once.
class TestDialogLayouts : public QObject
{
    Q_OBJECT

private:
    // Each fixture is rebuilt for every test function by init and released by cleanup, so no
    // dialog or database state carries over between rows.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<DatabaseThread> m_thread;
    std::unique_ptr<DatabaseSteps> m_steps;
    std::unique_ptr<QWidget> m_owner;
    BlindStructure m_structure;
    ChipSet m_chips;
    // A fixed seed of 7 keeps the seating behind the move-player dialog the same on every run.
    QRandomGenerator m_random{7};
    std::unique_ptr<Seating> m_seating;

    // The dialog of that name, opened the way the program opens it.
    QDialog *open(const QString &name)
    {
        QWidget *owner = m_owner.get();
        // The first five dialogs return right after the call that fills them, without the show()
        // at the end of this method.
        if (name == u"level"_s) {
            auto *dialog = new LevelDialog(LevelDialog::Purpose::Add, m_structure, owner);
            dialog->addLevels();
            return dialog;
        }
        if (name == u"buy-in"_s || name == u"buy-in of a large club"_s) {
            if (name == u"buy-in of a large club"_s) {
                // Eighty players are saved before the dialog lists the register, which is the long
                // list the data row expects to scroll.
                PlayerRegister players(m_thread->database());
                for (int number = 1; number <= 80; ++number)
                    players.save(
                        RegisteredPlayer{QString(), u"Player %1"_s.arg(number), u"First"_s, u"Last"_s, QString()});
            }
            auto *dialog = new BuyInDialog(*m_steps, owner);
            dialog->choose({});
            return dialog;
        }
        if (name == u"results"_s) {
            auto *dialog = new ResultsDialog(m_env->prompter, owner);
            Entrant entrant;
            entrant.nickname = u"Ace"_s;
            entrant.place = 1;
            entrant.spent = 20;
            // One entrant, in first place, who spent 20, gives the results dialog a single row to
            // lay out.
            dialog->showResults({entrant});
            return dialog;
        }
        if (name == u"eliminate"_s) {
            auto *dialog = new EliminationDialog(owner);
            // Three nicknames give the elimination dialog something to choose from.
            dialog->choose({u"Ace"_s, u"Bluff"_s, u"Chip"_s});
            return dialog;
        }
        if (name == u"generator"_s) {
            auto *dialog = new GenerateStructureDialog(owner);
            // Default generator input and a single chip choice built from the test's chip set.
            dialog->generate(GeneratorInput{}, {ChipChoice{u"Standard Valueset"_s, ChipCase::fromChipSet(m_chips)}});
            return dialog;
        }
        // The dialogs below only need constructing before they are shown; an unmatched name leaves
        // this null, and nothing is shown.
        QDialog *dialog = nullptr;
        if (name == u"player register"_s)
            dialog = new PlayerRegisterDialog(*m_steps, m_env->prompter, owner);
        else if (name == u"league"_s)
            dialog = new LeagueDialog(*m_steps, m_env->prompter, owner);
        else if (name == u"chip sets"_s)
            dialog = new ChipValueSetsDialog(*m_steps, m_chips, m_env->prompter, owner);
        else if (name == u"live view"_s)
            dialog = new LiveViewDialog(owner);
        else if (name == u"move player"_s)
            dialog = new MovePlayerDialog(*m_seating, owner);
        else if (name == u"clear results"_s)
            dialog = new ClearResultsDialog(*m_steps, m_env->prompter, owner);
        else if (name == u"database wait"_s) {
            // As the director sees it once the wait has gone on long enough to be given up.
            auto *wait = new DatabaseWaitDialog(true, owner);
            wait->offerCancel();
            dialog = wait;
        } else if (name == u"about"_s)
            dialog = new AboutDialog(owner);
        if (dialog)
            dialog->show();
        return dialog;
    }

private slots:
    // The order matters, because each later object is built on references to earlier ones: the
    // thread on the environment's database, the steps on the thread, and the seating on time and
    // the random generator.
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_thread = std::make_unique<DatabaseThread>(m_env->services.database);
        m_steps = std::make_unique<DatabaseSteps>(*m_thread, m_env->time, m_env->prompter);
        m_owner = std::make_unique<QWidget>();
        m_seating = std::make_unique<Seating>(m_env->time, m_random);
    }

    void cleanup()
    {
        // Deleting the owner first destroys every dialog parented to it while the steps, thread
        // and environment they use still exist.
        m_owner.reset();
        // Checked after the dialogs are gone, so any prompt they raised while closing is counted
        // too.
        QVERIFY2(m_env->prompter.unexpected.isEmpty(), qPrintable(m_env->prompter.unexpected.join(u"; "_s)));
        m_seating.reset();
        m_steps.reset();
        m_thread.reset();
        m_env.reset();
    }

    // takesFocus is true for every dialog except about, in which firstTabStop must find no stop.
    void fitsAndAnswersTheKeyboard_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("takesFocus");
        // "buy-in of a large club": a register too long for any screen, which the list scrolls.
        for (const char *name :
             {"level", "buy-in", "buy-in of a large club", "results", "generator", "player register", "league",
              "chip sets", "live view", "move player", "clear results", "database wait", "eliminate"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        // A window of texts alone.
        QTest::newRow("about") << u"about"_s << false;
    }

    void fitsAndAnswersTheKeyboard()
    {
        QFETCH(QString, dialog);
        QFETCH(bool, takesFocus);
        QDialog *opened = open(dialog);
        QVERIFY(opened);
        // Activated and awaited so that focus and geometry have settled before anything is
        // measured.
        opened->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(opened));

        // Both the opening size and the minimum size must fit; the failure message gives the
        // actual numbers.
        QVERIFY2(fits(opened->size()), qPrintable(u"opens at %1 × %2"_s.arg(opened->width()).arg(opened->height())));
        QVERIFY2(fits(opened->minimumSize()),
                 qPrintable(u"is at least %1 × %2"_s.arg(opened->minimumWidth()).arg(opened->minimumHeight())));
        const QStringList opening = WidgetChecks::placementProblems(opened);
        QVERIFY2(opening.isEmpty(), qPrintable(opening.join(u"; "_s)));

        // Only visible controls are checked for a shared Alt key.
        const QStringList clashes = WidgetChecks::mnemonicClashes(WidgetChecks::visibleControls(opened));
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u"; "_s)));

        QWidget *first = firstTabStop(opened);
        // A dialog that takes focus must have a first Tab stop, and the about window must have
        // none.
        QCOMPARE(first != nullptr, takesFocus);
        if (first) {
            // The chain is checked starting from that first stop.
            const QStringList chain = WidgetChecks::focusChainProblems(first, opened);
            QVERIFY2(chain.isEmpty(), qPrintable(chain.join(u"; "_s)));
        }

        // Made as small as the director can make it, it still shows every control whole.
        opened->resize(opened->minimumSize());
        // Placement is checked again at the minimum size, where controls are most crowded.
        const QStringList smallest = WidgetChecks::placementProblems(opened);
        QVERIFY2(smallest.isEmpty(), qPrintable(smallest.join(u"; "_s)));
    }
};

QTEST_MAIN(TestDialogLayouts)
#include "tst_DialogLayouts.moc"
