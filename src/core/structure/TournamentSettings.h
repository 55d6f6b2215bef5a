#pragma once

#include <QObject>
#include <QString>

#include <array>

// The tournament's settings as the Setup tab shows them: its name, the lengths of a level and a
// pause, the buy-in, the added prize money, the number of players, the payout percentage of each
// of the twenty places and the prize calculation's last result.
class TournamentSettings : public QObject
{
    Q_OBJECT

public:
    static constexpr int places = 20;

    explicit TournamentSettings(QObject *parent = nullptr);

    QString name() const { return m_name; }
    qint32 levelMinutes() const { return m_levelMinutes; }
    qint32 pauseMinutes() const { return m_pauseMinutes; }
    qint32 buyIn() const { return m_buyIn; }
    qint32 prizeMoney() const { return m_prizeMoney; }
    qint32 players() const { return m_players; }
    qint32 prizeTotal() const { return m_prizeTotal; }
    // Chips an entrant gets for the buy-in, a re-buy and an add-on; 0 when not told.
    qint32 startingChips() const { return m_startingChips; }
    qint32 rebuyChips() const { return m_rebuyChips; }
    qint32 addOnChips() const { return m_addOnChips; }
    // Place 1 to 20.
    qint32 percentage(int place) const { return m_percentages[place - 1]; }
    // What the prize calculation shows beside a place: "=" until it first ran, then "= " and the amount.
    QString placeAmount(int place) const { return m_placeAmounts[place - 1]; }

    void setName(const QString &name);
    void setLevelMinutes(qint32 minutes);
    void setPauseMinutes(qint32 minutes);
    void setBuyIn(qint32 buyIn);
    void setPrizeMoney(qint32 prizeMoney);
    void setPlayers(qint32 players);
    void setPrizeTotal(qint32 prizeTotal);
    void setStartingChips(qint32 chips);
    void setRebuyChips(qint32 chips);
    void setAddOnChips(qint32 chips);
    void setPercentage(int place, qint32 percentage);
    void setPlaceAmount(int place, const QString &amount);

signals:
    void nameChanged(const QString &name);
    // One of the whole-number settings changed.
    void valuesChanged();
    void percentageChanged(int place);
    void placeAmountChanged(int place);

private:
    void setValue(qint32 &field, qint32 value);

    QString m_name;
    qint32 m_levelMinutes = 0;
    qint32 m_pauseMinutes = 0;
    qint32 m_buyIn = 0;
    qint32 m_prizeMoney = 0;
    qint32 m_players = 0;
    qint32 m_prizeTotal = 0;
    qint32 m_startingChips = 0;
    qint32 m_rebuyChips = 0;
    qint32 m_addOnChips = 0;
    std::array<qint32, places> m_percentages{};
    std::array<QString, places> m_placeAmounts;
};
