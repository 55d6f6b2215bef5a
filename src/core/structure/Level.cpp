/*
 * Converts a level's blinds and pause flag to and from the texts shown and stored, with ""
 * standing for no blind.
 */
#include "core/structure/Level.h"

#include "core/structure/SettingRanges.h"
#include "core/text/WholeNumber.h"

namespace LevelText {

QString blind(const Blind &blind)
{
    return blind ? QString::number(*blind) : QString();
}

QString pause(bool pauseAfter)
{
    return pauseAfter ? QStringLiteral("Yes") : QStringLiteral("No");
}

bool readBlind(QStringView text, Blind &blind)
{
    if (text.isEmpty()) {
        blind.reset();
        return true;
    }
    const std::optional<qint32> number = parseWholeNumber(text);
    // Text that is not a whole number, or a negative one, fails here.
    if (!number || !SettingRanges::blind.contains(*number))
        return false;
    // Written only on success, so a failed read leaves the blind untouched.
    blind = number;
    return true;
}

} // namespace LevelText
