/*
 * Edits a league definition and stores it through DatabaseSteps. createLeague() reads the span of
 * the recorded tournaments for the default dates; both it and editLeague() go through run(), which
 * shows the league modally until save() accepts or the dialog is cancelled. Changing a date or the
 * filter refills the tournament checklist from the database. Unticking a tournament adds its id to
 * m_leftOut, and entered() keeps only the left-out ids that are listed. save() checks the texts,
 * then checks the formula on the league's results, then stores the league in a database step on
 * copies. It handles a taken name and a league deleted meanwhile.
 */
#include "gui/dialogs/LeagueDialog.h"

#include "core/text/DateTime.h"
#include "core/text/StoredText.h"
#include "core/text/TrimmedText.h"
#include "gui/DatabaseSteps.h"
#include "gui/Prompter.h"
#include "gui/widgets/IntegerEdit.h"
#include "league/LeagueScoring.h"
#include "storage/DatabaseTables.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// Upper bound for both the best-of box and the minimum-events box.
constexpr int mostEvents = 9999;

// A date box that Tab leaves like any other box, rather than stepping through its day, month and
// year; the arrow keys still move inside it.
class DateBox : public QDateEdit
{
public:
    using QDateEdit::QDateEdit;

protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

} // namespace

LeagueDialog::LeagueDialog(DatabaseSteps &database, Prompter &prompter, QWidget *parent)
    : QDialog(parent)
    , m_database(database)
    , m_prompter(prompter)
{
    setObjectName(QStringLiteral("frmLeague"));
    setWindowTitle(QStringLiteral("League"));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("eLeagueName"));
    m_from = new DateBox(this);
    m_from->setObjectName(QStringLiteral("dFrom"));
    m_to = new DateBox(this);
    m_to->setObjectName(QStringLiteral("dTo"));
    for (QDateEdit *date : {m_from, m_to}) {
        date->setCalendarPopup(true);
        // Both dates are shown as year-month-day, with a calendar popup.
        date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    }
    m_nameContains = new QLineEdit(this);
    m_nameContains->setObjectName(QStringLiteral("eNameContains"));
    m_tournaments = new QListWidget(this);
    m_tournaments->setObjectName(QStringLiteral("lbLeagueTournaments"));
    m_tournaments->setMinimumHeight(160);
    m_formula = new QComboBox(this);
    m_formula->setObjectName(QStringLiteral("cbFormula"));
    for (const PointsFormula::Kind kind : PointsFormula::kinds())
        m_formula->addItem(PointsFormula::name(kind), static_cast<int>(kind));
    m_formulaText = new QLineEdit(this);
    m_formulaText->setObjectName(QStringLiteral("eFormula"));
    m_bestOf = new IntegerEdit(QStringLiteral("eBestOf"), this);
    m_bestOf->setRange(0, mostEvents);
    m_minimumEvents = new IntegerEdit(QStringLiteral("eMinEvents"), this);
    // Best-of may be 0, but the minimum number of events starts at 1.
    m_minimumEvents->setRange(1, mostEvents);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Name"), m_name);
    form->addRow(QStringLiteral("From"), m_from);
    form->addRow(QStringLiteral("To"), m_to);
    form->addRow(QStringLiteral("Tournament name contains"), m_nameContains);
    form->addRow(QStringLiteral("Tournaments"), m_tournaments);
    form->addRow(QStringLiteral("Points"), m_formula);
    form->addRow(QStringLiteral("Formula"), m_formulaText);
    form->addRow(QStringLiteral("Count best"), m_bestOf);
    form->addRow(QStringLiteral("Ranked from"), m_minimumEvents);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *saveButton = buttons->addButton(QStringLiteral("Save"), QDialogButtonBox::AcceptRole);
    saveButton->setObjectName(QStringLiteral("btnSaveLeague"));
    QPushButton *cancelButton = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancelButton->setObjectName(QStringLiteral("btnCancelLeague"));
    // Save checks first; Enter in a box must not bypass it.
    saveButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);
    // Save runs save() instead of accepting, so the dialog closes only once the checks and the
    // store have succeeded.
    connect(saveButton, &QPushButton::clicked, this, &LeagueDialog::save);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    resize(520, 560);

    connect(m_from, &QDateEdit::dateChanged, this, &LeagueDialog::refillTournaments);
    connect(m_to, &QDateEdit::dateChanged, this, &LeagueDialog::refillTournaments);
    // The filter refills only when editing finishes, not on each keystroke, because each refill
    // asks the database.
    connect(m_nameContains, &QLineEdit::editingFinished, this, &LeagueDialog::refillTournaments);
    // itemChanged also fires on programmatic check changes; refillTournaments() blocks signals, so
    // only the director's ticks reach tournamentChecked().
    connect(m_tournaments, &QListWidget::itemChanged, this, &LeagueDialog::tournamentChecked);
    connect(m_formula, &QComboBox::currentIndexChanged, this, &LeagueDialog::formulaChosen);
}

