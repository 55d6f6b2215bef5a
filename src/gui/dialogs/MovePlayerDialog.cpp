/*
 * Lets the director pick a new seat for one player. choose() names the player and fills the table
 * box with the tables that have an empty seat, each item holding its table number. Each change of
 * table refills the seat box from that table's empty seats, each item holding its seat number.
 * Pressing Move closes the dialog and reports the player's key with the chosen table and seat
 * through chosen(). The lists are read from the Seating when choose() runs and when the table
 * changes.
 */
#include "gui/dialogs/MovePlayerDialog.h"

#include "core/tables/Seating.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/GradientPanel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int clientWidth = 360;
constexpr int clientHeight = 170;
constexpr int margin = 10;
constexpr int buttonWidth = 100;
constexpr int boxHeight = 26;

// A choice box in a column of `boxes`, its caption above it.
QComboBox *comboBox(QGridLayout *boxes, QWidget *parent, const QString &name, const QString &caption, int column)
{
    // Row 0 is left for the player line, so captions go in row 1 and boxes in row 2; the buddy
    // lets the caption's mnemonic focus its box.
    auto *label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setMinimumHeight(boxHeight);
    label->setBuddy(box);
    boxes->addWidget(label, 1, column);
    boxes->addWidget(box, 2, column);
    return box;
}

} // namespace

MovePlayerDialog::MovePlayerDialog(const Seating &seating, QWidget *parent)
    : ToolDialog(QStringLiteral("frmMovePlayer"), QStringLiteral("Move Player"), QSize(clientWidth, clientHeight),
                 parent)
    , m_seating(seating)
{
    auto *boxes = new QGridLayout;
    boxes->setContentsMargins(margin, margin, margin, margin);
    boxes->setHorizontalSpacing(2 * margin);
    boxes->setVerticalSpacing(2);
    m_who = new QLabel(this);
    m_who->setObjectName(QStringLiteral("lMovePlayer"));
    m_who->setTextFormat(Qt::PlainText);
    m_who->setFont(Fonts::font(Fonts::Face::SansSerif, 13, true));
    boxes->addWidget(m_who, 0, 0, 1, 2);
    boxes->setRowMinimumHeight(0, 32);
    m_tables = comboBox(boxes, this, QStringLiteral("cbTable"), QStringLiteral("&Table"), 0);
    m_seats = comboBox(boxes, this, QStringLiteral("cbSeat"), QStringLiteral("&Empty Seat"), 1);
    connect(m_tables, &QComboBox::currentIndexChanged, this, &MovePlayerDialog::showEmptySeats);

    GradientPanel *strip = addStrip(QStringLiteral("pButtons"));
    auto *buttons = new QHBoxLayout(strip);
    buttons->setContentsMargins(margin, 7, margin, 7);
    buttons->setSpacing(2 * margin);
    buttons->addStretch();
    QPushButton *move =
        addButton(strip, QStringLiteral("btnMove"), QStringLiteral("&Move"), buttonWidth, &MovePlayerDialog::accept);
    move->setDefault(true);
    buttons->addWidget(move);
    buttons->addWidget(addButton(strip, QStringLiteral("btnCancel"), QStringLiteral("Cancel"), buttonWidth,
                                 &MovePlayerDialog::reject));
    buttons->addStretch();

    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    frame->addLayout(boxes);
    frame->addStretch();
    frame->addWidget(strip);
}

void MovePlayerDialog::choose(qint32 key)
{
    // Kept for accept(), which runs later, when Move is clicked.
    m_key = key;
    const SeatLocation from = m_seating.plan().locate(key);
    m_who->setText(QStringLiteral("%1 from %2 to:").arg(m_seating.plan().at(from).nickname, from.text()));
    // Clearing and the first addItem each emit currentIndexChanged, which refills the seat box
    // through showEmptySeats.
    m_tables->clear();
    for (const SeatingTable &table : m_seating.plan().tables()) {
        if (table.emptySeatCount() > 0)
            m_tables->addItem(QStringLiteral("Table %1").arg(table.number()), table.number());
    }
    // Called once more so the seat box matches the current table even when no table was listed and
    // the box stayed empty.
    showEmptySeats();
    setWindowModality(Qt::WindowModal);
    open();
}

void MovePlayerDialog::showEmptySeats()
{
    m_seats->clear();
    // With no table listed, currentData() is invalid and toInt() gives 0.
    const SeatingTable *table = m_seating.plan().table(m_tables->currentData().toInt());
    if (!table)
        return;
    for (const int seat : table->emptySeats())
        m_seats->addItem(QStringLiteral("Seat %1").arg(seat), seat);
}

void MovePlayerDialog::accept()
{
    // An empty box gives invalid data, so a missing table or seat reaches isValid() as 0.
    const SeatLocation to{m_tables->currentData().toInt(), m_seats->currentData().toInt()};
    QDialog::accept();
    // The dialog closes on Move in any case; chosen() is emitted only for a location that
    // isValid() accepts.
    if (to.isValid())
        emit chosen(m_key, to);
}
