#pragma once

#include <QObject>

class TfrmMainr5VedevEdudu;
class TfrmResults;

// The end of a tournament: asks whether to save, asks the places still missing, works out what
// each entrant won, shows the results dialog whose "Write To Database" stores the tournament with
// its results, and clears the entrants and the prize money however that went.
class ResultRecording : public QObject
{
    Q_OBJECT

public:
    ResultRecording(TfrmMainr5VedevEdudu &mainWindow, TfrmResults &frmResults);

    // The End button's last step. Returns once the results dialog is open, or after the reset.
    void RecordResults();
    // "Write To Database": stores the tournament and closes the dialog, or reports why it could
    // not and leaves the dialog open for another try. Returns whether the tournament was stored.
    bool WriteTournament();

private:
    void SettlePlacesAndWinnings();
    void ResetTournament();

    TfrmMainr5VedevEdudu &m_mainWindow;
    TfrmResults &m_frmResults;
};
