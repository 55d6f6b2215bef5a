#include "storage/DatabaseSettings.h"

#include "core/settings/IniFile.h"

#include <QDir>

namespace {

const QLatin1String databaseFileName("R5BTDB.FDB");
const QLatin1String settingsFileName("r5VedevEdudu.ini");
const QLatin1String section("Database");

// The director's settings beside the program; none when there is no such file.
IniFile programSettings(const QString &settingsFolder)
{
    IniFile settings;
    QString unreadable;
    if (!settings.load(settingsFolder + settingsFileName, unreadable))
        return IniFile();
    return settings;
}

QString passwordFrom(const IniFile &settings)
{
    const QString fromEnvironment = qEnvironmentVariable("R5_DATABASE_PASSWORD");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return settings.readString(section, QStringLiteral("password"), QStringLiteral("pondwater"));
}

} // namespace

namespace DatabaseSettings {

QString user()
{
    return QStringLiteral("SYSDBA");
}

QString filePath(const QString &dataFolder)
{
    const QStringList files = QDir(dataFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &file : files) {
        if (file.compare(databaseFileName, Qt::CaseInsensitive) == 0)
            return dataFolder + file;
    }
    return dataFolder + databaseFileName;
}

QString password(const QString &settingsFolder)
{
    return passwordFrom(programSettings(settingsFolder));
}

DatabaseLocation location(const QString &dataFolder, const QString &settingsFolder)
{
    const IniFile settings = programSettings(settingsFolder);
    const QString server = settings.readString(section, QStringLiteral("server"));
    if (server.isEmpty())
        return DatabaseLocation::embedded(filePath(dataFolder), user(), passwordFrom(settings));
    return DatabaseLocation{server, settings.readString(section, QStringLiteral("database")),
                            settings.readString(section, QStringLiteral("user"), user()), passwordFrom(settings)};
}

} // namespace DatabaseSettings
