#pragma once

#include "core/Outcome.h"

#include <QList>
#include <QStringList>
#include <QStringView>

class EntrantHistory;
class EntrantList;
class LateEntry;
class TournamentClock;
class TournamentSettings;
struct Entrant;

// What happens to the entrants during play: "&Eliminate " gives the chosen entrant the next
// finishing place, "Add&On/ReBuy" adds money to the entrant and to the prize money, a late entry or a
// re-entry adds an entry while late entry is open. The chosen entrant is an index into the list, or -1
// when none is chosen. Each request says what came of it; each action done can be taken back.
class EntrantActions
{
public:
    EntrantActions(EntrantList &entrants, TournamentSettings &settings, const TournamentClock &clock,
                   EntrantHistory &history, const LateEntry &lateEntry);

    // Asks "Eliminate <nickname> from Tournament?" first.
    Outcome eliminate(int chosen, const Answers &answers);
    // With a bounty, the question after an elimination, and who may be named in answer: those still in.
    static QString knockoutQuestion(const Entrant &eliminated);
    QStringList knockoutCandidates() const;
    // The one named in answer (one of the candidates) knocked the entrant at `eliminated` out and takes the
    // bounty on that entry. Part of the elimination: Undo takes both back.
    void creditKnockout(int eliminated, const QString &candidate);
    // Whether an amount may be asked for the chosen entrant.
    Outcome addOnAllowed(int chosen) const;
    // The amount as the director typed it. A negative amount corrects what the entrant paid beyond the
    // buy-in; the total prize money must stay one the prize calculation can work out.
    Outcome addOn(int chosen, QStringView amount);
    // Whether the tournament takes new entries: before Start, or while late entry is open.
    Outcome entriesAllowed() const;
    // Players not yet in who buy in while late entry is open; each pays the buy-in.
    Outcome enterLate(QList<Entrant> newcomers);
    // The chosen entrant, out, enters again as a new entry paying the buy-in.
    Outcome reEnter(int chosen);
    // Takes back the last of the actions above, while the tournament runs.
    Outcome undo();

private:
    bool isChosen(int chosen) const;
    // Refused when that many more entries would take the prize money beyond what can be worked out.
    Outcome roomForEntries(qint64 added) const;
    void addEntries(const QList<Entrant> &entries);

    EntrantList &m_entrants;
    TournamentSettings &m_settings;
    const TournamentClock &m_clock;
    EntrantHistory &m_history;
    const LateEntry &m_lateEntry;
};
