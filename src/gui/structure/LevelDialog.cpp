/*
 * Builds what the Add Level and Edit Level dialogs share: a fixed 300×126 tool window on a
 * gradient background. It holds three integer boxes limited to SettingRanges::blind, a pause
 * checkbox, an action button whose name and caption the subclass supplies, and Close. EnteredLevel
 * and ShowLevel copy between these controls and LevelValues, and WriteRow writes the entered level
 * into a grid row through BlindStructure.
 */
#include "gui/structure/LevelDialog.h"

#include "gui/widgets/Controls.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/GradientPanel.h"
#include "gui/widgets/IntegerEdit.h"
#include "gui/structure/TournamentSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int dialogWidth = 300;
constexpr int dialogHeight = 126;

// Puts the edit at x, 12 with a size of 84×22 and its caption under it at y 36. The boxes sit 96
// pixels apart, at x 12, 108 and 204. As the buddy, the edit takes the focus from the caption's
// mnemonic.
IntegerEdit *levelBox(QWidget *parent, const QString &name, const QString &caption, int x)
{
    auto *edit = new IntegerEdit(name, parent);
    edit->setRange(SettingRanges::blind.minimum, SettingRanges::blind.maximum);
    edit->setGeometry(x, 12, 84, 22);
    QLabel *title = Controls::label(parent, name + QStringLiteral("Label"), caption,
                                    Fonts::font(Fonts::Face::SansSerif, 11, true, true), Qt::black,
                                    QRect(x, 36, 90, 15));
    title->setBuddy(edit);
    return edit;
}

} // namespace

LevelDialog::LevelDialog(const QString &name, const QString &actionName, const QString &actionCaption,
                         QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(name);
    setFixedSize(dialogWidth, dialogHeight);
    auto *background = new GradientPanel(name + QStringLiteral("Background"), this);
    background->setGeometry(0, 0, dialogWidth, dialogHeight);

    eAnte = levelBox(background, QStringLiteral("eAnte"), QStringLiteral("Ante"), 12);
    eSB = levelBox(background, QStringLiteral("eSB"), QStringLiteral("Small Blind"), 108);
    eBB = levelBox(background, QStringLiteral("eBB"), QStringLiteral("Big Blind"), 204);

    cbPauseAfter = new QCheckBox(QStringLiteral("Pause after this Level"), background);
    cbPauseAfter->setObjectName(QStringLiteral("cbPauseAfter"));
    cbPauseAfter->setGeometry(12, 58, 276, 20);

    m_actionButton = Controls::button(background, actionName, actionCaption, QRect(12, 90, 120, 25));
    btnCancel = Controls::button(background, QStringLiteral("btnCancel"), QStringLiteral("&Close"),
                                 QRect(dialogWidth - 132, 90, 120, 25));
    // Close only closes the dialog; nothing is written to the grid.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::close);
}

LevelValues LevelDialog::EnteredLevel() const
{
    // The values go in the field order of LevelValues: ante, small blind, big blind, pause.
    return LevelValues{eAnte->value(), eSB->value(), eBB->value(), cbPauseAfter->isChecked()};
}

void LevelDialog::ShowLevel(const LevelValues &values)
{
    eAnte->setValue(values.ante);
    eSB->setValue(values.smallBlind);
    eBB->setValue(values.bigBlind);
    cbPauseAfter->setChecked(values.pauseAfter);
}

void LevelDialog::WriteRow(StringGrid &sgBlind, int row) const
{
    BlindStructure(sgBlind).writeLevel(row, EnteredLevel());
}
