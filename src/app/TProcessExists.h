#pragma once

#include <QString>
#include <QtGlobal>

// Looks for another running process started from a given program file. Paths are compared in
// full, letters a to z without regard to case; processes whose program path cannot be read are
// passed over; at most the first 1000 processes are examined.
class TProcessExists
{
public:
    static constexpr int maxProcesses = 1000;

    // processTable: the folder listing the running processes ("/proc").
    explicit TProcessExists(const QString &processTable = QStringLiteral("/proc"));

    quint32 ProcessFilter = 0;
    QString ProcessName;

    // Runs a search each time it is read.
    bool ProcessFound();
    // The process found by the last search, 0 if none.
    quint32 ProcessID() const { return m_processId; }

    static bool samePath(const QString &candidate, const QString &processName);
    // The full path of this program's own image, as the system reports it.
    static QString ownImagePath();

private:
    bool FindInProcessList();

    QString m_processTable;
    quint32 m_processId = 0;
};

// True when another copy of this program, started from the same file, is running.
bool anotherInstanceRunning();
