#include "gui/dialogs/ChipValueSetsDialog.h"

#include "core/Prompter.h"
#include "core/text/StoredText.h"
#include "gui/widgets/GradientPanel.h"
#include "storage/ChipValueSets.h"
#include "storage/DatabaseErrorReports.h"

#include <QListWidget>

namespace {

const QLatin1String protectedSet("Standard Valueset");

} // namespace

ChipValueSetsDialog::ChipValueSetsDialog(ChipValueSets &sets, ChipSet &chips, Prompter &prompter, QWidget *parent)
    : ToolDialog(QStringLiteral("frmChipValue"), QStringLiteral("Manage Chip Values"), QSize(330, 287), parent)
    , m_sets(sets)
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
    QStringList names;
    runDatabaseOperation(m_prompter, DatabaseErrorReport::ClassAndMessage, [&] { m_sets.readNames(names); });
    m_names->clear();
    m_names->addItems(names);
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
    bool saved = false;
    runDatabaseOperation(m_prompter, DatabaseErrorReport::ClassAndMessage, [&] {
        if (m_sets.contains(name)) {
            m_prompter.showInformation(QStringLiteral("This name is already in use."));
            return;
        }
        m_sets.save(name, m_chips);
        saved = true;
    });
    if (saved)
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
    // Values as stored; each one is shown as soon as it is read.
    if (runDatabaseOperation(m_prompter, DatabaseErrorReport::ClassAndMessage, [&] { m_sets.load(name, m_chips); }))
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
    if (runDatabaseOperation(m_prompter, DatabaseErrorReport::ClassAndMessage, [&] { m_sets.remove(name.trimmed()); }))
        refreshValueSetList();
}
