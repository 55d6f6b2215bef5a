/*
 * Turns the state of a running tournament into an indented JSON document and reads it back. toJson
 * always writes the settings, levels, entrants, clock, live view and seating, and adds chips and
 * undo steps only when there are some; each undo step is stored as its changes against the step
 * after it. fromJson parses the text, then passes one Reader through the reading functions in a
 * fixed order. Later readers rely on what earlier ones filled in, such as the player count, the
 * levels, the pause length and the entrants. The first problem found becomes the one reported.
 */
#include "core/journal/JournalFormat.h"

#include "core/chips/ChipSet.h"
#include "core/prizes/AmountFormat.h"
#include "core/prizes/PlaceResult.h"
#include "core/structure/SettingFields.h"
#include "core/structure/SettingRanges.h"
#include "core/tables/SeatingJson.h"
#include "core/text/DateTime.h"
#include "core/text/StoredText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSet>

#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

// fromJson reads "format" as a whole number from formatVersion to formatVersion, so any other
// value is refused.
constexpr int formatVersion = 1;
// Longer than any name, nickname or amount the program makes; keeps a damaged file from filling memory.
constexpr qsizetype longestText = 1000;
// Caps each entrant list, each undo step's count and each list of positions.
constexpr qsizetype mostEntrants = 100000;

// The blinds and the pause flag as texts, as the file has always held them.
QJsonObject levelObject(const Level &level)
{
    // Written through LevelText, so that readBlind and the comparison with LevelText::pause(true)
    // in readLevels read them back.
    return {{QStringLiteral("ante"), LevelText::blind(level.ante)},
            {QStringLiteral("smallBlind"), LevelText::blind(level.smallBlind)},
            {QStringLiteral("bigBlind"), LevelText::blind(level.bigBlind)},
            {QStringLiteral("pauseAfter"), LevelText::pause(level.pauseAfter)}};
}

// The player's id and the winnings as texts, as the file has always held them.
QJsonObject entrantObject(const Entrant &entrant)
{
    // No player id is written as the empty text; readEntrantList treats a blank id as none and any
    // other text that is not a number as an error.
    const QString playerId = entrant.playerId ? QString::number(*entrant.playerId) : QString();
    return {{QStringLiteral("playerId"), playerId},           {QStringLiteral("nickname"), entrant.nickname},
            {QStringLiteral("firstName"), entrant.firstName}, {QStringLiteral("lastName"), entrant.lastName},
            {QStringLiteral("email"), entrant.email},         {QStringLiteral("place"), entrant.place},
            {QStringLiteral("spent"), entrant.spent},         {QStringLiteral("rebuys"), entrant.rebuys},
            {QStringLiteral("addOns"), entrant.addOns},       {QStringLiteral("won"), wonText(entrant.won)}};
}

// What re-entries and knockouts add to an entrant, only when there is something to keep.
QJsonObject entrantObjectWithEntries(const Entrant &entrant)
{
    QJsonObject object = entrantObject(entrant);
    // The values entry 1, no knockouts and no bounties are left out; when a key is absent,
    // readEntrantList leaves the Entrant's own value.
    if (entrant.entry != 1)
        object.insert(QStringLiteral("entry"), entrant.entry);
    if (entrant.knockouts != 0)
        object.insert(QStringLiteral("knockouts"), entrant.knockouts);
    if (entrant.bounties != 0)
        object.insert(QStringLiteral("bounties"), entrant.bounties);
    return object;
}

QJsonArray entrantsArray(const QList<Entrant> &entrants)
{
    QJsonArray array;
    for (const Entrant &entrant : entrants)
        array.append(entrantObjectWithEntries(entrant));
    return array;
}

