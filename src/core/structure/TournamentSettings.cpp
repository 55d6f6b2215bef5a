#include "core/structure/TournamentSettings.h"

TournamentSettings::TournamentSettings(QObject *parent)
    : QObject(parent)
{
    m_placeAmounts.fill(QStringLiteral("="));
}

void TournamentSettings::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged(name);
}

void TournamentSettings::setValue(qint32 &field, qint32 value)
{
    if (field == value)
        return;
    field = value;
    emit valuesChanged();
}

void TournamentSettings::setLevelMinutes(qint32 minutes)
{
    setValue(m_levelMinutes, minutes);
}

void TournamentSettings::setPauseMinutes(qint32 minutes)
{
    setValue(m_pauseMinutes, minutes);
}

void TournamentSettings::setBuyIn(qint32 buyIn)
{
    setValue(m_buyIn, buyIn);
}

void TournamentSettings::setPrizeMoney(qint32 prizeMoney)
{
    setValue(m_prizeMoney, prizeMoney);
}

void TournamentSettings::setPlayers(qint32 players)
{
    setValue(m_players, players);
}

void TournamentSettings::setPrizeTotal(qint32 prizeTotal)
{
    setValue(m_prizeTotal, prizeTotal);
}

void TournamentSettings::setStartingChips(qint32 chips)
{
    setValue(m_startingChips, chips);
}

void TournamentSettings::setRebuyChips(qint32 chips)
{
    setValue(m_rebuyChips, chips);
}

void TournamentSettings::setAddOnChips(qint32 chips)
{
    setValue(m_addOnChips, chips);
}

void TournamentSettings::setPercentage(int place, qint32 percentage)
{
    if (m_percentages[place - 1] == percentage)
        return;
    m_percentages[place - 1] = percentage;
    emit percentageChanged(place);
}

void TournamentSettings::setPlaceAmount(int place, const QString &amount)
{
    if (m_placeAmounts[place - 1] == amount)
        return;
    m_placeAmounts[place - 1] = amount;
    emit placeAmountChanged(place);
}
