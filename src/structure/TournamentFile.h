#pragma once

#include "structure/TournamentSettings.h"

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
    void WriteTournament(const QString &tournamentName);
    TournamentSettings SettingsFromControls() const;
    void ShowSettings(const TournamentSettings &settings);

    TfrmMainr5VedevEdudu &m_mainWindow;
    // The open-file dialog starts with the file chosen last.
    QString m_lastFileName;
};
