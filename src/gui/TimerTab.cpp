#include "gui/TimerTab.h"

#include "core/board/TournamentBoard.h"
#include "core/chips/ChipSet.h"
#include "core/clock/ClockSounds.h"
#include "core/clock/TournamentClock.h"
#include "gui/BoardLine.h"
#include "gui/ClockActions.h"
#include "gui/widgets/ActionButton.h"
#include "gui/widgets/ChipArtwork.h"
#include "gui/widgets/ClickableLabel.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/Logo.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

const QColor maroon(128, 0, 0);

constexpr int pageWidth = 1016;
constexpr int clockWidth = 937;
constexpr int clockLeft = (pageWidth - clockWidth) / 2;
constexpr int chipTop = 372;
constexpr int chipColumnWidth = 150;
constexpr int logoLeft = clockLeft + chipColumnWidth + 8;
constexpr int logoWidth = clockWidth - 2 * chipColumnWidth - 16;

GradientPanel *clockPanel(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *panel = new GradientPanel(name, parent);
    panel->setLowered(true);
    panel->setGeometry(geometry);
    return panel;
}

// A blinds panel: title on top, the amount centred below it. The amount is announced as shown, with
// the title to tell which it is.
QLabel *blindsPanel(QWidget *parent, const QString &name, const QString &title, const QString &valueName, int left)
{
    GradientPanel *panel = clockPanel(parent, name, QRect(left, 6, 305, 153));
    Controls::label(panel, name + QStringLiteral("Title"), title, Fonts::font(Fonts::Face::Condensed, 32, true, true),
                    maroon, QRect(4, 4, 297, 40), Qt::AlignCenter);
    QLabel *value = Controls::label(panel, valueName, QString(), Fonts::font(Fonts::Face::ArialRounded, 64), Qt::black,
                                    QRect(4, 50, 297, 90), Qt::AlignCenter);
    value->setAccessibleDescription(title);
    return value;
}

// The logo between the chip columns, with the line inviting clubs to write.
ClickableLabel *logoPanel(QWidget *parent)
{
    auto *panel = new GradientPanel(QStringLiteral("pLogo"), parent);
    panel->setPlainColor(Qt::white);
    panel->setLowered(true);
    panel->setGeometry(logoLeft, chipTop, logoWidth, 318);
    auto *upperGradient = new GradientPanel(QStringLiteral("pLogoTop"), panel);
    upperGradient->setReversed(true);
    upperGradient->setGeometry(2, 2, logoWidth - 4, 60);
    auto *lowerGradient = new GradientPanel(QStringLiteral("pLogoBottom"), panel);
    lowerGradient->setGeometry(2, 318 - 62, logoWidth - 4, 60);
    QLabel *invitation = Controls::label(panel, QStringLiteral("Label20"),
                                         QStringLiteral("Want r5VedevEdudu made to measure for your club? Write to "
                                                        "support@example.org"),
                                         Fonts::font(Fonts::Face::SansSerif, 13, false, true), maroon,
                                         QRect(10, 190, logoWidth - 20, 50), Qt::AlignCenter);
    invitation->setWordWrap(true);
    return Logo::pictureLabel(panel, QStringLiteral("imLogo"), QRect(20, 110, logoWidth - 40, 70));
}

} // namespace

