#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The one file that holds the running tournament. A write replaces it whole or not at all, so a
// crash or a full disk never leaves half a journal.
class JournalFile
{
public:
    // Room for 19,000 entrants with every name at its longest (55,000 with short ones), beyond any
    // evening; a larger file is refused before it is read, so that a damaged one cannot fill memory.
    static constexpr qint64 maximumSize = 16 * 1024 * 1024;

    explicit JournalFile(const QString &path);

    QString path() const { return m_path; }
    bool exists() const;
    // False with the reason in `error`; the previous journal is then as it was.
    bool write(const QByteArray &contents, QString &error) const;
    // Nothing, with the reason, when the file cannot be read or is larger than maximumSize.
    std::optional<QByteArray> read(QString &error) const;
    // Renames the journal beside itself with the date it was last written, e.g.
    // "running-2026-03-01-2000.r5j"; returns the new path, or an empty text when it could not.
    QString setAside() const;
    void remove() const;

private:
    QString m_path;
};