std::optional<LeagueDefinition> LeagueDialog::createLeague()
{
    // Reads the first and last dates among the recorded tournaments, or nothing when there are
    // none.
    const DatabaseAnswer<std::optional<RecordedSpan>> span = m_database.ask<std::optional<RecordedSpan>>(
        this, [](DatabaseTables &tables, std::optional<RecordedSpan> &read) { read = tables.leagues.readSpan(); });
    if (span.failure)
        m_database.report(DatabaseErrorReport::ClassAndMessage, *span.failure);
    // A failure is reported first; a failed or given-up read opens no dialog at all.
    if (!span.isDone())
        return std::nullopt;
    LeagueDefinition league;
    const QDate today = QDate::currentDate();
    // With no recorded tournaments, both dates are today.
    league.from = span.value ? span.value->first : today;
    league.to = span.value ? span.value->last : today;
    // The fields not set here keep the LeagueDefinition defaults.
    return run(league);
}

std::optional<LeagueDefinition> LeagueDialog::editLeague(const LeagueDefinition &league)
{
    return run(league);
}

std::optional<LeagueDefinition> LeagueDialog::run(const LeagueDefinition &league)
{
    // Reset, so a cancel returns nothing even after an earlier run that saved.
    m_saved.reset();
    showLeague(league);
    m_name->setFocus();
    // Blocks until save() accepts or the director cancels.
    exec();
    return m_saved;
}

void LeagueDialog::showLeague(const LeagueDefinition &league)
{
    m_id = league.id;
    // Set before the refill below, which ticks each tournament according to it.
    m_leftOut = league.leftOut;
    m_name->setText(league.name);
    {
        // One refill for the three, not one for each.
        const QSignalBlocker fromBlocker(m_from);
        const QSignalBlocker toBlocker(m_to);
        m_from->setDate(league.from);
        m_to->setDate(league.to);
    }
    // setText emits no editingFinished, so this starts no refill.
    m_nameContains->setText(league.nameContains);
    m_formula->setCurrentIndex(m_formula->findData(static_cast<int>(league.formula)));
    m_formulaText->setText(league.formulaText);
    m_bestOf->setValue(league.bestOf);
    m_minimumEvents->setValue(league.minimumEvents);
    // Called directly, because currentIndexChanged does not fire when the index stays the same.
    formulaChosen();
    // The one refill, made after every filter value is shown.
    refillTournaments();
}

LeagueDefinition LeagueDialog::entered() const
{
    LeagueDefinition league;
    league.id = m_id;
    // Only the name is trimmed; the other texts are stored as typed.
    league.name = trimmedText(m_name->text());
    league.from = m_from->date();
    league.to = m_to->date();
    league.nameContains = m_nameContains->text();
    league.formula = static_cast<PointsFormula::Kind>(m_formula->currentData().toInt());
    league.formulaText = m_formulaText->text();
    league.bestOf = m_bestOf->value();
    league.minimumEvents = m_minimumEvents->value();
    // Only what the checklist shows: a tournament no longer of the dates or the name is forgotten.
    for (const qint32 id : m_listed) {
        if (m_leftOut.contains(id))
            league.leftOut.insert(id);
    }
    return league;
}

void LeagueDialog::refillTournaments()
{
    const QDate from = m_from->date();
    const QDate to = m_to->date();
    const QString nameContains = m_nameContains->text();
    // A filter the database cannot hold matches nothing there; Save says why.
    if (!StoredText::problem(QString(), nameContains, StoredText::tournamentNameLength).isEmpty())
        return;
    const DatabaseAnswer<QList<LeagueCandidate>> answer = m_database.ask<QList<LeagueCandidate>>(
        this, [from, to, nameContains](DatabaseTables &tables, QList<LeagueCandidate> &rows) {
            tables.leagues.readCandidates(from, to, nameContains, rows);
        });
    if (answer.failure)
        m_database.report(DatabaseErrorReport::ClassAndMessage, *answer.failure);
    // Only a given-up step keeps the old checklist; otherwise the list is rebuilt from
    // answer.value.
    if (answer.givenUp)
        return;
    // Blocked, so that setting each new item's check state does not run tournamentChecked().
    const QSignalBlocker blocker(m_tournaments);
    m_tournaments->clear();
    m_listed.clear();
    for (const LeagueCandidate &candidate : answer.value) {
        auto *item = new QListWidgetItem(
            QStringLiteral("%1  %2").arg(DateTime::gridText(candidate.start), candidate.name), m_tournaments);
        item->setData(Qt::UserRole, candidate.tournamentId);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // Every tournament is ticked unless it is left out, so one newly in range starts counted.
        item->setCheckState(m_leftOut.contains(candidate.tournamentId) ? Qt::Unchecked : Qt::Checked);
        m_listed << candidate.tournamentId;
    }
}

