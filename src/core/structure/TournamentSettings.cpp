/*
 * The settings form one value. A change signals once, and only when the new value differs from the
 * old one.
 */
#include "core/structure/TournamentSettings.h"

TournamentSettings::TournamentSettings(QObject *parent)
    : QObject(parent)
{
}

std::array<QString, TournamentSettings::places> TournamentSettings::notCalculated()
{
    std::array<QString, places> amounts;
    amounts.fill(QStringLiteral("="));
    return amounts;
}

void TournamentSettings::setValues(const Values &values)
{
    set(m_values, values);
}
