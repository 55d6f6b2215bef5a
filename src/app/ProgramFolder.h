#pragma once

#include <QString>

// The folder of the program and its one data folder ("Data" and "data" name the same folder).
class ProgramFolder
{
public:
    // The folder of the running executable.
    static ProgramFolder ofRunningProgram();
    explicit ProgramFolder(const QString &folder);

    // With a trailing separator.
    QString path() const;
    // The existing entry named "data" in any letter case, else a new "Data"; with a trailing separator.
    QString dataFolder() const;
    // The data folder without the trailing separator.
    QString dataFolderNoSeparator() const;

private:
    QString m_path;
};
