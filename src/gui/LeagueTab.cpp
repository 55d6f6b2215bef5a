/*
 * Builds the League tab: a league chooser and buttons at the top, the standings grid, and below it
 * the chosen player's tournaments beside a chart of the leaders. Every database read goes through
 * DatabaseSteps. prepare must succeed once before anything loads. After that, loadLeagues fills
 * the chooser and sets m_league, and loadStandings computes m_standings for that league and feeds
 * the grids, the chart and pageChanged. loadStandings dereferences m_league, so each caller checks
 * it after loadLeagues. updateButtons runs after these steps because the buttons depend on
 * m_ready, m_league and the standings' problem.
 */
#include "gui/LeagueTab.h"

#include "gui/Asking.h"
#include "gui/DatabaseSteps.h"
#include "gui/DocumentPrinter.h"
#include "gui/LeagueCells.h"
#include "gui/Prompter.h"
#include "gui/dialogs/LeagueDialog.h"
#include "gui/widgets/GridView.h"
#include "gui/widgets/LeagueChart.h"
#include "league/StandingsCsv.h"
#include "league/StandingsPage.h"
#include "storage/DatabaseTables.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QSplitter>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// The button is parented to the tab, so Qt deletes it with the tab. Its object name is what lets
// it be found by name.
QPushButton *addButton(QHBoxLayout *row, QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    row->addWidget(button);
    return button;
}

// Distinct ids of the tournaments that have results. Duplicates collapse, so five results from two
// tournaments give two ids.
QSet<qint32> tournamentsOf(const QList<LeagueResult> &results)
{
    QSet<qint32> ids;
    for (const LeagueResult &result : results)
        ids.insert(result.tournamentId);
    return ids;
}

} // namespace

