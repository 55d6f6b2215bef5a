/*
 * Runs buying players in. buyIn checks that there is a tournament, that entries are allowed and
 * that there is a buy-in or an agreed freeroll, then opens a dialog that is created once and
 * reused. The dialog's chosen signal leads to buyInChosen. Before the clock runs, the choice
 * replaces the whole entrant list and the player count. While the clock runs, only newcomers are
 * entered, as late entries through EntrantActions. Both paths build entrants from the player
 * register with registeredEntrants, and prizes are recalculated after changes.
 */
#include "gui/BuyIn.h"

#include "core/clock/TournamentClock.h"
#include "core/entrants/EntrantActions.h"
#include "core/entrants/EntrantList.h"
#include "core/structure/BlindStructure.h"
#include "core/structure/TournamentSettings.h"
#include "gui/Asking.h"
#include "gui/DatabaseSteps.h"
#include "gui/PrizeCalculator.h"
#include "gui/Prompter.h"
#include "gui/dialogs/BuyInDialog.h"
#include "storage/DatabaseTables.h"

#include <QHash>

BuyIn::BuyIn(TournamentSettings &settings, const BlindStructure &structure, EntrantList &entrants,
             EntrantActions &actions, const TournamentClock &clock, DatabaseSteps &database, PrizeCalculator &prizes,
             Prompter &prompter, QWidget *dialogParent)
    : m_settings(settings)
    , m_structure(structure)
    , m_entrants(entrants)
    , m_actions(actions)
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
    const Outcome allowed = m_actions.entriesAllowed();
    if (!allowed.isDone()) {
        Asking::show(m_prompter, allowed);
        return;
    }
    // With no buy-in, refusing a freeroll emits buyInWanted instead of opening the dialog.
    if (m_settings.buyIn() == 0
        && !m_prompter.confirm(QStringLiteral("There is no BuyIn Value. Should the Tournament be a Freeroll?"))) {
        emit buyInWanted();
        return;
    }
    // The dialog is created on first use and connected only then, so later calls reuse it without
    // adding connections.
    if (!m_dialog) {
        m_dialog = new BuyInDialog(m_database, m_dialogParent);
        connect(m_dialog, &BuyInDialog::chosen, this, &BuyIn::buyInChosen);
    }
    // The current entrants' nicknames are gathered afresh on each call, because the entrant list
    // can change between calls.
    QSet<QString> entrantNicknames;
    for (const Entrant &entrant : m_entrants.entrants())
        entrantNicknames.insert(entrant.nickname);
    m_dialog->choose(entrantNicknames);
}

void BuyIn::buyInChosen(const QStringList &nicknames)
{
    // Once the clock runs, a choice can only add players.
    if (m_clock.isRunning()) {
        enterLate(nicknames);
        return;
    }
    // The player count follows the choice, zero included, before prizes are recalculated.
    m_settings.setPlayers(static_cast<qint32>(nicknames.size()));
    if (m_settings.prizeMoney() > 0)
        m_prizes.calculate();
    // An empty choice clears the entrants and stops here.
    if (nicknames.isEmpty()) {
        m_entrants.clear();
        m_prompter.showInformation(QStringLiteral("There are no Players in the System."));
        return;
    }
    bool read = false;
    // The entrants are those chosen, also when the register could not tell all about them (the read
    // failed or was given up).
    m_entrants.setEntrants(registeredEntrants(nicknames, read));
    // Prizes are calculated again once the register data is in, but only if the read succeeded.
    if (read)
        m_prizes.calculate();
}

// Those ticked who are in already stay as they are; nobody leaves by being unticked.
void BuyIn::enterLate(const QStringList &nicknames)
{
    QSet<QString> inAlready;
    for (const Entrant &entrant : m_entrants.entrants())
        inAlready.insert(entrant.nickname);
    QStringList newcomers;
    for (const QString &nickname : nicknames) {
        if (!inAlready.contains(nickname))
            newcomers << nickname;
    }
    // With no newcomers there is nothing to ask or enter.
    if (newcomers.isEmpty())
        return;
    bool read = false;
    const QList<Entrant> entries = registeredEntrants(newcomers, read);
    // Prizes are recalculated only when the late entry went through.
    if (Asking::settle(m_prompter, [this, &entries](const Answers &) { return m_actions.enterLate(entries); }))
        m_prizes.calculate();
}

QList<Entrant> BuyIn::registeredEntrants(const QStringList &nicknames, bool &read)
{
    // Each checked player is an entrant, known by the nickname until the register says more.
    QList<Entrant> entrants;
    for (const QString &nickname : nicknames) {
        Entrant entrant;
        entrant.nickname = nickname;
        entrants << entrant;
    }
    // Keeps the first index of each nickname, so a nickname chosen twice gets register data only
    // at its first entrant.
    QHash<QString, qsizetype> firstEntrantNamed;
    for (qsizetype index = 0; index < entrants.size(); ++index) {
        // Of two entrants with one nickname, the first takes the player's data.
        if (!firstEntrantNamed.contains(entrants[index].nickname))
            firstEntrantNamed.insert(entrants[index].nickname, index);
    }
    const qint32 buyIn = m_settings.buyIn();
    // Reads the register entries for all chosen nicknames through DatabaseSteps; the answer
    // carries the players read and any failure.
    const DatabaseAnswer<QList<RegisteredPlayer>> fetched = m_database.ask<QList<RegisteredPlayer>>(
        m_dialogParent, [nicknames](DatabaseTables &tables, QList<RegisteredPlayer> &players) {
            tables.players.readNamed(nicknames, [&players](const RegisteredPlayer &player) { players << player; });
        });
    for (const RegisteredPlayer &player : fetched.value) {
        const auto found = firstEntrantNamed.constFind(player.nickname);
        // Register players who were not chosen are skipped.
        if (found == firstEntrantNamed.constEnd())
            continue;
        Entrant &entrant = entrants[*found];
        bool isNumber = false;
        // The register's id is text, and an id that is not a number leaves playerId as it was.
        const qint32 id = player.id.toInt(&isNumber);
        if (isNumber)
            entrant.playerId = id;
        entrant.firstName = player.firstName;
        entrant.lastName = player.lastName;
        entrant.email = player.email;
        // Only entrants found in the register get place 0 and the buy-in as spent; the others keep
        // Entrant's defaults.
        entrant.place = 0;
        entrant.spent = buyIn;
    }
    // A failure is reported, but the entrants are still returned with whatever data was read.
    if (fetched.failure)
        m_database.report(DatabaseErrorReport::ClassAndMessage, *fetched.failure);
    // read tells the caller whether the register answer was complete, which decides whether prizes
    // are recalculated.
    read = fetched.isDone();
    return entrants;
}