// Each step holds only the entrants that differ from the step after it (the last step: from the entrants now)
// and how many entrants there were: a whole list a step made the file grow too fast to write on every action.
QJsonArray undoArray(const QList<EntrantStep> &steps, const QList<Entrant> &now)
{
    QJsonArray array;
    for (qsizetype index = 0; index < steps.size(); ++index) {
        const EntrantStep &step = steps.at(index);
        // The base of comparison: the next step's entrants, or for the last step the entrants now.
        const QList<Entrant> &after = index + 1 < steps.size() ? steps.at(index + 1).entrants : now;
        QJsonArray changed;
        QJsonArray changedAt;
        for (qsizetype entrant = 0; entrant < step.entrants.size(); ++entrant) {
            // An entrant beyond the end of the base is always written: if a step held 5 entrants
            // and the base 3, positions 3 and 4 are always among the changes, so readUndo can
            // rebuild the longer list.
            if (entrant >= after.size() || step.entrants.at(entrant) != after.at(entrant)) {
                changed.append(entrantObjectWithEntries(step.entrants.at(entrant)));
                changedAt.append(entrant);
            }
        }
        QJsonArray amounts;
        for (const QString &amount : step.placeAmounts)
            amounts.append(amount);
        array.append(QJsonObject{{QStringLiteral("action"), step.action},
                                 {QStringLiteral("count"), step.entrants.size()},
                                 {QStringLiteral("entrants"), changed},
                                 {QStringLiteral("at"), changedAt},
                                 {QStringLiteral("nextPlace"), step.nextPlace},
                                 {QStringLiteral("players"), step.players},
                                 {QStringLiteral("prizeMoney"), step.prizeMoney},
                                 {QStringLiteral("prizeTotal"), step.prizeTotal},
                                 {QStringLiteral("placeAmounts"), amounts}});
    }
    return array;
}

QJsonObject clockObject(const ClockSnapshot &clock)
{
    const TournamentRecord &record = clock.record;
    const QJsonObject recordObject{{QStringLiteral("name"), record.name},
                                   {QStringLiteral("id"), record.id},
                                   {QStringLiteral("buyIn"), record.buyIn},
                                   {QStringLiteral("players"), record.players},
                                   {QStringLiteral("start"), record.start},
                                   {QStringLiteral("end"), record.end},
                                   {QStringLiteral("prizeTotal"), record.prizeTotal}};
    // fromJson accepts remainingMilliseconds only up to the whole level, or the whole pause during
    // a scheduled pause.
    return {{QStringLiteral("level"), clock.level},
            {QStringLiteral("levelMinutes"), clock.levelMinutes},
            {QStringLiteral("remainingMilliseconds"), clock.remainingMilliseconds},
            {QStringLiteral("inScheduledPause"), clock.inScheduledPause},
            {QStringLiteral("manualPause"), clock.manualPause},
            {QStringLiteral("record"), recordObject}};
}

// Reads values out of the parsed document and keeps the first thing found wrong.
class Reader
{
public:
    // Empty while nothing has failed; failed() tests exactly that.
    QString problem;

    bool failed() const { return !problem.isEmpty(); }
    // Only the first failure is kept; later calls leave it, so the message names the earliest
    // thing found wrong.
    void fail(const QString &text)
    {
        if (problem.isEmpty())
            problem = text;
    }

    QJsonObject object(const QJsonValue &value, const QString &where, std::initializer_list<const char *> keys)
    {
        // The key names become a set, so both overloads check keys the same way.
        QSet<QString> known;
        for (const char *key : keys)
            known.insert(QLatin1String(key));
        return object(value, where, known);
    }

    QJsonObject object(const QJsonValue &value, const QString &where, const QSet<QString> &known)
    {
        // A value that is not an object gives an empty object, so every later read from it fails
        // as missing, but only this first message is kept.
        if (!value.isObject()) {
            fail(QStringLiteral("%1 is missing or not a group of values").arg(where));
            return {};
        }
        const QJsonObject object = value.toObject();
        // Keys that no reader takes are reported rather than ignored.
        for (const QString &key : object.keys()) {
            if (!known.contains(key))
                fail(QStringLiteral("%1 holds \"%2\", which is not known").arg(where, key));
        }
        return object;
    }

