#pragma once

#include "core/board/TournamentBoard.h"
#include "core/chips/ChipSet.h"
#include "core/clock/ClockSounds.h"
#include "core/clock/TournamentClock.h"
#include "core/entrants/EntrantActions.h"
#include "core/entrants/EntrantHistory.h"
#include "core/entrants/EntrantList.h"
#include "core/entrants/LateEntry.h"
#include "core/prizes/PrizeCalculation.h"
#include "core/structure/BlindStructure.h"
#include "core/structure/TournamentSettings.h"
#include "core/tables/EntrantSeating.h"
#include "core/tables/SeatNotices.h"
#include "core/tables/Seating.h"

#include <QObject>

class SoundPlayer;
class TimeSource;

// Everything of the tournament being prepared or played: its settings, its blind structure, its
// entrants and where they sit, the clock with its sounds and the chips beside it, and the board the room reads. Views
// and flows take the parts they show or change.
class Tournament : public QObject
{
    Q_OBJECT

public:
    Tournament(TimeSource &time, SoundPlayer &sound, const QString &levelSoundFile, QObject *parent = nullptr);

    TournamentSettings &settings() { return m_settings; }
    BlindStructure &structure() { return m_structure; }
    EntrantList &entrants() { return m_entrants; }
    ChipSet &chips() { return m_chips; }
    TournamentClock &clock() { return m_clock; }
    ClockSounds &sounds() { return m_sounds; }
    PrizeCalculation &prizeCalculation() { return m_prizeCalculation; }
    EntrantActions &entrantActions() { return m_entrantActions; }
    EntrantHistory &entrantHistory() { return m_entrantHistory; }
    const LateEntry &lateEntry() const { return m_lateEntry; }
    const TournamentBoard &board() const { return m_board; }
    Seating &seating() { return m_seating; }
    EntrantSeating &entrantSeating() { return m_entrantSeating; }
    SeatNotices &seatNotices() { return m_seatNotices; }

private:
    TournamentSettings m_settings;
    BlindStructure m_structure;
    EntrantList m_entrants;
    ChipSet m_chips;
    TournamentClock m_clock;
    ClockSounds m_sounds;
    PrizeCalculation m_prizeCalculation;
    EntrantHistory m_entrantHistory;
    LateEntry m_lateEntry;
    EntrantActions m_entrantActions;
    TournamentBoard m_board;
    Seating m_seating;
    EntrantSeating m_entrantSeating;
    SeatNotices m_seatNotices;
};
