#pragma once

#include "core/Outcome.h"
#include "core/structure/SettingsFile.h"

#include <QString>

class BlindStructure;
class TournamentSettings;

// Saving the tournament's settings and structure to a settings file in the data folder, under the
// tournament's name, and loading any settings file. It asks nothing: what a save or a load came to,
// and the question before replacing another tournament's file, come back as an Outcome.
class TournamentFile
{
public:
    // `dataFolder` with a trailing separator.
    TournamentFile(TournamentSettings &settings, BlindStructure &structure, const QString &dataFolder);

    // Writes the file under the tournament's name, saying where it went or why it failed. A file of
    // that name that holds another tournament is replaced only once the question about it is among
    // `answers`; a tournament without a name is refused.
    Outcome save(const Answers &answers) const;
    // After a failed save: whether the data folder takes the same file under a name of the program's
    // own, so that it was the name that failed and another one may do.
    bool takesOtherNames() const;
    // Reads the file and puts its settings and structure into the tournament; a file that cannot be
    // read or is refused changes nothing and comes back as an error.
    Outcome load(const QString &path);

    // Where the tournament of that name is saved: always inside the data folder.
    QString savePath(const QString &tournamentName) const;
    // Where the open-file dialog starts.
    QString openDialogFolder() const;

private:
    // The question before replacing the file at `path`, or the empty text when it holds this
    // tournament, none, or cannot be read.
    QString replaceQuestion(const QString &path, const QString &tournamentName) const;
    SettingsFileContents contents() const;
    void takeIntoTournament(const SettingsFileContents &contents);

    TournamentSettings &m_settings;
    BlindStructure &m_structure;
    const QString m_dataFolder;
};
