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

// The register of players in the PLAYER table. The nickname is the key the director types; every
// value travels as a parameter. Each call raises DatabaseError when a statement fails.
class PlayerRegister
{
public:
    using PlayerSink = std::function<void(const RegisteredPlayer &)>;

    explicit PlayerRegister(Database &database);

    // Every player in the database's order of nicknames, each handed over as soon as it is read.
    void readAll(const PlayerSink &take);
    // The players whose nickname is one of `nicknames`, each handed over as soon as it is read.
    void readNamed(const QStringList &nicknames, const PlayerSink &take);

    // Changes the player with the entered nickname, or adds one when there is none; `entered.id` is
    // not looked at. A player another station saved a moment ago is changed, never added twice.
    void save(const RegisteredPlayer &entered);
    // Deletes the player with that nickname; false when there is none. Recorded results stay.
    bool remove(const QString &nickname);

private:
    Database &m_database;
};
