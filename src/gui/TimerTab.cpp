#include "gui/TimerTab.h"

#include "core/chips/ChipSet.h"
#include "core/clock/TournamentClock.h"
#include "gui/DirectorKeys.h"
#include "gui/widgets/ChipArtwork.h"
#include "gui/widgets/ClickableLabel.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/Logo.h"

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
    const int logoLeft = clockLeft + chipColumnWidth + 8;
    const int logoWidth = clockWidth - 2 * chipColumnWidth - 16;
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

TimerTab::TimerTab(TournamentClock &clock, ChipSet &chips, QWidget *parent)
    : GradientPanel(QStringLiteral("tabTimer"), parent)
    , m_clock(clock)
    , m_chips(chips)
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
    // The room's screen and the director's corrections on either side of it.
    const auto timeButton = [timePanel](const QString &name, const QString &caption, int left, int width) {
        return Controls::button(timePanel, name, caption, QRect(left, 96, width, 26));
    };
    connect(timeButton(QStringLiteral("btnTournamentScreen"), QStringLiteral("Tournament Screen"), 8, 134),
            &QPushButton::clicked, this, &TimerTab::screenRequested);
    const std::pair<QPushButton *, void (TournamentClock::*)()> corrections[] = {
        {timeButton(QStringLiteral("btnRemoveMinute"), QStringLiteral("\u22121 min"), 148, 60),
         &TournamentClock::removeMinute},
        {timeButton(QStringLiteral("btnAddMinute"), QStringLiteral("+1 min"), 214, 60), &TournamentClock::addMinute},
        {timeButton(QStringLiteral("btnPreviousLevel"), QStringLiteral("Previous Level"), 695, 124),
         &TournamentClock::previousLevel},
        {timeButton(QStringLiteral("btnNextLevel"), QStringLiteral("Next Level"), 825, 104),
         &TournamentClock::nextLevel},
    };
    for (const auto &[button, correct] : corrections) {
        connect(button, &QPushButton::clicked, &clock, correct);
        m_corrections << button;
    }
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

    auto *buttonBar = new GradientPanel(QStringLiteral("pBtnDown"), this);
    buttonBar->setReversed(true);
    buttonBar->setGeometry(0, 696, pageWidth, 42);
    m_start = Controls::button(buttonBar, QStringLiteral("btnStart"), QStringLiteral("St&art Tournament"),
                               QRect(8, 8, 150, 26));
    m_pause = Controls::button(buttonBar, QStringLiteral("btnPause"), QStringLiteral("&Pause Tournament"),
                               QRect(164, 8, 150, 26));
    m_end = Controls::button(buttonBar, QStringLiteral("btnEnd"), QStringLiteral("&End Tournament"),
                             QRect(320, 8, 150, 26));
    // The manual pause holds the button down until it is clicked again.
    m_pause->setCheckable(true);
    connect(m_start, &QPushButton::clicked, this, &TimerTab::startRequested);
    connect(m_pause, &QPushButton::clicked, &clock, &TournamentClock::togglePause);
    connect(m_end, &QPushButton::clicked, this, &TimerTab::endRequested);
    m_sound = new QCheckBox(QStringLiteral("Enable Sounds"), buttonBar);
    m_sound->setObjectName(QStringLiteral("cbSound"));
    m_sound->setChecked(clock.soundEnabled());
    m_sound->setGeometry(486, 8, 130, 26);
    connect(m_sound, &QCheckBox::toggled, &clock, &TournamentClock::setSoundEnabled);
    QPushButton *chipValueSets = Controls::button(buttonBar, QStringLiteral("btnSaveChip"),
                                                  QStringLiteral("&Load/Save Chip Values"), QRect(628, 8, 180, 26));
    connect(chipValueSets, &QPushButton::clicked, this, &TimerTab::chipValueSetsRequested);
    connect(
        Controls::button(buttonBar, QStringLiteral("btnLiveView"), QStringLiteral("&Live View"), QRect(814, 8, 66, 26)),
        &QPushButton::clicked, this, &TimerTab::liveViewRequested);
    ClickableLabel *about =
        Logo::pictureLabel(buttonBar, QStringLiteral("Image1"), QRect(pageWidth - 120 - 10, 3, 120, 35));
    connect(about, &ClickableLabel::clicked, this, &TimerTab::aboutRequested);

    DirectorKeys::install(this, clock);
    showDisplay();
    showControls();
    connect(&clock, &TournamentClock::displayChanged, this, &TimerTab::showDisplay);
    connect(&clock, &TournamentClock::controlsChanged, this, &TimerTab::showControls);
    connect(&clock, &TournamentClock::runningChanged, this, &TimerTab::showControls);
    connect(&chips, &ChipSet::slotChanged, this, &TimerTab::showChip);
}

void TimerTab::showDisplay()
{
    const ClockDisplay &display = m_clock.display();
    m_ante->setText(display.ante);
    m_smallBlind->setText(display.smallBlind);
    m_bigBlind->setText(display.bigBlind);
    m_time->setText(display.timeLine);
    m_info->setText(display.infoLine);
    m_pauseAfter->setVisible(display.pauseAfterShown);
}

void TimerTab::showControls()
{
    const ClockControls &controls = m_clock.controls();
    m_start->setEnabled(controls.startEnabled);
    m_pause->setEnabled(controls.pauseEnabled);
    m_pause->setChecked(controls.pausePressed);
    m_pause->setText(controls.pausePressed ? QStringLiteral("Un-&Pause Tournament")
                                           : QStringLiteral("&Pause Tournament"));
    m_end->setEnabled(controls.endEnabled);
    for (QPushButton *correction : std::as_const(m_corrections))
        correction->setEnabled(m_clock.isRunning());
}

void TimerTab::showChip(int slot)
{
    ClickableLabel *picture = m_chipPictures[slot];
    picture->setPixmap(ChipArtwork::picture(m_chips.color(slot)));
    picture->setAccessibleName(ChipArtwork::spokenName(m_chips.color(slot)));
    m_chipValues[slot]->setText(m_chips.value(slot));
}
