/*
 * Builds league standings as one HTML page. page() wraps a title and a finished body in a UTF-8
 * document with a viewport tag, and row() makes one table row with every cell escaped. html() puts
 * the escaped league name and the summary() line above either the standings' problem message or a
 * bordered table of headers and rows. placeholder() uses the same wrapper for one escaped
 * paragraph.
 */
#include "league/StandingsPage.h"

namespace {

// The body is inserted as given, so callers escape their own text; only the title is escaped here.
QString page(const QString &title, const QString &body)
{
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                          "<title>%1</title></head>\n<body>\n%2</body></html>\n")
        .arg(title.toHtmlEscaped(), body);
}

QString row(const QStringList &cells, const QString &tag)
{
    QString text = QStringLiteral("<tr>");
    for (const QString &cell : cells)
        text += QStringLiteral("<%1>%2</%1>").arg(tag, cell.toHtmlEscaped());
    return text + QStringLiteral("</tr>\n");
}

} // namespace

QString StandingsPage::summary(const LeagueDefinition &league)
{
    QStringList parts{
        QStringLiteral("From %1 to %2").arg(league.from.toString(Qt::ISODate), league.to.toString(Qt::ISODate))};
    if (!league.nameContains.isEmpty())
        parts << QStringLiteral("tournaments named \u201c%1\u201d").arg(league.nameContains);
    QString formula = QStringLiteral("Points: ") + PointsFormula::name(league.formula);
    // Only the Table and Custom formulas have their own text appended in brackets after the
    // formula's name.
    if (league.formula == PointsFormula::Kind::Table || league.formula == PointsFormula::Kind::Custom)
        formula += QStringLiteral(" (%1)").arg(league.formulaText);
    parts << formula;
    if (league.bestOf > 0)
        parts << QStringLiteral("best %1 count").arg(league.bestOf);
    // A minimum of one tournament or fewer adds no part.
    if (league.minimumEvents > 1)
        parts << QStringLiteral("ranked from %1 tournaments").arg(league.minimumEvents);
    return parts.join(QStringLiteral(" \u00b7 "));
}

QString StandingsPage::html(const LeagueDefinition &league, const Standings &standings, QChar decimalSeparator)
{
    QString body =
        QStringLiteral("<h1>%1</h1>\n<p>%2</p>\n").arg(league.name.toHtmlEscaped(), summary(league).toHtmlEscaped());
    // A standings problem replaces the whole table with its message, and no headers are shown.
    if (!standings.problem().isNone()) {
        body += QStringLiteral("<p>%1</p>\n").arg(standings.problem().message.toHtmlEscaped());
        return page(league.name, body);
    }
    body += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n");
    body += row(Standings::headers(), QStringLiteral("th"));
    for (const Standings::Row &standing : standings.rows())
        body += row(Standings::cells(standing, decimalSeparator), QStringLiteral("td"));
    body += QStringLiteral("</table>\n");
    return page(league.name, body);
}

QString StandingsPage::placeholder(const QString &text)
{
    return page(QStringLiteral("League"), QStringLiteral("<p>%1</p>\n").arg(text.toHtmlEscaped()));
}
