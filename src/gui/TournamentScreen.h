#pragma once

#include "gui/widgets/GradientPanel.h"

#include <QList>

class ChipSet;
class ClockActions;
class ProgramSettings;
class QLabel;
class SeatNotices;
class TournamentBoard;

// The clock for the room: a window of its own that shows the board's texts scaled to its size, for a
// television or projector. It opens full screen on a second screen when there is one (the one used
// last, as kept in the program's settings file); F11 or a double-click toggles full screen, Esc
// leaves it. The director's keys work here as on the Timer tab, from the moment it opens. Over the chips,
// the moves of the last three minutes, one a line.
class TournamentScreen : public GradientPanel
{
    Q_OBJECT

public:
    TournamentScreen(const TournamentBoard &board, const ChipSet &chips, SeatNotices &seatNotices,
                     const ClockActions &actions, ProgramSettings &settings, QWidget *parent = nullptr);

    // Shows the window, full screen on a second screen if one is attached, and brings it to the front
    // with the keyboard.
    void open();
    void toggleFullScreen();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Place
    {
        QWidget *widget;
        QRectF share;
        // Font pixel size as a share of the window's height; 0 for pictures.
        qreal fontShare;
    };

    // A ticking label repaints only the characters that change.
    QLabel *addLabel(const QString &name, const QRectF &share, qreal fontShare, bool bold = false,
                     bool ticking = false);
    void layOut();
    void showTexts();
    void showChips();
    void showSeatMoves();
    void setTextColor(QLabel *label, const QColor &color);
    void rememberScreen();

    const TournamentBoard &m_board;
    const ChipSet &m_chips;
    ProgramSettings &m_settings;
    QList<Place> m_places;
    QLabel *m_name;
    QLabel *m_level;
    QLabel *m_state;
    QLabel *m_time;
    QLabel *m_blinds;
    QLabel *m_ante;
    QLabel *m_next;
    QLabel *m_break;
    QLabel *m_colourUp;
    QLabel *m_entries;
    QLabel *m_players;
    QLabel *m_average;
    QLabel *m_prize;
    QList<QLabel *> m_payouts;
    QList<QLabel *> m_chipPictures;
    QList<QLabel *> m_chipValues;
    const SeatNotices &m_seatNotices;
    // Bottom up, over the chips.
    QList<QLabel *> m_seatMoves;
};