    qint64 integer(const QJsonObject &object, const char *key, const QString &where, qint64 minimum, qint64 maximum)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        const double number = value.toDouble(std::numeric_limits<double>::quiet_NaN());
        // A fraction such as 2.5 fails the trunc test, while 3.0 passes as 3; a missing value or a
        // text fails isDouble.
        if (!value.isDouble() || std::trunc(number) != number || number < double(minimum) || number > double(maximum)) {
            fail(QStringLiteral("\"%1\" in %2 is %3; it must be a whole number from %4 to %5")
                     .arg(QLatin1String(key), where, shown(value))
                     .arg(minimum)
                     .arg(maximum));
            // On failure the minimum is returned, so callers always get a value inside the range
            // and can keep reading.
            return minimum;
        }
        return static_cast<qint64>(number);
    }

    qint32 integer32(const QJsonObject &object, const char *key, const QString &where, SettingRange range)
    {
        // The range bounds come from SettingRange, so the value fits the 32-bit cast.
        return static_cast<qint32>(integer(object, key, where, range.minimum, range.maximum));
    }

    // A date-time the database can store and the program can write back.
    double number(const QJsonObject &object, const char *key, const QString &where)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        // Written as a negated pair of comparisons, so any value that is not between 0 and
        // DateTime::latest is refused.
        if (!value.isDouble() || !(value.toDouble() >= 0 && value.toDouble() <= DateTime::latest)) {
            fail(QStringLiteral("\"%1\" in %2 is %3; it must be a date from 30 December 1899 to 31 December 9999")
                     .arg(QLatin1String(key), where, shown(value)));
            return 0.0;
        }
        return value.toDouble();
    }

    QString text(const QJsonObject &object, const char *key, const QString &where)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        // The length counts the UTF-16 units of the QString.
        if (!value.isString() || value.toString().size() > longestText) {
            fail(QStringLiteral("\"%1\" in %2 must be a text of at most %3 characters")
                     .arg(QLatin1String(key), where)
                     .arg(longestText));
            return {};
        }
        return value.toString();
    }

    Blind blind(const QJsonObject &object, const char *key, const QString &where)
    {
        const QString value = text(object, key, where);
        Blind read;
        // A missing key has already failed in text(), and the empty string it returned then goes
        // to readBlind; only the first message is kept.
        if (!LevelText::readBlind(value, read)) {
            fail(QStringLiteral("\"%1\" in %2 is %3; it must be empty or a whole number from %4 to %5")
                     .arg(QLatin1String(key), where, shown(value))
                     .arg(SettingRanges::blind.minimum)
                     .arg(SettingRanges::blind.maximum));
        }
        return read;
    }

    bool boolean(const QJsonObject &object, const char *key, const QString &where)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        // A missing or non-boolean value reads as false after failing.
        if (!value.isBool())
            fail(QStringLiteral("\"%1\" in %2 must be true or false").arg(QLatin1String(key), where));
        return value.toBool();
    }

    QJsonArray array(const QJsonObject &object, const char *key, const QString &where, qsizetype most)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        // Over-long lists are refused before any entry is read, and the empty array returned makes
        // the callers' loops read nothing.
        if (!value.isArray() || value.toArray().size() > most) {
            fail(QStringLiteral("\"%1\" in %2 must be a list of at most %3 entries")
                     .arg(QLatin1String(key), where)
                     .arg(most));
            return {};
        }
        return value.toArray();
    }

private:
    static QString shown(const QJsonValue &value)
    {
        if (value.isUndefined())
            return QStringLiteral("missing");
        if (value.isDouble())
            return QString::number(value.toDouble(), 'g', 17);
        if (value.isString())
            return QLatin1Char('"') + value.toString().left(40) + QLatin1Char('"');
        // Booleans, lists, groups and null all show as "not a number".
        return QStringLiteral("not a number");
    }
};

