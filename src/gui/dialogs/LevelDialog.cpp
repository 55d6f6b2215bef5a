#include "gui/dialogs/LevelDialog.h"

#include "core/structure/BlindStructure.h"
#include "core/structure/SettingRanges.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/GradientPanel.h"
#include "gui/widgets/IntegerEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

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
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_purpose(purpose)
    , m_structure(structure)
{
    const bool adding = purpose == Purpose::Add;
    const QString name = adding ? QStringLiteral("frmAddLevel") : QStringLiteral("frmEditLevel");
    setObjectName(name);
    setWindowTitle(adding ? QStringLiteral("[Add Level]") : QStringLiteral("[Edit Level]"));
    setFixedSize(dialogWidth, dialogHeight);
    auto *background = new GradientPanel(name + QStringLiteral("Background"), this);
    background->setGeometry(0, 0, dialogWidth, dialogHeight);

    m_ante = levelBox(background, QStringLiteral("eAnte"), QStringLiteral("Ante"), 12);
    m_smallBlind = levelBox(background, QStringLiteral("eSB"), QStringLiteral("Small Blind"), 108);
    m_bigBlind = levelBox(background, QStringLiteral("eBB"), QStringLiteral("Big Blind"), 204);

    m_pauseAfter = new QCheckBox(QStringLiteral("Pause after this Level"), background);
    m_pauseAfter->setObjectName(QStringLiteral("cbPauseAfter"));
    m_pauseAfter->setGeometry(12, 58, 276, 20);

    QPushButton *action =
        adding
            ? Controls::button(background, QStringLiteral("btnAdd"), QStringLiteral("&Add"), QRect(12, 90, 120, 25))
            : Controls::button(background, QStringLiteral("btnEdit"), QStringLiteral("&Edit"), QRect(12, 90, 120, 25));
    connect(action, &QPushButton::clicked, this, &LevelDialog::act);
    QPushButton *closeButton = Controls::button(background, QStringLiteral("btnCancel"), QStringLiteral("&Close"),
                                                QRect(dialogWidth - 132, 90, 120, 25));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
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
    setWindowTitle(QStringLiteral("[%1 Level %2]").arg(purpose).arg(levelNumber));
}
