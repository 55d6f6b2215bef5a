#pragma once

#include "core/settings/IniFile.h"
#include "core/settings/ProgramSetting.h"

#include <QString>

#include <optional>

// The program's own settings file, an INI file the director may also write by hand (the database,
// the live view's port, the room's screen). Every part of the program that keeps a setting gets this
// one object handed in and reads and writes through it; none opens the file itself.
// The file is read again whenever it has changed on disk, and a change is written into the file as
// it is at that moment, so what the director wrote there while the program ran is kept.
class ProgramSettings
{
public:
    // The file's name: the one place it is spelled.
    static QString fileName();

    // The file in `folder`, given with a trailing separator; it need not exist.
    explicit ProgramSettings(const QString &folder);

    QString filePath() const { return m_path; }

    // The setting's default while the file is missing or unreadable, lacks the key, or holds no value
    // of its type there.
    template <typename T>
    T value(const ProgramSetting<T> &setting) const
    {
        const std::optional<QString> text = storedText(setting.section, setting.key);
        return text ? SettingText<T>::read(*text).value_or(setting.defaultValue) : setting.defaultValue;
    }

    // Writes the file at once (replaced whole, so a failed save leaves the old one). False when it
    // could not be written, or is there but could not be read: such a file is left as it is.
    template <typename T>
    bool setValue(const ProgramSetting<T> &setting, const T &value)
    {
        return storeText(setting.section, setting.key, SettingText<T>::written(value));
    }

private:
    // Which file is there and when it was last written, to the nanosecond.
    struct FileStamp
    {
        bool exists = false;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedSeconds = 0;
        qint64 modifiedNanoseconds = 0;
        bool operator==(const FileStamp &other) const = default;
    };

    FileStamp currentStamp() const;
    // False when the file is there but cannot be read.
    bool refresh() const;
    std::optional<QString> storedText(const QString &section, const QString &key) const;
    bool storeText(const QString &section, const QString &key, const QString &text);

    QString m_path;
    // The file as last read, and how it was on disk then; no stamp until it has been read.
    mutable IniFile m_file;
    mutable std::optional<FileStamp> m_readStamp;
};
