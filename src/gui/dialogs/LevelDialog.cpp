#include "gui/dialogs/LevelDialog.h"

#include "core/structure/BlindStructure.h"
#include "core/structure/SettingRanges.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/GradientPanel.h"
#include "gui/widgets/IntegerEdit.h"

#include <QCheckBox>
#include <QLabel>

namespace {

constexpr int dialogWidth = 300;
constexpr int dialogHeight = 126;

IntegerEdit *levelBox(QWidget *parent, const QString &name, const QString &caption, int x)
{
    auto *edit = new IntegerEdit(name, parent);
    edit->setRange(SettingRanges::blind.minimum, SettingRanges::blind.maximum);
    edit->setGeometry(x, 12, 84, 22);
    QLabel *title =
        Controls::label(parent, name + QStringLiteral("Label"), caption,
                        Fonts::font(Fonts::Face::SansSerif, 11, true, true), Qt::black, QRect(x, 36, 90, 15));
    title->setBuddy(edit);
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
    GradientPanel *background =
        addStrip(objectName() + QStringLiteral("Background"), QRect(0, 0, dialogWidth, dialogHeight));

    m_ante = levelBox(background, QStringLiteral("eAnte"), QStringLiteral("Ante"), 12);
    m_smallBlind = levelBox(background, QStringLiteral("eSB"), QStringLiteral("Small Blind"), 108);
    m_bigBlind = levelBox(background, QStringLiteral("eBB"), QStringLiteral("Big Blind"), 204);

    m_pauseAfter = new QCheckBox(QStringLiteral("Pause after this Level"), background);
    m_pauseAfter->setObjectName(QStringLiteral("cbPauseAfter"));
    m_pauseAfter->setGeometry(12, 58, 276, 20);

    addButton(background, adding ? QStringLiteral("btnAdd") : QStringLiteral("btnEdit"),
              adding ? QStringLiteral("&Add") : QStringLiteral("&Edit"), QRect(12, 90, 120, 25), &LevelDialog::act);
    addButton(background, QStringLiteral("btnCancel"), QStringLiteral("&Close"), QRect(dialogWidth - 132, 90, 120, 25),
              &QDialog::close);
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
    m_editedIndex = index;
    showLevel(values);
    showCaption(index + 1);
    m_ante->setFocus();
    open();
}

void LevelDialog::act()
{
    if (m_purpose == Purpose::Edit) {
        m_structure.replaceLevel(m_editedIndex, enteredLevel().toLevel());
        return;
    }
    m_structure.appendLevel(enteredLevel().toLevel());
    showCaption(m_structure.count() + 1);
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
