/*
 * Shows one line series per standings curve, on a shared date axis and points axis. showCurves
 * first clears the chart's series and axes, so each call replaces what was shown. The date range
 * comes from the first curve alone, and the points axis runs from 0 to the highest total in any
 * curve. lineNames reads the names back from the chart's series in the order they were added.
 */
#include "gui/widgets/LeagueChart.h"

#include <QChart>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>

LeagueChart::LeagueChart(QWidget *parent)
    : QChartView(parent)
{
    setObjectName(QStringLiteral("chLeague"));
    setAccessibleName(QStringLiteral("Points of the first five over the season"));
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->setAlignment(Qt::AlignRight);
    chart()->setMargins(QMargins(2, 2, 2, 2));
}

void LeagueChart::showCurves(const QList<Standings::Curve> &curves)
{
    QChart *shown = chart();
    shown->removeAllSeries();
    for (QAbstractAxis *axis : shown->axes())
        shown->removeAxis(axis);
    // An empty list, or a first curve without dates, leaves the chart empty with no axes. The date
    // range below needs the first curve to have at least one date.
    if (curves.isEmpty() || curves.first().dates.isEmpty())
        return;
    auto *dates = new QDateTimeAxis;
    dates->setFormat(QStringLiteral("yyyy-MM-dd"));
    dates->setRange(curves.first().dates.first(), curves.first().dates.last());
    auto *points = new QValueAxis;
    points->setLabelFormat(QStringLiteral("%.0f"));
    shown->addAxis(dates, Qt::AlignBottom);
    shown->addAxis(points, Qt::AlignLeft);
    double highest = 0;
    for (const Standings::Curve &curve : curves) {
        auto *line = new QLineSeries;
        line->setName(curve.nickname);
        for (qsizetype at = 0; at < curve.dates.size(); ++at) {
            // Dates are placed as milliseconds since the epoch, the unit in which a date-time axis
            // reads x values. Totals are read at the same positions as dates, so each curve needs
            // at least as many totals as dates.
            line->append(double(curve.dates.at(at).toMSecsSinceEpoch()), curve.totals.at(at));
            highest = qMax(highest, curve.totals.at(at));
        }
        shown->addSeries(line);
        line->attachAxis(dates);
        line->attachAxis(points);
    }
    // When every total is 0 or less, the axis still runs from 0 to 1 rather than having an empty
    // range. A highest total of 37 gives 0 to 37 before the range is rounded to nice numbers.
    points->setRange(0, highest > 0 ? highest : 1);
    points->applyNiceNumbers();
}

QStringList LeagueChart::lineNames() const
{
    QStringList names;
    for (const QAbstractSeries *series : chart()->series())
        names << series->name();
    return names;
}
