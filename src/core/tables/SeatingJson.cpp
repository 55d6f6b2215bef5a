/*
 * Writes a seating state to a JSON object of settings, tables with their occupied seats, and
 * moves, and reads such an object back. Reading goes through one Reader, which keeps only the
 * first problem found. Settings come first, then tables into a fresh plan, then moves, and each
 * loop stops at the first failure. Any problem makes fromJson return nothing, with the reason in
 * problem.
 */
#include "core/tables/SeatingJson.h"

#include <QJsonArray>
#include <QSet>

#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

// Enough tables for the most entrants a journal holds at two seats a table.
constexpr qint32 mostTables = 50000;
// Caps on the length of the moves list and of any text read, checked before the values are used.
constexpr qsizetype mostMoves = 1000000;
constexpr qsizetype longestText = 1000;
// Table numbers run from 1 to mostTables; keys from 0 up, so an entry with no key (-1) is refused.
constexpr SettingRange tableNumbers{1, mostTables};
constexpr SettingRange keys{0, std::numeric_limits<qint32>::max()};

// One table of reasons and their names serves both writing and reading, so every name written is
// one that reads back.
const QList<std::pair<SeatMove::Why, QString>> &whyNames()
{
    static const QList<std::pair<SeatMove::Why, QString>> names{
        {SeatMove::Why::Balance, QStringLiteral("balance")},
        {SeatMove::Why::TableBroken, QStringLiteral("tableBroken")},
        {SeatMove::Why::FinalTable, QStringLiteral("finalTable")},
        {SeatMove::Why::LateEntry, QStringLiteral("lateEntry")},
        {SeatMove::Why::ByHand, QStringLiteral("byHand")}};
    return names;
}

QJsonObject locationObject(SeatLocation location)
{
    return {{QStringLiteral("table"), location.table}, {QStringLiteral("seat"), location.seat}};
}

QJsonObject moveObject(const SeatMove &move)
{
    QJsonObject object{{QStringLiteral("time"), move.time},
                       {QStringLiteral("key"), move.key},
                       {QStringLiteral("nickname"), move.nickname},
                       {QStringLiteral("to"), locationObject(move.to)},
                       {QStringLiteral("atRandom"), move.atRandom}};
    // Each reason appears once in whyNames, so exactly one name is inserted.
    for (const auto &[why, name] : whyNames()) {
        if (why == move.why)
            object.insert(QStringLiteral("why"), name);
    }
    // A late entry has no from location and only a broken-table move has brokenTable; readMove
    // refuses either one where it doesn't belong.
    if (move.from.isValid())
        object.insert(QStringLiteral("from"), locationObject(move.from));
    if (move.why == SeatMove::Why::TableBroken)
        object.insert(QStringLiteral("brokenTable"), move.brokenTable);
    return object;
}

// Reads values out of the parsed object and keeps the first thing found wrong.
class Reader
{
public:
    QString problem;

    bool failed() const { return !problem.isEmpty(); }
    void fail(const QString &text)
    {
        if (problem.isEmpty())
            problem = text;
    }

    // A value that is no object fails and gives an empty object, so the reads that follow find
    // nothing and fail too, though only the first problem is kept. Any name outside known also
    // fails.
    QJsonObject object(const QJsonValue &value, const QString &where, std::initializer_list<const char *> known)
    {
        if (!value.isObject()) {
            fail(QStringLiteral("%1 is missing or not a group of values").arg(where));
            return {};
        }
        const QJsonObject object = value.toObject();
        QSet<QString> names;
        for (const char *key : known)
            names.insert(QLatin1String(key));
        for (const QString &key : object.keys()) {
            if (!names.contains(key))
                fail(QStringLiteral("%1 holds \"%2\", which is not known").arg(where, key));
        }
        return object;
    }

