#pragma once

#include <QString>
#include <QStringList>

// The folder of the program and its one data folder ("Data" and "data" name the same folder).
// A portable copy keeps its data and settings beside itself; an installed copy keeps them in the
// user's own folders.
class ProgramFolder
{
public:
    // The folder of the running executable, placed by forProgramIn().
    static ProgramFolder ofRunningProgram();
    // Portable when the folder is writable and is not the bin folder of an installed copy (one with
    // its shipped data in ../share/r5VedevEdudu); otherwise the user's data and settings folders.
    // The data folder is made, and an installed copy's is given the shipped files it lacks.
    static ProgramFolder forProgramIn(const QString &programFolder);
    // A portable copy in the given folder.
    explicit ProgramFolder(const QString &folder);

    // With a trailing separator.
    QString path() const;
    // The existing entry named "data" in any letter case, else "Data"; with a trailing separator.
    QString dataFolder() const;
    // The data folder without the trailing separator.
    QString dataFolderNoSeparator() const;
    // Where the program's settings file is; with a trailing separator.
    QString settingsFolder() const;
    // Where the program's plugins are looked for, in this order: beside the program, then in an
    // installed copy's ../lib/r5VedevEdudu; each with a trailing separator.
    QStringList pluginFolders() const;

private:
    bool isPortable() const;

    QString m_path;
    // Empty for a portable copy.
    QString m_userDataFolder;
    QString m_userSettingsFolder;
};