void readSettings(Reader &reader, const QJsonObject &root, TournamentSettings::Values &values)
{
    const QString where = QStringLiteral("the settings");
    // The known keys are the three fixed ones plus each number's journalName, so the check follows
    // SettingFields::numbers.
    QSet<QString> known{QStringLiteral("name"), QStringLiteral("percentages"), QStringLiteral("placeAmounts")};
    for (const SettingFields::Number &number : SettingFields::numbers)
        known.insert(QLatin1String(number.journalName));
    const QJsonObject settings = reader.object(root.value(QLatin1String("settings")), where, known);
    values.name = reader.text(settings, "name", where);
    for (const SettingFields::Number &number : SettingFields::numbers) {
        // A setting added later is missing from the journal of a tournament begun before it.
        if (number.kept != SettingFields::Kept::WhenSet || settings.contains(QLatin1String(number.journalName)))
            values.*number.field = reader.integer32(settings, number.journalName, where, number.range);
    }
    const QJsonArray percentages = reader.array(settings, "percentages", where, TournamentSettings::places);
    const QJsonArray amounts = reader.array(settings, "placeAmounts", where, TournamentSettings::places);
    // Stops here so a missing or over-long list is reported by array() rather than as a wrong
    // count.
    if (reader.failed())
        return;
    // Exactly one entry per place is required, not merely at most.
    if (percentages.size() != TournamentSettings::places || amounts.size() != TournamentSettings::places) {
        reader.fail(QStringLiteral("the settings must hold a percentage and an amount for each of the %1 places")
                        .arg(TournamentSettings::places));
        return;
    }
    for (int place = 1; place <= TournamentSettings::places; ++place) {
        const QString placeWhere = QStringLiteral("place %1 of the settings").arg(place);
        // Each list item is wrapped in a one-key object so that integer32 and text check it with
        // their usual messages.
        const QJsonObject percentage{{QStringLiteral("percentage"), percentages.at(place - 1)}};
        const QJsonObject amount{{QStringLiteral("amount"), amounts.at(place - 1)}};
        values.percentages[place - 1] =
            reader.integer32(percentage, "percentage", placeWhere, SettingRanges::percentage);
        values.placeAmounts[place - 1] = reader.text(amount, "amount", placeWhere);
    }
}

void readLevels(Reader &reader, const QJsonObject &root, JournalContents &contents)
{
    // At most SettingRanges::maximumLevels levels; a missing list fails and reads as none.
    const QJsonArray levels = reader.array(root, "levels", QStringLiteral("the journal"), SettingRanges::maximumLevels);
    // Reading stops at the first failure rather than running through the remaining levels.
    for (qsizetype index = 0; index < levels.size() && !reader.failed(); ++index) {
        const QString where = QStringLiteral("level %1").arg(index + 1);
        const QJsonObject object =
            reader.object(levels.at(index), where, {"ante", "smallBlind", "bigBlind", "pauseAfter"});
        // Any flag but "Yes" has always meant no pause.
        contents.levels.append({reader.blind(object, "ante", where), reader.blind(object, "smallBlind", where),
                                reader.blind(object, "bigBlind", where),
                                reader.text(object, "pauseAfter", where) == LevelText::pause(true)});
    }
}

