#include "gui/dialogs/ChipValueSetsDialog.h"

#include "core/text/StoredText.h"
#include "gui/DatabaseSteps.h"
#include "gui/Prompter.h"
#include "gui/widgets/GradientPanel.h"
#include "storage/DatabaseTables.h"

#include <QListWidget>

namespace {

const QLatin1String protectedSet("Standard Valueset");

} // namespace

ChipValueSetsDialog::ChipValueSetsDialog(DatabaseSteps &database, ChipSet &chips, Prompter &prompter, QWidget *parent)
    : ToolDialog(QStringLiteral("frmChipValue"), QStringLiteral("Manage Chip Values"), QSize(330, 287), parent)
    , m_database(database)
    , m_chips(chips)
    , m_prompter(prompter)
{
    m_names = new QListWidget(this);
    m_names->setObjectName(QStringLiteral("lbValue"));
    m_names->setAccessibleName(QStringLiteral("Value sets"));
    m_names->setGeometry(0, 0, 330, 217);

    GradientPanel *buttons = addStrip(QStringLiteral("pButtons"), QRect(0, 217, 330, 70));
    addButton(buttons, QStringLiteral("btnLoadValueSet"), QStringLiteral("Load Value Set"), QRect(6, 6, 154, 25),
              &ChipValueSetsDialog::loadValueSet);
    addButton(buttons, QStringLiteral("btnDeleteValueset"), QStringLiteral("Delete Value Set"), QRect(170, 6, 154, 25),
              &ChipValueSetsDialog::deleteValueSet);
    addButton(buttons, QStringLiteral("btnSaveValueSet"), QStringLiteral("Save Current Value Set"),
              QRect(88, 38, 154, 25), &ChipValueSetsDialog::saveValueSet);
    connect(m_names, &QListWidget::itemDoubleClicked, this, &ChipValueSetsDialog::loadValueSet);
}

void ChipValueSetsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    refreshValueSetList();
}

void ChipValueSetsDialog::refreshValueSetList()
{
    const DatabaseAnswer<QStringList> answer = m_database.ask<QStringList>(
        this, [](DatabaseTables &tables, QStringList &names) { tables.chipValueSets.readNames(names); });
    if (answer.givenUp)
        return;
    if (answer.failure)
        m_database.report(DatabaseErrorReport::ClassAndMessage, *answer.failure);
    m_names->clear();
    m_names->addItems(answer.value);
}

QString ChipValueSetsDialog::askValueSetName()
{
    const QString caption = QStringLiteral("Name the Valueset");
    const QString prompt = QStringLiteral("Valueset Name: ");
    QString typed = m_prompter.inputBox(caption, prompt, QString());
    for (;;) {
        const QString name = typed.trimmed();
        // A name of blanks alone would make a set that can be neither told apart nor deleted.
        if (name.isEmpty()) {
            m_prompter.showInformation(QStringLiteral("You have to type in a name for the new Valueset"));
            return QString();
        }
        const QString problem =
            StoredText::problem(QStringLiteral("value set name"), name, StoredText::chipSetNameLength);
        if (problem.isEmpty())
            return name;
        m_prompter.showInformation(problem);
        const QString corrected = m_prompter.inputBox(caption, prompt, typed);
        // Cancelling gives back the refused name: the director gave up.
        if (corrected == typed)
            return QString();
        typed = corrected;
    }
}

void ChipValueSetsDialog::saveValueSet()
{
    const QString name = askValueSetName();
    if (name.isEmpty())
        return;
    // The name is looked up and the set stored in one step, so that nothing is asked in between.
    const ChipValueSet chips = ChipValueSet::of(m_chips);
    const DatabaseAnswer<bool> saved = m_database.ask<bool>(this, [name, chips](DatabaseTables &tables, bool &stored) {
        if (tables.chipValueSets.contains(name))
            return;
        tables.chipValueSets.save(name, chips);
        stored = true;
    });
    if (saved.failure)
        m_database.report(DatabaseErrorReport::ClassAndMessage, *saved.failure);
    if (!saved.isDone())
        return;
    if (!saved.value) {
        m_prompter.showInformation(QStringLiteral("This name is already in use."));
        return;
    }
    refreshValueSetList();
}

void ChipValueSetsDialog::loadValueSet()
{
    const QListWidgetItem *selected = m_names->currentItem();
    if (!selected || !selected->isSelected()) {
        m_prompter.showInformation(QStringLiteral("You have to choose a valueset to load"));
        return;
    }
    const QString name = selected->text().trimmed();
    // Values as stored.
    const DatabaseAnswer<ChipValueSet> loaded = m_database.ask<ChipValueSet>(
        this, [name](DatabaseTables &tables, ChipValueSet &set) { set = tables.chipValueSets.load(name); });
    if (loaded.failure)
        m_database.report(DatabaseErrorReport::ClassAndMessage, *loaded.failure);
    if (!loaded.isDone())
        return;
    loaded.value.putOnto(m_chips);
    accept();
}

void ChipValueSetsDialog::deleteValueSet()
{
    const QListWidgetItem *selected = m_names->currentItem();
    if (!selected || !selected->isSelected()) {
        m_prompter.showInformation(QStringLiteral("You have to choose a valueset to delete"));
        return;
    }
    const QString name = selected->text();
    if (name.isEmpty() || name == protectedSet) {
        m_prompter.showInformation(QStringLiteral("You cant delete this Valueset"));
        return;
    }
    if (m_database.perform(this, DatabaseErrorReport::ClassAndMessage,
                           [name = name.trimmed()](DatabaseTables &tables) { tables.chipValueSets.remove(name); }))
        refreshValueSetList();
}
