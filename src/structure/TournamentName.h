#pragma once

class TfrmMainr5VedevEdudu;

// Shows the workspace's tournament name on the Setup tab, as plain text whatever it holds.
void ShowTournamentName(TfrmMainr5VedevEdudu &mainWindow);