// The entrants of `object` and the next place, with `players` as the number of players.
void readEntrantList(Reader &reader, const QJsonObject &holder, const QString &whose, qint32 players,
                     QList<Entrant> &read, qint32 &nextPlace)
{
    const QJsonArray entrants = reader.array(holder, "entrants", whose, mostEntrants);
    // Places count down from the entrants, whatever the number of players says.
    const SettingRange placeRange{0, qMax(players, static_cast<qint32>(entrants.size()))};
    QSet<qint32> places;
    // Messages for the main list read "entrant 3"; inside an undo step they read "undo step 2
    // entrant 3".
    const QString prefix = whose == QLatin1String("the journal") ? QString() : whose + QLatin1Char(' ');
    for (qsizetype index = 0; index < entrants.size() && !reader.failed(); ++index) {
        const QString where = prefix + QStringLiteral("entrant %1").arg(index + 1);
        const QJsonObject object =
            reader.object(entrants.at(index), where,
                          {"playerId", "nickname", "firstName", "lastName", "email", "place", "spent", "rebuys",
                           "addOns", "won", "entry", "knockouts", "bounties"});
        Entrant entrant;
        // Trimmed, so an id of only spaces counts as none.
        const QString playerId = reader.text(object, "playerId", where).trimmed();
        entrant.nickname = reader.text(object, "nickname", where);
        entrant.firstName = reader.text(object, "firstName", where);
        entrant.lastName = reader.text(object, "lastName", where);
        entrant.email = reader.text(object, "email", where);
        entrant.place = reader.integer32(object, "place", where, placeRange);
        entrant.spent = reader.integer32(object, "spent", where, SettingRanges::prizeMoney);
        entrant.rebuys = reader.integer32(object, "rebuys", where, SettingRange{0, SettingRanges::largest});
        entrant.addOns = reader.integer32(object, "addOns", where, SettingRange{0, SettingRanges::largest});
        const QString won = reader.text(object, "won", where).trimmed();
        // Knockouts and bounties may be 0; entry must be at least 1.
        const SettingRange counted{0, SettingRanges::largest};
        if (object.contains(QLatin1String("entry")))
            entrant.entry = reader.integer32(object, "entry", where, SettingRange{1, SettingRanges::largest});
        if (object.contains(QLatin1String("knockouts")))
            entrant.knockouts = reader.integer32(object, "knockouts", where, counted);
        if (object.contains(QLatin1String("bounties")))
            entrant.bounties = reader.integer32(object, "bounties", where, counted);
        // Stops before parsing once a field failed, so the checks below see only well-formed
        // texts.
        if (reader.failed())
            return;
        bool isNumber = false;
        const qint32 id = playerId.toInt(&isNumber);
        if (isNumber)
            entrant.playerId = id;
        // Written in the locale's amount format.
        if (!won.isEmpty())
            entrant.won = parseAmount(won, QLocale().decimalPoint());
        // Every entrant needs a nickname that is not blank, and a player id, if given, must be a
        // whole number.
        if (entrant.nickname.trimmed().isEmpty() || (!playerId.isEmpty() && !isNumber))
            reader.fail(QStringLiteral("%1 is not a known player: it needs a nickname and a player number").arg(where));
        else if (!won.isEmpty() && !entrant.won)
            reader.fail(QStringLiteral("\"won\" in %1 is \"%2\"; it must be an amount").arg(where, won.left(40)));
        else if (entrant.place > 0 && places.contains(entrant.place))
            reader.fail(QStringLiteral("%1 has place %2, which another entrant holds").arg(where).arg(entrant.place));
        // The entrant is appended even after one of these failures; the failure alone makes
        // fromJson return nothing.
        places.insert(entrant.place);
        read.append(entrant);
    }
    // nextPlace must lie in the same range as the places.
    nextPlace = reader.integer32(holder, "nextPlace", whose, placeRange);
}

void readEntrants(Reader &reader, const QJsonObject &root, JournalContents &contents)
{
    // Uses the players setting, so readSettings must run before this.
    readEntrantList(reader, root, QStringLiteral("the journal"), contents.settings.players, contents.entrants,
                    contents.nextPlace);
}

