/*
 * One dialog for adding or editing blind levels, with the mode fixed by the Purpose given at
 * construction. It writes straight into the BlindStructure it was given. In Add mode, each Add
 * appends a level, clears the boxes and moves the title on to the next level number, and the
 * dialog stays open. In Edit mode, Edit replaces the level at the index given to editLevel().
 * Close is the only button that shuts the dialog.
 */
#include "gui/dialogs/LevelDialog.h"

#include "core/structure/BlindStructure.h"
#include "core/structure/SettingRanges.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/GradientPanel.h"
#include "gui/widgets/IntegerEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int dialogWidth = 300;
constexpr int dialogHeight = 126;
constexpr int margin = 12;

// A blind box in a column of `boxes`, with its bold underlined caption under it.
IntegerEdit *levelBox(QGridLayout *boxes, QWidget *parent, const QString &name, const QString &caption, int column)
{
    auto *edit = new IntegerEdit(name, parent);
    // Each blind box is held to the range in SettingRanges::blind.
    edit->setRange(SettingRanges::blind.minimum, SettingRanges::blind.maximum);
    QLabel *title = Controls::label(parent, name + QStringLiteral("Label"), caption,
                                    Fonts::font(Fonts::Face::SansSerif, 11, true, true), Qt::black);
    title->setBuddy(edit);
    boxes->addWidget(edit, 0, column);
    boxes->addWidget(title, 1, column);
    return edit;
}

} // namespace

LevelDialog::LevelDialog(Purpose purpose, BlindStructure &structure, QWidget *parent)
    : ToolDialog(purpose == Purpose::Add ? QStringLiteral("frmAddLevel") : QStringLiteral("frmEditLevel"),
                 purpose == Purpose::Add ? QStringLiteral("Add Level") : QStringLiteral("Edit Level"),
                 QSize(dialogWidth, dialogHeight), parent, Qt::WindowStaysOnTopHint)
    , m_purpose(purpose)
    , m_structure(structure)
{
    const bool adding = purpose == Purpose::Add;
    GradientPanel *background = addStrip(objectName() + QStringLiteral("Background"));
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(background);

    auto *boxes = new QGridLayout;
    boxes->setHorizontalSpacing(margin);
    boxes->setVerticalSpacing(2);
    m_ante = levelBox(boxes, background, QStringLiteral("eAnte"), QStringLiteral("Ante"), 0);
    m_smallBlind = levelBox(boxes, background, QStringLiteral("eSB"), QStringLiteral("Small Blind"), 1);
    m_bigBlind = levelBox(boxes, background, QStringLiteral("eBB"), QStringLiteral("Big Blind"), 2);

    m_pauseAfter = new QCheckBox(QStringLiteral("Pause after this Level"), background);
    m_pauseAfter->setObjectName(QStringLiteral("cbPauseAfter"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(addButton(background, adding ? QStringLiteral("btnAdd") : QStringLiteral("btnEdit"),
                                 adding ? QStringLiteral("&Add") : QStringLiteral("&Edit"), 120, &LevelDialog::act));
    buttons->addStretch();
    buttons->addWidget(
        addButton(background, QStringLiteral("btnCancel"), QStringLiteral("&Close"), 120, &QDialog::close));

    auto *rows = new QVBoxLayout(background);
    rows->setContentsMargins(margin, margin, margin, margin - 1);
    rows->setSpacing(6);
    rows->addLayout(boxes);
    rows->addWidget(m_pauseAfter);
    rows->addStretch();
    rows->addLayout(buttons);
}

void LevelDialog::addLevels()
{
    // The inputs keep what they last held: after an Add they are 0 and not ticked.
    showCaption(m_structure.count() + 1);
    m_ante->setFocus();
    open();
}

void LevelDialog::editLevel(int index, const LevelValues &values)
{
    // The index is zero-based; it is kept for act() to replace that level.
    m_editedIndex = index;
    showLevel(values);
    // Index 4 shows "Edit Level 5".
    showCaption(index + 1);
    m_ante->setFocus();
    open();
}

void LevelDialog::act()
{
    if (m_purpose == Purpose::Edit) {
        m_structure.replaceLevel(m_editedIndex, enteredLevel().toLevel());
        // Editing replaces the same index on every press and leaves the boxes as they are.
        return;
    }
    m_structure.appendLevel(enteredLevel().toLevel());
    // The count has already grown, so the title names the next level to add.
    showCaption(m_structure.count() + 1);
    // A default LevelValues clears the boxes to 0 and unticks the pause.
    showLevel(LevelValues());
    m_ante->setFocus();
}

LevelValues LevelDialog::enteredLevel() const
{
    return LevelValues{m_ante->value(), m_smallBlind->value(), m_bigBlind->value(), m_pauseAfter->isChecked()};
}

void LevelDialog::showLevel(const LevelValues &values)
{
    m_ante->setValue(values.ante);
    m_smallBlind->setValue(values.smallBlind);
    m_bigBlind->setValue(values.bigBlind);
    m_pauseAfter->setChecked(values.pauseAfter);
}

void LevelDialog::showCaption(int levelNumber)
{
    const QString purpose = m_purpose == Purpose::Add ? QStringLiteral("Add") : QStringLiteral("Edit");
    setTitle(QStringLiteral("%1 Level %2").arg(purpose).arg(levelNumber));
}
