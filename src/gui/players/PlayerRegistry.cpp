/*
 * Drives the add/edit player dialog against the player register. Showing the dialog reloads the
 * player list and clears the edit boxes. Save and Delete first validate the entered texts, then
 * run a database operation, and on success reload the list and clear the boxes. Database failures
 * are reported through the prompter, and a failed read keeps the rows read so far, followed by a
 * spare row.
 */
#include "gui/players/PlayerRegistry.h"

#include "core/Prompter.h"
#include "gui/SetupTab.h"
#include "core/text/StoredText.h"
#include "gui/widgets/StringGrid.h"
#include "gui/ufrmMainr5VedevEdudu.h"
#include "storage/PlayerRegister.h"
#include "gui/players/ufrmAddPlayer.h"
#include "storage/DatabaseError.h"
#include "storage/DatabaseErrorReports.h"

#include <QLineEdit>
#include <QPushButton>

PlayerRegistry::PlayerRegistry(TfrmMainr5VedevEdudu &mainWindow, TfrmAddPlayer &frmAddPlayer)
    : m_mainWindow(mainWindow)
    , m_dialog(frmAddPlayer)
{
    connect(mainWindow.tabSetup->btnAddPlayer, &QPushButton::clicked, this, &PlayerRegistry::btnAddPlayerClick);
    connect(&frmAddPlayer, &TfrmAddPlayer::shown, this, &PlayerRegistry::FormShow);
    connect(frmAddPlayer.btnSavePlayer, &QPushButton::clicked, this, &PlayerRegistry::btnSavePlayerClick);
    connect(frmAddPlayer.btnDeletePlayer, &QPushButton::clicked, this, &PlayerRegistry::btnDeletePlayerClick);
    // The dialog raises noPlayerChosen itself; only the message is shown here.
    connect(&frmAddPlayer, &TfrmAddPlayer::noPlayerChosen, this, [this] {
        m_mainWindow.services().prompter.showInformation(QStringLiteral("Select a Player first."));
    });
}

void PlayerRegistry::btnAddPlayerClick()
{
    m_dialog.open();
}

void PlayerRegistry::FormShow()
{
    LoadPlayerList();
    m_dialog.ClearPlayerEdits();
}

void PlayerRegistry::LoadPlayerList()
{
    QList<QStringList> rows;
    const auto addRow = [&rows](const RegisteredPlayer &player) {
        rows << QStringList{player.id, player.nickname, player.firstName, player.lastName, player.email};
    };
    try {
        PlayerRegister::ReadAllPlayers(m_mainWindow.database(), addRow);
    } catch (const DatabaseError &error) {
        // The players read before the failure stay listed.
        m_dialog.sgPlayer->setRows(rows, true);
        ReportDatabaseError(m_mainWindow.services().prompter, DatabaseErrorReport::DatabaseProblem, error);
        return;
    }
    m_dialog.sgPlayer->setRows(rows);
}

bool PlayerRegistry::CheckNickname()
{
    if (!m_dialog.EnteredPlayer().nickname.isEmpty())
        return true;
    m_mainWindow.services().prompter.showInformation(QStringLiteral("You have to Enter at least a Nickname"));
    return false;
}

bool PlayerRegistry::CheckStorable(const RegisteredPlayer &player)
{
    // Each box is paired with its text and column length, and they are checked in order; the first
    // problem stops the check and focuses that box.
    const struct
    {
        QLineEdit *edit;
        const QString &text;
        int length;
    } fields[] = {{m_dialog.eNick, player.nickname, StoredText::nicknameLength},
                  {m_dialog.eFirst, player.firstName, StoredText::firstNameLength},
                  {m_dialog.eLast, player.lastName, StoredText::lastNameLength},
                  {m_dialog.eMail, player.email, StoredText::emailLength}};
    for (const auto &field : fields) {
        // The box's caption names the field in the message.
        const QString problem = StoredText::problem(m_dialog.Caption(field.edit), field.text, field.length);
        if (!problem.isEmpty()) {
            m_mainWindow.services().prompter.showInformation(problem);
            field.edit->setFocus();
            return false;
        }
    }
    return true;
}

void PlayerRegistry::btnSavePlayerClick()
{
    if (!CheckNickname())
        return;
    // The entered player is read once, so the texts checked are exactly the ones saved.
    const RegisteredPlayer entered = m_dialog.EnteredPlayer();
    if (!CheckStorable(entered))
        return;
    // After a failure the list stays as it is and the texts stay for another try.
    if (!RunDatabaseOperation(m_mainWindow.services().prompter, DatabaseErrorReport::DatabaseProblem,
                              [&] { PlayerRegister::SavePlayer(m_mainWindow.database(), entered); }))
        return;
    LoadPlayerList();
    m_dialog.ClearPlayerEdits();
}

void PlayerRegistry::btnDeletePlayerClick()
{
    if (!CheckNickname())
        return;
    Prompter &prompter = m_mainWindow.services().prompter;
    const QString nickname = m_dialog.EnteredPlayer().nickname;
    // found stays false when the nickname cannot be stored or the register has no such player.
    bool found = false;
    // A nickname the register cannot hold belongs to nobody in it.
    const bool storable =
        StoredText::problem(m_dialog.Caption(m_dialog.eNick), nickname, StoredText::nicknameLength).isEmpty();
    // An unstorable nickname skips the database entirely, and a failed operation returns before
    // the list is reloaded.
    if (storable
        && !RunDatabaseOperation(prompter, DatabaseErrorReport::DatabaseProblem,
                                 [&] { found = PlayerRegister::DeletePlayer(m_mainWindow.database(), nickname); }))
        return;
    // The message appears for an unstorable nickname or a completed lookup that deleted nothing.
    if (!found)
        prompter.showInformation(QStringLiteral("Cant find that Player!"));
    // The list is reloaded even when nothing was deleted.
    LoadPlayerList();
    m_dialog.ClearPlayerEdits();
}
