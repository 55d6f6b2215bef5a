/*
 * Builds the Timer tab as rows that keep their 1024 × 768 proportions: the blinds, the level time
 * with the director's correction buttons, the information line, the chips around the logo, and a
 * button bar of fixed height. The constructor wires every part once. Chip clicks change a colour
 * or ask for a value, buttons emit the tab's signals or follow ClockActions actions, and the
 * clock, board, sounds and chips call the show methods when they change. showClock compares a
 * fresh ClockDisplay with the one shown last and sets only the labels whose text differs; each
 * other show method refreshes one part.
 */
#include "gui/TimerTab.h"

#include "core/board/TournamentBoard.h"
#include "core/chips/ChipSet.h"
#include "core/clock/ClockSounds.h"
#include "core/clock/TournamentClock.h"
#include "gui/BoardLine.h"
#include "gui/ClockActions.h"
#include "gui/widgets/ActionButton.h"
#include "gui/widgets/ChipPicture.h"
#include "gui/widgets/ClickableLabel.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/Logo.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor maroon(128, 0, 0);

// The page's proportions at 1024 × 768: margins beside the clock, the heights of its rows, the chip
// columns' width.
constexpr int clockMargin = 39;
// Stretch factors, not pixels: clockLayout shares its height among the four rows as 153 : 131 : 65
// : 318, with the button bar's fixed 42 kept outside.
constexpr int blindsHeight = 153;
constexpr int timeHeight = 131;
constexpr int infoHeight = 65;
constexpr int chipsHeight = 318;
constexpr int barHeight = 42;
constexpr int chipColumnWidth = 150;
// The logo takes the chips row's width less the two chip columns and chipsRow's two 8-pixel gaps:
// 937 − 300 − 16 = 621.
constexpr int logoWidth = 937 - 2 * chipColumnWidth - 16;
constexpr int buttonHeight = 26;

// A button (or box) as wide as at 1024 × 768 where the row has room, narrower where it has not: its
// stretch is that width.
void addAtWidth(QBoxLayout *row, QWidget *control, int width)
{
    // A fixed height and a Preferred width: the row hands out its width by stretch, and the
    // maximum stops a control growing past its 1024 × 768 width, so a 60-wide minute button never
    // grows wider than 60.
    control->setFixedHeight(buttonHeight);
    control->setMaximumWidth(width);
    control->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    row->addWidget(control, width);
}

GradientPanel *clockPanel(QWidget *parent, const QString &name)
{
    // Blinds, time and information sit on lowered gradient panels; the logo panel is lowered the
    // same way by hand.
    auto *panel = new GradientPanel(name, parent);
    panel->setLowered(true);
    return panel;
}

// A figure that grows with its panel: the font keeps its proportion to the height it had at 1024 × 768.
FitLabel *figure(QWidget *parent, const QString &name, const QFont &font, const QColor &color, int heightForFont)
{
    FitLabel *label = Controls::label(parent, name, QString(), font, color, Qt::AlignCenter);
    label->growWithHeight(heightForFont);
    return label;
}

// A blinds panel: title on top, the amount centred below it. The amount is announced as shown, with
// the title to tell which it is.
QLabel *blindsPanel(QWidget *parent, QHBoxLayout *row, const QString &name, const QString &title,
                    const QString &valueName)
{
    GradientPanel *panel = clockPanel(parent, name);
    FitLabel *caption =
        figure(panel, name + QStringLiteral("Title"), Fonts::font(Fonts::Face::Condensed, 32, true, true), maroon, 40);
    caption->setText(title);
    QLabel *value = figure(panel, valueName, Fonts::font(Fonts::Face::ArialRounded, 64), Qt::black, 90);
    value->setAccessibleDescription(title);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(6);
    // Stretches 40 and 90 match the heights the two fonts were sized for, so each label's font
    // keeps its share as the panel grows.
    layout->addWidget(caption, 40);
    layout->addWidget(value, 90);
    layout->addSpacing(9);
    row->addWidget(panel, 1);
    return value;
}

// The parts of the logo panel that the constructor keeps or connects after logoPanel returns.
struct LogoPanel
{
    GradientPanel *panel;
    ClickableLabel *logo;
    QLabel *soundOff;
    QLabel *liveViewOff;
};