LeagueTab::LeagueTab(DatabaseSteps &steps, Prompter &prompter, DocumentPrinter &printer, QWidget *parent)
    : GradientPanel(QStringLiteral("tsLeague"), parent)
    , m_steps(steps)
    , m_prompter(prompter)
    , m_printer(printer)
{
    auto *chooserLabel = new QLabel(QStringLiteral("League"), this);
    chooserLabel->setTextFormat(Qt::PlainText);
    m_chooser = new QComboBox(this);
    m_chooser->setObjectName(QStringLiteral("cbLeague"));
    // Room for a long name where the window has it, without pushing the buttons out of a small one.
    m_chooser->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // At least twelve characters stay visible, and the width grows up to the 320-pixel cap.
    m_chooser->setMinimumContentsLength(12);
    m_chooser->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_chooser->setMaximumWidth(320);
    chooserLabel->setBuddy(m_chooser);
    auto *top = new QHBoxLayout;
    top->addWidget(chooserLabel);
    top->addWidget(m_chooser);
    m_new = addButton(top, this, QStringLiteral("btnNewLeague"), QStringLiteral("New League…"));
    m_edit = addButton(top, this, QStringLiteral("btnEditLeague"), QStringLiteral("Edit League…"));
    m_delete = addButton(top, this, QStringLiteral("btnDeleteLeague"), QStringLiteral("Delete League"));
    top->addStretch(1);
    m_export = addButton(top, this, QStringLiteral("btnExportStandings"), QStringLiteral("Export CSV…"));
    m_print = addButton(top, this, QStringLiteral("btnPrintStandings"), QStringLiteral("Print…"));
    QPushButton *refreshButton =
        addButton(top, this, QStringLiteral("btnLeagueRefresh"), QStringLiteral("Refresh (F5)"));
    refreshButton->setToolTip(QStringLiteral("Read the leagues and results again, with those other stations wrote"));

    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("lLeagueState"));
    m_problem->setTextFormat(Qt::PlainText);
    m_problem->setWordWrap(true);
    // Only the text colour of this label changes, to dark red; the rest of its palette stays as
    // inherited.
    QPalette colours = m_problem->palette();
    colours.setColor(QPalette::WindowText, QColor(128, 0, 0));
    m_problem->setPalette(colours);
    m_problem->hide();

    // Each model asks LeagueCells for a cell's text by record and column index.
    m_rows = new RecordsModel<Standings::Row>(Standings::headers(), LeagueCells::standingCell, this);
    m_playerRows =
        new RecordsModel<Standings::Tournament>(Standings::tournamentHeaders(), LeagueCells::tournamentCell, this);
    auto *splitter = new QSplitter(Qt::Vertical, this);
    m_rankGrid = new GridView(QStringLiteral("sgStandings"), QStringLiteral("League standings"), splitter);
    // The list gives the starting column widths, in pixels, in the order of the standings headers.
    m_rankGrid->setGridModel(m_rows, {50, 180, 90, 70, 60, 60, 110, 100});
    auto *lower = new QSplitter(Qt::Horizontal, splitter);
    m_playerGrid =
        new GridView(QStringLiteral("sgLeaguePlayer"), QStringLiteral("League tournaments of the player"), lower);
    // Six widths, one for each of the columns 0 to 5 that tournamentCell fills.
    m_playerGrid->setGridModel(m_playerRows, {150, 170, 50, 60, 70, 65});
    m_chart = new LeagueChart(lower);
    lower->addWidget(m_playerGrid);
    lower->addWidget(m_chart);
    // Starting split in pixels: the tournament grid gets a little more room than the chart.
    lower->setSizes({560, 440});
    splitter->addWidget(m_rankGrid);
    splitter->addWidget(lower);
    splitter->setSizes({380, 300});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(m_problem);
    layout->addWidget(splitter, 1);

    // Active only while the tab is shown.
    auto *refreshKey = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(refreshKey, &QShortcut::activated, this, &LeagueTab::refresh);
    connect(refreshButton, &QPushButton::clicked, this, &LeagueTab::refresh);
    connect(m_new, &QPushButton::clicked, this, &LeagueTab::newLeague);
    connect(m_edit, &QPushButton::clicked, this, &LeagueTab::editLeague);
    connect(m_delete, &QPushButton::clicked, this, &LeagueTab::deleteLeague);
    connect(m_export, &QPushButton::clicked, this, &LeagueTab::exportStandings);
    connect(m_print, &QPushButton::clicked, this, &LeagueTab::printStandings);
    // activated comes only from a user's choice, not from setCurrentIndex, so rebuilding the list
    // in loadLeagues does not reach leagueChosen.
    connect(m_chooser, &QComboBox::activated, this, &LeagueTab::leagueChosen);
    connect(m_rankGrid, &GridView::rowChosen, this, &LeagueTab::playerChosen);
    // m_ready is still false here, so everything starts disabled until the first successful
    // prepare.
    updateButtons();
}

LeagueTab::~LeagueTab() = default;

// Restoring a minimised window is no new showing of the tab.
void LeagueTab::showEvent(QShowEvent *event)
{
    GradientPanel::showEvent(event);
    // A non-spontaneous show comes from the application, such as switching to this tab, so each
    // visit reads the leagues again.
    if (!event->spontaneous())
        refresh();
}

void LeagueTab::refresh()
{
    // Without working league tables nothing is read; the reason is already shown by prepare.
    if (!prepare())
        return;
    // The player is looked up before reloading, because loadStandings clears the grid's selection.
    // A null record means no player to keep.
    const Standings::Row *player = m_rows->record(m_rankGrid->selectedRow());
    const std::optional<qint32> playerId = player ? std::optional(player->playerId) : std::nullopt;
    // With no league chosen, 0 is passed, and loadLeagues then falls back to the first league
    // unless one has that id.
    loadLeagues(m_league ? m_league->id : 0);
    if (m_league)
        loadStandings(playerId);
}

