/*
 * Binds a label to one QString member of the board's texts, chosen by member pointer, and shows it
 * now and again on each textsChanged.
 */
#include "gui/BoardLine.h"

#include <QLabel>

namespace BoardLine {

void follow(QLabel *label, const TournamentBoard &board, QString BoardTexts::*line)
{
    // Captures the board by reference; the label is the connection's context, so the connection
    // ends when the label is destroyed.
    const auto show = [label, &board, line] {
        const QString &text = board.texts().*line;
        // The text is set only when it differs.
        if (label->text() != text)
            label->setText(text);
        label->setVisible(!text.isEmpty());
    };
    show();
    QObject::connect(&board, &TournamentBoard::textsChanged, label, show);
}

} // namespace BoardLine
