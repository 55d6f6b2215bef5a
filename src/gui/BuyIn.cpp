#include "gui/BuyIn.h"

#include "core/clock/TournamentClock.h"
#include "core/entrants/EntrantList.h"
#include "core/structure/BlindStructure.h"
#include "core/structure/TournamentSettings.h"
#include "gui/DatabaseSteps.h"
#include "gui/PrizeCalculator.h"
#include "gui/Prompter.h"
#include "gui/dialogs/BuyInDialog.h"
#include "storage/DatabaseTables.h"

#include <QHash>

BuyIn::BuyIn(TournamentSettings &settings, const BlindStructure &structure, EntrantList &entrants,
             const TournamentClock &clock, DatabaseSteps &database, PrizeCalculator &prizes, Prompter &prompter,
             QWidget *dialogParent)
    : m_settings(settings)
    , m_structure(structure)
    , m_entrants(entrants)
    , m_clock(clock)
    , m_database(database)
    , m_prizes(prizes)
    , m_prompter(prompter)
    , m_dialogParent(dialogParent)
{
}

void BuyIn::buyIn()
{
    if (m_structure.isEmpty()) {
        m_prompter.showInformation(QStringLiteral("There is no Tournament to Buy In Players"));
        return;
    }
    if (m_clock.isRunning()) {
        m_prompter.showInformation(QStringLiteral("A Tournament is already running"));
        return;
    }
    if (m_settings.buyIn() == 0
        && !m_prompter.confirm(QStringLiteral("There is no BuyIn Value. Should the Tournament be a Freeroll?"))) {
        emit buyInWanted();
        return;
    }
    if (!m_dialog) {
        m_dialog = new BuyInDialog(m_database, m_dialogParent);
        connect(m_dialog, &BuyInDialog::chosen, this, &BuyIn::buyInChosen);
    }
    QSet<QString> entrantNicknames;
    for (const Entrant &entrant : m_entrants.entrants())
        entrantNicknames.insert(entrant.nickname);
    m_dialog->choose(entrantNicknames);
}

void BuyIn::buyInChosen(const QStringList &nicknames)
{
    // Each checked player is an entrant, known by the nickname until the register says more.
    QList<Entrant> entrants;
    for (const QString &nickname : nicknames) {
        Entrant entrant;
        entrant.nickname = nickname;
        entrants << entrant;
    }
    m_settings.setPlayers(static_cast<qint32>(entrants.size()));
    if (m_settings.prizeMoney() > 0)
        m_prizes.calculate();
    if (entrants.isEmpty()) {
        m_entrants.clear();
        m_prompter.showInformation(QStringLiteral("There are no Players in the System."));
        return;
    }

    QHash<QString, qsizetype> firstEntrantNamed;
    for (qsizetype index = 0; index < entrants.size(); ++index) {
        // Of two entrants with one nickname, the first takes the player's data.
        if (!firstEntrantNamed.contains(entrants[index].nickname))
            firstEntrantNamed.insert(entrants[index].nickname, index);
    }
    const qint32 buyIn = m_settings.buyIn();
    const DatabaseAnswer<QList<RegisteredPlayer>> fetched = m_database.ask<QList<RegisteredPlayer>>(
        m_dialogParent, [nicknames](DatabaseTables &tables, QList<RegisteredPlayer> &players) {
            tables.players.readNamed(nicknames, [&players](const RegisteredPlayer &player) { players << player; });
        });
    for (const RegisteredPlayer &player : fetched.value) {
        const auto found = firstEntrantNamed.constFind(player.nickname);
        if (found == firstEntrantNamed.constEnd())
            continue;
        Entrant &entrant = entrants[*found];
        bool isNumber = false;
        const qint32 id = player.id.toInt(&isNumber);
        if (isNumber)
            entrant.playerId = id;
        entrant.firstName = player.firstName;
        entrant.lastName = player.lastName;
        entrant.email = player.email;
        entrant.place = 0;
        entrant.spent = buyIn;
    }
    if (fetched.failure)
        m_database.report(DatabaseErrorReport::ClassAndMessage, *fetched.failure);
    // The entrants are those chosen, also when the register could not tell all about them (the read
    // failed or was given up).
    m_entrants.setEntrants(entrants);
    if (fetched.isDone())
        m_prizes.calculate();
}
