/*
 * Serialises the board's texts into one compact JSON object for the live view. Each text field of
 * BoardTexts is copied under a fixed key. stateName() maps the state to a short name, the payout
 * lines become an array, and the remaining time is sent as whole milliseconds.
 */
#include "net/BoardMessage.h"

#include "core/board/TournamentBoard.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString stateName(BoardTexts::State state)
{
    // ScheduledPause is sent as "break" and ManualPause as "paused"; a value outside the switch
    // gives an empty string.
    switch (state) {
    case BoardTexts::State::NotStarted:
        return QStringLiteral("notStarted");
    case BoardTexts::State::Level:
        return QStringLiteral("level");
    case BoardTexts::State::ScheduledPause:
        return QStringLiteral("break");
    case BoardTexts::State::ManualPause:
        return QStringLiteral("paused");
    case BoardTexts::State::AfterLastLevel:
        return QStringLiteral("afterLastLevel");
    }
    return QString();
}

} // namespace

QByteArray boardMessage(const BoardTexts &texts, std::chrono::milliseconds remaining)
{
    // Only a running level or a scheduled break counts down; in the other states remainingMs is
    // still sent, but "counting" is false.
    const bool counting = texts.state == BoardTexts::State::Level || texts.state == BoardTexts::State::ScheduledPause;
    const QJsonObject message{
        {QStringLiteral("name"), texts.name},
        {QStringLiteral("level"), texts.level},
        {QStringLiteral("time"), texts.time},
        {QStringLiteral("stateLine"), texts.stateLine},
        {QStringLiteral("state"), stateName(texts.state)},
        {QStringLiteral("blinds"), texts.blinds},
        {QStringLiteral("ante"), texts.ante},
        {QStringLiteral("nextBlinds"), texts.nextBlinds},
        {QStringLiteral("nextBreak"), texts.nextBreak},
        {QStringLiteral("players"), texts.players},
        {QStringLiteral("averageStack"), texts.averageStack},
        {QStringLiteral("prizeMoney"), texts.prizeMoney},
        {QStringLiteral("payouts"), QJsonArray::fromStringList(texts.payoutLines)},
        {QStringLiteral("warning"), texts.warning},
        {QStringLiteral("remainingMs"), qint64(remaining.count())},
        {QStringLiteral("counting"), counting},
    };
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}
