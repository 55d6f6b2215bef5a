#include "storage/DatabaseSettings.h"

#include "app/IniFile.h"
#include "app/ProgramFolder.h"

#include <QDir>

namespace {

const QLatin1String databaseFileName("R5BTDB.FDB");
const QLatin1String settingsFileName("r5VedevEdudu.ini");
const QLatin1String section("Database");

// The director's settings beside the program; none when there is no such file.
IniFile programSettings(const ProgramFolder &folder)
{
    IniFile settings;
    QString unreadable;
    if (!settings.load(folder.settingsFolder() + settingsFileName, unreadable))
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
    return passwordFrom(programSettings(folder));
}

DatabaseLocation location(const ProgramFolder &folder)
{
    const IniFile settings = programSettings(folder);
    const QString server = settings.readString(section, QStringLiteral("server"));
    if (server.isEmpty())
        return DatabaseLocation::embedded(filePath(folder), user(), passwordFrom(settings));
    return DatabaseLocation{server, settings.readString(section, QStringLiteral("database")),
                            settings.readString(section, QStringLiteral("user"), user()), passwordFrom(settings)};
}

} // namespace DatabaseSettings
