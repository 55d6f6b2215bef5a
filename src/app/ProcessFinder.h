#pragma once

#include <QString>
#include <QtGlobal>

// Looks for another running process started from a given program file. Paths are compared in
// full, letters a to z without regard to case; processes whose program path cannot be read are
// passed over; at most the first 1000 processes are examined.
class ProcessFinder
{
public:
    static constexpr int maxProcesses = 1000;

    // processTable: the folder listing the running processes ("/proc").
    explicit ProcessFinder(const QString &processTable = QStringLiteral("/proc"));

    // The program file whose processes are looked for.
    QString programPath() const { return m_programPath; }
    void setProgramPath(const QString &path) { m_programPath = path; }
    // A process passed over, such as the searching one itself; 0 for none.
    quint32 ignoredProcess() const { return m_ignoredProcess; }
    void setIgnoredProcess(quint32 processId) { m_ignoredProcess = processId; }

    // Searches anew each time.
    bool find();
    // The process found by the last search, 0 if none.
    quint32 foundProcess() const { return m_foundProcess; }

    static bool samePath(const QString &candidate, const QString &programPath);
    // The full path of this program's own image, as the system reports it.
    static QString ownImagePath();

private:
    QString m_processTable;
    QString m_programPath;
    quint32 m_ignoredProcess = 0;
    quint32 m_foundProcess = 0;
};

// True when another copy of this program, started from the same file, is running.
bool anotherInstanceRunning();
