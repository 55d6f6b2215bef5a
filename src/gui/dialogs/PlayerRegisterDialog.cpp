/*
 * Keeps the player register. The grid lists the stored players with their ID and four texts, and
 * the four boxes above it hold the player to save or delete, keyed by nickname. Each fresh showing
 * reloads the grid and empties the boxes, and choosing a row copies its texts into the boxes.
 * Saving passes three checks in order before it writes and reloads: a nickname, texts the database
 * can store, and consent to blanking stored texts. Deleting removes by nickname and reloads.
 * Database work goes through DatabaseSteps: ask() returns a value with failure and give-up flags,
 * and perform() returns whether it succeeded.
 */
#include "gui/dialogs/PlayerRegisterDialog.h"

#include "core/text/NamesJoined.h"
#include "core/text/StoredText.h"
#include "core/text/TrimmedText.h"
#include "gui/DatabaseSteps.h"
#include "gui/Prompter.h"
#include "gui/models/RowsModel.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/GradientPanel.h"
#include "gui/widgets/GridView.h"
#include "storage/DatabaseTables.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

#include <optional>

namespace {

constexpr int dialogWidth = 703;
constexpr int dialogHeight = 486;
constexpr int buttonWidth = 165;
constexpr int editRow = 0;
// Row 1 holds the captions and row 2 is a 4-pixel gap, so the buttons sit in row 3.
constexpr int buttonRow = 3;

// An edit box in a column of `edits`, with its bold underlined caption under it, which is also its
// name for a screen reader.
QLineEdit *playerEdit(QGridLayout *edits, QWidget *band, const QString &name, const QString &caption, int column)
{
    auto *edit = new QLineEdit(band);
    edit->setObjectName(name);
    QLabel *title = Controls::label(band, name + QStringLiteral("Label"), caption,
                                    Fonts::font(Fonts::Face::SansSerif, 11, true, true), Qt::black);
    title->setBuddy(edit);
    edits->addWidget(edit, editRow, column);
    edits->addWidget(title, editRow + 1, column);
    // Equal stretch, so the four boxes share the band's width evenly.
    edits->setColumnStretch(column, 1);
    return edit;
}

} // namespace

PlayerRegisterDialog::PlayerRegisterDialog(DatabaseSteps &database, Prompter &prompter, QWidget *parent)
    : ToolDialog(QStringLiteral("frmAddPlayer"), QStringLiteral("Add/Edit Player"), QSize(dialogWidth, dialogHeight),
                 parent)
    , m_database(database)
    , m_prompter(prompter)
{
    GradientPanel *band = addStrip(QStringLiteral("pPlayerEdits"));
    auto *edits = new QGridLayout(band);
    edits->setContentsMargins(8, 8, 8, 9);
    edits->setHorizontalSpacing(9);
    edits->setVerticalSpacing(2);
    m_nickname = playerEdit(edits, band, QStringLiteral("eNick"), QStringLiteral("Nickname"), 0);
    m_firstName = playerEdit(edits, band, QStringLiteral("eFirst"), QStringLiteral("Firstname"), 1);
    m_lastName = playerEdit(edits, band, QStringLiteral("eLast"), QStringLiteral("Lastname"), 2);
    m_email = playerEdit(edits, band, QStringLiteral("eMail"), QStringLiteral("EMail Adress"), 3);
    edits->setRowMinimumHeight(buttonRow - 1, 4);
    // The two buttons sit under the last two boxes, in columns 2 and 3.
    edits->addWidget(addButton(band, QStringLiteral("btnSavePlayer"), QStringLiteral("Save Player"), buttonWidth,
                               &PlayerRegisterDialog::savePlayer),
                     buttonRow, 2);
    edits->addWidget(addButton(band, QStringLiteral("btnDeletePlayer"), QStringLiteral("Delete Player"), buttonWidth,
                               &PlayerRegisterDialog::deletePlayer),
                     buttonRow, 3);

    // Column 0 holds the ID; copyChosenPlayer() reads only columns 1 to 4.
    m_rows = new RowsModel({QStringLiteral("ID"), QStringLiteral("Nickname"), QStringLiteral("Firstname"),
                            QStringLiteral("Lastname"), QStringLiteral("EMail Adress")},
                           this);
    m_players = new GridView(QStringLiteral("sgPlayer"), QStringLiteral("Players"), this);
    m_players->setGridModel(m_rows, {50, 150, 150, 150, 150});
    connect(m_players, &GridView::rowChosen, this, &PlayerRegisterDialog::copyChosenPlayer);
    // A click that leaves no row chosen (Ctrl on the chosen row) copies nothing and says so.
    connect(m_players, &QAbstractItemView::clicked, this, [this] {
        if (m_players->selectedRow() < 0)
            m_prompter.showInformation(QStringLiteral("Select a Player first."));
    });

    // A long register scrolls in the grid.
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    frame->addWidget(band);
    frame->addWidget(m_players, 1);
}

