#include "core/Tournament.h"

#include <QRandomGenerator>

Tournament::Tournament(TimeSource &time, SoundPlayer &sound, const QString &levelSoundFile, QObject *parent)
    : QObject(parent)
    , m_clock(m_structure, m_settings, m_entrants, time)
    , m_sounds(m_clock, sound, levelSoundFile)
    , m_prizeCalculation(m_settings)
    , m_entrantHistory(m_entrants, m_settings)
    , m_lateEntry(m_clock, m_settings, time)
    , m_entrantActions(m_entrants, m_settings, m_clock, m_entrantHistory, m_lateEntry)
    , m_board(m_clock, m_structure, m_settings, m_entrants, m_chips, m_lateEntry)
    , m_seating(time, *QRandomGenerator::system())
    , m_entrantSeating(m_entrants, m_clock, m_seating)
    , m_seatNotices(m_seating, time)
{
    // The settings' ranges are those of the seating, so the seating takes every value they hold.
    connect(&m_settings, &TournamentSettings::valuesChanged, this,
            [this] { m_seating.setSettings(m_settings.seating()); });
    // What can be taken back begins at the start of the tournament.
    connect(&m_clock, &TournamentClock::runningChanged, this, [this](bool running) {
        if (running)
            m_entrantHistory.clear();
    });
}
