#pragma once

#include <QString>

// One entrant of the tournament: a registered player bought in, with the place and the money.
struct Entrant
{
    // PLAYER_ID in decimal; empty when no registered player matched the nickname.
    QString playerId;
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
    // Prize money in the amount format, set when the tournament ends.
    QString won;

    bool isRegistered() const { return !playerId.trimmed().isEmpty(); }
    bool isPlaying() const { return place <= 0; }

    friend bool operator==(const Entrant &, const Entrant &) = default;
};