void PlayerRegisterDialog::showEvent(QShowEvent *event)
{
    ToolDialog::showEvent(event);
    // Restoring a minimised window is no new opening.
    if (event->spontaneous())
        return;
    // Reloaded before clearing, so each opening shows the register as it is stored now.
    loadPlayerList();
    clearPlayerEdits();
}

void PlayerRegisterDialog::loadPlayerList()
{
    const DatabaseAnswer<QList<RegisteredPlayer>> answer =
        m_database.ask<QList<RegisteredPlayer>>(this, [](DatabaseTables &tables, QList<RegisteredPlayer> &players) {
            tables.players.readAll([&players](const RegisteredPlayer &player) { players << player; });
        });
    // When the read was given up, the grid keeps what it showed before.
    if (answer.givenUp)
        return;
    QList<QStringList> rows;
    for (const RegisteredPlayer &player : answer.value)
        rows << QStringList{player.id, player.nickname, player.firstName, player.lastName, player.email};
    // After a failure the players read before it stay listed.
    m_rows->setRows(rows, answer.failure.has_value());
    if (answer.failure)
        m_database.report(DatabaseErrorReport::DatabaseProblem, *answer.failure);
}

void PlayerRegisterDialog::clearPlayerEdits()
{
    for (QLineEdit *edit : {m_nickname, m_firstName, m_lastName, m_email})
        edit->clear();
    m_nickname->setFocus();
}

void PlayerRegisterDialog::copyChosenPlayer(int row)
{
    // Clearing first also puts the focus on the nickname box.
    clearPlayerEdits();
    m_nickname->setText(trimmedText(m_rows->text(row, 1)));
    m_firstName->setText(trimmedText(m_rows->text(row, 2)));
    m_lastName->setText(trimmedText(m_rows->text(row, 3)));
    m_email->setText(trimmedText(m_rows->text(row, 4)));
}

RegisteredPlayer PlayerRegisterDialog::enteredPlayer() const
{
    // The ID is left empty; only the four texts come from the boxes.
    return RegisteredPlayer{QString(), trimmedText(m_nickname->text()), trimmedText(m_firstName->text()),
                            trimmedText(m_lastName->text()), trimmedText(m_email->text())};
}

bool PlayerRegisterDialog::checkNickname()
{
    // Checks the trimmed text, so a nickname of blanks alone fails.
    if (!enteredPlayer().nickname.isEmpty())
        return true;
    m_prompter.showInformation(QStringLiteral("You have to Enter at least a Nickname"));
    return false;
}

bool PlayerRegisterDialog::checkStorable(const RegisteredPlayer &player)
{
    // Listed in box order, so only the first text that fails is reported and its box focused;
    // `text` refers into `player`, which outlives the loop.
    const struct
    {
        QLineEdit *edit;
        QString caption;
        const QString &text;
        int length;
    } fields[] = {{m_nickname, QStringLiteral("Nickname"), player.nickname, StoredText::nicknameLength},
                  {m_firstName, QStringLiteral("Firstname"), player.firstName, StoredText::firstNameLength},
                  {m_lastName, QStringLiteral("Lastname"), player.lastName, StoredText::lastNameLength},
                  {m_email, QStringLiteral("EMail Adress"), player.email, StoredText::emailLength}};
    for (const auto &field : fields) {
        const QString problem = StoredText::problem(field.caption, field.text, field.length);
        if (!problem.isEmpty()) {
            m_prompter.showInformation(problem);
            field.edit->setFocus();
            return false;
        }
    }
    return true;
}