// The logo between the chip columns: "Eliminate…" on its upper band and the line of entries under it,
// the line inviting clubs to write, and the notes that there is no sound or no live view.
LogoPanel logoPanel(QWidget *parent, QPushButton *eliminate, QLabel *entries)
{
    LogoPanel parts;
    parts.panel = new GradientPanel(QStringLiteral("pLogo"), parent);
    GradientPanel *panel = parts.panel;
    panel->setPlainColor(Qt::white);
    panel->setLowered(true);
    auto *upperGradient = new GradientPanel(QStringLiteral("pLogoTop"), panel);
    upperGradient->setReversed(true);
    auto *upperLayout = new QVBoxLayout(upperGradient);
    upperLayout->setContentsMargins(0, 2, 0, 2);
    eliminate->setFixedSize(160, 28);
    upperLayout->addWidget(eliminate, 0, Qt::AlignCenter);
    auto *lowerGradient = new GradientPanel(QStringLiteral("pLogoBottom"), panel);
    parts.logo = Logo::pictureLabel(panel, QStringLiteral("imLogo"), QSize(573, 70), Logo::Sizing::Shrinks);
    // The logo may shrink with its panel but never grows past the size of its own picture.
    parts.logo->setMaximumSize(parts.logo->sizeHint());
    QLabel *invitation = Controls::label(panel, QStringLiteral("Label20"),
                                         QStringLiteral("Want r5VedevEdudu made to measure for your club? Write to "
                                                        "support@example.org"),
                                         Fonts::font(Fonts::Face::SansSerif, 13, false, true), maroon, Qt::AlignCenter);
    invitation->setWordWrap(true);
    parts.soundOff =
        Controls::label(panel, QStringLiteral("lSoundOff"), QStringLiteral("No sound device: the level sound is off"),
                        Fonts::font(Fonts::Face::SansSerif, 13, true), maroon, Qt::AlignCenter);
    parts.soundOff->setWordWrap(true);
    parts.liveViewOff = Controls::label(panel, QStringLiteral("lLiveViewOff"), QString(),
                                        Fonts::font(Fonts::Face::SansSerif, 13, true), maroon, Qt::AlignCenter);
    parts.liveViewOff->setWordWrap(true);
    // Hidden until showLiveViewProblem is given a problem; the sound note starts visible and is
    // set by showSoundState from the constructor.
    parts.liveViewOff->hide();
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    // The two bands take stretch 60 each and the logo 70; the entries line and the notes, with no
    // stretch, stay at their text's height.
    layout->addWidget(upperGradient, 60);
    layout->addWidget(entries);
    layout->addSpacing(4);
    layout->addWidget(parts.logo, 70, Qt::AlignHCenter);
    layout->addSpacing(4);
    layout->addWidget(invitation, 0);
    layout->addWidget(parts.soundOff, 0);
    layout->addWidget(parts.liveViewOff, 0);
    layout->addWidget(lowerGradient, 60);
    return parts;
}

} // namespace