// What Undo can take back; a journal written before it was kept has none.
void readUndo(Reader &reader, const QJsonObject &root, JournalContents &contents)
{
    // Skipped after an earlier failure or when the key is absent, which leaves no undo steps.
    if (reader.failed() || !root.contains(QLatin1String("undo")))
        return;
    const QJsonArray steps = reader.array(root, "undo", QStringLiteral("the journal"), EntrantHistory::mostSteps);
    // From the last step back, each one's entrants are those of the step after it with its changes.
    QList<Entrant> after = contents.entrants;
    // Sized first so that steps can be filled by index from the last one back.
    contents.undoSteps.resize(steps.size());
    for (qsizetype index = steps.size() - 1; index >= 0 && !reader.failed(); --index) {
        const QString where = QStringLiteral("undo step %1").arg(index + 1);
        const QJsonObject object = reader.object(
            steps.at(index), where,
            {"action", "count", "entrants", "at", "nextPlace", "players", "prizeMoney", "prizeTotal", "placeAmounts"});
        EntrantStep &step = contents.undoSteps[index];
        step.action = reader.text(object, "action", where);
        step.players = reader.integer32(object, "players", where, SettingRanges::players);
        step.prizeMoney = reader.integer32(object, "prizeMoney", where, SettingRanges::prizeMoney);
        step.prizeTotal = reader.integer32(object, "prizeTotal", where, SettingRanges::prizeMoney);
        // Entrants beyond those after it (a list replaced outside the actions) are all among the changes.
        const qint64 count = reader.integer(object, "count", where, 0, mostEntrants);
        QList<Entrant> changed;
        // The step's own number of players, not the settings', bounds its places.
        readEntrantList(reader, object, where, step.players, changed, step.nextPlace);
        // Read after the changed entrants so the two lists can be compared in length.
        const QJsonArray at = reader.array(object, "at", where, mostEntrants);
        if (reader.failed())
            return;
        if (at.size() != changed.size()) {
            reader.fail(QStringLiteral("%1 must say where each of its entrants goes").arg(where));
            return;
        }
        // Starts from the first count entrants of the step after: with count 5 and 3 after it,
        // entrants 0 to 2 are copied and 3 and 4 are filled only by the changes.
        step.entrants = after.mid(0, count);
        const qsizetype kept = step.entrants.size();
        step.entrants.resize(count);
        qsizetype beyond = 0;
        for (qsizetype change = 0; change < at.size() && !reader.failed(); ++change) {
            const QJsonObject position{{QStringLiteral("at"), at.at(change)}};
            // Positions must lie in 0 to count - 1; with count 0 that range is empty, so any
            // position fails.
            const qint64 entrant = reader.integer(position, "at", where, 0, count - 1);
            if (reader.failed())
                break;
            step.entrants[entrant] = changed.at(change);
            // Counts the changes that land in the slots beyond those copied.
            beyond += entrant >= kept ? 1 : 0;
        }
        // With count 5 and 3 kept, exactly 2 changes must land at positions 3 or 4, or the step
        // lacks some of its entrants.
        if (!reader.failed() && beyond != count - kept)
            reader.fail(QStringLiteral("%1 lacks some of its %2 entrants").arg(where).arg(count));
        // This step becomes the base for the step before it.
        after = step.entrants;
        const QJsonArray amounts = reader.array(object, "placeAmounts", where, TournamentSettings::places);
        // An amount for every place is needed here too, not merely at most one each.
        if (!reader.failed() && amounts.size() != TournamentSettings::places)
            reader.fail(QStringLiteral("%1 must hold an amount for each of the %2 places")
                            .arg(where)
                            .arg(TournamentSettings::places));
        for (int place = 1; place <= amounts.size() && !reader.failed(); ++place) {
            const QJsonObject amount{{QStringLiteral("amount"), amounts.at(place - 1)}};
            step.placeAmounts[place - 1] = reader.text(amount, "amount", where);
        }
    }
}

void readClock(Reader &reader, const QJsonObject &root, JournalContents &contents)
{
    const QString where = QStringLiteral("the clock");
    const QJsonObject clock =
        reader.object(root.value(QLatin1String("clock")), where,
                      {"level", "levelMinutes", "remainingMilliseconds", "inScheduledPause", "manualPause", "record"});
    ClockSnapshot &snapshot = contents.clock;
    // The level may run from 0 to the number of levels; with no levels, 0 and 1 are still allowed.
    const qint32 levels = qMax(1, static_cast<qint32>(contents.levels.size()));
    snapshot.level = reader.integer32(clock, "level", where, {0, levels});
    snapshot.levelMinutes = reader.integer32(clock, "levelMinutes", where, SettingRanges::minutes);
    snapshot.inScheduledPause = reader.boolean(clock, "inScheduledPause", where);
    snapshot.manualPause = reader.boolean(clock, "manualPause", where);
    // The remaining time can be no more than the whole pause during a scheduled pause, or the
    // whole level otherwise: 20-minute levels allow up to 1200000 ms. The pause length comes from
    // the settings, so readSettings must run first.
    const qint64 longest =
        qint64(snapshot.inScheduledPause ? contents.settings.pauseMinutes : snapshot.levelMinutes) * 60000;
    snapshot.remainingMilliseconds = reader.integer(clock, "remainingMilliseconds", where, 0, longest);
    const QString recordWhere = QStringLiteral("the record of the clock");
    const QJsonObject record = reader.object(clock.value(QLatin1String("record")), recordWhere,
                                             {"name", "id", "buyIn", "players", "start", "end", "prizeTotal"});
    snapshot.record.name = reader.text(record, "name", recordWhere);
    snapshot.record.id = reader.integer32(record, "id", recordWhere, {0, SettingRanges::largest});
    snapshot.record.buyIn = reader.integer32(record, "buyIn", recordWhere, SettingRanges::buyIn);
    snapshot.record.players = reader.integer32(record, "players", recordWhere, SettingRanges::players);
    snapshot.record.start = reader.number(record, "start", recordWhere);
    snapshot.record.end = reader.number(record, "end", recordWhere);
    snapshot.record.prizeTotal = reader.integer32(record, "prizeTotal", recordWhere, SettingRanges::prizeMoney);
    // Level 0 lies before the first level, where no pause of either kind is accepted.
    if (!reader.failed() && snapshot.level == 0 && (snapshot.inScheduledPause || snapshot.manualPause))
        reader.fail(QStringLiteral("the clock is paused before its first level"));
}

