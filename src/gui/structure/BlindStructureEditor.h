#pragma once

#include <QObject>

class TfrmAddLevel;
class TfrmEditLevel;
class TfrmMainr5VedevEdudu;

// The Setup tab's "&New Tournament", "&Add Level", "&Edit Level" and "&Delete Level" buttons.
class BlindStructureEditor : public QObject
{
    Q_OBJECT

public:
    BlindStructureEditor(TfrmMainr5VedevEdudu &mainWindow, TfrmAddLevel &frmAddLevel, TfrmEditLevel &frmEditLevel);

    void btnNewTournamentClick();
    void btnAddLevelClick();
    void btnEditLevelClick();
    void btnDeleteLevelClick();

private:
    TfrmMainr5VedevEdudu &m_mainWindow;
    TfrmAddLevel &m_frmAddLevel;
    TfrmEditLevel &m_frmEditLevel;
};
