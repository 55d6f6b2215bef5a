#include "gui/TableRequests.h"

#include "core/tables/EntrantSeating.h"
#include "core/tables/Seating.h"
#include "gui/Asking.h"
#include "gui/Prompter.h"
#include "gui/dialogs/MovePlayerDialog.h"

TableRequests::TableRequests(EntrantSeating &entrantSeating, Seating &seating, Prompter &prompter,
                             QWidget *dialogParent)
    : QObject(dialogParent)
    , m_entrantSeating(entrantSeating)
    , m_seating(seating)
    , m_prompter(prompter)
    , m_dialogParent(dialogParent)
{
    // Queued: an elimination or a re-buy completes (and is journaled) before the director is asked.
    connect(&seating, &Seating::questionChanged, this, &TableRequests::askButton, Qt::QueuedConnection);
}

QString TableRequests::seatItem(int seat)
{
    return QStringLiteral("Seat %1").arg(seat);
}

void TableRequests::draw()
{
    Asking::settle(m_prompter, [this](const Answers &answers) { return m_entrantSeating.draw(answers); });
}

void TableRequests::chooseMove(qint32 key)
{
    if (!m_seating.plan().locate(key).isValid()) {
        m_prompter.showInformation(QStringLiteral("Select a Player first."));
        return;
    }
    if (!m_moveDialog) {
        m_moveDialog = new MovePlayerDialog(m_seating, m_dialogParent);
        connect(m_moveDialog, &MovePlayerDialog::chosen, this, &TableRequests::moveByHand);
    }
    m_moveDialog->choose(key);
}

void TableRequests::moveByHand(qint32 key, SeatLocation to)
{
    Asking::show(m_prompter, m_seating.moveByHand(key, to));
}

// Each move is worked out again after the one before, so one answer may lead to the next question. While
// the question is open the seating may change (another elimination): an answer to a question no longer
// asked is dropped, and the one now asked comes up.
void TableRequests::askButton()
{
    if (m_asking)
        return;
    m_asking = true;
    while (const std::optional<ButtonQuestion> question = m_seating.question()) {
        QStringList items;
        for (const int seat : question->occupiedSeats)
            items.append(seatItem(seat));
        const QString chosen = m_prompter.chooseItem(QStringLiteral("Balance Tables"), question->text(), items);
        if (m_seating.question() != question)
            continue;
        const qsizetype index = items.indexOf(chosen);
        Asking::show(m_prompter,
                     index < 0 ? m_seating.cancelButton() : m_seating.answerButton(question->occupiedSeats.at(index)));
    }
    m_asking = false;
}
