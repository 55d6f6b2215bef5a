/*
 * Builds the buy-in dialog: a check-box list of players over all but a bottom strip that holds the
 * BuyIn button, whose only effect is to close the dialog. AddPlayerItems fills the list from the
 * register, checking players who already entered. CheckedNicknames parses the nicknames back out
 * of the item texts, so PlayerItemText's format and that parsing must stay in step. shown is
 * emitted on every show that is not spontaneous.
 */
#include "gui/players/ufrmBuyInPlayer.h"

#include "gui/widgets/Controls.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/GradientPanel.h"
#include "gui/widgets/StringGrid.h"
#include "core/text/TrimmedText.h"

#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

namespace {

constexpr int dialogWidth = 519;
constexpr int dialogHeight = 429;
constexpr int stripHeight = 28;
constexpr int itemHeight = 20;

} // namespace

TfrmBuyInPlayer::TfrmBuyInPlayer(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmBuyInPlayer"));
    setWindowTitle(QStringLiteral("[Add Player to the Tournament]"));
    setFixedSize(dialogWidth, dialogHeight);

    lbPlayers = new QListWidget(this);
    lbPlayers->setObjectName(QStringLiteral("lbPlayers"));
    lbPlayers->setAccessibleName(QStringLiteral("Players"));
    // The list takes 429 - 28 = 401 pixels and the strip takes the rest.
    lbPlayers->setGeometry(0, 0, dialogWidth, dialogHeight - stripHeight);
    lbPlayers->setFont(Fonts::font(Fonts::Face::SansSerif, 16, true));
    // Every item is one line of the same height, which spares measuring each item of a long list.
    lbPlayers->setUniformItemSizes(true);
    QPalette colours = lbPlayers->palette();
    // The list's background uses the same colour as the grids' cells.
    colours.setColor(QPalette::Base, StringGrid::cellColor);
    lbPlayers->setPalette(colours);

    auto *strip = new GradientPanel(QStringLiteral("pBuyIn"), this);
    strip->setGeometry(0, dialogHeight - stripHeight, dialogWidth, stripHeight);
    // Right-aligned: x = 519 - 128 = 391, so it ends at 511, 8 pixels from the edge, and is inset
    // 2 pixels top and bottom.
    btnBuyInPlayer = Controls::button(strip, QStringLiteral("btnBuyInPlayer"), QStringLiteral("&BuyIn "),
                                      QRect(dialogWidth - 128, 2, 120, stripHeight - 4));
    connect(btnBuyInPlayer, &QPushButton::clicked, this, &TfrmBuyInPlayer::btnBuyInPlayerClick);
}

QString TfrmBuyInPlayer::PlayerItemText(const RegisteredPlayer &player)
{
    // For example, nickname "Ace" with Ann Lee gives "Ace  (Ann, Lee)".
    return player.nickname + QLatin1String("  (") + player.firstName + QLatin1String(", ") + player.lastName
           + QLatin1Char(')');
}

void TfrmBuyInPlayer::AddPlayerItems(const QList<RegisteredPlayer> &players, const QSet<QString> &checkedNicknames)
{
    for (const RegisteredPlayer &player : players) {
        auto *item = new QListWidgetItem(PlayerItemText(player));
        // The match is exact against the nickname as the register holds it.
        item->setCheckState(checkedNicknames.contains(player.nickname) ? Qt::Checked : Qt::Unchecked);
        // A width of 0 leaves the width to the view. Every row is fixed at 20 pixels, as
        // setUniformItemSizes expects.
        item->setSizeHint(QSize(0, itemHeight));
        lbPlayers->addItem(item);
    }
}

QStringList TfrmBuyInPlayer::CheckedNicknames() const
{
    QStringList nicknames;
    for (int index = 0; index < lbPlayers->count(); ++index) {
        const QListWidgetItem *item = lbPlayers->item(index);
        if (item->checkState() == Qt::Checked)
            nicknames << TrimmedText(item->text().section(QLatin1Char('('), 0, 0));
    }
    return nicknames;
}

void TfrmBuyInPlayer::btnBuyInPlayerClick()
{
    // Closing is the button's whole effect, the same as the close box.
    close();
}

void TfrmBuyInPlayer::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Restoring a minimised window is no new opening.
    if (!event->spontaneous())
        emit shown();
}
