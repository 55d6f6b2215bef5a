#include "gui/SetupTab.h"

#include "core/clock/TournamentClock.h"
#include "core/structure/SettingRanges.h"
#include "core/structure/TournamentSettings.h"
#include "gui/EntriesPanel.h"
#include "gui/models/BlindStructureModel.h"
#include "gui/models/EntrantsModel.h"
#include "gui/widgets/ClickableLabel.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/GridView.h"
#include "gui/widgets/IntegerEdit.h"
#include "gui/widgets/Logo.h"

#include <QLabel>
#include <QPushButton>

#include <limits>

namespace {

constexpr int rightWidth = 592;
constexpr int pageHeight = 712;
constexpr int leftWidth = 1016 - rightWidth;
constexpr int buttonWidth = 158;
constexpr int buttonHeight = 25;

QString placeCaption(int place)
{
    static const char *const suffixes[] = {"st", "nd", "rd"};
    const QString suffix = place <= 3 ? QLatin1String(suffixes[place - 1]) : QStringLiteral("th");
    return QStringLiteral("%1%2 Place %").arg(place).arg(suffix);
}

void addSeparator(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    line->setLineWidth(1);
    line->setGeometry(geometry);
}

QRect buttonCell(int column, int row)
{
    return QRect(8 + column * (buttonWidth + 4), 6 + row * (buttonHeight + 4), buttonWidth, buttonHeight);
}

} // namespace

