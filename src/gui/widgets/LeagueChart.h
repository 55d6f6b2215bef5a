#pragma once

#include "league/Standings.h"

#include <QChartView>

// The chart of the League tab: each of the first players' total points after each tournament of the
// league, one line a player, by tournament date.
class LeagueChart : public QChartView
{
    Q_OBJECT

public:
    explicit LeagueChart(QWidget *parent = nullptr);

    void showCurves(const QList<Standings::Curve> &curves);
    // The nicknames of the lines shown, in the standings' order.
    QStringList lineNames() const;
};