bool LeagueTab::prepare()
{
    // Once the tables are ready, the check is not repeated. While not ready, every show and
    // refresh tries again.
    if (m_ready)
        return true;
    const DatabaseAnswer<QString> answer =
        m_steps.ask<QString>(this, [](DatabaseTables &tables, QString &reason) { reason = tables.leagues.prepare(); });
    // A step given up leaves m_ready and the shown problem as they were.
    if (answer.givenUp)
        return false;
    // For a failed step, the database state text is preferred, and the failure's own message is
    // the fallback. Otherwise the reason is what leagues.prepare returned, and empty means ready.
    QString reason = answer.failure ? m_steps.stateText() : answer.value;
    if (answer.failure && reason.isEmpty())
        reason = answer.failure->message();
    showProblem(reason);
    m_ready = reason.isEmpty();
    updateButtons();
    return m_ready;
}

void LeagueTab::showProblem(const QString &text)
{
    m_problem->setText(text);
    // An empty text hides the label, so the red row takes no space when there is nothing to say.
    m_problem->setVisible(!text.isEmpty());
}

void LeagueTab::loadLeagues(qint32 chooseId)
{
    const DatabaseAnswer<QList<LeagueDefinition>> answer = m_steps.ask<QList<LeagueDefinition>>(
        this, [](DatabaseTables &tables, QList<LeagueDefinition> &leagues) { tables.leagues.readLeagues(leagues); });
    if (answer.givenUp)
        return;
    // A failed read is reported, and the chooser is still rebuilt from answer.value.
    if (answer.failure)
        m_steps.report(DatabaseErrorReport::ClassAndMessage, *answer.failure);
    m_leagues = answer.value;
    // Keeps the box's signals quiet while it is cleared and refilled.
    const QSignalBlocker blocker(m_chooser);
    m_chooser->clear();
    // The first league is the default and -1 means an empty list. Example: with league ids 4, 7
    // and 9, chooseId 7 selects index 1, and chooseId 12 selects index 0.
    int chosen = m_leagues.isEmpty() ? -1 : 0;
    for (int index = 0; index < m_leagues.size(); ++index) {
        m_chooser->addItem(m_leagues.at(index).name);
        if (m_leagues.at(index).id == chooseId)
            chosen = index;
    }
    m_chooser->setCurrentIndex(chosen);
    m_league = chosen >= 0 ? std::optional(m_leagues.at(chosen)) : std::nullopt;
    // With no league, the standings, both grids and the chart are emptied, and the live page gets
    // a placeholder. Otherwise the standings are left for the caller to load.
    if (!m_league) {
        m_standings = Standings();
        m_rows->setRecords({});
        m_playerRows->setRecords({});
        m_chart->showCurves({});
        emit pageChanged(StandingsPage::placeholder(QStringLiteral("No league has been made yet.")));
    }
    updateButtons();
}

void LeagueTab::leagueChosen(int index)
{
    // Ignores an index outside the list read last, such as -1.
    if (index < 0 || index >= m_leagues.size())
        return;
    // A league chosen by hand starts with no player selected.
    m_league = m_leagues.at(index);
    loadStandings(std::nullopt);
}

void LeagueTab::loadStandings(std::optional<qint32> playerId)
{
    // The lambda captures its own copy of the league, so the step does not depend on m_league.
    // m_league must be set on entry.
    const LeagueDefinition league = *m_league;
    const DatabaseAnswer<QList<LeagueResult>> answer =
        m_steps.ask<QList<LeagueResult>>(this, [league](DatabaseTables &tables, QList<LeagueResult> &results) {
            tables.leagues.readResults(league, results);
        });
    if (answer.givenUp)
        return;
    if (answer.failure) {
        m_steps.report(DatabaseErrorReport::ClassAndMessage, *answer.failure);
        // After a failed read, the standings shown before stay on screen.
        return;
    }
    // The league's rules are built for exactly the tournaments that appear in the results read.
    m_standings = Standings::compute(answer.value, league.rules(tournamentsOf(answer.value)));
    // A formula saved at another station may not fit a result recorded since.
    showProblem(m_standings.problem().message);
    m_rows->setRecords(m_standings.rows());
    // The selection and the player grid are cleared. The player grid is filled again only through
    // playerChosen.
    m_rankGrid->clearSelectedRow();
    m_playerRows->setRecords({});
    // The chart shows the curves of the first five from leaders(5).
    m_chart->showCurves(m_standings.leaders(5));
    const QList<Standings::Row> &rows = m_standings.rows();
    // Runs only when a player id was passed, and selects that player's row if they are still in
    // the standings.
    for (int row = 0; playerId && row < rows.size(); ++row) {
        if (rows.at(row).playerId == *playerId)
            m_rankGrid->selectRow(row);
    }
    // The live page always uses a full stop as its decimal separator. printStandings uses the
    // locale's separator instead.
    emit pageChanged(StandingsPage::html(league, m_standings, QLatin1Char('.')));
    updateButtons();
}

