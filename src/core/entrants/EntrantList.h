#pragma once

#include "core/entrants/Entrant.h"

#include <QList>
#include <QObject>

// The entrants of the tournament in buy-in order, and the place the next eliminated entrant gets.
class EntrantList : public QObject
{
    Q_OBJECT

public:
    explicit EntrantList(QObject *parent = nullptr);

    const QList<Entrant> &entrants() const { return m_entrants; }
    int count() const { return static_cast<int>(m_entrants.size()); }
    bool isEmpty() const { return m_entrants.isEmpty(); }
    const Entrant &at(int index) const { return m_entrants.at(index); }

    void setEntrants(const QList<Entrant> &entrants);
    void replaceEntrant(int index, const Entrant &entrant);
    void clear();

    qint32 nextPlace() const { return m_nextPlace; }
    void setNextPlace(qint32 place);

signals:
    void entrantsReset();
    void entrantChanged(int index);

private:
    QList<Entrant> m_entrants;
    qint32 m_nextPlace = 0;
};
