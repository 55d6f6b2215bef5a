#include "app/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

namespace {

QString withSeparator(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// Asked with the rights a write would have, so that root without its override counts as the folder says.
bool isWritableFolder(const QString &folder)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK, AT_EACCESS) == 0;
}

// Where an installed copy finds the files it ships, relative to its bin folder.
QString shippedDataFolder(const QString &programFolder)
{
    return QDir::cleanPath(QDir(programFolder).absoluteFilePath(QStringLiteral("../share/r5VedevEdudu")));
}

// Files the director already has are kept as they are.
void copyMissingFiles(const QString &from, const QString &to)
{
    QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = to + QDir(from).relativeFilePath(source);
        if (QFileInfo::exists(target))
            continue;
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
    }
}

} // namespace

ProgramFolder ProgramFolder::ofRunningProgram()
{
    return forProgramIn(QCoreApplication::applicationDirPath());
}

ProgramFolder ProgramFolder::forProgramIn(const QString &programFolder)
{
    ProgramFolder folder(programFolder);
    const QString shipped = shippedDataFolder(programFolder);
    if (isWritableFolder(folder.m_path) && !QFileInfo(shipped).isDir()) {
        QDir().mkpath(folder.dataFolder());
        return folder;
    }
    folder.m_userDataFolder = withSeparator(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    folder.m_userSettingsFolder = withSeparator(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    QDir().mkpath(folder.m_userDataFolder);
    if (QFileInfo(shipped).isDir())
        copyMissingFiles(withSeparator(shipped), folder.m_userDataFolder);
    return folder;
}

ProgramFolder::ProgramFolder(const QString &folder)
    : m_path(withSeparator(QDir(folder).absolutePath()))
{
}

QString ProgramFolder::path() const
{
    return m_path;
}

bool ProgramFolder::isPortable() const
{
    return m_userDataFolder.isEmpty();
}

QString ProgramFolder::dataFolderNoSeparator() const
{
    if (!isPortable())
        return m_userDataFolder.chopped(1);
    QDir folder(m_path);
    const QStringList entries = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QString &entry : entries) {
        if (entry.compare(QLatin1String("data"), Qt::CaseInsensitive) == 0)
            return m_path + entry;
    }
    return m_path + QStringLiteral("Data");
}

QString ProgramFolder::dataFolder() const
{
    return dataFolderNoSeparator() + QLatin1Char('/');
}

QString ProgramFolder::settingsFolder() const
{
    return isPortable() ? m_path : m_userSettingsFolder;
}

QStringList ProgramFolder::pluginFolders() const
{
    return {m_path, withSeparator(QDir::cleanPath(m_path + QStringLiteral("../lib/r5VedevEdudu")))};
}
