#include "core/entrants/EntrantList.h"

EntrantList::EntrantList(QObject *parent)
    : QObject(parent)
{
}

void EntrantList::setEntrants(const QList<Entrant> &entrants)
{
    m_entrants = entrants;
    emit entrantsReset();
}

void EntrantList::replaceEntrant(int index, const Entrant &entrant)
{
    m_entrants[index] = entrant;
    emit entrantChanged(index);
}

void EntrantList::clear()
{
    setEntrants({});
}

void EntrantList::setNextPlace(qint32 place)
{
    m_nextPlace = place;
}
