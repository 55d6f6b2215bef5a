/*
 * Builds the setup page. The blind-structure grid sits on the left. A fixed-width, scrolling
 * column on the right holds the action buttons, the tournament name, the setting boxes, twenty
 * place percentages with their amounts, and the entrants with their buttons and chip boxes. Most
 * buttons simply emit a request signal through addButton. The number boxes go through the shared
 * SettingBoxes, which writes typed values to TournamentSettings. valuesChanged calls showSettings
 * for the name, percentages and amounts, while the clock's runningChanged disables the setup
 * controls during play. m_captions keeps each box's caption so the layout code can place it.
 */
#include "gui/SetupTab.h"

#include "core/clock/TournamentClock.h"
#include "core/structure/SettingRanges.h"
#include "core/structure/TournamentSettings.h"
#include "gui/EntriesPanel.h"
#include "gui/SettingBoxes.h"
#include "gui/models/BlindStructureModel.h"
#include "gui/models/EntrantsModel.h"
#include "gui/widgets/ClickableLabel.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/GridView.h"
#include "gui/widgets/IntegerEdit.h"
#include "gui/widgets/Logo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <limits>

namespace {

// The fixed width of the right-hand column; the button and box sizes below are fitted to it.
constexpr int rightWidth = 592;
constexpr int buttonWidth = 158;
constexpr int buttonHeight = 25;
constexpr int boxWidth = 88;
// Width of one place's column: a 52-wide box, its amount label and an 8-pixel gap.
constexpr int placeColumnWidth = 144;

// The place must be at least 1. Places 1 to 3 take st, nd and rd, and every later place takes th,
// so 2 gives "2nd Place %" and 12 gives "12th Place %".
QString placeCaption(int place)
{
    static const char *const suffixes[] = {"st", "nd", "rd"};
    const QString suffix = place <= 3 ? QLatin1String(suffixes[place - 1]) : QStringLiteral("th");
    return QStringLiteral("%1%2 Place %").arg(place).arg(suffix);
}

QFrame *separator(QWidget *parent, const QString &name)
{
    auto *line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    line->setLineWidth(1);
    line->setFixedHeight(2);
    return line;
}

} // namespace