void LeagueDialog::tournamentChecked(QListWidgetItem *item)
{
    // The tournament id stored with the item when the checklist was built.
    const qint32 id = item->data(Qt::UserRole).toInt();
    if (item->checkState() == Qt::Checked)
        m_leftOut.remove(id);
    else
        m_leftOut.insert(id);
}

void LeagueDialog::formulaChosen()
{
    const auto kind = static_cast<PointsFormula::Kind>(m_formula->currentData().toInt());
    // The table's list is typed in the same box as the custom expression.
    m_formulaText->setEnabled(kind == PointsFormula::Kind::Table || kind == PointsFormula::Kind::Custom);
}

bool LeagueDialog::checkTexts(const LeagueDefinition &league)
{
    // The name is already trimmed, so a name of spaces counts as empty.
    if (league.name.isEmpty()) {
        m_prompter.showInformation(QStringLiteral("You have to name your League"));
        m_name->setFocus();
        return false;
    }
    const struct
    {
        QLineEdit *edit;
        QString field;
        // These refer into league, which outlives the loop below.
        const QString &text;
        int length;
    } fields[] = {
        {m_name, QStringLiteral("league name"), league.name, StoredText::leagueNameLength},
        {m_nameContains, QStringLiteral("tournament name filter"), league.nameContains,
         StoredText::tournamentNameLength},
        {m_formulaText, QStringLiteral("formula"), league.formulaText, StoredText::leagueFormulaLength},
    };
    // The fields are checked in order; the first problem is shown and focuses its box.
    for (const auto &field : fields) {
        const QString problem = StoredText::problem(field.field, field.text, field.length);
        if (!problem.isEmpty()) {
            m_prompter.showInformation(problem);
            field.edit->setFocus();
            return false;
        }
    }
    // A league may start and end on the same day.
    if (league.from > league.to) {
        m_prompter.showInformation(QStringLiteral("The league ends before it begins: choose a \"To\" date on or "
                                                  "after the \"From\" date."));
        m_to->setFocus();
        return false;
    }
    return true;
}

// The formula on every result of the league's tournaments, as the standings will use it.
bool LeagueDialog::checkFormula(const LeagueDefinition &league)
{
    const DatabaseAnswer<QList<LeagueResult>> answer =
        m_database.ask<QList<LeagueResult>>(this, [league](DatabaseTables &tables, QList<LeagueResult> &results) {
            tables.leagues.readResults(league, results);
        });
    if (answer.failure)
        m_database.report(DatabaseErrorReport::ClassAndMessage, *answer.failure);
    if (!answer.isDone())
        return false;
    // The tournaments that have results, which are passed to rules() for the check.
    QSet<qint32> tournaments;
    for (const LeagueResult &result : answer.value)
        tournaments.insert(result.tournamentId);
    const FormulaProblem problem = LeagueScoring::check(answer.value, league.rules(tournaments));
    if (problem.isNone())
        return true;
    m_prompter.showError(problem.message);
    m_formulaText->setFocus();
    // A negative position means there is none; otherwise the cursor is put where the problem is.
    if (problem.position >= 0)
        m_formulaText->setCursorPosition(static_cast<int>(problem.position));
    return false;
}

void LeagueDialog::save()
{
    LeagueDefinition league = entered();
    // The formula is read from the database only once the texts pass.
    if (!checkTexts(league) || !checkFormula(league))
        return;
    // The step works on copies: one given up may still run after this function has returned.
    using Stored = std::pair<Leagues::Saved, qint32>;
    const DatabaseAnswer<Stored> answer =
        m_database.ask<Stored>(this, [league, listed = m_listed](DatabaseTables &tables, Stored &stored) mutable {
            stored.first = tables.leagues.save(league, listed);
            stored.second = league.id;
        });
    if (answer.failure)
        m_database.report(DatabaseErrorReport::ClassAndMessage, *answer.failure);
    if (!answer.isDone())
        return;
    // The id is copied back, so the league returned by run() carries it.
    league.id = answer.value.second;
    switch (answer.value.first) {
    case Leagues::Saved::NameTaken:
        m_prompter.showInformation(QStringLiteral("There is a league named \"%1\" already.").arg(league.name));
        m_name->setFocus();
        return;
    case Leagues::Saved::Gone:
        m_prompter.showInformation(
            QStringLiteral("The league \"%1\" was deleted meanwhile; save it as a new league.").arg(league.name));
        // With no id, the next Save stores the league as a new one; the dialog stays open.
        m_id = 0;
        return;
    case Leagues::Saved::Done:
        break;
    }
    // Set before accept(), so run() returns it.
    m_saved = league;
    accept();
}
