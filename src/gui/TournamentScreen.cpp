/*
 * Shows the tournament to the room in a window of its own. Each label and chip picture has a Place
 * that holds its rectangle and font size as shares of the window, and layOut turns those shares
 * into pixels on every resize. showTexts, showChips and showSeatMoves copy the board's texts, the
 * chips and the seat notices into the labels through setShown, so only changed text is set and
 * empty lines are hidden. open chooses the remembered screen, or one other than the director's,
 * and goes full screen there; the screen is remembered again each time the window hides.
 */
#include "gui/TournamentScreen.h"

#include "core/board/TournamentBoard.h"
#include "core/chips/ChipSet.h"
#include "core/settings/ProgramSettings.h"
#include "core/tables/SeatNotices.h"
#include "gui/ClockActions.h"
#include "gui/widgets/ChipArtwork.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/TickingLabel.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cmath>

namespace {

const QColor maroon(128, 0, 0);
const QColor warningColor(200, 0, 0);
const QColor dimmedColor(150, 150, 165);
// Remembers, by name, the screen the window was last shown on.
const ProgramSetting<QString> screenSetting{QStringLiteral("TournamentScreen"), QStringLiteral("screen")};

// The window's height in shares: a heading band, the time, then two columns of lines and the chips.
constexpr qreal lineTop = 0.575;
constexpr qreal lineHeight = 0.051;
// Never below what reads from across the room.
constexpr qreal smallestFont = 0.04;
constexpr qreal leftColumn = 0.02;
constexpr qreal rightColumn = 0.56;
constexpr qreal leftWidth = 0.52;
constexpr qreal rightWidth = 0.42;

QRectF line(qreal left, qreal width, int row, int rows = 1)
{
    // A rectangle given as shares of the window; line(leftColumn, leftWidth, 0, 2) gives the
    // blinds two rows, from 0.575 to 0.677.
    return QRectF(left, lineTop + row * lineHeight, width, rows * lineHeight);
}

void setShown(QLabel *label, const QString &text)
{
    if (label->text() != text) {
        if (auto *ticking = qobject_cast<TickingLabel *>(label))
            ticking->showText(text);
        else
            label->setText(text);
    }
    // A label is visible exactly when its text is not empty, and its visibility is touched only
    // when that changes.
    if (label->isHidden() != text.isEmpty())
        label->setVisible(!text.isEmpty());
}

} // namespace

