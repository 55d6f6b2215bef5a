/*
 * Turns the board's texts and the clock's remaining time into one compact JSON object for the live
 * view page. The clock phase goes out as a fixed state word, and a counting flag tells the page
 * whether the remaining milliseconds are running down.
 */
#include "core/board/BoardMessage.h"

#include "core/board/TournamentBoard.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString stateName(TournamentClock::Phase phase)
{
    using Phase = TournamentClock::Phase;
    switch (phase) {
    case Phase::Idle:
        return QStringLiteral("notStarted");
    case Phase::Level:
        return QStringLiteral("level");
    case Phase::ScheduledPause:
        return QStringLiteral("break");
    case Phase::ManualPause:
        return QStringLiteral("paused");
    case Phase::AfterLastLevel:
        return QStringLiteral("afterLastLevel");
    }
    // Reached only for a phase outside the enum, which then goes out as an empty state.
    return QString();
}

} // namespace

QByteArray boardMessage(const BoardTexts &texts, std::chrono::milliseconds remaining)
{
    // Only a level or a scheduled pause counts down; idle, a manual pause and the time after the
    // last level are sent with counting false.
    const bool counting =
        texts.phase == TournamentClock::Phase::Level || texts.phase == TournamentClock::Phase::ScheduledPause;
    const QJsonObject message{
        {QStringLiteral("name"), texts.name},
        {QStringLiteral("level"), texts.level},
        {QStringLiteral("time"), texts.time},
        {QStringLiteral("stateLine"), texts.stateLine},
        {QStringLiteral("state"), stateName(texts.phase)},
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
    // Compact output puts the whole message on one line without spaces.
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}
