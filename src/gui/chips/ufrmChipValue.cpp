/*
 * A dialog that saves, loads and deletes named chip value sets in the chipvalue table. Each row
 * holds a name, six value texts and six colour tags. Saving reads these off the Timer tab's slots,
 * and loading writes them back onto those slots. The list is filled again from the database each
 * time the dialog is shown and after each save or delete that RunDatabaseOperation reports as
 * done. Every query runs inside RunDatabaseOperation with the main window's prompter.
 */
#include "gui/chips/ufrmChipValue.h"

#include "gui/widgets/ClickableLabel.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/GradientPanel.h"
#include "core/Prompter.h"
#include "core/text/StoredText.h"
#include "gui/TimerTab.h"
#include "gui/ufrmMainr5VedevEdudu.h"
#include "storage/DatabaseErrorReports.h"
#include "storage/Query.h"

#include <QListWidget>
#include <QPushButton>

namespace {

// The value column of each chip slot, named after the default chip colours.
const char *const valueColumns[] = {"CHIPVALUE_WHITE", "CHIPVALUE_RED",   "CHIPVALUE_BLUE",
                                    "CHIPVALUE_GREEN", "CHIPVALUE_BLACK", "CHIPVALUE_PURPLE"};

// Tag columns are numbered from zero by slot, so slot 3 reads CHIPVALUE_TAG3, which matches
// chipvalue_tag0 to chipvalue_tag5 in the insert.
QString tagColumn(int slot)
{
    return QStringLiteral("CHIPVALUE_TAG%1").arg(slot);
}

// The one name the delete button refuses; it is compared with the list text as shown, untrimmed.
const QLatin1String protectedSet("Standard Valueset");

} // namespace

// With the main window as parent and the Qt::Tool flag, the dialog is a tool window of the main
// window and is destroyed along with it.
TfrmChipValue::TfrmChipValue(TfrmMainr5VedevEdudu &mainWindow)
    : QDialog(&mainWindow, Qt::Tool)
    , m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("frmChipValue"));
    setWindowTitle(QStringLiteral("[Manage Chip Values]"));
    // The geometry below is absolute: a list 217 pixels high plus a button panel 70 high fills the
    // fixed height of 287.
    setFixedSize(330, 287);

    lbValue = new QListWidget(this);
    lbValue->setObjectName(QStringLiteral("lbValue"));
    lbValue->setAccessibleName(QStringLiteral("Value sets"));
    lbValue->setGeometry(0, 0, 330, 217);

    auto *buttons = new GradientPanel(QStringLiteral("pButtons"), this);
    buttons->setGeometry(0, 217, 330, 70);
    btnLoadValueSet = Controls::button(buttons, QStringLiteral("btnLoadValueSet"), QStringLiteral("Load Value Set"),
                                       QRect(6, 6, 154, 25));
    btnDeleteValueset = Controls::button(buttons, QStringLiteral("btnDeleteValueset"),
                                         QStringLiteral("Delete Value Set"), QRect(170, 6, 154, 25));
    btnSaveValueSet = Controls::button(buttons, QStringLiteral("btnSaveValueSet"),
                                       QStringLiteral("Save Current Value Set"), QRect(88, 38, 154, 25));

    connect(btnSaveValueSet, &QPushButton::clicked, this, &TfrmChipValue::btnSaveValueSetClick);
    connect(btnLoadValueSet, &QPushButton::clicked, this, &TfrmChipValue::btnLoadValueSetClick);
    // A double-click loads the set through the same selection check as the Load button.
    connect(lbValue, &QListWidget::itemDoubleClicked, this, &TfrmChipValue::btnLoadValueSetClick);
    connect(btnDeleteValueset, &QPushButton::clicked, this, &TfrmChipValue::btnDeleteValuesetClick);
}

void TfrmChipValue::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The base class handles the show first; the list is then filled again on every showing.
    RefreshValueSetList();
}

void TfrmChipValue::RefreshValueSetList()
{
    // The list is emptied before the query runs, so a failed query leaves it empty rather than
    // stale.
    lbValue->clear();
    RunDatabaseOperation(m_mainWindow.services().prompter, DatabaseErrorReport::ClassAndMessage, [this] {
        Query sets(m_mainWindow.database(), QStringLiteral("select * from chipvalue order by chipvalue_text"));
        for (sets.open(); !sets.eof(); sets.next())
            lbValue->addItem(sets.text(QStringLiteral("chipvalue_text")));
    });
}