TournamentScreen::TournamentScreen(const TournamentBoard &board, const ChipSet &chips, SeatNotices &seatNotices,
                                   const ClockActions &actions, ProgramSettings &settings, QWidget *parent)
    : GradientPanel(QStringLiteral("frmTournamentScreen"), parent)
    , m_board(board)
    , m_chips(chips)
    , m_settings(settings)
    , m_seatNotices(seatNotices)
{
    setWindowFlags(Qt::Window);
    // The program ends with its main window, whether this one is open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    resize(1024, 576);

    m_name = addLabel(QStringLiteral("lScreenName"), QRectF(0.02, 0.01, 0.96, 0.08), 0.06, true);
    m_level = addLabel(QStringLiteral("lScreenLevel"), QRectF(0.02, 0.09, 0.96, 0.06), 0.05);
    m_state = addLabel(QStringLiteral("lScreenState"), QRectF(0.02, 0.15, 0.96, 0.07), 0.06, true);
    // The heading band stacks name, level and state down to 0.22; the time fills 0.22–0.57 with a
    // font 37 % of the window's height.
    m_time = addLabel(QStringLiteral("lScreenTime"), QRectF(0.02, 0.22, 0.96, 0.35), 0.37, false, true);
    m_blinds = addLabel(QStringLiteral("lScreenBlinds"), line(leftColumn, leftWidth, 0, 2), 0.08, true);
    m_ante = addLabel(QStringLiteral("lScreenAnte"), line(leftColumn, leftWidth, 2), smallestFont);
    m_next = addLabel(QStringLiteral("lScreenNext"), line(leftColumn, leftWidth, 3), smallestFont);
    m_break = addLabel(QStringLiteral("lScreenBreak"), line(leftColumn, leftWidth, 4), smallestFont, false, true);
    m_colourUp = addLabel(QStringLiteral("lScreenColourUp"), line(leftColumn, leftWidth, 5), smallestFont, true);
    m_players = addLabel(QStringLiteral("lScreenPlayers"), line(rightColumn, rightWidth, 0), smallestFont);
    m_average = addLabel(QStringLiteral("lScreenAverage"), line(rightColumn, rightWidth, 1), smallestFont);
    m_prize = addLabel(QStringLiteral("lScreenPrize"), line(rightColumn, rightWidth, 2), smallestFont);
    for (int row = 0; row < TournamentBoard::payoutLineCount; ++row)
        m_payouts << addLabel(QStringLiteral("lScreenPayout%1").arg(row + 1), line(rightColumn, rightWidth, 3 + row),
                              smallestFont);
    // Over the last payout line while there is a winner or late entry has just closed.
    m_entries = addLabel(QStringLiteral("lScreenEntries"), line(rightColumn, rightWidth, 5), smallestFont, true);
    m_entries->setAutoFillBackground(true);
    QPalette entriesColours = m_entries->palette();
    entriesColours.setColor(QPalette::Window, Qt::white);
    m_entries->setPalette(entriesColours);
    setTextColor(m_entries, maroon);
    setTextColor(m_name, maroon);
    setTextColor(m_state, maroon);
    setTextColor(m_blinds, maroon);
    setTextColor(m_colourUp, maroon);

    // The chips share 0.96 of the width evenly: six slots would give 0.16 each, with slot 2
    // starting at 0.02 + 2 × 0.16 = 0.34.
    const qreal chipWidth = 0.96 / ChipSet::slotCount;
    for (int slot = 0; slot < ChipSet::slotCount; ++slot) {
        const qreal left = 0.02 + slot * chipWidth;
        auto *picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("iScreenChip%1").arg(slot));
        picture->setAlignment(Qt::AlignCenter);
        // The value under its chip, with the chip's whole width for long values.
        m_places << Place{picture, QRectF(left, 0.885, chipWidth, 0.05), 0};
        m_chipPictures << picture;
        m_chipValues << addLabel(QStringLiteral("lScreenChip%1").arg(slot), QRectF(left, 0.935, chipWidth, 0.06),
                                 smallestFont, true);
    }

    // Made last, so that they cover the lines above the chips while they are shown.
    for (int row = 1; row <= SeatNotices::mostLines; ++row) {
        QLabel *move = addLabel(QStringLiteral("lScreenSeatMove%1").arg(row),
                                QRectF(0.02, 0.885 - row * lineHeight, 0.96, lineHeight), smallestFont, true);
        move->setAutoFillBackground(true);
        QPalette colours = move->palette();
        colours.setColor(QPalette::Window, Qt::white);
        move->setPalette(colours);
        setTextColor(move, maroon);
        m_seatMoves << move;
    }

    actions.addTo(this);
    showTexts();
    showChips();
    showSeatMoves();
    connect(&board, &TournamentBoard::textsChanged, this, &TournamentScreen::showTexts);
    connect(&chips, &ChipSet::slotChanged, this, &TournamentScreen::showChips);
    connect(&seatNotices, &SeatNotices::linesChanged, this, &TournamentScreen::showSeatMoves);
    // The timer only asks the notices to let the old ones go.
    auto *expiry = new QTimer(this);
    expiry->setInterval(1000);
    connect(expiry, &QTimer::timeout, &seatNotices, &SeatNotices::expire);
    expiry->start();
}

void TournamentScreen::showSeatMoves()
{
    // The last line sits lowest: with two lines, row 0 (just above the chips) shows lines[1] and
    // row 1 shows lines[0], while the rest get the empty text from value() and hide.
    const QStringList lines = m_seatNotices.lines();
    for (int row = 0; row < m_seatMoves.size(); ++row)
        setShown(m_seatMoves[row], lines.value(lines.size() - 1 - row));
}

QLabel *TournamentScreen::addLabel(const QString &name, const QRectF &share, qreal fontShare, bool bold, bool ticking)
{
    // Every label starts at 12 points; layOut sets the real pixel size on each resize.
    const QFont font = Fonts::font(Fonts::Face::Arial, 12, bold);
    QLabel *label = nullptr;
    if (ticking) {
        label = new TickingLabel(this);
        label->setObjectName(name);
        label->setTextFormat(Qt::PlainText);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
    } else {
        label = Controls::label(this, name, QString(), font, Qt::black, Qt::AlignCenter);
    }
    m_places << Place{label, share, fontShare};
    return label;
}

void TournamentScreen::setTextColor(QLabel *label, const QColor &color)
{
    QPalette colours = label->palette();
    // showTexts calls this on every change, so a colour that has not changed is left as it is.
    if (colours.color(QPalette::WindowText) == color)
        return;
    colours.setColor(QPalette::WindowText, color);
    label->setPalette(colours);
}

void TournamentScreen::open()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    // With one screen the window simply opens normally; with more, it goes full screen on the one
    // chosen below.
    if (screens.size() > 1) {
        const QString remembered = m_settings.value(screenSetting);
        const QScreen *director = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        QScreen *target = nullptr;
        // The remembered screen wins wherever it is in the list, even when it is the director's;
        // failing that, the first screen other than the director's is taken. With screens A (the
        // director's), B and C, and C remembered, C is taken; with no remembered name, B is.
        for (QScreen *screen : screens) {
            if (screen->name() == remembered)
                target = screen;
            else if (!target && screen != director)
                target = screen;
        }
        if (!target)
            target = screens.constLast();
        // setScreen needs the window handle, which exists only once the native window has been
        // created.
        if (!windowHandle())
            create();
        windowHandle()->setScreen(target);
        // Moved onto the target before going full screen, so that full screen is taken on that
        // screen.
        setGeometry(target->geometry());
        showFullScreen();
    } else {
        show();
    }
    raise();
    activateWindow();
    // The main window's focus stays behind there: the keys would reach nothing here until a click.
    setFocus(Qt::ActiveWindowFocusReason);
}