void LeagueTab::playerChosen(int row)
{
    const Standings::Row *player = m_rows->record(row);
    // A row without a record empties the player grid.
    m_playerRows->setRecords(player ? m_standings.tournamentsOf(player->playerId) : QList<Standings::Tournament>());
}

void LeagueTab::updateButtons()
{
    m_new->setEnabled(m_ready);
    m_chooser->setEnabled(m_ready);
    m_edit->setEnabled(m_ready && m_league.has_value());
    m_delete->setEnabled(m_ready && m_league.has_value());
    // Export and Print need a league whose standings computed without a problem.
    const bool shown = m_league.has_value() && m_standings.problem().isNone();
    m_export->setEnabled(m_ready && shown);
    m_print->setEnabled(m_ready && shown);
}

LeagueDialog &LeagueTab::dialog()
{
    // Created on first use, parented to the tab, and kept for later uses.
    if (!m_dialog)
        m_dialog = new LeagueDialog(m_steps, m_prompter, this);
    return *m_dialog;
}

void LeagueTab::newLeague()
{
    showSaved(dialog().createLeague());
}

void LeagueTab::editLeague()
{
    if (m_league)
        showSaved(dialog().editLeague(*m_league));
}

void LeagueTab::showSaved(const std::optional<LeagueDefinition> &saved)
{
    if (!saved)
        return;
    // The saved league is chosen if it is in the list read again; otherwise the first league is
    // chosen.
    loadLeagues(saved->id);
    if (m_league)
        loadStandings(std::nullopt);
}

void LeagueTab::deleteLeague()
{
    if (!m_league)
        return;
    // The id is taken before the question, and it is the one the database step deletes.
    const qint32 id = m_league->id;
    if (!m_prompter.confirmDefaultNo(QStringLiteral("Delete the league \"%1\"?").arg(m_league->name)))
        return;
    // Deleted here or by another station meanwhile: the list is read again either way.
    if (m_steps.perform(this, DatabaseErrorReport::ClassAndMessage,
                        [id](DatabaseTables &tables) { tables.leagues.remove(id); })) {
        // Dropping the chosen league first makes loadLeagues(0) choose the first remaining league,
        // or none.
        m_league.reset();
        loadLeagues(0);
        if (m_league)
            loadStandings(std::nullopt);
    }
}

void LeagueTab::exportStandings()
{
    if (!m_league)
        return;
    // The name is only offered; a slash in it would offer another folder.
    QString suggested = m_league->name + QStringLiteral(".csv");
    // Example: "Spring/Autumn" becomes "Spring-Autumn.csv".
    suggested.replace(QLatin1Char('/'), QLatin1Char('-'));
    // The filter uses the description|pattern form that Prompter implementations convert. An empty
    // path means the dialog was cancelled.
    const QString path = m_prompter.saveFileName(QStringLiteral("CSV files|*.csv"), QStringLiteral("csv"), suggested);
    if (path.isEmpty())
        return;
    // The outcome of StandingsCsv::save goes to Asking::show together with the prompter.
    Asking::show(m_prompter, StandingsCsv::save(m_standings, path));
}

void LeagueTab::printStandings()
{
    if (!m_league)
        return;
    // The document is built, printed and discarded within this call. Whether the printer dialog
    // was accepted is not used here.
    QTextDocument document;
    // Unlike the live page, the printout uses the locale's decimal separator.
    document.setHtml(StandingsPage::html(*m_league, m_standings, QLocale().decimalPoint().front()));
    m_printer.print(document);
}
