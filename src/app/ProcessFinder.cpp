/*
 * Finds another process started from the same program file by reading each numeric entry of the
 * process table and comparing the path its exe link points to. find() needs setProgramPath(), and
 * setIgnoredProcess() when a process should be skipped; anotherInstanceRunning() sets both to this
 * process.
 */
#include "app/ProcessFinder.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <unistd.h>

namespace {

// Only a to z change case; other letters compare as they are.
QString upperAsciiLetters(const QString &text)
{
    QString result = text;
    for (QChar &character : result) {
        if (character >= QLatin1Char('a') && character <= QLatin1Char('z'))
            character = QChar(character.unicode() - 'a' + 'A');
    }
    return result;
}

QList<quint32> runningProcessIds(const QString &processTable, int limit)
{
    QList<quint32> ids;
    const QStringList entries = QDir(processTable).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool numeric = false;
        // Only numeric entries are processes; other entries such as "self" are skipped.
        const quint32 id = entry.toUInt(&numeric);
        if (numeric)
            ids << id;
    }
    // Sorted in ascending order before the cut, so the 1000 lowest ids are the ones examined.
    std::sort(ids.begin(), ids.end());
    if (ids.size() > limit)
        ids.resize(limit);
    return ids;
}

} // namespace

ProcessFinder::ProcessFinder(const QString &processTable)
    : m_processTable(processTable)
{
}

bool ProcessFinder::samePath(const QString &candidate, const QString &programPath)
{
    return upperAsciiLetters(candidate) == upperAsciiLetters(programPath);
}

QString ProcessFinder::ownImagePath()
{
    return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
}

bool ProcessFinder::find()
{
    m_foundProcess = 0;
    // An empty or vanished program path finds nothing.
    if (!QFileInfo::exists(m_programPath))
        return false;
    const QList<quint32> ids = runningProcessIds(m_processTable, maxProcesses);
    for (const quint32 id : ids) {
        if (id == m_ignoredProcess)
            continue;
        // The link cannot be read for the processes of other users, which gives an empty path that
        // is passed over.
        const QString image = QFile::symLinkTarget(m_processTable + QStringLiteral("/%1/exe").arg(id));
        if (!image.isEmpty() && samePath(image, m_programPath)) {
            m_foundProcess = id;
            return true;
        }
    }
    return false;
}

bool anotherInstanceRunning()
{
    ProcessFinder finder;
    finder.setIgnoredProcess(quint32(getpid()));
    finder.setProgramPath(ProcessFinder::ownImagePath());
    return finder.find();
}
