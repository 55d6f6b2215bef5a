/*
 * Draws the seating plan on a paged device: a list sorted by nickname, a list by table with a
 * heading for each table, then cut-out cards. seatedPlayers flattens the plan once, in table
 * order. PageWriter places the list lines down the page and starts new pages, while printCards
 * draws four cards to a page straight onto the painter. print holds the painter for the whole job
 * and reports whether it could begin and end the painting.
 */
#include "gui/SeatSheets.h"

#include "core/tables/SeatingPlan.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

struct Seated
{
    QString nickname;
    int table;
    int seat;
};

// In the plan's table order and, within a table, its order of occupied seats; the by-table list
// and the cards both rely on this order.
QList<Seated> seatedPlayers(const SeatingPlan &plan)
{
    QList<Seated> seated;
    for (const SeatingTable &table : plan.tables()) {
        for (const int seat : table.occupiedSeats())
            seated.append({table.at(seat).nickname, table.number(), seat});
    }
    return seated;
}

// Lines down the page, on to a new page when it is full.
class PageWriter
{
public:
    PageWriter(QPainter &painter, QPagedPaintDevice &device)
        : m_painter(painter)
        , m_device(device)
        , m_page(painter.viewport())
    {
    }

    void heading(const QString &text)
    {
        QFont font(QStringLiteral("DejaVu Sans"), 16, QFont::Bold);
        write(font, text, QString(), 0.5);
    }

    // A text on the left, another at the middle of the line.
    void line(const QString &left, const QString &right = QString())
    {
        write(QFont(QStringLiteral("DejaVu Sans"), 11), left, right, 0.15);
    }

    void newPage()
    {
        m_device.newPage();
        m_top = 0;
    }

private:
    void write(const QFont &font, const QString &left, const QString &right, qreal spaceAfter)
    {
        m_painter.setFont(font);
        // Metrics for the device itself, so the line height matches the printer's resolution.
        const QFontMetrics metrics(font, &m_device);
        const int height = metrics.lineSpacing();
        // A page break comes only when something is already on the page, so a line taller than a
        // page is drawn rather than starting empty pages without end.
        if (m_top > 0 && m_top + height > m_page.height())
            newPage();
        const QRect line(0, m_top, m_page.width(), height);
        m_painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, left);
        if (!right.isEmpty())
            m_painter.drawText(line.adjusted(m_page.width() / 2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, right);
        m_top += height + qRound(height * spaceAfter);
    }

    QPainter &m_painter;
    QPagedPaintDevice &m_device;
    QRect m_page;
    int m_top = 0;
};

QString place(const Seated &player)
{
    return QStringLiteral("Table %1, Seat %2").arg(player.table).arg(player.seat);
}

// Four cards a page, two by two, with a thin frame to cut along.
void printCards(QPainter &painter, QPagedPaintDevice &device, const QList<Seated> &seated)
{
    const QRect page = painter.viewport();
    const QSize card(page.width() / 2, page.height() / 2);
    QFont font(QStringLiteral("DejaVu Sans"), 20, QFont::Bold);
    painter.setFont(font);
    for (qsizetype index = 0; index < seated.size(); ++index) {
        // Index 0 also starts a page, so the cards never share a page with the lists.
        if (index % 4 == 0)
            device.newPage();
        const int corner = static_cast<int>(index % 4);
        // Corner 0 is top left, 1 top right, 2 bottom left and 3 bottom right; index 6 is corner
        // 2, placed at (0, card height).
        const QRect frame(QPoint((corner % 2) * card.width(), (corner / 2) * card.height()), card);
        // Shrunk by one pixel, so the right and bottom edges stay inside the card.
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
        const Seated &player = seated.at(index);
        // The text stays a twentieth of the card's width from each side and wraps to fit.
        painter.drawText(frame.adjusted(card.width() / 20, 0, -card.width() / 20, 0),
                         Qt::AlignCenter | Qt::TextWordWrap,
                         SeatSheets::cardText(player.table, player.seat, player.nickname));
    }
}

} // namespace

namespace SeatSheets {

QString cardText(int table, int seat, const QString &nickname)
{
    return QStringLiteral("Table %1 \u00B7 Seat %2 \u00B7 %3").arg(table).arg(seat).arg(nickname);
}

bool print(const SeatingPlan &plan, const QString &tournamentName, QPagedPaintDevice &device)
{
    QPainter painter;
    // Nothing is drawn when the device cannot be painted on.
    if (!painter.begin(&device))
        return false;
    const QList<Seated> byTable = seatedPlayers(plan);
    QList<Seated> byNickname = byTable;
    // A stable sort, so nicknames that differ only in case keep their table order.
    std::stable_sort(byNickname.begin(), byNickname.end(), [](const Seated &a, const Seated &b) {
        return a.nickname.compare(b.nickname, Qt::CaseInsensitive) < 0;
    });
    // Without a tournament name, the headings carry no prefix.
    const QString title = tournamentName.isEmpty() ? QString() : tournamentName + QStringLiteral(": ");

    PageWriter writer(painter, device);
    writer.heading(title + QStringLiteral("Seats by Nickname"));
    for (const Seated &player : std::as_const(byNickname))
        writer.line(player.nickname, place(player));

    writer.newPage();
    writer.heading(title + QStringLiteral("Seats by Table"));
    // Starts at 0, so the first player's table gets a heading.
    int table = 0;
    for (const Seated &player : byTable) {
        if (player.table != table) {
            table = player.table;
            writer.heading(QStringLiteral("Table %1").arg(table));
        }
        writer.line(QStringLiteral("Seat %1").arg(player.seat), player.nickname);
    }

    printCards(painter, device, byTable);
    // False when the painting cannot be finished.
    return painter.end();
}

} // namespace SeatSheets
