/*
 * Shows a wait note while a database step runs, with a Cancel button that starts hidden.
 * offerCancel reveals it, and showCommitting disables it for good and changes the note to say the
 * step can no longer be given up. Escape or reject emits cancelRequested only while Cancel is
 * shown and enabled, and never hides the dialog itself.
 */
#include "gui/dialogs/DatabaseWaitDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Without WindowCloseButtonHint, the title bar offers no close button.
DatabaseWaitDialog::DatabaseWaitDialog(bool server, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , m_server(server)
{
    setObjectName(QStringLiteral("frmDatabaseWait"));
    setWindowTitle(QStringLiteral("[Database]"));
    auto *layout = new QVBoxLayout(this);
    m_note = new QLabel(server ? QStringLiteral("Waiting for the database server…")
                               : QStringLiteral("Waiting for the database…"),
                        this);
    m_note->setObjectName(QStringLiteral("lWaitNote"));
    m_note->setTextFormat(Qt::PlainText);
    m_note->setWordWrap(true);
    m_note->setMinimumWidth(320);
    layout->addWidget(m_note);
    auto *buttons = new QDialogButtonBox(this);
    m_cancel = buttons->addButton(QDialogButtonBox::Cancel);
    m_cancel->setObjectName(QStringLiteral("btnCancelWait"));
    // Hidden until offerCancel is called.
    m_cancel->hide();
    connect(m_cancel, &QPushButton::clicked, this, &DatabaseWaitDialog::cancelRequested);
    layout->addWidget(buttons);
}

void DatabaseWaitDialog::offerCancel()
{
    // Once showCommitting has disabled Cancel, offerCancel no longer shows it.
    if (m_cancel->isEnabled())
        m_cancel->show();
}

void DatabaseWaitDialog::showCommitting()
{
    // Repeated calls change nothing after the first.
    if (!m_cancel->isEnabled())
        return;
    m_cancel->setEnabled(false);
    m_note->setText(m_server ? QStringLiteral("The database server is storing the step; it can no longer be given up.")
                             : QStringLiteral("The database is storing the step; it can no longer be given up."));
}

// QDialog::reject is not called, so Escape never closes the dialog, even when it does emit
// cancelRequested.
void DatabaseWaitDialog::reject()
{
    // Closing the note is giving up only while Cancel is offered.
    if (m_cancel->isVisible() && m_cancel->isEnabled())
        emit cancelRequested();
}