SetupTab::SetupTab(TournamentSettings &settings, const BlindStructure &structure, const EntrantList &entrants,
                   const TournamentClock &clock, QAction *undo, QWidget *parent)
    : GradientPanel(QStringLiteral("tabSetup"), parent)
    , m_settings(settings)
{
    m_left = new GradientPanel(QStringLiteral("pBlinds"), this);
    m_left->setGeometry(0, 0, leftWidth, pageHeight);
    m_levels = new GridView(QStringLiteral("sgBlind"), QStringLiteral("Blind structure"), m_left);
    m_levels->setGridModel(new BlindStructureModel(structure, this), {50, 55, 100, 100, 100});
    m_levels->setGeometry(4, 4, leftWidth - 8, pageHeight - 8);

    m_right = new GradientPanel(QStringLiteral("pRechts"), this);
    m_right->setGeometry(leftWidth, 0, rightWidth, pageHeight);

    m_setupControls << addButton(QStringLiteral("btnNewTournament"), QStringLiteral("&New Tournament"),
                                 buttonCell(0, 0), &SetupTab::newTournamentRequested)
                    << addButton(QStringLiteral("btnLoadTournament"), QStringLiteral("&LoadTournament"),
                                 buttonCell(1, 0), &SetupTab::loadRequested)
                    << addButton(QStringLiteral("btnSaveTournament"), QStringLiteral("Sa&ve Tournament"),
                                 buttonCell(2, 0), &SetupTab::saveRequested)
                    << addButton(QStringLiteral("btnAddLevel"), QStringLiteral("&Add Level"), buttonCell(0, 1),
                                 &SetupTab::addLevelRequested)
                    << addButton(QStringLiteral("btnEditLevel"), QStringLiteral("&Edit Level"), buttonCell(1, 1),
                                 &SetupTab::editLevelRequested)
                    << addButton(QStringLiteral("btnDeleteLevel"), QStringLiteral("&Delete Level"), buttonCell(2, 1),
                                 &SetupTab::deleteLevelRequested);
    // Beside the level buttons, in the column the logo shares.
    const int sideLeft = buttonCell(3, 0).x();
    const int sideWidth = rightWidth - 8 - sideLeft;
    addButton(QStringLiteral("btnGenerateStructure"), QStringLiteral("Generate…"),
              QRect(sideLeft, buttonCell(0, 0).y(), sideWidth, buttonHeight), &SetupTab::generateStructureRequested);
    addButton(QStringLiteral("btnCheckStructure"), QStringLiteral("Check Chips"),
              QRect(sideLeft, buttonCell(0, 2).y(), sideWidth, buttonHeight), &SetupTab::checkChipsRequested);
    addButton(QStringLiteral("btnClearData"), QStringLiteral("C&lear Tournamentresults"), buttonCell(0, 2),
              &SetupTab::clearResultsRequested);
    addButton(QStringLiteral("btnAddPlayer"), QStringLiteral("A&dd / Edit Player"), buttonCell(1, 2),
              &SetupTab::playerRegisterRequested);
    addButton(QStringLiteral("btnBuyInPlayer"), QStringLiteral("&BuyIn Player"), buttonCell(2, 2),
              &SetupTab::buyInRequested);

    ClickableLabel *about =
        Logo::pictureLabel(m_right, QStringLiteral("Image2"), QRect(rightWidth - 82 - 6, 37, 82, 22));
    connect(about, &ClickableLabel::clicked, this, &SetupTab::aboutRequested);

    addSeparator(m_right, QStringLiteral("Panel1"), QRect(4, 96, rightWidth - 8, 2));

    auto *namePanel = new GradientPanel(QStringLiteral("ptName"), m_right);
    namePanel->setLowered(true);
    namePanel->setGeometry(8, 104, rightWidth - 16, 30);
    m_name =
        Controls::label(namePanel, QStringLiteral("ltName"), QString(), Fonts::font(Fonts::Face::SansSerif, 15, true),
                        Qt::black, QRect(2, 2, rightWidth - 20, 26), Qt::AlignCenter);
    m_name->setAccessibleDescription(QStringLiteral("Tournament name"));

    using Values = TournamentSettings::Values;
    const int boxWidth = 88;
    const auto boxAt = [&](const QString &name, const QString &caption, int column, const SettingRange &range,
                           qint32 Values::*field, Entry entry = Entry::Typed) {
        return addNumberBox(name, caption, QRect(8 + column * (boxWidth + 9), 158, boxWidth, 22), boxWidth + 8, range,
                            field, entry);
    };
    boxAt(QStringLiteral("eLevelMin"), QStringLiteral("Level (min)"), 0, SettingRanges::minutes, &Values::levelMinutes);
    boxAt(QStringLiteral("ePauseMin"), QStringLiteral("Pause (min)"), 1, SettingRanges::minutes, &Values::pauseMinutes);
    m_buyIn = boxAt(QStringLiteral("eBuyIn"), QStringLiteral("Buy In"), 2, SettingRanges::buyIn, &Values::buyIn);
    IntegerEdit *prizeMoney = boxAt(QStringLiteral("ePrice"), QStringLiteral("Price Money"), 3,
                                    SettingRanges::prizeMoney, &Values::prizeMoney);
    boxAt(QStringLiteral("ePriceTotal"), QStringLiteral("Total Price $"), 4,
          SettingRange{std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()}, &Values::prizeTotal,
          Entry::Computed);
    boxAt(QStringLiteral("ePlayer"), QStringLiteral("#-Player"), 5, SettingRanges::players, &Values::players,
          Entry::Computed);
    m_setupControls << m_buyIn << prizeMoney;

    addButton(QStringLiteral("btnCalc"), QStringLiteral("&Calculate Price Structure"), QRect(8, 188, 200, buttonHeight),
              &SetupTab::calculateRequested);

    // Twenty places in four columns of five.
    const int columnWidth = 144;
    for (int place = 1; place <= TournamentSettings::places; ++place) {
        const QRect box(8 + ((place - 1) / 5) * columnWidth, 236 + ((place - 1) % 5) * 38, 52, 20);
        IntegerEdit *percentage = addSettingsBox(QStringLiteral("ep%1").arg(place), placeCaption(place), box,
                                                 columnWidth - 8, SettingRanges::percentage);
        connect(percentage, &QLineEdit::textChanged, this,
                [this, percentage, place] { m_settings.setPercentage(place, percentage->value()); });
        m_percentages << percentage;
        m_placeAmounts << Controls::label(m_right, QStringLiteral("lp%1").arg(place), QString(),
                                          Fonts::font(Fonts::Face::SansSerif, 13), Qt::black,
                                          QRect(box.right() + 4, box.y(), columnWidth - box.width() - 8, 20));
    }

    addSeparator(m_right, QStringLiteral("Panel2"), QRect(4, 424, rightWidth - 8, 2));

    m_entrants = new GridView(QStringLiteral("sgPlayerIn"), QStringLiteral("Entrants"), m_right);
    m_entrants->setGridModel(new EntrantsModel(entrants, settings, this), {50, 170, 70, 120});
    m_entrants->setGeometry(8, 432, 432, pageHeight - 432 - 8);
    m_entrants->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const QRect entrantButton(448, 432, rightWidth - 448 - 8, buttonHeight);
    QPushButton *addOn =
        Controls::button(m_right, QStringLiteral("btnAddon"), QStringLiteral("Add&On/ReBuy"), entrantButton);
    connect(addOn, &QPushButton::clicked, this, [this] { emit addOnRequested(chosenEntrant()); });
    QPushButton *eliminate = Controls::button(m_right, QStringLiteral("btnEliminate"), QStringLiteral("&Eliminate "),
                                              entrantButton.translated(0, 31));
    connect(eliminate, &QPushButton::clicked, this, [this] { emit eliminateRequested(chosenEntrant()); });
    addButton(QStringLiteral("btnReset"), QStringLiteral("Reset Places"), entrantButton.translated(0, 62),
              &SetupTab::resetPlacesRequested)
        ->setToolTip(QStringLiteral("Resets the Finished Places"));
    // The chips behind the average stack, under the entrant buttons.
    const auto chipsBox = [&](const QString &name, const QString &caption, int row, qint32 Values::*field) {
        const QRect box(entrantButton.x(), 544 + row * 44, entrantButton.width(), 22);
        return addNumberBox(name, caption, box, box.width(), SettingRanges::chips, field);
    };
    chipsBox(QStringLiteral("eStartingChips"), QStringLiteral("Starting Chips"), 0, &Values::startingChips);
    chipsBox(QStringLiteral("eRebuyChips"), QStringLiteral("Re-Buy Chips"), 1, &Values::rebuyChips);
    chipsBox(QStringLiteral("eAddOnChips"), QStringLiteral("Add-On Chips"), 2, &Values::addOnChips);
    // Under the entrant grid, which leaves it the room.
    m_entries = new EntriesPanel(settings, clock, undo, m_right);
    connect(m_entries, &EntriesPanel::reEnterRequested, this, [this] { emit reEnterRequested(chosenEntrant()); });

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

QPushButton *SetupTab::addButton(const QString &name, const QString &caption, const QRect &geometry,
                                 void (SetupTab::*request)())
{
    QPushButton *button = Controls::button(m_right, name, caption, geometry);
    connect(button, &QPushButton::clicked, this, request);
    return button;
}

// A bold underlined caption over a whole-number box; the caption is the name a screen reader gives the box.
IntegerEdit *SetupTab::addSettingsBox(const QString &name, const QString &caption, const QRect &box, int captionWidth,
                                      const SettingRange &range)
{
    QLabel *title = Controls::label(m_right, name + QStringLiteral("Label"), caption,
                                    Fonts::font(Fonts::Face::SansSerif, 11, true, true), Qt::black,
                                    QRect(box.x(), box.y() - 16, captionWidth, 15));
    auto *edit = new IntegerEdit(name, m_right);
    edit->setRange(range.minimum, range.maximum);
    edit->setGeometry(box);
    title->setBuddy(edit);
    return edit;
}

// What the director types is the setting at once.
IntegerEdit *SetupTab::addNumberBox(const QString &name, const QString &caption, const QRect &box, int captionWidth,
                                    const SettingRange &range, qint32 TournamentSettings::Values::*field, Entry entry)
{
    IntegerEdit *edit = addSettingsBox(name, caption, box, captionWidth, range);
    m_numberBoxes.append({edit, field});
    if (entry == Entry::Computed) {
        edit->setComputed(true);
        return edit;
    }
    TournamentSettings &settings = m_settings;
    connect(edit, &QLineEdit::textChanged, this, [&settings, edit, field] { settings.setValue(field, edit->value()); });
    return edit;
}

void SetupTab::showSettings()
{
    const TournamentSettings::Values &values = m_settings.values();
    m_name->setText(values.name);
    const auto show = [](IntegerEdit *edit, qint32 value) {
        // A box being typed into keeps its text while it holds the same number.
        if (edit->value() != value)
            edit->setValue(value);
    };
    for (const NumberBox &box : std::as_const(m_numberBoxes))
        show(box.edit, values.*box.field);
    for (int place = 1; place <= TournamentSettings::places; ++place) {
        show(m_percentages[place - 1], values.percentages[place - 1]);
        m_placeAmounts[place - 1]->setText(values.placeAmounts[place - 1]);
    }
}

void SetupTab::showRunning(bool running)
{
    for (QWidget *control : std::as_const(m_setupControls))
        control->setEnabled(!running);
}

// The panels and grids reach down to the bottom of the page, whatever height the tab bar leaves.
void SetupTab::resizeEvent(QResizeEvent *event)
{
    GradientPanel::resizeEvent(event);
    const int height = this->height();
    m_left->resize(m_left->width(), height);
    m_levels->resize(m_levels->width(), height - 8);
    m_right->resize(m_right->width(), height);
    const int entriesHeight = m_entries->sizeHint().height();
    m_entrants->resize(m_entrants->width(), height - m_entrants->y() - 8 - entriesHeight - 4);
    m_entries->setGeometry(m_entrants->x(), height - 8 - entriesHeight, m_entrants->width(), entriesHeight);
}
