#pragma once

#include "structure/BlindStructure.h"

#include <QList>
#include <QString>

#include <array>

// What a settings file holds: the tournament's name, its settings, the payout percentages of the
// twenty places and the blind structure.
struct TournamentSettings
{
    static constexpr int places = 20;

    QString name;
    qint32 buyIn = 0;
    qint32 price = 0;
    qint32 player = 0;
    qint32 levelMin = 0;
    qint32 pauseMin = 0;
    std::array<qint32, places> percentages{};
    QList<LevelTexts> levels;
};
