/*
 * Holds the entrants and the next place to give. Each operation emits entrantChanged for every row
 * it touched, or entrantsReset for a new list. An entrant plays while its place is 0 or less, and
 * places count down from the number of entrants.
 */
#include "core/entrants/EntrantList.h"

#include <algorithm>

EntrantList::EntrantList(QObject *parent)
    : QObject(parent)
{
}

qint32 EntrantList::playingCount() const
{
    return static_cast<qint32>(std::count_if(m_entrants.cbegin(), m_entrants.cend(),
                                             [](const Entrant &entrant) { return entrant.isPlaying(); }));
}

void EntrantList::setEntrants(const QList<Entrant> &entrants)
{
    m_entrants = entrants;
    emit entrantsReset();
}

void EntrantList::clear()
{
    setEntrants({});
}

qint32 EntrantList::eliminate(int index)
{
    // The count still includes this entrant, so with 8 in it goes out 8th and the next place
    // becomes 7.
    const qint32 place = playingCount();
    m_entrants[index].place = place;
    m_nextPlace = place - 1;
    emit entrantChanged(index);
    return place;
}

void EntrantList::payIn(int index, qint32 amount)
{
    Entrant &entrant = m_entrants[index];
    entrant.spent += amount;
    // Corrections and add-ons change only the money, and an add-on counts once whatever its size.
    if (amount <= 0 || entrant.isPlaying()) {
        entrant.addOns += amount > 0 ? 1 : 0;
        emit entrantChanged(index);
        return;
    }
    ++entrant.rebuys;
    const qint32 place = entrant.place;
    entrant.place = 0;
    QList<int> changed{index};
    // Those out after the re-buying entrant hold smaller places, and each moves one down. With
    // places 10, 9, 8 and 7 given, a re-buy by the 8th turns the 7th into the 8th, and the next
    // place becomes 7.
    for (int other = 0; other < count(); ++other) {
        Entrant &later = m_entrants[other];
        if (later.place > 0 && later.place < place) {
            ++later.place;
            changed << other;
        }
    }
    m_nextPlace = playingCount();
    for (int changedIndex : std::as_const(changed))
        emit entrantChanged(changedIndex);
}

void EntrantList::addEntrants(const QList<Entrant> &entrants)
{
    const qint32 added = static_cast<qint32>(entrants.size());
    // With 10 entrants and places 10 and 9 given, two new entries turn those into 12 and 11, and
    // the next place becomes 10.
    for (Entrant &entrant : m_entrants) {
        if (entrant.place > 0)
            entrant.place += added;
    }
    m_entrants << entrants;
    m_nextPlace = playingCount();
    emit entrantsReset();
}

void EntrantList::creditKnockout(int index, qint32 bounty)
{
    ++m_entrants[index].knockouts;
    m_entrants[index].bounties += bounty;
    emit entrantChanged(index);
}

void EntrantList::resetPlaces()
{
    if (isEmpty())
        return;
    m_nextPlace = count();
    // One entrant at a time, so the chosen row stays chosen.
    for (int index = 0; index < count(); ++index) {
        if (m_entrants[index].place != 0) {
            m_entrants[index].place = 0;
            emit entrantChanged(index);
        }
    }
}

void EntrantList::settle(int index, qint32 place, std::optional<Money> won)
{
    m_entrants[index].place = place;
    m_entrants[index].won = won;
    emit entrantChanged(index);
}

void EntrantList::setNextPlace(qint32 place)
{
    m_nextPlace = place;
}
