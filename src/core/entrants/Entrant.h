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

    bool isRegistered() const { return playerId.has_value(); }
    bool isPlaying() const { return place <= 0; }

    friend bool operator==(const Entrant &, const Entrant &) = default;
};