TimerTab::TimerTab(const TournamentClock &clock, ClockSounds &sounds, ChipSet &chips, const TournamentBoard &board,
                   const ClockActions &actions, QAction *eliminate, QWidget *parent)
    : GradientPanel(QStringLiteral("tabTimer"), parent)
    , m_clock(clock)
    , m_chips(chips)
    , m_board(board)
{
    // Made left to right in call order: ante, small blind, big blind.
    auto *blinds = new QHBoxLayout;
    blinds->setSpacing(11);
    m_ante = blindsPanel(this, blinds, QStringLiteral("pAnte"), QStringLiteral("Ante"), QStringLiteral("lAnte"));
    m_smallBlind = blindsPanel(this, blinds, QStringLiteral("pSmallBlind"), QStringLiteral("Small Blind"),
                               QStringLiteral("lSmallBlind"));
    m_bigBlind = blindsPanel(this, blinds, QStringLiteral("pBigBlind"), QStringLiteral("Big Blind"),
                             QStringLiteral("lBigBlind"));

    GradientPanel *timePanel = clockPanel(this, QStringLiteral("pTIme"));
    m_time =
        figure(timePanel, QStringLiteral("lTime"), Fonts::font(Fonts::Face::Arial, 64, false, true), Qt::black, 86);
    // The room's screen and the director's corrections on either side of what the level says.
    auto *timeButtons = new QHBoxLayout;
    timeButtons->setSpacing(6);
    // Each clock button is made by Controls::actionButton from the action that actions.action(id)
    // gives for its id.
    const auto actionButton = [timePanel, timeButtons, &actions](const QString &name, ClockActions::Id id, int width) {
        addAtWidth(timeButtons, Controls::actionButton(timePanel, name, actions.action(id)), width);
    };
    QPushButton *screenButton =
        Controls::button(timePanel, QStringLiteral("btnTournamentScreen"), QStringLiteral("Tournament Screen"));
    screenButton->setToolTip(QStringLiteral("The tournament screen for the room (F11)"));
    // The tab only emits screenRequested; it does not open the screen itself.
    connect(screenButton, &QPushButton::clicked, this, &TimerTab::screenRequested);
    // The row's widths at 1024 × 768 are 134 + 60 + 60 + 409 + 124 + 104 = 891; each width is also
    // its control's stretch, so a narrower row is shared out in those proportions.
    addAtWidth(timeButtons, screenButton, 134);
    actionButton(QStringLiteral("btnRemoveMinute"), ClockActions::Id::RemoveMinute, 60);
    actionButton(QStringLiteral("btnAddMinute"), ClockActions::Id::AddMinute, 60);
    m_pauseAfter = Controls::label(timePanel, QStringLiteral("lPauseAfter"), QStringLiteral("Pause after this Level"),
                                   Fonts::font(Fonts::Face::Arial, 24), Qt::black, Qt::AlignCenter);
    // Shown by showClock while the clock's display asks for it.
    m_pauseAfter->hide();
    // In the same place during a break, when "Pause after this Level" is down.
    m_colourUp = Controls::label(timePanel, QStringLiteral("lColourUp"), QString(),
                                 Fonts::font(Fonts::Face::Arial, 24, true), maroon, Qt::AlignCenter);
    m_colourUp->hide();
    // One grid cell holds both notes, so either one appears in the middle of the button row, at
    // stretch 409.
    auto *levelNote = new QGridLayout;
    levelNote->addWidget(m_pauseAfter, 0, 0);
    levelNote->addWidget(m_colourUp, 0, 0);
    timeButtons->addLayout(levelNote, 409);
    actionButton(QStringLiteral("btnPreviousLevel"), ClockActions::Id::PreviousLevel, 124);
    actionButton(QStringLiteral("btnNextLevel"), ClockActions::Id::NextLevel, 104);
    auto *timeLayout = new QVBoxLayout(timePanel);
    timeLayout->setContentsMargins(8, 4, 8, 4);
    timeLayout->setSpacing(2);
    timeLayout->addWidget(m_time, 1);
    timeLayout->addLayout(timeButtons);

    GradientPanel *infoPanel = clockPanel(this, QStringLiteral("pInfo"));
    m_info =
        figure(infoPanel, QStringLiteral("lInfo"), Fonts::font(Fonts::Face::Arial, 27, false, true), Qt::black, 57);
    auto *infoLayout = new QVBoxLayout(infoPanel);
    infoLayout->setContentsMargins(4, 4, 4, 4);
    infoLayout->addWidget(m_info);

    // Chips: three on each side of the logo, each with its value written over its middle.
    const QStringList valueNames = {QStringLiteral("lwhite"), QStringLiteral("lred"),   QStringLiteral("lblue"),
                                    QStringLiteral("lGreen"), QStringLiteral("lBlack"), QStringLiteral("lPurp")};
    // Builds a column of three chips for slots firstSlot to firstSlot + 2; valueNames[slot] names
    // each value label, so slot 4 gets "lBlack".
    const auto chipColumn = [&](const QString &name, int firstSlot) {
        auto *column = new GradientPanel(name, this);
        column->setPlainColor(Qt::white);
        // A column may shrink to a third of its width at 1024 × 768: 150 / 3 = 50 pixels.
        column->setMinimumWidth(chipColumnWidth / 3);
        auto *layout = new QVBoxLayout(column);
        layout->setContentsMargins(2, 2, 2, 2);
        layout->setSpacing(0);
        for (int slot = firstSlot; slot < firstSlot + 3; ++slot) {
            auto *chip = new ChipPicture(QStringLiteral("ichip%1").arg(slot), valueNames[slot], column);
            // A click on the chip moves it to its next colour in the ChipSet; the picture changes
            // only when slotChanged comes back to showChip.
            connect(chip, &ClickableLabel::clicked, this, [this, slot] { m_chips.nextColor(slot); });
            // A click on the value only asks for a new one; the asking happens wherever
            // chipValueRequested is taken.
            connect(chip->valueLabel(), &ClickableLabel::clicked, this,
                    [this, slot] { emit chipValueRequested(slot); });
            layout->addWidget(chip, 1);
            // showChip indexes m_chipPictures by slot, so the left column (slots 0–2) must be
            // built before the right one (3–5).
            m_chipPictures << chip;
        }
        return column;
    };
    auto *chipsRow = new QHBoxLayout;
    chipsRow->setSpacing(8);
    chipsRow->addWidget(chipColumn(QStringLiteral("pchipsLinks"), 0), chipColumnWidth);
    // Not one of the clock's buttons: it follows its action by hand.
    QPushButton *eliminateButton = Controls::button(this, QStringLiteral("btnEliminatePlayer"), eliminate->text());
    // Text and tooltip are copied once; only the enabled state is kept in step, through
    // enabledChanged.
    eliminateButton->setToolTip(eliminate->toolTip());
    eliminateButton->setEnabled(eliminate->isEnabled());
    connect(eliminate, &QAction::enabledChanged, eliminateButton, &QWidget::setEnabled);
    // A click triggers the action, so eliminating runs whatever is connected to that action.
    connect(eliminateButton, &QPushButton::clicked, eliminate, &QAction::trigger);
    QLabel *entries = Controls::label(this, QStringLiteral("lEntries"), QString(),
                                      Fonts::font(Fonts::Face::SansSerif, 18, true), maroon, Qt::AlignCenter);
    // The entries line takes its text from the board's entries through BoardLine::follow.
    BoardLine::follow(entries, board, &BoardTexts::entries);
    const LogoPanel logo = logoPanel(this, eliminateButton, entries);
    m_soundOff = logo.soundOff;
    m_liveViewOff = logo.liveViewOff;
    // The three parts of the row keep their 150 : 621 : 150 shares.
    chipsRow->addWidget(logo.panel, logoWidth);
    chipsRow->addWidget(chipColumn(QStringLiteral("pChipRechts"), 3), chipColumnWidth);
    connect(logo.logo, &ClickableLabel::clicked, this, &TimerTab::aboutRequested);
    // Every slot is drawn once here; after that, slotChanged redraws one slot at a time.
    for (int slot = 0; slot < ChipSet::slotCount; ++slot)
        showChip(slot);

    auto *buttonBar = new GradientPanel(QStringLiteral("pBtnDown"), this);
    buttonBar->setReversed(true);
    // Fixed height, and outside clockLayout, so only the clock rows grow with the window.
    buttonBar->setFixedHeight(barHeight);
    auto *barLayout = new QHBoxLayout(buttonBar);
    barLayout->setContentsMargins(8, 3, 10, 3);
    barLayout->setSpacing(6);
    const auto barButton = [buttonBar, barLayout, &actions](const QString &name, ClockActions::Id id) {
        addAtWidth(barLayout, Controls::actionButton(buttonBar, name, actions.action(id)), 150);
    };
    barButton(QStringLiteral("btnStart"), ClockActions::Id::Start);
    barButton(QStringLiteral("btnPause"), ClockActions::Id::Pause);
    barButton(QStringLiteral("btnEnd"), ClockActions::Id::End);
    barLayout->addSpacing(10);
    m_sound = new QCheckBox(QStringLiteral("Enable Sounds"), buttonBar);
    m_sound->setObjectName(QStringLiteral("cbSound"));
    // The box starts from the sounds' state, and each toggle sets it in ClockSounds directly.
    m_sound->setChecked(sounds.isEnabled());
    connect(m_sound, &QCheckBox::toggled, &sounds, &ClockSounds::setEnabled);
    addAtWidth(barLayout, m_sound, 130);
    barLayout->addSpacing(6);
    QPushButton *chipValueSets =
        Controls::button(buttonBar, QStringLiteral("btnSaveChip"), QStringLiteral("&Load/Save Chip Values"));
    connect(chipValueSets, &QPushButton::clicked, this, &TimerTab::chipValueSetsRequested);
    addAtWidth(barLayout, chipValueSets, 180);
    QPushButton *liveView = Controls::button(buttonBar, QStringLiteral("btnLiveView"), QStringLiteral("Li&ve View"));
    connect(liveView, &QPushButton::clicked, this, &TimerTab::liveViewRequested);
    addAtWidth(barLayout, liveView, 66);
    ClickableLabel *about =
        Logo::pictureLabel(buttonBar, QStringLiteral("Image1"), QSize(120, 35), Logo::Sizing::Shrinks);
    // As with the big logo, the picture may shrink but does not grow past its own size.
    about->setMaximumSize(about->sizeHint());
    connect(about, &ClickableLabel::clicked, this, &TimerTab::aboutRequested);
    barLayout->addWidget(about);

    // The rows keep the proportions they have at 1024 × 768 as the window grows and shrinks.
    auto *clockLayout = new QVBoxLayout;
    clockLayout->setContentsMargins(clockMargin, 6, clockMargin + 1, 6);
    clockLayout->setSpacing(6);
    clockLayout->addLayout(blinds, blindsHeight);
    clockLayout->addWidget(timePanel, timeHeight);
    clockLayout->addWidget(infoPanel, infoHeight);
    clockLayout->addLayout(chipsRow, chipsHeight);
    auto *pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    // Stretch 1 gives the clock rows all the height that the fixed bar leaves.
    pageLayout->addLayout(clockLayout, 1);
    pageLayout->addWidget(buttonBar);

    // The director's keys, wherever the focus is in the window while this tab is shown.
    actions.addTo(this);
    // Each part is shown once now, because the connections below report only later changes.
    showClock();
    showSoundState(sounds.isUnplayable());
    showColourUp();
    connect(&board, &TournamentBoard::textsChanged, this, &TimerTab::showColourUp);
    connect(&clock, &TournamentClock::timeChanged, this, &TimerTab::showClock);
    connect(&clock, &TournamentClock::phaseChanged, this, &TimerTab::showClock);
    connect(&sounds, &ClockSounds::unplayableChanged, this, &TimerTab::showSoundState);
    connect(&chips, &ChipSet::slotChanged, this, &TimerTab::showChip);
}