SetupTab::SetupTab(TournamentSettings &settings, const BlindStructure &structure, const EntrantList &entrants,
                   const TournamentClock &clock, QAction *undo, QWidget *parent)
    : GradientPanel(QStringLiteral("tabSetup"), parent)
    , m_settings(settings)
    , m_boxes(new SettingBoxes(settings, this))
{
    m_left = new GradientPanel(QStringLiteral("pBlinds"), this);
    m_levels = new GridView(QStringLiteral("sgBlind"), QStringLiteral("Blind structure"), m_left);
    m_levels->setGridModel(new BlindStructureModel(structure, this), {50, 55, 100, 100, 100});
    m_levels->setMinimumWidth(120);
    auto *leftLayout = new QVBoxLayout(m_left);
    leftLayout->setContentsMargins(4, 4, 4, 4);
    leftLayout->addWidget(m_levels);

    // The right-hand column keeps its width; on a screen too low for it, it scrolls.
    m_rightScroll = new QScrollArea(this);
    m_rightScroll->setObjectName(QStringLiteral("saRechts"));
    m_rightScroll->setFrameShape(QFrame::NoFrame);
    m_rightScroll->setFocusPolicy(Qt::NoFocus);
    m_rightScroll->setWidgetResizable(true);
    // Horizontal scrolling is off because the column's width is fixed; resizeEvent widens the area
    // for the vertical bar when that bar is needed.
    m_rightScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_right = new GradientPanel(QStringLiteral("pRechts"), m_rightScroll);
    m_right->setFixedWidth(rightWidth);
    m_rightScroll->setWidget(m_right);

    auto *pageLayout = new QHBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    // The blind grid takes all the width the right-hand column leaves.
    pageLayout->addWidget(m_left, 1);
    pageLayout->addWidget(m_rightScroll);

    auto *rightLayout = new QVBoxLayout(m_right);
    rightLayout->setContentsMargins(8, 6, 8, 8);
    rightLayout->setSpacing(0);

    // Three rows of three buttons; the fourth column holds the generator, the logo and the chip check.
    auto *buttons = new QGridLayout;
    buttons->setSpacing(4);
    // Columns 0 to 2 are buttonWidth wide, and column 3 gets what the row leaves: 592 minus 16 of
    // margins minus 3 × (158 + 4) gives 90.
    const auto button = [&](const QString &name, const QString &caption, void (SetupTab::*request)(), int row,
                            int column) {
        QPushButton *result = addButton(name, caption, request);
        result->setFixedSize(column < 3 ? buttonWidth : rightWidth - 16 - 3 * (buttonWidth + 4), buttonHeight);
        buttons->addWidget(result, row, column);
        return result;
    };
    // Setup buttons are also collected in m_setupControls, so they are disabled while the clock
    // runs; buttons made with button alone stay usable.
    const auto setupButton = [&](const QString &name, const QString &caption, void (SetupTab::*request)(), int row,
                                 int column) { m_setupControls << button(name, caption, request, row, column); };
    setupButton(QStringLiteral("btnNewTournament"), QStringLiteral("&New Tournament"),
                &SetupTab::newTournamentRequested, 0, 0);
    setupButton(QStringLiteral("btnLoadTournament"), QStringLiteral("&LoadTournament"), &SetupTab::loadRequested, 0, 1);
    setupButton(QStringLiteral("btnSaveTournament"), QStringLiteral("Sa&ve Tournament"), &SetupTab::saveRequested, 0,
                2);
    button(QStringLiteral("btnGenerateStructure"), QStringLiteral("Generate…"), &SetupTab::generateStructureRequested,
           0, 3);
    setupButton(QStringLiteral("btnAddLevel"), QStringLiteral("&Add Level"), &SetupTab::addLevelRequested, 1, 0);
    setupButton(QStringLiteral("btnEditLevel"), QStringLiteral("&Edit Level"), &SetupTab::editLevelRequested, 1, 1);
    setupButton(QStringLiteral("btnDeleteLevel"), QStringLiteral("&Delete Level"), &SetupTab::deleteLevelRequested, 1,
                2);
    // The logo works as the About button, at the bottom right of the fourth column's middle row.
    ClickableLabel *about = Logo::pictureLabel(m_right, QStringLiteral("Image2"), QSize(82, 22));
    connect(about, &ClickableLabel::clicked, this, &SetupTab::aboutRequested);
    buttons->addWidget(about, 1, 3, Qt::AlignRight | Qt::AlignBottom);
    button(QStringLiteral("btnClearData"), QStringLiteral("Clear Tourna&mentresults"), &SetupTab::clearResultsRequested,
           2, 0);
    button(QStringLiteral("btnAddPlayer"), QStringLiteral("Add / Edit &Player"), &SetupTab::playerRegisterRequested, 2,
           1);
    button(QStringLiteral("btnBuyInPlayer"), QStringLiteral("&BuyIn Player"), &SetupTab::buyInRequested, 2, 2);
    button(QStringLiteral("btnCheckStructure"), QStringLiteral("Check Chips"), &SetupTab::checkChipsRequested, 2, 3);
    rightLayout->addLayout(buttons);
    rightLayout->addSpacing(7);
    rightLayout->addWidget(separator(m_right, QStringLiteral("Panel1")));
    rightLayout->addSpacing(6);

    auto *namePanel = new GradientPanel(QStringLiteral("ptName"), m_right);
    namePanel->setLowered(true);
    namePanel->setFixedHeight(30);
    m_name = Controls::label(namePanel, QStringLiteral("ltName"), QString(),
                             Fonts::font(Fonts::Face::SansSerif, 15, true), Qt::black, Qt::AlignCenter);
    m_name->setAccessibleDescription(QStringLiteral("Tournament name"));
    auto *nameLayout = new QVBoxLayout(namePanel);
    nameLayout->setContentsMargins(2, 2, 2, 2);
    nameLayout->addWidget(m_name);
    rightLayout->addWidget(namePanel);
    rightLayout->addSpacing(8);

    using Values = TournamentSettings::Values;
    auto *numbers = new QGridLayout;
    numbers->setHorizontalSpacing(1);
    numbers->setVerticalSpacing(1);
    int column = 0;
    // Each box goes one column further right, with its caption in row 0 and the box in row 1; the
    // caption is 8 wider than the box.
    const auto numberBox = [&](const QString &name, const QString &caption, const SettingRange &range,
                               qint32 Values::*field, SettingBoxes::Entry entry = SettingBoxes::Entry::Typed) {
        IntegerEdit *edit = addNumberBox(name, caption, range, field, entry);
        edit->setFixedWidth(boxWidth);
        QLabel *title = m_captions.value(edit);
        title->setFixedWidth(boxWidth + 8);
        numbers->addWidget(title, 0, column);
        numbers->addWidget(edit, 1, column++);
        return edit;
    };
    numberBox(QStringLiteral("eLevelMin"), QStringLiteral("Level (min)"), SettingRanges::minutes,
              &Values::levelMinutes);
    numberBox(QStringLiteral("ePauseMin"), QStringLiteral("Pause (min)"), SettingRanges::minutes,
              &Values::pauseMinutes);
    m_buyIn = numberBox(QStringLiteral("eBuyIn"), QStringLiteral("Buy In"), SettingRanges::buyIn, &Values::buyIn);
    IntegerEdit *prizeMoney = numberBox(QStringLiteral("ePrice"), QStringLiteral("Price Money"),
                                        SettingRanges::prizeMoney, &Values::prizeMoney);
    // The total takes the whole qint32 range because it is computed, not typed.
    numberBox(QStringLiteral("ePriceTotal"), QStringLiteral("Total Price $"),
              SettingRange{std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()}, &Values::prizeTotal,
              SettingBoxes::Entry::Computed);
    numberBox(QStringLiteral("ePlayer"), QStringLiteral("#-Player"), SettingRanges::players, &Values::players,
              SettingBoxes::Entry::Computed);
    // The column after the last box stretches, keeping the boxes packed on the left.
    numbers->setColumnStretch(column, 1);
    // Buy-in and prize money are setup controls as well, locked with the setup buttons while the
    // clock runs.
    m_setupControls << m_buyIn << prizeMoney;
    rightLayout->addLayout(numbers);
    rightLayout->addSpacing(8);

    QPushButton *calculate = addButton(QStringLiteral("btnCalc"), QStringLiteral("&Calculate Price Structure"),
                                       &SetupTab::calculateRequested);
    calculate->setFixedSize(200, buttonHeight);
    rightLayout->addWidget(calculate, 0, Qt::AlignLeft);
    rightLayout->addSpacing(7);

    // Twenty places in four columns of five, each a caption over its box and the amount beside it.
    auto *places = new QGridLayout;
    places->setHorizontalSpacing(4);
    places->setVerticalSpacing(1);
    // The percentage boxes are not SettingBoxes entries: each one writes through setPercentage,
    // and showSettings shows their values.
    for (int place = 1; place <= TournamentSettings::places; ++place) {
        IntegerEdit *percentage =
            addSettingsBox(QStringLiteral("ep%1").arg(place), placeCaption(place), SettingRanges::percentage);
        percentage->setFixedSize(52, 20);
        connect(percentage, &QLineEdit::textChanged, this,
                [this, percentage, place] { m_settings.setPercentage(place, percentage->value()); });
        QLabel *amount = Controls::label(m_right, QStringLiteral("lp%1").arg(place), QString(),
                                         Fonts::font(Fonts::Face::SansSerif, 13), Qt::black);
        // The amount is 144 − 52 − 8 = 84 wide.
        amount->setFixedSize(placeColumnWidth - 52 - 8, 20);
        // Places run down in columns of five, and each place takes two rows and two columns. Place
        // 7 has its caption in row 2, columns 2 and 3, its box in row 3, column 2, and its amount
        // in row 3, column 3.
        const int row = 2 * ((place - 1) % 5);
        const int placeColumn = 2 * ((place - 1) / 5);
        QLabel *caption = m_captions.value(percentage);
        caption->setFixedWidth(placeColumnWidth - 8);
        places->addWidget(caption, row, placeColumn, 1, 2);
        places->addWidget(percentage, row + 1, placeColumn);
        places->addWidget(amount, row + 1, placeColumn + 1);
        places->setRowMinimumHeight(row + 1, 21);
        m_percentages << percentage;
        m_placeAmounts << amount;
    }
    // Column 8, just after the four pairs of place columns, takes the spare width.
    places->setColumnStretch(2 * 4, 1);
    rightLayout->addLayout(places);
    rightLayout->addSpacing(15);
    rightLayout->addWidget(separator(m_right, QStringLiteral("Panel2")));
    rightLayout->addSpacing(6);

    m_entrants = new GridView(QStringLiteral("sgPlayerIn"), QStringLiteral("Entrants"), m_right);
    m_entrants->setGridModel(new EntrantsModel(entrants, settings, this), {50, 170, 70, 120});
    // Always on, so the grid keeps the same inner width however many entrants there are.
    m_entrants->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_entrants->setFixedWidth(432);
    auto *entrantColumn = new QVBoxLayout;
    entrantColumn->setSpacing(6);
    QPushButton *addOn = Controls::button(m_right, QStringLiteral("btnAddon"), QStringLiteral("Add&On/ReBuy"));
    addOn->setToolTip(QStringLiteral("Re-buy or add-on for the chosen entrant (Alt+O)"));
    // Emits the grid's selected row at the moment of the click.
    connect(addOn, &QPushButton::clicked, this, [this] { emit addOnRequested(chosenEntrant()); });
    QPushButton *eliminate = Controls::button(m_right, QStringLiteral("btnEliminate"), QStringLiteral("El&iminate "));
    eliminate->setToolTip(QStringLiteral("Eliminates the chosen entrant (Alt+I)"));
    connect(eliminate, &QPushButton::clicked, this, [this] { emit eliminateRequested(chosenEntrant()); });
    QPushButton *reset =
        addButton(QStringLiteral("btnReset"), QStringLiteral("Reset Places"), &SetupTab::resetPlacesRequested);
    reset->setToolTip(QStringLiteral("Resets the Finished Places"));
    for (QPushButton *entrantButton : {addOn, eliminate, reset}) {
        entrantButton->setFixedHeight(buttonHeight);
        entrantColumn->addWidget(entrantButton);
    }
    entrantColumn->addSpacing(9);
    // The chips behind the average stack, under the entrant buttons.
    const auto chipsBox = [&](const QString &name, const QString &caption, qint32 Values::*field) {
        IntegerEdit *edit = addNumberBox(name, caption, SettingRanges::chips, field);
        auto *box = new QVBoxLayout;
        box->setSpacing(1);
        box->addWidget(m_captions.value(edit));
        box->addWidget(edit);
        entrantColumn->addLayout(box);
    };
    chipsBox(QStringLiteral("eStartingChips"), QStringLiteral("Starting Chips"), &Values::startingChips);
    chipsBox(QStringLiteral("eRebuyChips"), QStringLiteral("Re-Buy Chips"), &Values::rebuyChips);
    chipsBox(QStringLiteral("eAddOnChips"), QStringLiteral("Add-On Chips"), &Values::addOnChips);
    // Spare height goes under the chip boxes, keeping the buttons at the top.
    entrantColumn->addStretch(1);
    // Under the entrant grid, which leaves it the room.
    m_entries = new EntriesPanel(settings, clock, undo, m_right);
    connect(m_entries, &EntriesPanel::reEnterRequested, this, [this] { emit reEnterRequested(chosenEntrant()); });
    auto *gridColumn = new QVBoxLayout;
    gridColumn->setSpacing(4);
    gridColumn->addWidget(m_entrants, 1);
    gridColumn->addWidget(m_entries);
    auto *entrantRow = new QHBoxLayout;
    entrantRow->setSpacing(8);
    entrantRow->addLayout(gridColumn);
    entrantRow->addLayout(entrantColumn);
    // At least four rows tall, and tall enough that the grid plus the entries panel match the
    // height of the button and chip column beside them.
    m_entrants->setMinimumHeight(
        qMax(4 * m_entrants->verticalHeader()->defaultSectionSize(),
             entrantColumn->minimumSize().height() - m_entries->sizeHint().height() - gridColumn->spacing()));
    // The entrant row takes the column's spare height.
    rightLayout->addLayout(entrantRow, 1);

    // Shows the current values before listening for changes.
    showSettings();
    connect(&settings, &TournamentSettings::valuesChanged, this, &SetupTab::showSettings);
    connect(&clock, &TournamentClock::runningChanged, this, &SetupTab::showRunning);
}

