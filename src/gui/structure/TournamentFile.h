#pragma once

#include "gui/structure/TournamentSettings.h"

#include <QObject>
#include <QString>

class TfrmMainr5VedevEdudu;

// The "Sa&ve Tournament" and "&LoadTournament" buttons: settings files in the data folder.
class TournamentFile : public QObject
{
    Q_OBJECT

public:
    static const QString openDialogFilter;
    static const QString defaultExtension;

    explicit TournamentFile(TfrmMainr5VedevEdudu &mainWindow);

    void btnSaveTournamentClick();
    void btnLoadTournamentClick();

    // Where the tournament of that name is saved: always inside the data folder.
    QString SavePath(const QString &tournamentName) const;

private:
    enum class SaveOutcome { Saved, Failed, NeedsAnotherName };

    // Writes the file under the tournament's name unless the director keeps another tournament's file
    // of that name; says where it went or why it failed.
    SaveOutcome WriteTournament(const QString &tournamentName);
    // True unless the file holds another tournament and the director keeps it.
    bool MayReplace(const QString &path, const QString &tournamentName) const;
    // Whether the data folder takes these settings under a name of the program's own.
    bool FolderTakes(const TournamentSettings &settings) const;
    // The empty text when the director gives none.
    QString AskAnotherName(const QString &tournamentName);
    TournamentSettings SettingsFromControls() const;
    void ShowSettings(const TournamentSettings &settings);

    TfrmMainr5VedevEdudu &m_mainWindow;
    // The open-file dialog starts with the file chosen last.
    QString m_lastFileName;
};
