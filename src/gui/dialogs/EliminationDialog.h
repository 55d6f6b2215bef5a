#pragma once

#include "gui/dialogs/ToolDialog.h"

#include <QStringList>

class QLineEdit;
class QListWidget;

// "[Eliminate a Player]": the players still in, filtered as a name is typed; Enter or a double click
// chooses the one marked.
class EliminationDialog : public ToolDialog
{
    Q_OBJECT

public:
    explicit EliminationDialog(QWidget *parent);

    // Opens window-modal with these names; returns at once and says chosen() when one is chosen.
    void choose(const QStringList &names);

signals:
    void chosen(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void filter(const QString &typed);
    void accept() override;

    QLineEdit *m_filter;
    QListWidget *m_names;
};