// Only what changed is set: the level timer brings this up three times a second.
void TimerTab::showClock()
{
    // ClockDisplay::of gathers every figure the tab shows; if it equals m_shown, nothing on the
    // page would change.
    const ClockDisplay display = ClockDisplay::of(m_clock);
    if (display == m_shown)
        return;
    // Pairs each label with the ClockDisplay member it shows, so one loop compares and sets all
    // five.
    const std::pair<QLabel *, QString ClockDisplay::*> lines[] = {
        {m_ante, &ClockDisplay::ante},         {m_smallBlind, &ClockDisplay::smallBlind},
        {m_bigBlind, &ClockDisplay::bigBlind}, {m_time, &ClockDisplay::timeLine},
        {m_info, &ClockDisplay::infoLine},
    };
    for (const auto &[label, line] : lines) {
        if (label->text() != display.*line)
            label->setText(display.*line);
    }
    m_pauseAfter->setVisible(display.pauseAfterShown);
    // Kept after the labels are set, for the next comparison.
    m_shown = display;
}

void TimerTab::showSoundState(bool unplayable)
{
    m_soundOff->setVisible(unplayable);
}

void TimerTab::showLiveViewProblem(const QString &problem)
{
    // The text is set even for an empty problem, but the note is hidden then, so "No live view: "
    // never shows on its own.
    m_liveViewOff->setText(QStringLiteral("No live view: %1").arg(problem));
    m_liveViewOff->setVisible(!problem.isEmpty());
}

void TimerTab::showChip(int slot)
{
    // slot must lie in 0 … ChipSet::slotCount − 1; the picture takes both its colour and its value
    // from the ChipSet.
    m_chipPictures[slot]->showChip(m_chips.color(slot), m_chips.value(slot));
}

void TimerTab::showColourUp()
{
    const QString &text = m_board.texts().colourUp;
    if (m_colourUp->text() != text)
        m_colourUp->setText(text);
    // Hidden when the board has no colour-up text, which leaves the shared cell to "Pause after
    // this Level".
    m_colourUp->setVisible(!text.isEmpty());
}