int SetupTab::chosenLevel() const
{
    return m_levels->selectedRow();
}

int SetupTab::chosenEntrant() const
{
    return m_entrants->selectedRow();
}

void SetupTab::focusBuyIn()
{
    m_buyIn->setFocus();
}

QPushButton *SetupTab::addButton(const QString &name, const QString &caption, void (SetupTab::*request)())
{
    QPushButton *button = Controls::button(m_right, name, caption);
    // The click is connected straight to the given request signal, so the button only passes the
    // request on.
    connect(button, &QPushButton::clicked, this, request);
    return button;
}

IntegerEdit *SetupTab::addSettingsBox(const QString &name, const QString &caption, const SettingRange &range)
{
    QLabel *title = nullptr;
    IntegerEdit *edit = SettingBoxes::captionedBox(m_right, name, caption, range, &title);
    // A caption height of 15, matching the boxes made by addNumberBox.
    title->setFixedHeight(15);
    m_captions.insert(edit, title);
    return edit;
}

IntegerEdit *SetupTab::addNumberBox(const QString &name, const QString &caption, const SettingRange &range,
                                    SettingBoxes::Field field, SettingBoxes::Entry entry)
{
    QLabel *title = nullptr;
    // SettingBoxes ties the box to its field; here it is only sized and its caption recorded.
    IntegerEdit *edit = m_boxes->add(m_right, name, caption, range, field, &title, entry);
    title->setFixedHeight(15);
    edit->setFixedHeight(22);
    m_captions.insert(edit, title);
    return edit;
}

