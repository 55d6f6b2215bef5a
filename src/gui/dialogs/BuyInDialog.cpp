/*
 * Lists every registered player as a checkable item and reports the checked nicknames when the
 * dialog closes. choose reads the register through DatabaseSteps, fills the list and opens the
 * dialog. The finished signal, whatever closed the dialog, emits chosen with checkedNicknames.
 * Those nicknames are parsed back out of the item text, so itemText and checkedNicknames must keep
 * the same format.
 */
#include "gui/dialogs/BuyInDialog.h"

#include "core/text/TrimmedText.h"
#include "gui/DatabaseSteps.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/GradientPanel.h"
#include "gui/widgets/GridView.h"
#include "storage/DatabaseTables.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

constexpr int dialogWidth = 519;
constexpr int dialogHeight = 429;
// Each item's size hint uses this height with width 0, which leaves the width to the list.
constexpr int itemHeight = 20;

} // namespace

BuyInDialog::BuyInDialog(DatabaseSteps &database, QWidget *parent)
    : ToolDialog(QStringLiteral("frmBuyInPlayer"), QStringLiteral("Add Player to the Tournament"),
                 QSize(dialogWidth, dialogHeight), parent)
    , m_database(database)
{
    m_players = new QListWidget(this);
    m_players->setObjectName(QStringLiteral("lbPlayers"));
    m_players->setAccessibleName(QStringLiteral("Players"));
    m_players->setFont(Fonts::font(Fonts::Face::SansSerif, 16, true));
    // Every item is one line of the same height, which spares measuring each item of a long list.
    m_players->setUniformItemSizes(true);
    QPalette colours = m_players->palette();
    colours.setColor(QPalette::Base, GridView::cellColor);
    m_players->setPalette(colours);

    GradientPanel *strip = addStrip(QStringLiteral("pBuyIn"));
    auto *buttons = new QHBoxLayout(strip);
    buttons->setContentsMargins(0, 2, 8, 2);
    buttons->addStretch();
    // The button only closes the dialog; the finished connection below does the rest.
    buttons->addWidget(
        addButton(strip, QStringLiteral("btnBuyInPlayer"), QStringLiteral("&BuyIn "), 120, &QDialog::close));

    // A long register scrolls in the list.
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    frame->addWidget(m_players, 1);
    frame->addWidget(strip);
    // By its button or otherwise: the dialog only opens for a buy-in, which goes on once it has closed.
    connect(this, &QDialog::finished, this, [this] { emit chosen(checkedNicknames()); });
}

void BuyInDialog::choose(const QSet<QString> &checkedNicknames)
{
    // The list is cleared first, so a read that is given up leaves it empty, and the dialog is
    // then not opened and chosen is not emitted.
    m_players->clear();
    const DatabaseAnswer<QList<RegisteredPlayer>> answer = m_database.ask<QList<RegisteredPlayer>>(
        parentWidget(), [](DatabaseTables &tables, QList<RegisteredPlayer> &players) {
            tables.players.readAll([&players](const RegisteredPlayer &player) { players << player; });
        });
    if (answer.givenUp)
        return;
    // After a failure the players read before it are listed.
    addPlayerItems(answer.value, checkedNicknames);
    // open() is window-modal and returns at once. A read failure is reported after this, while the
    // partial list is already showing.
    open();
    if (answer.failure)
        m_database.report(DatabaseErrorReport::DatabaseProblem, *answer.failure);
}

QString BuyInDialog::itemText(const RegisteredPlayer &player)
{
    return player.nickname + QLatin1String("  (") + player.firstName + QLatin1String(", ") + player.lastName
           + QLatin1Char(')');
}

void BuyInDialog::addPlayerItems(const QList<RegisteredPlayer> &players, const QSet<QString> &checkedNicknames)
{
    for (const RegisteredPlayer &player : players) {
        auto *item = new QListWidgetItem(itemText(player));
        // A player is checked only when the nickname matches exactly.
        item->setCheckState(checkedNicknames.contains(player.nickname) ? Qt::Checked : Qt::Unchecked);
        item->setSizeHint(QSize(0, itemHeight));
        m_players->addItem(item);
    }
}

QStringList BuyInDialog::checkedNicknames() const
{
    QStringList nicknames;
    for (int index = 0; index < m_players->count(); ++index) {
        const QListWidgetItem *item = m_players->item(index);
        if (item->checkState() == Qt::Checked)
            nicknames << trimmedText(item->text().section(QLatin1Char('('), 0, 0));
    }
    return nicknames;
}
