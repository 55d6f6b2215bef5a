/*
 * Shows the seating settings, the seating plan and the moves, and writes what the director types
 * into the settings at once. Each spin box edit goes through takeSettings to setSeating, and the
 * settings' valuesChanged comes back to showSettings, which refills the boxes with their signals
 * blocked. Seating changes and an entrant reset refresh the button states and the summary through
 * showSeating. The buttons only emit requests for others to carry out.
 */
#include "gui/TablesTab.h"

#include "core/entrants/EntrantList.h"
#include "core/structure/TournamentSettings.h"
#include "core/tables/Seating.h"
#include "gui/models/SeatMovesModel.h"
#include "gui/models/SeatsModel.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/GridView.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

TablesTab::TablesTab(TournamentSettings &settings, const Seating &seating, const EntrantList &entrants, QWidget *parent)
    : GradientPanel(QStringLiteral("tsTables"), parent)
    , m_settings(settings)
    , m_seating(seating)
    , m_entrants(entrants)
{
    // Seats per table and the final table share one range; the balance difference has its own.
    const SettingRange seats = SeatingSettings::seatRange;
    m_seatsPerTable = addSeatingBox(QStringLiteral("eSeatsPerTable"), seats.minimum, seats.maximum);
    m_finalTableSeats = addSeatingBox(QStringLiteral("eFinalTableSeats"), seats.minimum, seats.maximum);
    m_balanceAt = addSeatingBox(QStringLiteral("eBalanceAt"), SeatingSettings::balanceRange.minimum,
                                SeatingSettings::balanceRange.maximum);
    auto *form = new QFormLayout;
    const auto addRow = [this, form](const QString &caption, QSpinBox *box) {
        auto *label = new QLabel(caption, this);
        label->setTextFormat(Qt::PlainText);
        label->setBuddy(box);
        form->addRow(label, box);
    };
    addRow(QStringLiteral("Seats per Table"), m_seatsPerTable);
    addRow(QStringLiteral("Final Table"), m_finalTableSeats);
    addRow(QStringLiteral("Balance at a Difference of"), m_balanceAt);

    m_draw = new QPushButton(QStringLiteral("&Draw Seats"), this);
    m_draw->setObjectName(QStringLiteral("btnDrawSeats"));
    m_move = new QPushButton(QStringLiteral("&Move Player\u2026"), this);
    m_move->setObjectName(QStringLiteral("btnMovePlayer"));
    m_print = new QPushButton(QStringLiteral("&Print Seats\u2026"), this);
    m_print->setObjectName(QStringLiteral("btnPrintSeats"));
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_draw);
    buttons->addWidget(m_move);
    buttons->addWidget(m_print);
    buttons->addStretch();

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lTables"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setFont(Fonts::font(Fonts::Face::SansSerif, 18, true));

    m_seatRows = new SeatsModel(seating, this);
    m_moveRows = new SeatMovesModel(seating, this);
    m_seats = new GridView(QStringLiteral("sgSeats"), QStringLiteral("Seated players"), this);
    // One width per model column: three for the seats grid, five for the moves grid.
    m_seats->setGridModel(m_seatRows, {60, 60, 200});
    m_moves = new GridView(QStringLiteral("sgMoves"), QStringLiteral("Moves"), this);
    m_moves->setGridModel(m_moveRows, {60, 150, 120, 120, 120});

    auto *top = new QHBoxLayout;
    top->addLayout(form);
    top->addSpacing(40);
    top->addLayout(buttons);
    top->addStretch();
    auto *grids = new QHBoxLayout;
    grids->addWidget(m_seats, 2);
    grids->addWidget(m_moves, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_summary);
    layout->addLayout(grids, 1);

    connect(m_draw, &QPushButton::clicked, this, &TablesTab::drawRequested);
    // The move request carries the chosen player's key, or -1 when no seated player is chosen.
    connect(m_move, &QPushButton::clicked, this, [this] { emit moveRequested(chosenPlayer()); });
    connect(m_print, &QPushButton::clicked, this, &TablesTab::printRequested);
    connect(&settings, &TournamentSettings::valuesChanged, this, &TablesTab::showSettings);
    connect(&seating, &Seating::seatsChanged, this, &TablesTab::showSeating);
    connect(&entrants, &EntrantList::entrantsReset, this, &TablesTab::showSeating);
    // Both run once here, so the boxes and buttons start in step with the current settings and
    // seating.
    showSettings();
    showSeating();
}

QSpinBox *TablesTab::addSeatingBox(const QString &name, int minimum, int maximum)
{
    auto *box = new QSpinBox(this);
    box->setObjectName(name);
    box->setRange(minimum, maximum);
    box->setAlignment(Qt::AlignRight);
    // The connection is made after setRange, so setting up the range writes nothing. Every later
    // change, typed or stepped, is taken at once.
    connect(box, &QSpinBox::valueChanged, this, &TablesTab::takeSettings);
    return box;
}

qint32 TablesTab::chosenPlayer() const
{
    const SeatedPlayer *player = m_seatRows->record(m_seats->selectedRow());
    // When record() gives no player for the selected row, the key is -1.
    return player ? player->entry.key : -1;
}

// What the director sets is the setting at once; the final table follows the seats per table until it
// is set itself.
void TablesTab::takeSettings()
{
    // Starts from the stored seating, so fields without a box here keep their values.
    SeatingSettings seating = m_settings.seating();
    seating.seatsPerTable = m_seatsPerTable->value();
    seating.balanceAt = m_balanceAt->value();
    // Only an edit of the final-table box stores that value. Edits of the other boxes keep the
    // stored field, so a final table not set by hand stays unset.
    if (sender() == m_finalTableSeats)
        seating.finalTableSeats = m_finalTableSeats->value();
    m_settings.setSeating(seating);
}

void TablesTab::showSettings()
{
    const SeatingSettings &seating = m_settings.seating();
    // Blocked so that refilling the boxes does not run takeSettings. Otherwise, writing
    // finalSeats() into the final-table box would store it as set by hand and stop it following
    // the seats per table.
    const QSignalBlocker blockSeats(m_seatsPerTable);
    const QSignalBlocker blockFinal(m_finalTableSeats);
    const QSignalBlocker blockBalance(m_balanceAt);
    m_seatsPerTable->setValue(seating.seatsPerTable);
    m_finalTableSeats->setValue(seating.finalSeats());
    m_balanceAt->setValue(seating.balanceAt);
}

void TablesTab::showSeating()
{
    // Drawing needs entrants; moving and printing need a drawn plan.
    m_draw->setEnabled(!m_entrants.isEmpty());
    m_move->setEnabled(!m_seating.plan().isEmpty());
    m_print->setEnabled(!m_seating.plan().isEmpty());
    m_summary->setText(m_seating.plan().isEmpty() ? QStringLiteral("No seats drawn") : m_seating.summary());
}
