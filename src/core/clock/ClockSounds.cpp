/*
 * Plays the level sound when a level starts and the warning at a level's last minute. play() skips
 * the sound when sounds are disabled or the file is empty or absent. It reports a failing device
 * only when playability changes.
 */
#include "core/clock/ClockSounds.h"

#include "core/SoundPlayer.h"
#include "core/clock/TournamentClock.h"

#include <QFileInfo>

ClockSounds::ClockSounds(const TournamentClock &clock, SoundPlayer &player, const QString &levelSoundFile,
                         QObject *parent)
    : QObject(parent)
    , m_player(player)
    , m_levelSoundFile(levelSoundFile)
{
    connect(&clock, &TournamentClock::levelStarted, this, &ClockSounds::playLevelSound);
    connect(&clock, &TournamentClock::oneMinuteLeft, this, &ClockSounds::playWarning);
}

void ClockSounds::playLevelSound()
{
    play(m_levelSoundFile);
}

void ClockSounds::playWarning()
{
    play(m_warningSoundFile);
}

void ClockSounds::setEnabled(bool enabled)
{
    m_enabled = enabled;
}

// A missing file plays nothing and says nothing: the sound is the installation's concern.
void ClockSounds::play(const QString &file)
{
    if (!m_enabled || file.isEmpty() || !QFileInfo(file).isFile())
        return;
    const bool unplayable = !m_player.play(file);
    // Repeated failures stay silent after the first, and one success announces recovery.
    if (unplayable == m_unplayable)
        return;
    m_unplayable = unplayable;
    emit unplayableChanged(unplayable);
}