    qint32 integer(const QJsonObject &object, const char *key, const QString &where, SettingRange range)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        // A non-number reads as NaN here, but isDouble already refuses it; the 1e12 bound keeps
        // the cast to qint64 in range. Examples: 9.5 fails the truncation test, 3e12 fails the
        // bound, and 0 fails a range that starts at 1.
        const double number = value.toDouble(std::numeric_limits<double>::quiet_NaN());
        if (!value.isDouble() || std::trunc(number) != number || std::abs(number) > 1e12
            || !range.contains(static_cast<qint64>(number))) {
            fail(QStringLiteral("\"%1\" in %2 is %3; it must be a whole number from %4 to %5")
                     .arg(QLatin1String(key), where, shown(value))
                     .arg(range.minimum)
                     .arg(range.maximum));
            // Fails with the range's minimum, so callers go on with a value the range allows.
            return range.minimum;
        }
        return static_cast<qint32>(number);
    }

    double time(const QJsonObject &object, const QString &where)
    {
        const QJsonValue value = object.value(QLatin1String("time"));
        // The time must be a non-negative number; on failure 0 is given.
        if (!value.isDouble() || value.toDouble() < 0) {
            fail(QStringLiteral("\"time\" in %1 is %2; it must be a date").arg(where, shown(value)));
            return 0.0;
        }
        return value.toDouble();
    }

    QString text(const QJsonObject &object, const char *key, const QString &where)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        // The length is counted in QString's UTF-16 units, at most longestText.
        if (!value.isString() || value.toString().size() > longestText) {
            fail(QStringLiteral("\"%1\" in %2 must be a text of at most %3 characters")
                     .arg(QLatin1String(key), where)
                     .arg(longestText));
            return {};
        }
        return value.toString();
    }

    bool boolean(const QJsonObject &object, const char *key, const QString &where)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        if (!value.isBool())
            fail(QStringLiteral("\"%1\" in %2 must be true or false").arg(QLatin1String(key), where));
        // A value that is no boolean has already failed and reads as false.
        return value.toBool();
    }

    QJsonArray array(const QJsonObject &object, const char *key, const QString &where, qsizetype most)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        // Lists longer than most are refused whole, before any of their entries are read.
        if (!value.isArray() || value.toArray().size() > most) {
            fail(QStringLiteral("\"%1\" in %2 must be a list of at most %3 entries")
                     .arg(QLatin1String(key), where)
                     .arg(most));
            return {};
        }
        return value.toArray();
    }

private:
    // Renders a value for a message: numbers with 17 significant digits so the value read is shown
    // exactly, strings cut to 40 characters and quoted, a missing value as missing, and anything
    // else as not a number.
    static QString shown(const QJsonValue &value)
    {
        if (value.isUndefined())
            return QStringLiteral("missing");
        if (value.isDouble())
            return QString::number(value.toDouble(), 'g', 17);
        if (value.isString())
            return QLatin1Char('"') + value.toString().left(40) + QLatin1Char('"');
        return QStringLiteral("not a number");
    }
};

SeatingSettings readSettings(Reader &reader, const QJsonObject &root)
{
    const QString where = QStringLiteral("the seating's settings");
    const QJsonObject object =
        reader.object(root.value(QLatin1String("settings")), where, {"seatsPerTable", "finalTableSeats", "balanceAt"});
    SeatingSettings settings;
    settings.seatsPerTable = reader.integer(object, "seatsPerTable", where, SeatingSettings::seatRange);
    // finalTableSeats is optional and keeps its default when absent; toJson writes it only when
    // set.
    if (object.contains(QLatin1String("finalTableSeats")))
        settings.finalTableSeats = reader.integer(object, "finalTableSeats", where, SeatingSettings::seatRange);
    settings.balanceAt = reader.integer(object, "balanceAt", where, SeatingSettings::balanceRange);
    return settings;
}

void readTable(Reader &reader, const QJsonValue &value, const QString &where, SeatingPlan &plan)
{
    const QJsonObject object = reader.object(value, where, {"number", "seats", "players"});
    const qint32 number = reader.integer(object, "number", where, tableNumbers);
    const qint32 seats = reader.integer(object, "seats", where, SeatingSettings::seatRange);
    // The players list may hold no more entries than the table has seats.
    const QJsonArray players = reader.array(object, "players", where, seats);
    // Returns before touching the plan, so no table opens from values that failed.
    if (reader.failed())
        return;
    // A table number already in the plan is refused, which catches the same table listed twice.
    if (plan.table(number)) {
        reader.fail(QStringLiteral("table %1 is listed twice").arg(number));
        return;
    }
    plan.openTable(number, seats);
    for (qsizetype index = 0; index < players.size() && !reader.failed(); ++index) {
        const QString playerWhere = QStringLiteral("player %1 of table %2").arg(index + 1).arg(number);
        const QJsonObject player = reader.object(players.at(index), playerWhere, {"seat", "key", "nickname"});
        // Seats are checked against this table's own seat count, from 1 to seats.
        const SeatLocation location{number, reader.integer(player, "seat", playerWhere, {1, seats})};
        const SeatingEntry entry{reader.integer(player, "key", playerWhere, keys),
                                 reader.text(player, "nickname", playerWhere)};
        if (reader.failed())
            return;
        // A seat already taken at this table and a key already seated anywhere in the plan are
        // refused; otherwise the player sits.
        if (plan.table(number)->isTaken(location.seat))
            reader.fail(QStringLiteral("%1 holds two players").arg(location.text()));
        else if (plan.locate(entry.key).isValid())
            reader.fail(QStringLiteral("the player of key %1 sits at %2 and at %3")
                            .arg(entry.key)
                            .arg(plan.locate(entry.key).text(), location.text()));
        else
            plan.seat(entry, location);
    }
}