TimerTab::TimerTab(const TournamentClock &clock, ClockSounds &sounds, ChipSet &chips, const TournamentBoard &board,
                   const ClockActions &actions, QAction *eliminate, QWidget *parent)
    : GradientPanel(QStringLiteral("tabTimer"), parent)
    , m_clock(clock)
    , m_chips(chips)
    , m_board(board)
{
    m_ante = blindsPanel(this, QStringLiteral("pAnte"), QStringLiteral("Ante"), QStringLiteral("lAnte"), clockLeft);
    m_smallBlind = blindsPanel(this, QStringLiteral("pSmallBlind"), QStringLiteral("Small Blind"),
                               QStringLiteral("lSmallBlind"), clockLeft + 316);
    m_bigBlind = blindsPanel(this, QStringLiteral("pBigBlind"), QStringLiteral("Big Blind"),
                             QStringLiteral("lBigBlind"), clockLeft + 632);

    GradientPanel *timePanel = clockPanel(this, QStringLiteral("pTIme"), QRect(clockLeft, 165, clockWidth, 131));
    m_time =
        Controls::label(timePanel, QStringLiteral("lTime"), QString(), Fonts::font(Fonts::Face::Arial, 64, false, true),
                        Qt::black, QRect(4, 4, clockWidth - 8, 86), Qt::AlignCenter);
    m_pauseAfter =
        Controls::label(timePanel, QStringLiteral("lPauseAfter"), QStringLiteral("Pause after this Level"),
                        Fonts::font(Fonts::Face::Arial, 24), Qt::black, QRect(282, 92, 373, 34), Qt::AlignCenter);
    m_pauseAfter->hide();
    // In the same place during a break, when "Pause after this Level" is down.
    m_colourUp =
        Controls::label(timePanel, QStringLiteral("lColourUp"), QString(), Fonts::font(Fonts::Face::Arial, 24, true),
                        maroon, QRect(280, 92, 410, 34), Qt::AlignCenter);
    m_colourUp->hide();
    // The room's screen and the director's corrections on either side of it.
    connect(Controls::button(timePanel, QStringLiteral("btnTournamentScreen"), QStringLiteral("Tournament Screen"),
                             QRect(8, 96, 134, 26)),
            &QPushButton::clicked, this, &TimerTab::screenRequested);
    const auto timeButton = [timePanel, &actions](const QString &name, ClockActions::Id id, int left, int width) {
        Controls::actionButton(timePanel, name, actions.action(id), QRect(left, 96, width, 26));
    };
    timeButton(QStringLiteral("btnRemoveMinute"), ClockActions::Id::RemoveMinute, 148, 60);
    timeButton(QStringLiteral("btnAddMinute"), ClockActions::Id::AddMinute, 214, 60);
    timeButton(QStringLiteral("btnPreviousLevel"), ClockActions::Id::PreviousLevel, 695, 124);
    timeButton(QStringLiteral("btnNextLevel"), ClockActions::Id::NextLevel, 825, 104);
    GradientPanel *infoPanel = clockPanel(this, QStringLiteral("pInfo"), QRect(clockLeft, 302, clockWidth, 65));
    m_info =
        Controls::label(infoPanel, QStringLiteral("lInfo"), QString(), Fonts::font(Fonts::Face::Arial, 27, false, true),
                        Qt::black, QRect(4, 4, clockWidth - 8, 57), Qt::AlignCenter);

    // Chips: three on each side of the logo, each with its value written over its middle.
    auto *leftChips = new GradientPanel(QStringLiteral("pchipsLinks"), this);
    leftChips->setPlainColor(Qt::white);
    leftChips->setGeometry(clockLeft, chipTop, chipColumnWidth, 318);
    auto *rightChips = new GradientPanel(QStringLiteral("pChipRechts"), this);
    rightChips->setPlainColor(Qt::white);
    rightChips->setGeometry(clockLeft + clockWidth - chipColumnWidth, chipTop, chipColumnWidth, 318);
    const QStringList valueNames = {QStringLiteral("lwhite"), QStringLiteral("lred"),   QStringLiteral("lblue"),
                                    QStringLiteral("lGreen"), QStringLiteral("lBlack"), QStringLiteral("lPurp")};
    for (int slot = 0; slot < ChipSet::slotCount; ++slot) {
        QWidget *column = slot < 3 ? leftChips : rightChips;
        const QRect chip((chipColumnWidth - 140) / 2, 2 + (slot % 3) * 105, 140, 105);
        auto *picture = new ClickableLabel(QStringLiteral("ichip%1").arg(slot), column);
        picture->setGeometry(chip);
        picture->setCursor(Qt::SplitVCursor);
        picture->setToolTip(QStringLiteral("Click to change Chip Color"));
        connect(picture, &ClickableLabel::clicked, this, [this, slot] { m_chips.nextColor(slot); });
        m_chipPictures << picture;

        auto *value = new ClickableLabel(valueNames[slot], column);
        value->setFont(Fonts::font(Fonts::Face::Condensed, 24, true));
        QPalette colours = value->palette();
        colours.setColor(QPalette::WindowText, Qt::red);
        value->setPalette(colours);
        value->setAlignment(Qt::AlignCenter);
        value->setGeometry(QRect(0, 0, 66, 29).translated(chip.center() - QPoint(33, 18)));
        value->setCursor(Qt::PointingHandCursor);
        value->setToolTip(QStringLiteral("Click to assign a new value"));
        connect(value, &ClickableLabel::clicked, this, [this, slot] { emit chipValueRequested(slot); });
        m_chipValues << value;
        showChip(slot);
    }
    connect(logoPanel(this), &ClickableLabel::clicked, this, &TimerTab::aboutRequested);
    m_soundOff =
        Controls::label(this, QStringLiteral("lSoundOff"), QStringLiteral("No sound device: the level sound is off"),
                        Fonts::font(Fonts::Face::SansSerif, 13, true), maroon,
                        QRect(logoLeft + 10, chipTop + 262, logoWidth - 20, 48), Qt::AlignCenter);

    auto *buttonBar = new GradientPanel(QStringLiteral("pBtnDown"), this);
    buttonBar->setReversed(true);
    buttonBar->setGeometry(0, 696, pageWidth, 42);
    const auto barButton = [buttonBar, &actions](const QString &name, ClockActions::Id id, int left) {
        Controls::actionButton(buttonBar, name, actions.action(id), QRect(left, 8, 150, 26));
    };
    barButton(QStringLiteral("btnStart"), ClockActions::Id::Start, 8);
    barButton(QStringLiteral("btnPause"), ClockActions::Id::Pause, 164);
    barButton(QStringLiteral("btnEnd"), ClockActions::Id::End, 320);
    m_sound = new QCheckBox(QStringLiteral("Enable Sounds"), buttonBar);
    m_sound->setObjectName(QStringLiteral("cbSound"));
    m_sound->setChecked(sounds.isEnabled());
    m_sound->setGeometry(486, 8, 130, 26);
    connect(m_sound, &QCheckBox::toggled, &sounds, &ClockSounds::setEnabled);
    QPushButton *chipValueSets = Controls::button(buttonBar, QStringLiteral("btnSaveChip"),
                                                  QStringLiteral("&Load/Save Chip Values"), QRect(628, 8, 180, 26));
    connect(chipValueSets, &QPushButton::clicked, this, &TimerTab::chipValueSetsRequested);
    connect(
        Controls::button(buttonBar, QStringLiteral("btnLiveView"), QStringLiteral("&Live View"), QRect(814, 8, 66, 26)),
        &QPushButton::clicked, this, &TimerTab::liveViewRequested);
    ClickableLabel *about =
        Logo::pictureLabel(buttonBar, QStringLiteral("Image1"), QRect(pageWidth - 120 - 10, 3, 120, 35));
    connect(about, &ClickableLabel::clicked, this, &TimerTab::aboutRequested);

    // Between the chip columns, over the logo's upper band.
    BoardLine::follow(Controls::label(this, QStringLiteral("lEntries"), QString(),
                                      Fonts::font(Fonts::Face::SansSerif, 18, true), maroon,
                                      QRect(logoLeft + 10, chipTop + 66, logoWidth - 20, 40), Qt::AlignCenter),
                      board, &BoardTexts::entries);
    // Not one of the clock's buttons: it follows its action by hand.
    QPushButton *eliminateButton = Controls::button(this, QStringLiteral("btnEliminatePlayer"), eliminate->text(),
                                                    QRect(logoLeft + (logoWidth - 160) / 2, chipTop + 18, 160, 28));
    eliminateButton->setToolTip(eliminate->toolTip());
    eliminateButton->setEnabled(eliminate->isEnabled());
    connect(eliminate, &QAction::enabledChanged, eliminateButton, &QWidget::setEnabled);
    connect(eliminateButton, &QPushButton::clicked, eliminate, &QAction::trigger);
    // The director's keys, wherever the focus is in the window while this tab is shown.
    actions.addTo(this);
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
    const ClockDisplay display = ClockDisplay::of(m_clock);
    if (display == m_shown)
        return;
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
    m_shown = display;
}

void TimerTab::showSoundState(bool unplayable)
{
    m_soundOff->setVisible(unplayable);
}

void TimerTab::showChip(int slot)
{
    ClickableLabel *picture = m_chipPictures[slot];
    picture->setPixmap(ChipArtwork::picture(m_chips.color(slot)));
    picture->setAccessibleName(ChipArtwork::spokenName(m_chips.color(slot)));
    m_chipValues[slot]->setText(m_chips.value(slot));
}

void TimerTab::showColourUp()
{
    const QString &text = m_board.texts().colourUp;
    if (m_colourUp->text() != text)
        m_colourUp->setText(text);
    m_colourUp->setVisible(!text.isEmpty());
}
