#pragma once

#include "gui/dialogs/ToolDialog.h"

#include <QSet>
#include <QStringList>

class DatabaseSteps;
class QListWidget;
struct RegisteredPlayer;

// "[Add Player to the Tournament]": every registered player with a check box, the entrants checked.
// However it is closed, the checked players are the choice.
class BuyInDialog : public ToolDialog
{
    Q_OBJECT

public:
    BuyInDialog(DatabaseSteps &database, QWidget *parent);

    // Opens window-modal with the register read anew and these nicknames checked; returns at once and
    // says chosen() when the dialog has closed.
    void choose(const QSet<QString> &checkedNicknames);

    // The item of a player: nickname, two blanks, then first and last name in brackets.
    static QString itemText(const RegisteredPlayer &player);

signals:
    // The nickname of each checked item in list order: its text before the first "(", trimmed.
    void chosen(const QStringList &nicknames);

private:
    void addPlayerItems(const QList<RegisteredPlayer> &players, const QSet<QString> &checkedNicknames);
    QStringList checkedNicknames() const;

    DatabaseSteps &m_database;
    QListWidget *m_players;
};