void SetupTab::showSettings()
{
    const TournamentSettings::Values &values = m_settings.values();
    m_name->setText(values.name);
    for (int place = 1; place <= TournamentSettings::places; ++place) {
        // show skips a box that already holds the value, so a percentage being typed keeps its
        // text; both lists were filled in place order, at index place − 1.
        SettingBoxes::show(m_percentages[place - 1], values.percentages[place - 1]);
        m_placeAmounts[place - 1]->setText(values.placeAmounts[place - 1]);
    }
}

void SetupTab::showRunning(bool running)
{
    // Disabled while the clock runs and enabled again when it stops.
    for (QWidget *control : std::as_const(m_setupControls))
        control->setEnabled(!running);
}

// The right-hand column scrolls only when the page is lower than it: its scroll bar then takes room
// beside it rather than from it.
void SetupTab::resizeEvent(QResizeEvent *event)
{
    GradientPanel::resizeEvent(event);
    // Compared with the column's minimum height hint; only then does the vertical scroll bar
    // appear and take width.
    const bool scrolls = height() < m_right->minimumSizeHint().height();
    const int barWidth = scrolls ? m_rightScroll->verticalScrollBar()->sizeHint().width() : 0;
    // With a bar 17 wide, for example, the area becomes 609 wide, so the column keeps its 592.
    m_rightScroll->setFixedWidth(rightWidth + barWidth);
}
