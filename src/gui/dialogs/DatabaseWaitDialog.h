#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// "Waiting for the database server…" while a database step takes longer than a moment. Cancel is
// offered once it has taken a few seconds; once the step's write is being stored it can no longer be
// given up, and the note says so.
class DatabaseWaitDialog : public QDialog
{
    Q_OBJECT

public:
    // `server`: the database is on a server rather than in the embedded file.
    DatabaseWaitDialog(bool server, QWidget *parent);

    void offerCancel();
    void showCommitting();

signals:
    // Cancel, Esc or the close box.
    void cancelRequested();

public slots:
    void reject() override;

private:
    QLabel *m_note;
    QPushButton *m_cancel;
    bool m_server;
};
