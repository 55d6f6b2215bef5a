#pragma once

#include "gui/Services.h"
#include "gui/Workspace.h"

#include <QWidget>

#include <memory>

class Database;
class QTabWidget;
class QTimer;
class ResultsTab;
class SetupTab;
class StringGrid;
class TimerTab;

// The main window: three tabs holding the controls, the workspace the subsystems share, and the
// two clock timers. The subsystems attach their handlers to its controls.
class TfrmMainr5VedevEdudu : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmMainr5VedevEdudu(Services &services, QWidget *parent = nullptr);
    ~TfrmMainr5VedevEdudu() override;

    Services &services() const { return m_services; }
    Workspace &workspace() { return m_workspace; }
    const Workspace &workspace() const { return m_workspace; }
    // The one database connection every statement of the program runs on.
    Database &database() const { return *dbConnect; }

    // Where the open-file dialog starts.
    QString openDialogFolder() const { return m_openDialogFolder; }

    QTabWidget *pControl;
    SetupTab *tabSetup;
    TimerTab *tabTimer;
    ResultsTab *tabResult;
    QTimer *tLevel;
    QTimer *tPause;

signals:
    // The Results tab became the active page.
    void resultsTabShown();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormClose();
    void ConnectDatabase();
    void WriteGridHeaders();

    Services &m_services;
    Workspace m_workspace;
    std::unique_ptr<Database> dbConnect;
    QString m_openDialogFolder;
};