bool PlayerRegisterDialog::confirmBlanking(const RegisteredPlayer &entered)
{
    const QString nickname = entered.nickname;
    // Looks up the stored player with the same nickname; `found` stays empty when there is none.
    const DatabaseAnswer<std::optional<RegisteredPlayer>> answer = m_database.ask<std::optional<RegisteredPlayer>>(
        this, [nickname](DatabaseTables &tables, std::optional<RegisteredPlayer> &found) {
            tables.players.readNamed({nickname}, [&found](const RegisteredPlayer &player) { found = player; });
        });
    if (answer.failure)
        m_database.report(DatabaseErrorReport::DatabaseProblem, *answer.failure);
    // A failed or given-up read stops the save, since there is nothing to compare.
    if (!answer.isDone())
        return false;
    const std::optional<RegisteredPlayer> &stored = answer.value;
    // No stored player has that nickname, so saving adds one and empties nothing.
    if (!stored)
        return true;
    QStringList blanked;
    // Only a text that is stored but now left empty counts. Example: stored last name and e-mail
    // with both boxes empty gives two entries, so the question ends with "empty fields".
    if (entered.firstName.isEmpty() && !stored->firstName.isEmpty())
        blanked << QStringLiteral("first name");
    if (entered.lastName.isEmpty() && !stored->lastName.isEmpty())
        blanked << QStringLiteral("last name");
    if (entered.email.isEmpty() && !stored->email.isEmpty())
        blanked << QStringLiteral("e-mail");
    if (blanked.isEmpty())
        return true;
    // No is the default, so Enter keeps the stored texts and cancels the save.
    return m_prompter.confirmDefaultNo(
        QStringLiteral("Replace %1's %2 with %3?")
            .arg(stored->nickname, namesJoined(blanked),
                 blanked.size() == 1 ? QStringLiteral("an empty field") : QStringLiteral("empty fields")));
}

void PlayerRegisterDialog::savePlayer()
{
    if (!checkNickname())
        return;
    const RegisteredPlayer entered = enteredPlayer();
    // Blanking is asked about only once the texts are known to fit, so the director is never asked
    // about a save that would be refused.
    if (!checkStorable(entered) || !confirmBlanking(entered))
        return;
    // After a failure the list stays as it is and the texts stay for another try.
    if (!m_database.perform(this, DatabaseErrorReport::DatabaseProblem,
                            [entered](DatabaseTables &tables) { tables.players.save(entered); }))
        return;
    // On success the reload shows the saved player, and the cleared boxes are ready for the next
    // one.
    loadPlayerList();
    clearPlayerEdits();
}

void PlayerRegisterDialog::deletePlayer()
{
    if (!checkNickname())
        return;
    const QString nickname = enteredPlayer().nickname;
    // Stays false when the nickname cannot be stored, so such a nickname gets the same message as
    // an unknown one.
    bool found = false;
    // A nickname the register cannot hold belongs to nobody in it.
    if (StoredText::problem(QStringLiteral("Nickname"), nickname, StoredText::nicknameLength).isEmpty()) {
        const DatabaseAnswer<bool> removed = m_database.ask<bool>(
            this, [nickname](DatabaseTables &tables, bool &done) { done = tables.players.remove(nickname); });
        if (removed.failure)
            m_database.report(DatabaseErrorReport::DatabaseProblem, *removed.failure);
        // A failed or given-up removal leaves the grid and the typed texts as they are.
        if (!removed.isDone())
            return;
        found = removed.value;
    }
    if (!found)
        m_prompter.showInformation(QStringLiteral("Cant find that Player!"));
    // Reached whether or not a player was removed, so the grid and boxes reset after a miss too.
    loadPlayerList();
    clearPlayerEdits();
}
