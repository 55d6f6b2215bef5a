#include "core/journal/JournalFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

JournalFile::JournalFile(const QString &path)
    : m_path(path)
{
}

bool JournalFile::exists() const
{
    return QFileInfo(m_path).isFile();
}

bool JournalFile::write(const QByteArray &contents, QString &error) const
{
    QSaveFile file(m_path);
    // Unbuffered: a buffered write that fails only when flushed at commit (a full disk) can still be
    // committed, and the journal replaced by a part of itself.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = file.errorString();
        return false;
    }
    if (file.write(contents) != contents.size() || file.error() != QFileDevice::NoError || !file.commit()) {
        error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

std::optional<QByteArray> JournalFile::read(QString &error) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    const QString tooLarge = QStringLiteral("it is larger than the %1 MB a running tournament's file can take")
                                 .arg(maximumSize / (1024 * 1024));
    if (file.size() > maximumSize) {
        error = tooLarge;
        return std::nullopt;
    }
    // A file that grows while it is read is still read no further than the limit.
    QByteArray bytes = file.read(maximumSize + 1);
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return std::nullopt;
    }
    if (bytes.size() > maximumSize) {
        error = tooLarge;
        return std::nullopt;
    }
    return bytes;
}

QString JournalFile::setAside() const
{
    const QFileInfo info(m_path);
    const QString stem = info.dir().filePath(info.completeBaseName() + QLatin1Char('-')
                                             + info.lastModified().toString(QStringLiteral("yyyy-MM-dd-hhmm")));
    const QString suffix = QLatin1Char('.') + info.suffix();
    QString aside = stem + suffix;
    for (int copy = 2; QFileInfo::exists(aside); ++copy)
        aside = stem + QLatin1Char('-') + QString::number(copy) + suffix;
    return QFile::rename(m_path, aside) ? aside : QString();
}

void JournalFile::remove() const
{
    QFile::remove(m_path);
}
