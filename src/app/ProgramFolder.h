#pragma once

#include <QString>
#include <QStringList>

// The folder of the program and its one data folder ("Data" and "data" name the same folder).
// A portable copy keeps its data and settings beside itself; an installed copy, and the program as
// built from the sources (whose build folder a clean build deletes), keep them in the user's own folders.
class ProgramFolder
{
public:
    // The folder of the running executable, placed by forProgramIn().
    static ProgramFolder ofRunningProgram();
    // Portable when the folder is writable and is neither the bin folder of an installed copy (one
    // with its shipped data in ../share/r5VedevEdudu) nor a build folder (one with the file
    // buildMarker() beside the program, naming the folder of the files it ships); otherwise the user's
    // data and settings folders. The data folder is made, and given the shipped files it lacks.
    // The start of a build that makes the user's data folder fills it with a copy of the data folder
    // beside the program, where older builds kept their data, and takes that settings file too when the
    // user has none; the originals stay. Should the copy fail, that start keeps to the folder beside it.
    static ProgramFolder forProgramIn(const QString &programFolder);
    static QString buildMarker();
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
    // Copies what a portable start of this program left beside it into the user's folders; false
    // when the data could not be copied.
    bool takeOverFrom(const ProgramFolder &portable) const;

    QString m_path;
    // Empty for a portable copy.
    QString m_userDataFolder;
    QString m_userSettingsFolder;
};
