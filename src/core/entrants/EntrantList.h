#pragma once

#include "core/entrants/Entrant.h"

#include <QList>
#include <QObject>

#include <optional>

// The entrants of the tournament in buy-in order, and the place the next eliminated entrant gets.
// Every change goes through one of the named operations below, each of which says what it changed.
class EntrantList : public QObject
{
    Q_OBJECT

public:
    explicit EntrantList(QObject *parent = nullptr);

    const QList<Entrant> &entrants() const { return m_entrants; }
    int count() const { return static_cast<int>(m_entrants.size()); }
    bool isEmpty() const { return m_entrants.isEmpty(); }
    const Entrant &at(int index) const { return m_entrants.at(index); }
    // The entrants without a place.
    qint32 playingCount() const;

    // A new list: the buy-in, a resumed tournament, the end of one.
    void setEntrants(const QList<Entrant> &entrants);
    void clear();
    // The entrant goes out with the next place, which is the number of entrants still in (also when the
    // count at the start said otherwise); returns that place.
    qint32 eliminate(int index);
    // Money the entrant puts in during play, or takes back when negative. A positive amount is an add-on
    // while playing and a re-buy once out: the entrant is back in, and those out since move one place
    // down, so that the next one out gets the place the entrant had.
    void payIn(int index, qint32 amount);
    // New entries while the tournament runs: late entries and re-entries, after the others. Those out move
    // as many places down as entries came, so that the places still count down from the number of entries.
    void addEntrants(const QList<Entrant> &entrants);
    // The entrant knocked another out and takes the bounty on that entry.
    void creditKnockout(int index, qint32 bounty);
    // Everybody back in; the places count down from the number of entrants again. Nothing without entrants.
    void resetPlaces();
    // The place and winnings at the end of the tournament.
    void settle(int index, qint32 place, std::optional<Money> won);

    qint32 nextPlace() const { return m_nextPlace; }
    void setNextPlace(qint32 place);

signals:
    void entrantsReset();
    // One entrant's place or money changed; one signal for each entrant an operation changed.
    void entrantChanged(int index);

private:
    QList<Entrant> m_entrants;
    qint32 m_nextPlace = 0;
};
