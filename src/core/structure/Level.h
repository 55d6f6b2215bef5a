#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// A blind in chips, or none: a settings file may leave a blind's field empty, and it stays empty.
using Blind = std::optional<qint32>;

// One level of the blind structure. The level dialogs write every blind; the screens, grids and files
// turn the numbers into texts at their edge.
struct Level
{
    Blind ante;
    Blind smallBlind;
    Blind bigBlind;
    // A scheduled pause follows the level.
    bool pauseAfter = false;

    friend bool operator==(const Level &, const Level &) = default;
};

// The texts a level's fields have always been shown and stored as.
namespace LevelText {

// The number's digits, or the empty text for no blind.
QString blind(const Blind &blind);
// "Yes" or "No".
QString pause(bool pauseAfter);
// Reads the blind a shown or stored text holds into `blind`: none for the empty text, the number for a
// whole number of the blinds' range. False for any other text, leaving `blind` as it was.
bool readBlind(QStringView text, Blind &blind);

} // namespace LevelText
