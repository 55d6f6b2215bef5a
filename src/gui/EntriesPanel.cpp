/*
 * Builds the Setup tab's entries row: on row 0, number boxes bound to settings fields through
 * SettingBoxes; on row 1, Re-Enter and a button for the shared Undo action. Re-Enter only emits
 * reEnterRequested, leaving the work to whoever connects it. The bounty box is disabled whenever
 * the clock reports it is running.
 */
#include "gui/EntriesPanel.h"

#include "core/clock/TournamentClock.h"
#include "core/structure/SettingRanges.h"
#include "gui/widgets/ActionButton.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/IntegerEdit.h"

#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>

EntriesPanel::EntriesPanel(TournamentSettings &settings, const TournamentClock &clock, QAction *undo, QWidget *parent)
    : QWidget(parent)
    , m_boxes(new SettingBoxes(settings, this))
{
    setObjectName(QStringLiteral("pEntries"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    using Values = TournamentSettings::Values;
    // Every letter of this caption already belongs to another control of the tab.
    addNumberBox(QStringLiteral("eLateLevels"), QStringLiteral("Late Entry until Level"), QString(),
                 SettingRanges::levels, &Values::lateLevels);
    // The bounty takes the buy-in's range.
    IntegerEdit *bounty = addNumberBox(QStringLiteral("eBounty"), QStringLiteral("Bount&y"), QStringLiteral("Alt+Y"),
                                       SettingRanges::buyIn, &Values::bounty);
    // Replaces the tooltip addNumberBox set.
    bounty->setToolTip(QStringLiteral("The part of each buy-in that is a bounty on the player's head; 0 for none. "
                                      "Below the Buy In (Alt+Y)"));

    // The tab's letters are taken (R is the Results tab): a key of its own.
    QPushButton *reEnter = Controls::button(this, QStringLiteral("btnReEnter"), QStringLiteral("Re-Enter"));
    reEnter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    reEnter->setToolTip(QStringLiteral("The chosen player, out, enters again while late entry is open (Ctrl+R)"));
    connect(reEnter, &QPushButton::clicked, this, &EntriesPanel::reEnterRequested);
    ActionButton *undoButton = Controls::actionButton(this, QStringLiteral("btnUndo"), undo);
    // Re-Enter spans columns 0 and 1 under the late-entry caption and box, Undo spans 2 and 3
    // under the bounty's.
    grid->addWidget(reEnter, 1, 0, 1, 2);
    grid->addWidget(undoButton, 1, 2, 1, 2);

    // runningChanged(true) disables the box and false enables it again.
    connect(&clock, &TournamentClock::runningChanged, bounty, &QWidget::setDisabled);
}

IntegerEdit *EntriesPanel::addNumberBox(const QString &name, const QString &caption, const QString &key,
                                        const SettingRange &range, SettingBoxes::Field field)
{
    auto *grid = static_cast<QGridLayout *>(layout());
    // Each box after the ones before it, caption and box.
    const int column = grid->count();
    QLabel *title = nullptr;
    // SettingBoxes makes the caption label and hands it back through title.
    IntegerEdit *edit = m_boxes->add(this, name, caption, range, field, &title);
    edit->setFixedWidth(64);
    QString plain = caption;
    plain.remove(QLatin1Char('&'));
    // "Bount&y" with "Alt+Y" becomes "Bounty (Alt+Y)"; with no key the tooltip is the caption
    // alone.
    edit->setToolTip(key.isEmpty() ? plain : plain + QStringLiteral(" (") + key + QLatin1Char(')'));
    grid->addWidget(title, 0, column);
    grid->addWidget(edit, 0, column + 1);
    return edit;
}