void TournamentScreen::toggleFullScreen()
{
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

void TournamentScreen::resizeEvent(QResizeEvent *event)
{
    GradientPanel::resizeEvent(event);
    layOut();
}

void TournamentScreen::layOut()
{
    const qreal width = this->width();
    const qreal height = this->height();
    for (const Place &place : std::as_const(m_places)) {
        const QRectF &share = place.share;
        // Edges rounded alike, so that neighbours meet without overlapping.
        const QPoint topLeft(qRound(share.left() * width), qRound(share.top() * height));
        const QPoint bottomRight(qRound(share.right() * width), qRound(share.bottom() * height));
        // QRect's bottom-right is inclusive, so one pixel comes off: at 1024 wide, shares
        // 0.02–0.98 give x from qRound(20.48) = 20 to qRound(1003.52) − 1 = 1003.
        place.widget->setGeometry(QRect(topLeft, bottomRight - QPoint(1, 1)));
        if (place.fontShare > 0) {
            QFont font = place.widget->font();
            // Rounded up, and never below 1 pixel: the time's 0.37 at a height of 576 gives
            // ceil(213.12) = 214 pixels.
            font.setPixelSize(qMax(1, static_cast<int>(std::ceil(place.fontShare * height))));
            place.widget->setFont(font);
        }
    }
    // The chips are redrawn after the layout, because their pictures are sized to their labels.
    showChips();
}

void TournamentScreen::showTexts()
{
    const BoardTexts &texts = m_board.texts();
    const QString title = QLatin1Char('[') + texts.name + QLatin1Char(']');
    if (windowTitle() != title)
        setWindowTitle(title);
    setShown(m_name, texts.name);
    setShown(m_level, texts.level);
    setShown(m_state, texts.stateLine);
    setShown(m_time, texts.time);
    setShown(m_blinds, texts.blinds);
    setShown(m_ante, texts.ante);
    setShown(m_next, texts.nextBlinds);
    setShown(m_break, texts.nextBreak);
    setShown(m_colourUp, texts.colourUp);
    setShown(m_players, texts.players);
    setShown(m_average, texts.averageStack);
    setShown(m_prize, texts.prizeMoney);
    for (int row = 0; row < m_payouts.size(); ++row)
        setShown(m_payouts[row], texts.payoutLines.value(row));
    setShown(m_entries, texts.entries);
    // The time is grey in a manual pause, otherwise red under a warning, and black in any other
    // case; the pause wins when both hold.
    const bool dimmed = texts.phase == TournamentClock::Phase::ManualPause;
    setTextColor(m_time, dimmed ? dimmedColor : texts.warning ? warningColor : QColor(Qt::black));
}

void TournamentScreen::showChips()
{
    for (int slot = 0; slot < ChipSet::slotCount; ++slot) {
        QLabel *picture = m_chipPictures[slot];
        const QPixmap artwork = ChipArtwork::picture(m_chips.color(slot));
        // Null artwork is compared against an empty size; any other artwork against the size it
        // would take to fit the label.
        const QSize size = artwork.isNull() ? QSize() : ChipArtwork::fittedSize(picture->size());
        // Redrawn only when the fitted size or the colour differs; the "colour" property remembers
        // the colour drawn last, so a resize or a new colour redraws and nothing else does.
        if (picture->pixmap().size() != size || picture->property("colour").toInt() != m_chips.color(slot)) {
            picture->setPixmap(ChipArtwork::picture(m_chips.color(slot), picture->size()));
            picture->setProperty("colour", m_chips.color(slot));
            picture->setAccessibleName(ChipArtwork::spokenName(m_chips.color(slot)));
        }
        setShown(m_chipValues[slot], m_chips.value(slot));
    }
}

void TournamentScreen::keyPressEvent(QKeyEvent *event)
{
    // F11 toggles full screen; Escape only leaves it, and any other key goes to the base class.
    if (event->key() == Qt::Key_F11) {
        toggleFullScreen();
        return;
    }
    if (event->key() == Qt::Key_Escape && isFullScreen()) {
        showNormal();
        return;
    }
    GradientPanel::keyPressEvent(event);
}

void TournamentScreen::mouseDoubleClickEvent(QMouseEvent *event)
{
    toggleFullScreen();
    GradientPanel::mouseDoubleClickEvent(event);
}

void TournamentScreen::hideEvent(QHideEvent *event)
{
    // Remembered on each hide, so the choice lasts after the window closes.
    rememberScreen();
    GradientPanel::hideEvent(event);
}

// A settings file that cannot be written only costs the choice of screen next time.
void TournamentScreen::rememberScreen()
{
    if (const QScreen *shownOn = screen())
        m_settings.setValue(screenSetting, shownOn->name());
}