SeatLocation readLocation(Reader &reader, const QJsonObject &move, const char *key, const QString &where)
{
    const QString locationWhere = QStringLiteral("\"%1\" of %2").arg(QLatin1String(key), where);
    const QJsonObject object = reader.object(move.value(QLatin1String(key)), locationWhere, {"table", "seat"});
    // A move's seat is checked only against the largest seat count allowed, not against any table
    // of the plan.
    return {reader.integer(object, "table", locationWhere, tableNumbers),
            reader.integer(object, "seat", locationWhere, SettingRange{1, SeatingSettings::seatRange.maximum})};
}

SeatMove readMove(Reader &reader, const QJsonValue &value, const QString &where)
{
    const QJsonObject object =
        reader.object(value, where, {"time", "key", "nickname", "from", "to", "why", "brokenTable", "atRandom"});
    SeatMove move;
    move.time = reader.time(object, where);
    move.key = reader.integer(object, "key", where, keys);
    move.nickname = reader.text(object, "nickname", where);
    const QString why = reader.text(object, "why", where);
    bool known = false;
    // An unknown name leaves why at its default and fails below.
    for (const auto &[kind, name] : whyNames()) {
        if (name == why) {
            move.why = kind;
            known = true;
        }
    }
    if (!known)
        reader.fail(QStringLiteral("\"why\" in %1 is \"%2\", which is not known").arg(where, why.left(40)));
    move.atRandom = reader.boolean(object, "atRandom", where);
    move.to = readLocation(reader, object, "to", where);
    // Once something has failed, from and brokenTable are not read, as the reason they depend on
    // may be wrong.
    if (reader.failed())
        return move;
    // Every move but a late entry must name where it came from.
    if (move.why != SeatMove::Why::LateEntry)
        move.from = readLocation(reader, object, "from", where);
    else if (object.contains(QLatin1String("from")))
        reader.fail(QStringLiteral("%1 is a late entry, which comes from no seat").arg(where));
    if (move.why == SeatMove::Why::TableBroken)
        move.brokenTable = reader.integer(object, "brokenTable", where, tableNumbers);
    else if (object.contains(QLatin1String("brokenTable")))
        reader.fail(QStringLiteral("%1 names a broken table, but no table broke").arg(where));
    if (move.atRandom && move.why != SeatMove::Why::Balance)
        reader.fail(QStringLiteral("%1 is chosen at random, which only a balancing move can be").arg(where));
    return move;
}

} // namespace

namespace SeatingJson {

QJsonObject toJson(const SeatingState &state)
{
    // Settings always carry seatsPerTable and balanceAt, and carry finalTableSeats only when it
    // has a value.
    QJsonObject settings{{QStringLiteral("seatsPerTable"), state.settings.seatsPerTable},
                         {QStringLiteral("balanceAt"), state.settings.balanceAt}};
    if (state.settings.finalTableSeats)
        settings.insert(QStringLiteral("finalTableSeats"), *state.settings.finalTableSeats);
    QJsonArray tables;
    for (const SeatingTable &table : state.plan.tables()) {
        QJsonArray players;
        // Only occupied seats are written, each with its key and nickname, so empty seats come
        // back empty on reading.
        for (const int seat : table.occupiedSeats()) {
            players.append(QJsonObject{{QStringLiteral("seat"), seat},
                                       {QStringLiteral("key"), table.at(seat).key},
                                       {QStringLiteral("nickname"), table.at(seat).nickname}});
        }
        tables.append(QJsonObject{{QStringLiteral("number"), table.number()},
                                  {QStringLiteral("seats"), table.seatCount()},
                                  {QStringLiteral("players"), players}});
    }
    QJsonArray moves;
    for (const SeatMove &move : state.moves)
        moves.append(moveObject(move));
    return {
        {QStringLiteral("settings"), settings}, {QStringLiteral("tables"), tables}, {QStringLiteral("moves"), moves}};
}

std::optional<SeatingState> fromJson(const QJsonObject &object, QString &problem)
{
    Reader reader;
    const QString where = QStringLiteral("the seating");
    const QJsonObject root = reader.object(object, where, {"settings", "tables", "moves"});
    SeatingState state;
    state.settings = readSettings(reader, root);
    // Both lists are read and their sizes checked before any table is read.
    const QJsonArray tables = reader.array(root, "tables", where, mostTables);
    const QJsonArray moves = reader.array(root, "moves", where, mostMoves);
    // Tables are read before moves, and both loops stop at the first problem.
    for (qsizetype index = 0; index < tables.size() && !reader.failed(); ++index)
        readTable(reader, tables.at(index), QStringLiteral("table %1 of the seating").arg(index + 1), state.plan);
    // Nothing is reserved once reading has failed, as the moves loop will not run.
    state.moves.reserve(reader.failed() ? 0 : moves.size());
    for (qsizetype index = 0; index < moves.size() && !reader.failed(); ++index)
        state.moves.append(readMove(reader, moves.at(index), QStringLiteral("move %1 of the seating").arg(index + 1)));
    // A failed read discards the partly built state and hands back only the first problem.
    if (reader.failed()) {
        problem = reader.problem;
        return std::nullopt;
    }
    return state;
}

} // namespace SeatingJson
