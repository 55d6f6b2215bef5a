#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Database;

// One player of the register, texts trimmed; `id` is PLAYER_ID in decimal, given by the database.
struct RegisteredPlayer
{
    QString id;
    QString nickname;
    QString firstName;
    QString lastName;
    QString email;
};

// The statements on the PLAYER table. The nickname is the key the director types; every value
// travels as a parameter. Each raises DatabaseError when a statement fails.
namespace PlayerRegister {

using PlayerSink = std::function<void(const RegisteredPlayer &)>;

// Every player in the database's order of nicknames, each handed over as soon as it is read.
void ReadAllPlayers(Database &database, const PlayerSink &take);
// The players whose nickname is one of `nicknames`, each handed over as soon as it is read.
void ReadPlayersNamed(Database &database, const QStringList &nicknames, const PlayerSink &take);

// Changes the player with the entered nickname, or adds one when there is none; `entered.id` is
// not looked at. A player another station saved a moment ago is changed, never added twice.
void SavePlayer(Database &database, const RegisteredPlayer &entered);
// Deletes the player with that nickname; false when there is none. Recorded results stay.
bool DeletePlayer(Database &database, const QString &nickname);

} // namespace PlayerRegister
