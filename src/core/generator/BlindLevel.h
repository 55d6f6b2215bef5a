#pragma once

#include "core/structure/Level.h"

#include <QList>

#include <optional>

// A level in numbers: the blinds, an ante or none, and whether a break follows it.
struct BlindLevel
{
    qint32 smallBlind = 0;
    qint32 bigBlind = 0;
    std::optional<qint32> ante;
    bool breakAfter = false;

    // The amounts a player puts in at this level: small blind, big blind and the ante when there is one.
    QList<qint32> amounts() const;

    // The level as the structure holds it: no ante stays none.
    Level toLevel() const;
    // Nothing when a blind is empty; an empty ante or an ante of 0 is no ante.
    static std::optional<BlindLevel> fromLevel(const Level &level);

    friend bool operator==(const BlindLevel &, const BlindLevel &) = default;
};

QList<Level> toLevels(const QList<BlindLevel> &levels);
