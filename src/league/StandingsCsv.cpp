/*
 * Turns standings into CSV bytes and writes them to a file. text() builds a header line from
 * Standings::headers() and one line per row from Standings::cells with a dot separator. Each field
 * passes through field(), and line() joins the fields and ends the line with CR LF. save() writes
 * those bytes through a QSaveFile, so the target is replaced only when commit() succeeds.
 */
#include "league/StandingsCsv.h"

#include "league/Standings.h"

#include <QDir>
#include <QSaveFile>

namespace {

QString field(QString text)
{
    // A field with no comma, quotation mark, CR or LF goes out as it is, so abc stays abc, while
    // a"b becomes "a""b".
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\r'))
        && !text.contains(QLatin1Char('\n')))
        return text;
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString line(const QStringList &fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString &text : fields)
        quoted.append(field(text));
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

} // namespace

QByteArray StandingsCsv::text(const Standings &standings)
{
    QString csv = line(Standings::headers());
    for (const Standings::Row &row : standings.rows())
        csv += line(Standings::cells(row, QLatin1Char('.')));
    return csv.toUtf8();
}

Outcome StandingsCsv::save(const Standings &standings, const QString &path)
{
    const auto failed = [&path](const QString &why) {
        return Outcome::error(QStringLiteral("The standings could not be saved to the file \"%1\": %2.")
                                  .arg(QDir::toNativeSeparators(path), why));
    };
    QSaveFile file(path);
    // Buffered, a write cut short would flush as a success and replace the old file with a shortened one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(file.errorString());
    const QByteArray bytes = text(standings);
    // A short write with no device error still counts as a failure, and cancelWriting() leaves the
    // old file in place.
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.error() == QFileDevice::NoError ? QStringLiteral("not all of it could be written")
                                                                 : file.errorString();
        file.cancelWriting();
        return failed(why);
    }
    if (!file.commit())
        return failed(file.errorString());
    return Outcome::done();
}
