#pragma once

#include "core/prizes/Money.h"

#include <QString>

#include <optional>

// One entrant of the tournament: a registered player bought in, with the place and the money.
struct Entrant
{
    // PLAYER_ID; none when no registered player matched the nickname.
    std::optional<qint32> playerId;
    QString nickname;
    QString firstName;
    QString lastName;
    QString email;
    // 0 while the entrant plays on.
    qint32 place = 0;
    // The buy-in and every add-on and re-buy.
    qint32 spent = 0;
    // Re-buys (taken after being eliminated) and add-ons (taken while playing) counted in chips.
    qint32 rebuys = 0;
    qint32 addOns = 0;
    // Prize money, worked out when the tournament ends; none before.
    std::optional<Money> won;
    // 1 for the first entry of the player, 2 for the entry after the first elimination, and so on.
    qint32 entry = 1;
    // Entrants this entrant knocked out, and the bounties taken for them.
    qint32 knockouts = 0;
    qint32 bounties = 0;

    bool isRegistered() const { return playerId.has_value(); }
    bool isPlaying() const { return place <= 0; }
    // "Anna", and "Anna (2)" for her second entry.
    QString shownName() const { return entry > 1 ? nickname + QStringLiteral(" (%1)").arg(entry) : nickname; }

    friend bool operator==(const Entrant &, const Entrant &) = default;
};
