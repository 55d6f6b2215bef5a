/*
 * Works out where the database is from the data folder, the settings and the environment:
 * location() picks either the embedded file from filePath() or a server named in the settings, and
 * both take their password from password().
 */
#include "storage/DatabaseSettings.h"

#include "core/settings/ProgramSettings.h"

#include <QDir>

namespace {

const QLatin1String databaseFileName("R5BTDB.FDB");
const QString section = QStringLiteral("Database");
const ProgramSetting<QString> passwordSetting{section, QStringLiteral("password"), QStringLiteral("pondwater")};
const ProgramSetting<QString> serverSetting{section, QStringLiteral("server")};
const ProgramSetting<QString> databaseSetting{section, QStringLiteral("database")};
// Defaults to user(), so a server entry without a user key connects as the embedded file's user.
const ProgramSetting<QString> userSetting{section, QStringLiteral("user"), DatabaseSettings::user()};

} // namespace

namespace DatabaseSettings {

QString user()
{
    return QStringLiteral("SYSDBA");
}

QString filePath(const QString &dataFolder)
{
    // Hidden files count too, and among names that match without regard to case, the first in name
    // order wins.
    const QStringList files = QDir(dataFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &file : files) {
        if (file.compare(databaseFileName, Qt::CaseInsensitive) == 0)
            return dataFolder + file;
    }
    return dataFolder + databaseFileName;
}

QString password(const ProgramSettings &settings)
{
    const QString fromEnvironment = qEnvironmentVariable("R5_DATABASE_PASSWORD");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return settings.value(passwordSetting);
}

DatabaseLocation location(const QString &dataFolder, const ProgramSettings &settings)
{
    const QString server = settings.value(serverSetting);
    // An empty server value counts as no server, and the database and user keys are then never
    // read.
    if (server.isEmpty())
        return DatabaseLocation::embedded(filePath(dataFolder), user(), password(settings));
    return DatabaseLocation{server, settings.value(databaseSetting), settings.value(userSetting), password(settings)};
}

} // namespace DatabaseSettings