// The chips beside the clock, and the live view; a journal written before they were kept has neither.
void readChipsAndLiveView(Reader &reader, const QJsonObject &root, JournalContents &contents)
{
    const QString where = QStringLiteral("the journal");
    // An absent liveView reads as off without failing; a present value that is not a boolean
    // fails.
    contents.liveView = root.contains(QLatin1String("liveView")) && reader.boolean(root, "liveView", where);
    if (!root.contains(QLatin1String("chips")))
        return;
    const QJsonArray chips = reader.array(root, "chips", where, ChipSet::slotCount);
    // A chip list that is present must hold every slot, not only some.
    if (!reader.failed() && chips.size() != ChipSet::slotCount)
        reader.fail(QStringLiteral("the journal must hold all %1 chips").arg(ChipSet::slotCount));
    for (qsizetype index = 0; index < chips.size() && !reader.failed(); ++index) {
        const QString chipWhere = QStringLiteral("chip %1").arg(index + 1);
        const QJsonObject object = reader.object(chips.at(index), chipWhere, {"value", "color"});
        const JournalContents::Chip chip{
            reader.text(object, "value", chipWhere),
            reader.integer32(object, "color", chipWhere, {std::numeric_limits<qint32>::min(), SettingRanges::largest})};
        // As the chip value sets in the database hold it.
        if (!reader.failed() && !StoredText::problem(QString(), chip.value, StoredText::chipValueLength).isEmpty())
            reader.fail(QStringLiteral("the value of %1 must be a text of at most %2 Western European characters")
                            .arg(chipWhere)
                            .arg(StoredText::chipValueLength));
        contents.chips.append(chip);
    }
}

QJsonArray chipsArray(const QList<JournalContents::Chip> &chips)
{
    QJsonArray array;
    for (const JournalContents::Chip &chip : chips)
        array.append(QJsonObject{{QStringLiteral("value"), chip.value}, {QStringLiteral("color"), chip.color}});
    return array;
}

QJsonObject settingsObject(const TournamentSettings::Values &values)
{
    QJsonArray percentages;
    QJsonArray amounts;
    for (int place = 0; place < TournamentSettings::places; ++place) {
        percentages.append(values.percentages[place]);
        amounts.append(values.placeAmounts[place]);
    }
    QJsonObject settings{{QStringLiteral("name"), values.name},
                         {QStringLiteral("percentages"), percentages},
                         {QStringLiteral("placeAmounts"), amounts}};
    // A setting added later is written only when set, so that a tournament without it journals as it always did.
    for (const SettingFields::Number &number : SettingFields::numbers) {
        // A WhenSet setting at 0 is not written; readSettings then leaves that field as the Values
        // already hold it.
        if (number.kept != SettingFields::Kept::WhenSet || values.*number.field != 0)
            settings.insert(QLatin1String(number.journalName), values.*number.field);
    }
    return settings;
}

