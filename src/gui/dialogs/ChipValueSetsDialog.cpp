/*
 * Manages named chip value sets and edits the current chip counts. The left list holds set names
 * read from the database on every showing, and after each save or delete. The right grid shows
 * each ChipSet slot's value with a count box, bound in both directions. Typing a count writes it
 * into m_chips at once, and the ChipSet's slotChanged and countChanged signals call showSlot to
 * redraw that row. Loading puts a stored set onto m_chips and accepts the dialog. Database work
 * goes through DatabaseSteps ask or perform, and failures are reported as class and message.
 */
#include "gui/dialogs/ChipValueSetsDialog.h"

#include "core/chips/ChipSet.h"
#include "core/text/StoredText.h"
#include "gui/DatabaseSteps.h"
#include "gui/Prompter.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/GradientPanel.h"
#include "gui/widgets/IntegerEdit.h"
#include "storage/DatabaseTables.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

namespace {

// A set of this name cannot be deleted. It is compared with the item text as listed, before
// trimming.
const QLatin1String protectedSet("Standard Valueset");
constexpr int listWidth = 330;
constexpr int countsWidth = 200;
constexpr int buttonWidth = 154;
constexpr int valueWidth = 80;
constexpr int countWidth = 96;
constexpr int rowHeight = 24;
// Each count box accepts 0 to 100000.
constexpr qint32 largestCount = 100000;

} // namespace

// Width is the list plus the counts panel, 330 + 200 = 530, by 287 high.
ChipValueSetsDialog::ChipValueSetsDialog(DatabaseSteps &database, ChipSet &chips, Prompter &prompter, QWidget *parent)
    : ToolDialog(QStringLiteral("frmChipValue"), QStringLiteral("Manage Chip Values"),
                 QSize(listWidth + countsWidth, 287), parent)
    , m_database(database)
    , m_chips(chips)
    , m_prompter(prompter)
{
    m_names = new QListWidget(this);
    m_names->setObjectName(QStringLiteral("lbValue"));
    m_names->setAccessibleName(QStringLiteral("Value sets"));

    GradientPanel *buttons = addStrip(QStringLiteral("pButtons"));
    auto *buttonGrid = new QGridLayout(buttons);
    buttonGrid->setContentsMargins(6, 6, 6, 7);
    buttonGrid->setHorizontalSpacing(10);
    buttonGrid->setVerticalSpacing(7);
    buttonGrid->addWidget(addButton(buttons, QStringLiteral("btnLoadValueSet"), QStringLiteral("Load Value Set"),
                                    buttonWidth, &ChipValueSetsDialog::loadValueSet),
                          0, 0);
    buttonGrid->addWidget(addButton(buttons, QStringLiteral("btnDeleteValueset"), QStringLiteral("Delete Value Set"),
                                    buttonWidth, &ChipValueSetsDialog::deleteValueSet),
                          0, 1);
    buttonGrid->addWidget(addButton(buttons, QStringLiteral("btnSaveValueSet"),
                                    QStringLiteral("Save Current Value Set"), buttonWidth,
                                    &ChipValueSetsDialog::saveValueSet),
                          1, 0, 1, 2, Qt::AlignHCenter);
    // A double click loads the set just as the Load button does.
    connect(m_names, &QListWidget::itemDoubleClicked, this, &ChipValueSetsDialog::loadValueSet);

    GradientPanel *countsPanel = addStrip(QStringLiteral("pCounts"));
    auto *counts = new QGridLayout(countsPanel);
    counts->setContentsMargins(8, 8, 8, 8);
    counts->setHorizontalSpacing(8);
    counts->setVerticalSpacing(12);
    const QFont captionFont = Fonts::font(Fonts::Face::SansSerif, 11, true, true);
    counts->addWidget(Controls::label(countsPanel, QStringLiteral("lChipValueCaption"), QStringLiteral("Value"),
                                      captionFont, Qt::black),
                      0, 0);
    counts->addWidget(
        Controls::label(countsPanel, QStringLiteral("lCountCaption"), QStringLiteral("Count"), captionFont, Qt::black),
        0, 1);
    // Row 0 holds the captions, so slot n sits in row n + 1, with its value label in column 0 and
    // its count box in column 1.
    for (int slot = 0; slot < ChipSet::slotCount; ++slot) {
        QLabel *value = Controls::label(countsPanel, QStringLiteral("lChipValue%1").arg(slot), QString(),
                                        Fonts::font(Fonts::Face::SansSerif, 13, true), Qt::black,
                                        Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumSize(valueWidth, rowHeight);
        m_values << value;
        auto *count = new IntegerEdit(QStringLiteral("eCount%1").arg(slot), countsPanel);
        count->setRange(0, largestCount);
        count->setMinimumSize(countWidth, rowHeight);
        m_counts << count;
        counts->addWidget(value, slot + 1, 0);
        counts->addWidget(count, slot + 1, 1);
        // Every text change writes the box's number into the chip set straight away; counts have
        // no separate save step.
        connect(count, &QLineEdit::textChanged, this, [this, count, slot] { m_chips.setCount(slot, count->value()); });
        // Fills the new row from the chip set's current value and count.
        showSlot(slot);
    }
    // Stretching the row below the last slot keeps the rows packed at the top.
    counts->setRowStretch(ChipSet::slotCount + 1, 1);

    // The list of sets takes the room; the counts keep theirs.
    auto *frame = new QGridLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    frame->addWidget(m_names, 0, 0);
    frame->addWidget(buttons, 1, 0);
    frame->addWidget(countsPanel, 0, 1, 2, 1);
    frame->setColumnStretch(0, 1);
    frame->setRowStretch(0, 1);
    // Connected only after every row exists, because showSlot indexes m_values and m_counts by
    // slot. The slot must lie in 0 to ChipSet::slotCount − 1.
    connect(&chips, &ChipSet::slotChanged, this, &ChipValueSetsDialog::showSlot);
    connect(&chips, &ChipSet::countChanged, this, &ChipValueSetsDialog::showSlot);
}

void ChipValueSetsDialog::showSlot(int slot)
{
    m_values[slot]->setText(m_chips.value(slot));
    IntegerEdit *count = m_counts[slot];
    // A box being typed into keeps its text while it holds the same number.
    if (count->value() != m_chips.count(slot))
        count->setValue(m_chips.count(slot));
    // Heard as the chip it counts: "Count of 25".
    count->setAccessibleName(QStringLiteral("Count of %1").arg(m_chips.value(slot)));
}

// The base handler runs first. The names are then read again on each showing, so sets saved since
// the last showing appear.
void ChipValueSetsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    refreshValueSetList();
}

