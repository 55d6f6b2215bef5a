#include "storage/DatabaseSettings.h"

#include "app/IniFile.h"
#include "app/ProgramFolder.h"

#include <QDir>

namespace {

const QLatin1String databaseFileName("R5BTDB.FDB");
const QLatin1String settingsFileName("r5VedevEdudu.ini");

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
    const QString defaultPassword = QStringLiteral("pondwater");
    IniFile settings;
    QString unreadable;
    if (!settings.load(folder.settingsFolder() + settingsFileName, unreadable))
        return defaultPassword;
    return settings.readString(QStringLiteral("Database"), QStringLiteral("password"), defaultPassword);
}

} // namespace DatabaseSettings