// The seating's players are entrants, known by their index in the list.
void readSeating(Reader &reader, const QJsonObject &root, JournalContents &contents)
{
    // Runs after readEntrants, because seats are checked against the number of entrants.
    if (reader.failed() || !root.contains(QLatin1String("seating")))
        return;
    QString problem;
    const std::optional<SeatingState> seating =
        SeatingJson::fromJson(root.value(QLatin1String("seating")).toObject(), problem);
    if (!seating) {
        reader.fail(problem);
        return;
    }
    for (const SeatingTable &table : seating->plan.tables()) {
        for (const int seat : table.occupiedSeats()) {
            // Each seated key must index an entrant; a key equal to the count of entrants or above
            // it is refused.
            if (table.at(seat).key >= contents.entrants.size()) {
                reader.fail(QStringLiteral("%1 holds the player of key %2, but there are %3 entrants")
                                .arg(SeatLocation{table.number(), seat}.text())
                                .arg(table.at(seat).key)
                                .arg(contents.entrants.size()));
                return;
            }
        }
    }
    contents.seating = *seating;
    // The seating's own settings replace those read into the settings, so that both hold the same
    // values.
    contents.settings.seating = seating->settings;
}

} // namespace

namespace JournalFormat {

QByteArray toJson(const JournalContents &contents)
{
    QJsonArray levels;
    for (const Level &level : contents.levels)
        levels.append(levelObject(level));
    // written is kept as a number for reading back; writtenAt is a readable copy that fromJson
    // only checks to be a text.
    QJsonObject root{{QStringLiteral("format"), formatVersion},
                     {QStringLiteral("written"), contents.written},
                     {QStringLiteral("writtenAt"), DateTime::toQDateTime(contents.written).toString(Qt::ISODate)},
                     {QStringLiteral("settings"), settingsObject(contents.settings)},
                     {QStringLiteral("levels"), levels},
                     {QStringLiteral("entrants"), entrantsArray(contents.entrants)},
                     {QStringLiteral("nextPlace"), contents.nextPlace},
                     {QStringLiteral("clock"), clockObject(contents.clock)},
                     {QStringLiteral("liveView"), contents.liveView},
                     {QStringLiteral("seating"), SeatingJson::toJson(contents.seating)}};
    // Chips and undo are written only when there are some, and their readers accept their absence.
    if (!contents.chips.isEmpty())
        root.insert(QStringLiteral("chips"), chipsArray(contents.chips));
    if (!contents.undoSteps.isEmpty())
        root.insert(QStringLiteral("undo"), undoArray(contents.undoSteps, contents.entrants));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<JournalContents> fromJson(const QByteArray &json, QString &problem)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // A parse error gives its message and character offset before any value is read.
    if (document.isNull()) {
        problem = QStringLiteral("it is not readable JSON (%1 at character %2)")
                      .arg(parseError.errorString())
                      .arg(parseError.offset);
        return std::nullopt;
    }
    Reader reader;
    const QJsonObject root =
        reader.object(document.isObject() ? QJsonValue(document.object()) : QJsonValue(), QStringLiteral("the journal"),
                      {"format", "written", "writtenAt", "settings", "levels", "entrants", "nextPlace", "clock",
                       "chips", "liveView", "seating", "undo"});
    JournalContents contents;
    reader.integer(root, "format", QStringLiteral("the journal"), formatVersion, formatVersion);
    contents.written = reader.number(root, "written", QStringLiteral("the journal"));
    reader.text(root, "writtenAt", QStringLiteral("the journal"));
    // The order matters: the entrants need the players setting, the clock needs the levels and the
    // pause length, and the seating and undo need the entrants.
    readSettings(reader, root, contents.settings);
    readLevels(reader, root, contents);
    readEntrants(reader, root, contents);
    readClock(reader, root, contents);
    readChipsAndLiveView(reader, root, contents);
    readSeating(reader, root, contents);
    readUndo(reader, root, contents);
    // The readers carry on with default values after a failure, so only this check decides;
    // contents that are partly read are never returned.
    if (reader.failed()) {
        problem = reader.problem;
        return std::nullopt;
    }
    return contents;
}

} // namespace JournalFormat