QString TfrmChipValue::AskValueSetName()
{
    Prompter &prompter = m_mainWindow.services().prompter;
    const QString caption = QStringLiteral("Name the Valueset");
    const QString prompt = QStringLiteral("Valueset Name: ");
    QString typed = prompter.inputBox(caption, prompt, QString());
    // The loop ends on a blank name, on a name StoredText raises no problem with, or on a
    // correction that equals the refused text.
    for (;;) {
        const QString name = typed.trimmed();
        // A name of blanks alone would make a set that can be neither told apart nor deleted.
        if (name.isEmpty()) {
            prompter.showInformation(QStringLiteral("You have to type in a name for the new Valueset"));
            return QString();
        }
        const QString problem =
            StoredText::problem(QStringLiteral("value set name"), name, StoredText::chipSetNameLength);
        if (problem.isEmpty())
            return name;
        prompter.showInformation(problem);
        // The refused text is offered untrimmed as the default, so the director edits what was
        // typed.
        const QString corrected = prompter.inputBox(caption, prompt, typed);
        // Cancelling gives back the refused name: the director gave up.
        if (corrected == typed)
            return QString();
        typed = corrected;
    }
}

void TfrmChipValue::btnSaveValueSetClick()
{
    Prompter &prompter = m_mainWindow.services().prompter;
    const QString name = AskValueSetName();
    if (name.isEmpty())
        return;
    // A duplicate name returns from the lambda without inserting and raises no error of its own.
    const bool saved = RunDatabaseOperation(prompter, DatabaseErrorReport::ClassAndMessage, [&] {
        Query existing(m_mainWindow.database(), QStringLiteral("select * from chipvalue where chipvalue_text = ?"));
        existing.addText(name).open();
        if (!existing.eof()) {
            prompter.showInformation(QStringLiteral("This name is already in use."));
            return;
        }
        Query insert(m_mainWindow.database(),
                     QStringLiteral("insert into chipvalue (chipvalue_text, chipvalue_white, chipvalue_red, "
                                    "chipvalue_blue, chipvalue_green, chipvalue_black, chipvalue_purple, "
                                    "chipvalue_tag0, chipvalue_tag1, chipvalue_tag2, chipvalue_tag3, chipvalue_tag4, "
                                    "chipvalue_tag5) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // Parameters bind in column order: the name, then the values of slots 0 to 5, then their
        // tags; the two loops must keep that order.
        insert.addText(name);
        const TimerTab *timer = m_mainWindow.tabTimer;
        for (int slot = 0; slot < TimerTab::chipSlots; ++slot)
            insert.addText(timer->chipValue(slot)->text().trimmed());
        for (int slot = 0; slot < TimerTab::chipSlots; ++slot)
            insert.addInteger(timer->chipPicture(slot)->tag());
        insert.execute();
    });
    if (saved)
        RefreshValueSetList();
}

void TfrmChipValue::btnLoadValueSetClick()
{
    Prompter &prompter = m_mainWindow.services().prompter;
    // A list can have a current item while nothing is selected, so both are checked.
    const QListWidgetItem *selected = lbValue->currentItem();
    if (!selected || !selected->isSelected()) {
        prompter.showInformation(QStringLiteral("You have to choose a valueset to load"));
        return;
    }
    // The name is trimmed, matching the trimmed name that a save stores.
    const QString name = selected->text().trimmed();
    const bool loaded = RunDatabaseOperation(prompter, DatabaseErrorReport::ClassAndMessage, [&] {
        Query set(m_mainWindow.database(), QStringLiteral("select * from chipvalue where chipvalue_text = ?"));
        set.addText(name).open();
        // Values as stored; each one is shown as soon as it is read.
        TimerTab *timer = m_mainWindow.tabTimer;
        for (int slot = 0; slot < TimerTab::chipSlots; ++slot)
            timer->chipValue(slot)->setText(set.text(QLatin1String(valueColumns[slot])));
        for (int slot = 0; slot < TimerTab::chipSlots; ++slot)
            timer->chipPicture(slot)->setTag(set.integer(tagColumn(slot)));
    });
    // accept closes the dialog and emits finished, which makes ChipSlots redraw every picture from
    // the loaded tags.
    if (loaded)
        accept();
}

void TfrmChipValue::btnDeleteValuesetClick()
{
    Prompter &prompter = m_mainWindow.services().prompter;
    const QListWidgetItem *selected = lbValue->currentItem();
    if (!selected || !selected->isSelected()) {
        prompter.showInformation(QStringLiteral("You have to choose a valueset to delete"));
        return;
    }
    // The text is kept untrimmed for the checks below and trimmed only in the delete's parameter.
    const QString name = selected->text();
    // An empty name and the standard set are refused before any database work is done.
    if (name.isEmpty() || name == protectedSet) {
        prompter.showInformation(QStringLiteral("You cant delete this Valueset"));
        return;
    }
    const bool deleted = RunDatabaseOperation(prompter, DatabaseErrorReport::ClassAndMessage, [&] {
        Query(m_mainWindow.database(), QStringLiteral("delete from chipvalue where chipvalue_text = ?"))
            .addText(name.trimmed())
            .execute();
    });
    // The list is rebuilt only when RunDatabaseOperation reports that the delete ran.
    if (deleted)
        RefreshValueSetList();
}
