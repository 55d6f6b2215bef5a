#pragma once

#include "core/structure/SettingsFile.h"

#include <QString>

class BlindStructure;
class Prompter;
class TournamentSettings;

// Saving the tournament's settings and structure to a settings file in the data folder, under the
// tournament's name, and loading any settings file.
class TournamentFile
{
public:
    static const QString openDialogFilter;
    static const QString defaultExtension;

    // `dataFolder` with a trailing separator.
    TournamentFile(TournamentSettings &settings, BlindStructure &structure, Prompter &prompter,
                   const QString &dataFolder);

    // "Sa&ve Tournament": asks for a name when the tournament has none.
    void save();
    // "&LoadTournament": the open-file dialog, then the file; a file that cannot be read or is refused
    // changes nothing.
    void load();

    // Where the tournament of that name is saved: always inside the data folder.
    QString savePath(const QString &tournamentName) const;
    // Where the open-file dialog starts.
    QString openDialogFolder() const;

private:
    enum class SaveOutcome { Saved, Failed, NeedsAnotherName };

    // Writes the file under the tournament's name unless the director keeps another tournament's file
    // of that name; says where it went or why it failed.
    SaveOutcome write(const QString &tournamentName);
    // True unless the file holds another tournament and the director keeps it.
    bool mayReplace(const QString &path, const QString &tournamentName) const;
    // Whether the data folder takes these settings under a name of the program's own.
    bool folderTakes(const SettingsFileContents &contents) const;
    // The empty text when the director gives none.
    QString askAnotherName(const QString &tournamentName);
    SettingsFileContents contents() const;
    void show(const SettingsFileContents &contents);

    TournamentSettings &m_settings;
    BlindStructure &m_structure;
    Prompter &m_prompter;
    const QString m_dataFolder;
    // The open-file dialog starts with the file chosen last.
    QString m_lastFileName;
};
