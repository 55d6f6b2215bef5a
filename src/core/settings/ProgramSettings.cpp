/*
 * Serves one settings file through a cached IniFile. `refresh()` compares a stat-based stamp with
 * the one taken at the last read and reloads only when they differ. `storedText()` and
 * `storeText()` call it first, so every read and write starts from the file as it is on disk.
 */
#include "core/settings/ProgramSettings.h"

#include <QFile>

#include <sys/stat.h>

QString ProgramSettings::fileName()
{
    return QStringLiteral("r5VedevEdudu.ini");
}

ProgramSettings::ProgramSettings(const QString &folder)
    : m_path(folder + fileName())
{
}

ProgramSettings::FileStamp ProgramSettings::currentStamp() const
{
    // POSIX `stat()`; `st_mtim` supplies nanoseconds, so two writes within one second still
    // differ.
    struct stat status;
    // Any failure, including a missing file, gives the default stamp, which counts as absent.
    if (::stat(QFile::encodeName(m_path).constData(), &status) != 0)
        return FileStamp();
    return FileStamp{true,
                     quint64(status.st_dev),
                     quint64(status.st_ino),
                     qint64(status.st_size),
                     qint64(status.st_mtim.tv_sec),
                     qint64(status.st_mtim.tv_nsec)};
}

bool ProgramSettings::refresh() const
{
    const FileStamp stamp = currentStamp();
    if (m_readStamp == stamp)
        return true;
    // Cleared before loading, so a failed load leaves an empty file and no stamp, and the next
    // call tries again.
    m_readStamp.reset();
    m_file = IniFile();
    if (!stamp.exists) {
        // A missing file reads as empty and is stamped, so it is not reloaded until it appears.
        m_readStamp = stamp;
        return true;
    }
    QString unreadable;
    if (!m_file.load(m_path, unreadable))
        return false;
    m_readStamp = stamp;
    return true;
}

std::optional<QString> ProgramSettings::storedText(const QString &section, const QString &key) const
{
    if (!refresh() || !m_file.hasKey(section, key))
        return std::nullopt;
    return m_file.readString(section, key);
}

bool ProgramSettings::storeText(const QString &section, const QString &key, const QString &text)
{
    if (!refresh())
        return false;
    // An unchanged value causes no write, and so no change to the file's stamp.
    if (m_file.hasKey(section, key) && m_file.readString(section, key) == text)
        return true;
    // Edits a copy so that, if the save fails, the cache still matches the disk.
    IniFile changed = m_file;
    changed.writeString(section, key, text);
    QString error;
    if (!changed.save(m_path, error))
        return false;
    m_file = changed;
    // Stamped after the save so that the program's own write is not read back in.
    m_readStamp = currentStamp();
    return true;
}
