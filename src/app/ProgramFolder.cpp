#include "app/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

ProgramFolder ProgramFolder::ofRunningProgram()
{
    return ProgramFolder(QCoreApplication::applicationDirPath());
}

ProgramFolder::ProgramFolder(const QString &folder)
    : m_path(QDir(folder).absolutePath())
{
    if (!m_path.endsWith(QLatin1Char('/')))
        m_path += QLatin1Char('/');
}

QString ProgramFolder::path() const
{
    return m_path;
}

QString ProgramFolder::dataFolderNoSeparator() const
{
    QDir folder(m_path);
    const QStringList entries = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QString &entry : entries) {
        if (entry.compare(QLatin1String("data"), Qt::CaseInsensitive) == 0)
            return m_path + entry;
    }
    folder.mkpath(QStringLiteral("Data"));
    return m_path + QStringLiteral("Data");
}

QString ProgramFolder::dataFolder() const
{
    return dataFolderNoSeparator() + QLatin1Char('/');
}
