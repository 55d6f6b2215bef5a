#include "core/Tournament.h"

Tournament::Tournament(TimeSource &time, SoundPlayer &sound, const QString &levelSoundFile, QObject *parent)
    : QObject(parent)
    , m_clock(m_structure, m_settings, m_entrants, time)
    , m_sounds(m_clock, sound, levelSoundFile)
    , m_prizeCalculation(m_settings)
    , m_entrantActions(m_entrants, m_settings, m_clock)
    , m_board(m_clock, m_structure, m_settings, m_entrants, m_chips)
{
}
