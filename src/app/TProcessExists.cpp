/*
 * Searches a process table folder for another process started from a given program file. Numeric
 * subfolders are taken as process ids, sorted and capped, and each one's exe link is read; the
 * first match that is not the filtered id is remembered. anotherInstanceRunning fills in this
 * process's own id and image path before it searches.
 */
#include "app/TProcessExists.h"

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
        const quint32 id = entry.toUInt(&numeric);
        if (numeric)
            ids << id;
    }
    // Sorting before the cut keeps the lowest ids, so each search examines the same set.
    std::sort(ids.begin(), ids.end());
    if (ids.size() > limit)
        ids.resize(limit);
    return ids;
}

} // namespace

TProcessExists::TProcessExists(const QString &processTable)
    : m_processTable(processTable)
{
}

bool TProcessExists::ProcessFound()
{
    return FindInProcessList();
}

bool TProcessExists::samePath(const QString &candidate, const QString &processName)
{
    return upperAsciiLetters(candidate) == upperAsciiLetters(processName);
}

QString TProcessExists::ownImagePath()
{
    return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
}

bool TProcessExists::FindInProcessList()
{
    m_processId = 0;
    // A program file that does not exist cannot match, so the table is not read at all.
    if (!QFileInfo::exists(ProcessName))
        return false;
    const QList<quint32> ids = runningProcessIds(m_processTable, maxProcesses);
    for (const quint32 id : ids) {
        // Skips the caller's own process, whose image would always match.
        if (id == ProcessFilter)
            continue;
        const QString image = QFile::symLinkTarget(m_processTable + QStringLiteral("/%1/exe").arg(id));
        if (!image.isEmpty() && samePath(image, ProcessName)) {
            m_processId = id;
            return true;
        }
    }
    return false;
}

bool anotherInstanceRunning()
{
    TProcessExists search;
    search.ProcessFilter = quint32(getpid());
    search.ProcessName = TProcessExists::ownImagePath();
    return search.ProcessFound();
}
