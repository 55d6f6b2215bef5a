#pragma once

#include "core/tables/SeatingSettings.h"

#include <QObject>
#include <QString>

#include <array>

// The tournament's settings as the Setup and Tables tabs show them: its name, the lengths of a level
// and a pause, the buy-in, the added prize money, the number of players, the chips, the payout
// percentage of each of the twenty places, the prize calculation's last result and how the room is
// seated. They are one value, handed out and taken back whole; every change of it is told once.
class TournamentSettings : public QObject
{
    Q_OBJECT

public:
    static constexpr int places = 20;

    struct Values
    {
        QString name;
        qint32 levelMinutes = 0;
        qint32 pauseMinutes = 0;
        qint32 buyIn = 0;
        qint32 prizeMoney = 0;
        qint32 players = 0;
        qint32 prizeTotal = 0;
        // Chips an entrant gets for the buy-in, a re-buy and an add-on; 0 when not told.
        qint32 startingChips = 0;
        qint32 rebuyChips = 0;
        qint32 addOnChips = 0;
        // Buy-ins and re-entries are taken until this level ends; 0 when they close at Start.
        qint32 lateLevels = 0;
        // The part of each buy-in that is a bounty on the entrant's head; 0 for none.
        qint32 bounty = 0;
        std::array<qint32, places> percentages{};
        // What the prize calculation shows beside a place: "=" until it first ran, then "= " and the amount.
        std::array<QString, places> placeAmounts = notCalculated();
        // How the room is seated.
        SeatingSettings seating;

        friend bool operator==(const Values &, const Values &) = default;
    };

    explicit TournamentSettings(QObject *parent = nullptr);

    // The place amounts before the prize calculation first ran.
    static std::array<QString, places> notCalculated();

    const Values &values() const { return m_values; }
    void setValues(const Values &values);
    // One setting of the value, e.g. setValue(&Values::buyIn, 10).
    template <typename T>
    void setValue(T Values::*field, const T &value)
    {
        set(m_values.*field, value);
    }

    QString name() const { return m_values.name; }
    qint32 levelMinutes() const { return m_values.levelMinutes; }
    qint32 pauseMinutes() const { return m_values.pauseMinutes; }
    qint32 buyIn() const { return m_values.buyIn; }
    qint32 prizeMoney() const { return m_values.prizeMoney; }
    qint32 players() const { return m_values.players; }
    qint32 prizeTotal() const { return m_values.prizeTotal; }
    qint32 startingChips() const { return m_values.startingChips; }
    qint32 rebuyChips() const { return m_values.rebuyChips; }
    qint32 addOnChips() const { return m_values.addOnChips; }
    qint32 lateLevels() const { return m_values.lateLevels; }
    qint32 bounty() const { return m_values.bounty; }
    // Place 1 to 20.
    qint32 percentage(int place) const { return m_values.percentages[place - 1]; }
    QString placeAmount(int place) const { return m_values.placeAmounts[place - 1]; }
    const SeatingSettings &seating() const { return m_values.seating; }

    void setName(const QString &name) { set(m_values.name, name); }
    void setLevelMinutes(qint32 minutes) { set(m_values.levelMinutes, minutes); }
    void setPauseMinutes(qint32 minutes) { set(m_values.pauseMinutes, minutes); }
    void setBuyIn(qint32 buyIn) { set(m_values.buyIn, buyIn); }
    void setPrizeMoney(qint32 prizeMoney) { set(m_values.prizeMoney, prizeMoney); }
    void setPlayers(qint32 players) { set(m_values.players, players); }
    void setPrizeTotal(qint32 prizeTotal) { set(m_values.prizeTotal, prizeTotal); }
    void setStartingChips(qint32 chips) { set(m_values.startingChips, chips); }
    void setRebuyChips(qint32 chips) { set(m_values.rebuyChips, chips); }
    void setAddOnChips(qint32 chips) { set(m_values.addOnChips, chips); }
    void setLateLevels(qint32 level) { set(m_values.lateLevels, level); }
    void setBounty(qint32 bounty) { set(m_values.bounty, bounty); }
    void setPercentage(int place, qint32 percentage) { set(m_values.percentages[place - 1], percentage); }
    void setPlaceAmount(int place, const QString &amount) { set(m_values.placeAmounts[place - 1], amount); }
    void setSeating(const SeatingSettings &seating) { set(m_values.seating, seating); }

signals:
    // Once for every change of the value, whatever part of it changed.
    void valuesChanged();

private:
    template <typename T>
    void set(T &property, const T &value)
    {
        if (property == value)
            return;
        property = value;
        emit valuesChanged();
    }

    Values m_values;
};
