#include "gui/dialogs/MovePlayerDialog.h"

#include "core/tables/Seating.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/GradientPanel.h"

#include <QComboBox>
#include <QLabel>

namespace {

constexpr int clientWidth = 360;
constexpr int clientHeight = 170;
constexpr int stripHeight = 40;
constexpr int buttonWidth = 100;
constexpr int buttonHeight = 25;

QComboBox *comboBox(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry)
{
    auto *label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry.x(), geometry.y() - 20, geometry.width(), 18);
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    label->setBuddy(box);
    return box;
}

} // namespace

MovePlayerDialog::MovePlayerDialog(const Seating &seating, QWidget *parent)
    : ToolDialog(QStringLiteral("frmMovePlayer"), QStringLiteral("Move Player"), QSize(clientWidth, clientHeight),
                 parent)
    , m_seating(seating)
{
    m_who = new QLabel(this);
    m_who->setObjectName(QStringLiteral("lMovePlayer"));
    m_who->setTextFormat(Qt::PlainText);
    m_who->setFont(Fonts::font(Fonts::Face::SansSerif, 13, true));
    m_who->setGeometry(10, 10, clientWidth - 20, 22);
    m_tables = comboBox(this, QStringLiteral("cbTable"), QStringLiteral("&Table"), QRect(10, 62, 160, 26));
    m_seats = comboBox(this, QStringLiteral("cbSeat"), QStringLiteral("&Empty Seat"), QRect(190, 62, 160, 26));
    connect(m_tables, &QComboBox::currentIndexChanged, this, &MovePlayerDialog::showEmptySeats);

    GradientPanel *strip =
        addStrip(QStringLiteral("pButtons"), QRect(0, clientHeight - stripHeight, clientWidth, stripHeight));
    const int top = (stripHeight - buttonHeight) / 2;
    QPushButton *move =
        addButton(strip, QStringLiteral("btnMove"), QStringLiteral("&Move"),
                  QRect(clientWidth / 2 - buttonWidth - 10, top, buttonWidth, buttonHeight), &MovePlayerDialog::accept);
    move->setDefault(true);
    addButton(strip, QStringLiteral("btnCancel"), QStringLiteral("Cancel"),
              QRect(clientWidth / 2 + 10, top, buttonWidth, buttonHeight), &MovePlayerDialog::reject);
}

void MovePlayerDialog::choose(qint32 key)
{
    m_key = key;
    const SeatLocation from = m_seating.plan().locate(key);
    m_who->setText(QStringLiteral("%1 from %2 to:").arg(m_seating.plan().at(from).nickname, from.text()));
    m_tables->clear();
    for (const SeatingTable &table : m_seating.plan().tables()) {
        if (table.emptySeatCount() > 0)
            m_tables->addItem(QStringLiteral("Table %1").arg(table.number()), table.number());
    }
    showEmptySeats();
    setWindowModality(Qt::WindowModal);
    open();
}

void MovePlayerDialog::showEmptySeats()
{
    m_seats->clear();
    const SeatingTable *table = m_seating.plan().table(m_tables->currentData().toInt());
    if (!table)
        return;
    for (const int seat : table->emptySeats())
        m_seats->addItem(QStringLiteral("Seat %1").arg(seat), seat);
}

void MovePlayerDialog::accept()
{
    const SeatLocation to{m_tables->currentData().toInt(), m_seats->currentData().toInt()};
    QDialog::accept();
    if (to.isValid())
        emit chosen(m_key, to);
}
