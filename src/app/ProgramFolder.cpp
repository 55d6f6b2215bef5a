/*
 * Decides where the program keeps its data and settings: beside itself when portable, otherwise in
 * the user's standard folders. forProgramIn() chooses by three tests (a build marker beside the
 * program, a writable program folder, a shipped data folder next to the bin folder), then makes
 * the data folder and fills in any shipped files it lacks. A build's first start that finds no
 * user data folder copies the portable data and settings over through takeOverFrom(), which fills
 * a folder under a temporary name and renames it into place only when the copy is complete.
 */
#include "app/ProgramFolder.h"

#include "core/settings/ProgramSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>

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

// Files the director already has are kept as they are. False when one could not be copied.
bool copyMissingFiles(const QString &from, const QString &to)
{
    bool complete = true;
    QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        // Targets keep the source's relative path, so a file in a subfolder of the source lands in
        // the same subfolder of the target.
        const QString target = to + QDir(from).relativeFilePath(source);
        if (QFileInfo::exists(target))
            continue;
        QDir().mkpath(QFileInfo(target).path());
        // The copy comes first, so one failure does not stop the later files from being tried.
        complete = QFile::copy(source, target) && complete;
    }
    return complete;
}

// The folder of the shipped files that a build's marker names; nothing beside any other program.
std::optional<QString> shippedByBuild(const QString &programFolder)
{
    QFile marker(programFolder + ProgramFolder::buildMarker());
    if (!marker.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QFile::decodeName(marker.readLine().trimmed());
}

// Copied whole into a new folder that takes the user's folder's name only once complete, so that an
// interrupted copy is never taken for the director's data.
bool copyDataFolder(const QString &from, const QString &to)
{
    // Both steps work on the path without its trailing separator, so a target such as
    // /home/u/.local/share/app/ gives the parent /home/u/.local/share.
    const QString parent = QFileInfo(to.chopped(1)).path();
    QDir().mkpath(parent);
    QTemporaryDir incoming(parent + QStringLiteral("/.r5-incoming-XXXXXX"));
    // On failure the temporary folder is removed together with whatever was copied, so no
    // half-filled data folder is left behind.
    if (!incoming.isValid() || !copyMissingFiles(from, withSeparator(incoming.path())))
        return false;
    if (!QDir().rename(incoming.path(), to.chopped(1)))
        return false;
    // The folder now lives under its new name; turning off auto-removal keeps the destructor from
    // acting on it.
    incoming.setAutoRemove(false);
    return true;
}

} // namespace

ProgramFolder ProgramFolder::ofRunningProgram()
{
    return forProgramIn(QCoreApplication::applicationDirPath());
}

QString ProgramFolder::buildMarker()
{
    return QStringLiteral("r5VedevEdudu.build");
}

ProgramFolder ProgramFolder::forProgramIn(const QString &programFolder)
{
    const ProgramFolder portable(programFolder);
    const std::optional<QString> builtShipped = shippedByBuild(portable.m_path);
    const QString shipped = builtShipped.value_or(shippedDataFolder(programFolder));
    // Portable only when there is no marker, the folder is writable and no shipped folder sits
    // next to it; a build folder is never portable.
    if (!builtShipped && isWritableFolder(portable.m_path) && !QFileInfo(shipped).isDir()) {
        QDir().mkpath(portable.dataFolder());
        return portable;
    }
    ProgramFolder folder = portable;
    folder.m_userDataFolder = withSeparator(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    folder.m_userSettingsFolder = withSeparator(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    // Only a marked build with no user data folder yet takes over; if the copy fails it stays
    // portable, so the old data is still used.
    if (builtShipped && !QFileInfo::exists(folder.m_userDataFolder) && !folder.takeOverFrom(portable))
        return portable;
    QDir().mkpath(folder.m_userDataFolder);
    // Runs on every start, so shipped files added later reach existing users without touching the
    // files they already have.
    if (QFileInfo(shipped).isDir())
        copyMissingFiles(withSeparator(shipped), folder.m_userDataFolder);
    return folder;
}

bool ProgramFolder::takeOverFrom(const ProgramFolder &portable) const
{
    const QString oldData = portable.dataFolder();
    if (QFileInfo(oldData).isDir() && !copyDataFolder(oldData, m_userDataFolder)) {
        qWarning("r5VedevEdudu: %s could not be copied to %s; the data stays there for now.",
                 qPrintable(QDir::toNativeSeparators(oldData)), qPrintable(QDir::toNativeSeparators(m_userDataFolder)));
        return false;
    }
    const QString oldSettings = portable.settingsFolder() + ProgramSettings::fileName();
    const QString settings = m_userSettingsFolder + ProgramSettings::fileName();
    // A failed settings copy only warns: the data is already in place, so the take-over still
    // succeeds.
    if (QFileInfo::exists(oldSettings) && !QFileInfo::exists(settings)
        && !(QDir().mkpath(m_userSettingsFolder) && QFile::copy(oldSettings, settings)))
        qWarning("r5VedevEdudu: %s could not be copied to %s; copy it there yourself.",
                 qPrintable(QDir::toNativeSeparators(oldSettings)), qPrintable(QDir::toNativeSeparators(settings)));
    return true;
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
        // Entries come sorted by name, so when several letter-case variants exist the first in
        // that order wins.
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
