/*
 * Lets the director pick one name from a list that narrows as text is typed. choose() loads the
 * names, resets the filter and opens the dialog. Each change to the filter text runs filter(),
 * which hides the rows that don't match and keeps a visible row current. The event filter passes
 * the paging keys from the line edit to the list, so typing never leaves the filter. accept()
 * takes the current visible row, closes the dialog and then emits chosen().
 */
#include "gui/dialogs/EliminationDialog.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

EliminationDialog::EliminationDialog(QWidget *parent)
    : ToolDialog(QStringLiteral("frmEliminate"), QStringLiteral("Eliminate a Player"), QSize(260, 340), parent)
{
    auto *caption = new QLabel(QStringLiteral("&Name:"), this);
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("eEliminateFilter"));
    caption->setBuddy(m_filter);
    m_names = new QListWidget(this);
    m_names->setObjectName(QStringLiteral("lbEliminate"));
    m_names->setAccessibleName(QStringLiteral("Players still in"));
    // A long list scrolls.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(4);
    layout->addWidget(caption);
    layout->addWidget(m_filter);
    layout->addWidget(m_names, 1);
    // The arrow keys move through the list while the typing goes on in the filter.
    m_names->setFocusPolicy(Qt::NoFocus);
    connect(m_filter, &QLineEdit::textChanged, this, &EliminationDialog::filter);
    connect(m_filter, &QLineEdit::returnPressed, this, &EliminationDialog::accept);
    connect(m_names, &QListWidget::itemDoubleClicked, this, &EliminationDialog::accept);
    m_filter->installEventFilter(this);
}

void EliminationDialog::choose(const QStringList &names)
{
    m_names->clear();
    m_names->addItems(names);
    m_filter->clear();
    // Clearing an already empty filter emits no textChanged, so the newly loaded list is filtered
    // directly here, which gives it a current row.
    filter(QString());
    m_filter->setFocus();
    open();
}

void EliminationDialog::filter(const QString &typed)
{
    QListWidgetItem *first = nullptr;
    for (int row = 0; row < m_names->count(); ++row) {
        QListWidgetItem *item = m_names->item(row);
        // A match is a case-insensitive substring of the trimmed text: "  ann" shows both "Ann"
        // and "Joanna", and empty text shows every name.
        const bool shown = item->text().contains(typed.trimmed(), Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && !first)
            first = item;
    }
    const QListWidgetItem *current = m_names->currentItem();
    // A current row that is still visible is kept; otherwise the first visible row is marked, or
    // none when nothing matches.
    if (!current || current->isHidden())
        m_names->setCurrentItem(first);
}

bool EliminationDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_filter && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            // The list moves its current row; returning true stops the line edit from also
            // handling the key.
            QCoreApplication::sendEvent(m_names, event);
            return true;
        }
    }
    return ToolDialog::eventFilter(watched, event);
}

void EliminationDialog::accept()
{
    const QListWidgetItem *current = m_names->currentItem();
    // Enter with no visible row marked does nothing, and the dialog stays open.
    if (!current || current->isHidden())
        return;
    const QString name = current->text();
    // The name is copied first, and chosen() is emitted only once the dialog has closed.
    QDialog::accept();
    emit chosen(name);
}
