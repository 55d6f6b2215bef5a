#pragma once

#include <QObject>

class Database;
class TfrmClearData;
class TfrmMainr5VedevEdudu;

// "C&lear Tournamentresults": lists the recorded tournaments and deletes a chosen one with its
// results, so that it no longer counts in the statistics. Players are never touched.
class TournamentDeletion : public QObject
{
    Q_OBJECT

public:
    TournamentDeletion(TfrmMainr5VedevEdudu &mainWindow, TfrmClearData &frmClearData);

    // The Setup tab's button: opens the dialog window-modal and returns at once.
    void btnClearDataClick();
    void FormActivate();
    void RefreshTournamentList();
    // The dialog's "Delete Tournament".
    void DeleteSelectedTournament();

private:
    TfrmMainr5VedevEdudu &m_mainWindow;
    TfrmClearData &m_frmClearData;
};

// Deletes the tournament and its results in one transaction; raises DatabaseError, and then
// nothing is deleted. False when there was no such tournament: another station deleted it
// meanwhile, and the caller's list is out of date and is to be read again.
bool DeleteTournament(Database &database, qint32 tournamentId);