// A given-up read keeps the old list. After a failure, it is reported, and the names read before
// it replace the list.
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

// When the name is refused, the input box comes back holding the untrimmed text as typed, so it
// can be edited. Any reply equal to that text ends the loop, whether it came from Cancel or from
// confirming it unchanged. Blanks alone end it at once with a message.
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
    // The set is stored only when the name is free, and only then is stored set to true. A taken
    // name leaves it unset, which leads to the in-use message.
    const DatabaseAnswer<bool> saved = m_database.ask<bool>(this, [name, chips](DatabaseTables &tables, bool &stored) {
        if (tables.chipValueSets.contains(name))
            return;
        tables.chipValueSets.save(name, chips);
        stored = true;
    });
    // A failure is reported first; then any answer that is not done ends the save without further
    // messages.
    if (saved.failure)
        m_database.report(DatabaseErrorReport::ClassAndMessage, *saved.failure);
    if (!saved.isDone())
        return;
    if (!saved.value) {
        m_prompter.showInformation(QStringLiteral("This name is already in use."));
        return;
    }
    // The list is refreshed only after a set was actually stored.
    refreshValueSetList();
}

void ChipValueSetsDialog::loadValueSet()
{
    // An item can be current without being selected, so both are checked before anything is
    // loaded.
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
    // After a successful load, the stored set replaces the current chips and the dialog closes. A
    // failed or abandoned load leaves it open.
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
    // The untrimmed text is checked against the protected name, and the trimmed text is the one
    // removed.
    const QString name = selected->text();
    if (name.isEmpty() || name == protectedSet) {
        m_prompter.showInformation(QStringLiteral("You cant delete this Valueset"));
        return;
    }
    // The list is read again only when perform reports that the removal went through.
    if (m_database.perform(this, DatabaseErrorReport::ClassAndMessage,
                           [name = name.trimmed()](DatabaseTables &tables) { tables.chipValueSets.remove(name); }))
        refreshValueSetList();
}
