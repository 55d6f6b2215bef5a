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

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <optional>

namespace {

constexpr int dialogWidth = 703;
constexpr int dialogHeight = 486;
constexpr int bandHeight = 88;
constexpr int editWidth = 165;

int editColumnX(int column)
{
    return 8 + column * (editWidth + 9);
}

// An edit box with its bold underlined caption under it, which is also its name for a screen reader.
QLineEdit *playerEdit(QWidget *band, const QString &name, const QString &caption, int column)
{
    auto *edit = new QLineEdit(band);
    edit->setObjectName(name);
    edit->setGeometry(editColumnX(column), 8, editWidth, 22);
    QLabel *title = Controls::label(band, name + QStringLiteral("Label"), caption,
                                    Fonts::font(Fonts::Face::SansSerif, 11, true, true), Qt::black,
                                    QRect(editColumnX(column), 32, editWidth, 15));
    title->setBuddy(edit);
    return edit;
}

} // namespace

PlayerRegisterDialog::PlayerRegisterDialog(DatabaseSteps &database, Prompter &prompter, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_database(database)
    , m_prompter(prompter)
{
    setObjectName(QStringLiteral("frmAddPlayer"));
    setWindowTitle(QStringLiteral("[Add/Edit Player]"));
    setFixedSize(dialogWidth, dialogHeight);

    auto *band = new GradientPanel(QStringLiteral("pPlayerEdits"), this);
    band->setGeometry(0, 0, dialogWidth, bandHeight);
    m_nickname = playerEdit(band, QStringLiteral("eNick"), QStringLiteral("Nickname"), 0);
    m_firstName = playerEdit(band, QStringLiteral("eFirst"), QStringLiteral("Firstname"), 1);
    m_lastName = playerEdit(band, QStringLiteral("eLast"), QStringLiteral("Lastname"), 2);
    m_email = playerEdit(band, QStringLiteral("eMail"), QStringLiteral("EMail Adress"), 3);
    QPushButton *save = Controls::button(band, QStringLiteral("btnSavePlayer"), QStringLiteral("Save Player"),
                                         QRect(editColumnX(2), 54, editWidth, 25));
    QPushButton *remove = Controls::button(band, QStringLiteral("btnDeletePlayer"), QStringLiteral("Delete Player"),
                                           QRect(editColumnX(3), 54, editWidth, 25));
    connect(save, &QPushButton::clicked, this, &PlayerRegisterDialog::savePlayer);
    connect(remove, &QPushButton::clicked, this, &PlayerRegisterDialog::deletePlayer);

    m_rows = new RowsModel({QStringLiteral("ID"), QStringLiteral("Nickname"), QStringLiteral("Firstname"),
                            QStringLiteral("Lastname"), QStringLiteral("EMail Adress")},
                           this);
    m_players = new GridView(QStringLiteral("sgPlayer"), QStringLiteral("Players"), this);
    m_players->setGridModel(m_rows, {50, 150, 150, 150, 150});
    m_players->setGeometry(0, bandHeight, dialogWidth, dialogHeight - bandHeight);
    connect(m_players, &GridView::rowChosen, this, &PlayerRegisterDialog::copyChosenPlayer);
    // A click that leaves no row chosen (Ctrl on the chosen row) copies nothing and says so.
    connect(m_players, &QAbstractItemView::clicked, this, [this] {
        if (m_players->selectedRow() < 0)
            m_prompter.showInformation(QStringLiteral("Select a Player first."));
    });
}

void PlayerRegisterDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Restoring a minimised window is no new opening.
    if (event->spontaneous())
        return;
    loadPlayerList();
    clearPlayerEdits();
}

void PlayerRegisterDialog::loadPlayerList()
{
    const DatabaseAnswer<QList<RegisteredPlayer>> answer =
        m_database.ask<QList<RegisteredPlayer>>(this, [](DatabaseTables &tables, QList<RegisteredPlayer> &players) {
            tables.players.readAll([&players](const RegisteredPlayer &player) { players << player; });
        });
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
    clearPlayerEdits();
    m_nickname->setText(trimmedText(m_rows->text(row, 1)));
    m_firstName->setText(trimmedText(m_rows->text(row, 2)));
    m_lastName->setText(trimmedText(m_rows->text(row, 3)));
    m_email->setText(trimmedText(m_rows->text(row, 4)));
}

RegisteredPlayer PlayerRegisterDialog::enteredPlayer() const
{
    return RegisteredPlayer{QString(), trimmedText(m_nickname->text()), trimmedText(m_firstName->text()),
                            trimmedText(m_lastName->text()), trimmedText(m_email->text())};
}

bool PlayerRegisterDialog::checkNickname()
{
    if (!enteredPlayer().nickname.isEmpty())
        return true;
    m_prompter.showInformation(QStringLiteral("You have to Enter at least a Nickname"));
    return false;
}

bool PlayerRegisterDialog::checkStorable(const RegisteredPlayer &player)
{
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
    const DatabaseAnswer<std::optional<RegisteredPlayer>> answer = m_database.ask<std::optional<RegisteredPlayer>>(
        this, [nickname](DatabaseTables &tables, std::optional<RegisteredPlayer> &found) {
            tables.players.readNamed({nickname}, [&found](const RegisteredPlayer &player) { found = player; });
        });
    if (answer.failure)
        m_database.report(DatabaseErrorReport::DatabaseProblem, *answer.failure);
    if (!answer.isDone())
        return false;
    const std::optional<RegisteredPlayer> &stored = answer.value;
    if (!stored)
        return true;
    QStringList blanked;
    if (entered.firstName.isEmpty() && !stored->firstName.isEmpty())
        blanked << QStringLiteral("first name");
    if (entered.lastName.isEmpty() && !stored->lastName.isEmpty())
        blanked << QStringLiteral("last name");
    if (entered.email.isEmpty() && !stored->email.isEmpty())
        blanked << QStringLiteral("e-mail");
    if (blanked.isEmpty())
        return true;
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
    if (!checkStorable(entered) || !confirmBlanking(entered))
        return;
    // After a failure the list stays as it is and the texts stay for another try.
    if (!m_database.perform(this, DatabaseErrorReport::DatabaseProblem,
                            [entered](DatabaseTables &tables) { tables.players.save(entered); }))
        return;
    loadPlayerList();
    clearPlayerEdits();
}

void PlayerRegisterDialog::deletePlayer()
{
    if (!checkNickname())
        return;
    const QString nickname = enteredPlayer().nickname;
    bool found = false;
    // A nickname the register cannot hold belongs to nobody in it.
    if (StoredText::problem(QStringLiteral("Nickname"), nickname, StoredText::nicknameLength).isEmpty()) {
        const DatabaseAnswer<bool> removed = m_database.ask<bool>(
            this, [nickname](DatabaseTables &tables, bool &done) { done = tables.players.remove(nickname); });
        if (removed.failure)
            m_database.report(DatabaseErrorReport::DatabaseProblem, *removed.failure);
        if (!removed.isDone())
            return;
        found = removed.value;
    }
    if (!found)
        m_prompter.showInformation(QStringLiteral("Cant find that Player!"));
    loadPlayerList();
    clearPlayerEdits();
}
