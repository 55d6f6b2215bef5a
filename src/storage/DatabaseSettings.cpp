#include "storage/DatabaseSettings.h"

#include "app/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <optional>

namespace {

const QLatin1String databaseFileName("R5BTDB.FDB");
const QLatin1String settingsFileName("r5VedevEdudu.ini");

// Windows profile semantics: names without regard to case, values trimmed and freed of one pair
// of enclosing quotes, the first matching key of the first matching section counts.
std::optional<QString> profileValue(const QString &fileName, QLatin1String section, QLatin1String key)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringDecoder windows1252("windows-1252");
    const QString content
        = windows1252.isValid() ? windows1252.decode(file.readAll()) : QString::fromLatin1(file.readAll());

    bool inSection = false;
    for (const QString &rawLine : content.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            if (inSection)
                return std::nullopt;
            inSection = line.mid(1, line.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inSection || equals < 0 || line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) != 0)
            continue;
        QString value = line.mid(equals + 1).trimmed();
        if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))
            && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return std::nullopt;
}

} // namespace

namespace DatabaseSettings {

QString user()
{
    return QStringLiteral("SYSDBA");
}

QString filePath(const ProgramFolder &folder)
{
    const QString dataFolder = folder.dataFolder();
    const QStringList files = QDir(dataFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &file : files) {
        if (file.compare(databaseFileName, Qt::CaseInsensitive) == 0)
            return dataFolder + file;
    }
    return dataFolder + databaseFileName;
}

QString password(const ProgramFolder &folder)
{
    const QString fromEnvironment = qEnvironmentVariable("R5_DATABASE_PASSWORD");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return profileValue(folder.path() + settingsFileName, QLatin1String("Database"), QLatin1String("password"))
        .value_or(QStringLiteral("pondwater"));
}

} // namespace DatabaseSettings
