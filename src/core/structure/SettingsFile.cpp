#include "core/structure/SettingsFile.h"

#include "core/settings/IniFile.h"
#include "core/structure/SeparatedField.h"
#include "core/structure/SettingFields.h"
#include "core/structure/SettingRanges.h"
#include "core/text/StoredText.h"
#include "core/text/WholeNumber.h"

#include <QFile>
#include <QTextBoundaryFinder>

#include <utility>

namespace {

const QString tournamentSection = QStringLiteral("Tournament");
const QString levelSection = QStringLiteral("Level");
const QString nameKey = QStringLiteral("name");
// The seating's keys, each written only when it differs from what a file without it reads as.
const QString seatsKey = QStringLiteral("seats");
const QString finalSeatsKey = QStringLiteral("finalseats");
const QString balanceAtKey = QStringLiteral("balanceat");
constexpr qsizetype seatingKeys = 3;
const QString extension = QStringLiteral(".r5t");
// The longest file name the file systems take is 255 bytes of the file system's encoding; replacing
// a file goes through a temporary one named like it with seven characters more.
constexpr qsizetype maximumFileNameBytes = 255 - 7;

// Every section and key a full file holds, with as much room again for what other programs add.
constexpr qsizetype maximumEntries =
    2
    * (2 + 1 + SettingFields::inSettingsFile + seatingKeys + TournamentSettings::places + SettingRanges::maximumLevels);

QString levelKey(int number)
{
    return QStringLiteral("Level%1").arg(number);
}

QString percentageKey(int place)
{
    return QStringLiteral("Player%1").arg(place);
}

IniFile toIni(const SettingsFileContents &contents)
{
    const TournamentSettings::Values &settings = contents.settings;
    IniFile ini;
    ini.writeString(tournamentSection, nameKey, settings.name);
    for (const SettingFields::Number &number : SettingFields::numbers) {
        const qint32 value = settings.*number.field;
        if (number.kept == SettingFields::Kept::Always || (number.kept == SettingFields::Kept::WhenSet && value != 0))
            ini.writeInteger(tournamentSection, QLatin1String(number.fileKey), value);
    }
    const SeatingSettings &seating = settings.seating;
    const SeatingSettings unset;
    if (seating.seatsPerTable != unset.seatsPerTable)
        ini.writeInteger(tournamentSection, seatsKey, seating.seatsPerTable);
    if (seating.finalTableSeats)
        ini.writeInteger(tournamentSection, finalSeatsKey, *seating.finalTableSeats);
    if (seating.balanceAt != unset.balanceAt)
        ini.writeInteger(tournamentSection, balanceAtKey, seating.balanceAt);
    for (qsizetype index = 0; index < contents.levels.size(); ++index)
        ini.writeString(levelSection, levelKey(static_cast<int>(index) + 1),
                        SettingsFile::levelRecord(contents.levels[index]));
    for (int place = 1; place <= TournamentSettings::places; ++place)
        ini.writeInteger(tournamentSection, percentageKey(place), settings.percentages[place - 1]);
    return ini;
}

// Values are quoted in messages, long ones only in part.
QString excerpt(const QString &value)
{
    constexpr qsizetype shown = 40;
    return value.size() <= shown ? value : value.first(shown) + QChar(0x2026);
}

QString badValue(const QString &key, const QString &value, const QString &why)
{
    return QStringLiteral("the key \"%1\" holds \"%2\", %3").arg(key, excerpt(value), why);
}

QString notInRange(SettingRange range)
{
    return QStringLiteral("not a whole number from %1 to %2")
        .arg(QString::number(range.minimum), QString::number(range.maximum));
}

// A missing or empty key keeps the default, as files of earlier versions without it were read.
bool readNumber(const IniFile &ini, const QString &key, SettingRange range, qint32 &target, QString &error)
{
    const QString text = ini.readString(tournamentSection, key);
    if (text.isEmpty())
        return true;
    const std::optional<qint32> number = parseWholeNumber(text);
    if (!number || !range.contains(*number)) {
        error = badValue(key, text, QStringLiteral("which is ") + notInRange(range));
        return false;
    }
    target = *number;
    return true;
}

bool readSeating(const IniFile &ini, SeatingSettings &seating, QString &error)
{
    if (!readNumber(ini, seatsKey, SeatingSettings::seatRange, seating.seatsPerTable, error)
        || !readNumber(ini, balanceAtKey, SeatingSettings::balanceRange, seating.balanceAt, error))
        return false;
    qint32 finalSeats = 0;
    if (!readNumber(ini, finalSeatsKey, SeatingSettings::seatRange, finalSeats, error))
        return false;
    if (finalSeats > 0)
        seating.finalTableSeats = finalSeats;
    return true;
}

std::optional<SettingsFileContents> fromIni(const IniFile &ini, QString &error)
{
    const std::optional<IniFile::UnreadEntry> &unread = ini.firstUnreadEntry();
    if (!ini.hasSection(tournamentSection) && !unread) {
        error = QStringLiteral("it has no [Tournament] section, so it is not a tournament settings file");
        return std::nullopt;
    }
    SettingsFileContents contents;
    TournamentSettings::Values &settings = contents.settings;
    settings.name = ini.readString(tournamentSection, nameKey);
    const QString nameProblem =
        StoredText::problem(QStringLiteral("tournament name"), settings.name, StoredText::tournamentNameLength);
    if (!nameProblem.isEmpty()) {
        // The message that shows the reason ends its sentence.
        error = QStringLiteral("the key \"name\" holds \"%1\". %2").arg(excerpt(settings.name), nameProblem.chopped(1));
        return std::nullopt;
    }
    for (const SettingFields::Number &number : SettingFields::numbers) {
        if (number.kept != SettingFields::Kept::WhileRunning
            && !readNumber(ini, QLatin1String(number.fileKey), number.range, settings.*number.field, error))
            return std::nullopt;
    }
    if (!readSeating(ini, settings.seating, error))
        return std::nullopt;
    for (int place = 1; place <= TournamentSettings::places; ++place) {
        if (!readNumber(ini, percentageKey(place), SettingRanges::percentage, settings.percentages[place - 1], error))
            return std::nullopt;
    }
    // One key beyond the largest structure is enough to refuse it; the rest is never looked at.
    for (int number = 1; number <= SettingRanges::maximumLevels + 1; ++number) {
        const QString record = ini.readString(levelSection, levelKey(number));
        if (record.isEmpty())
            break;
        if (number > SettingRanges::maximumLevels) {
            error = badValue(levelKey(number), record,
                             QStringLiteral("but a tournament has at most %1 levels")
                                 .arg(QString::number(SettingRanges::maximumLevels)));
            return std::nullopt;
        }
        QString why;
        const std::optional<Level> level = SettingsFile::levelFromRecord(record, why);
        if (!level) {
            error = badValue(levelKey(number), record, why);
            return std::nullopt;
        }
        contents.levels << *level;
    }
    if (unread) {
        const QString beyond = QStringLiteral("one entry more than the %1 a tournament settings file can hold")
                                   .arg(QString::number(maximumEntries));
        error = unread->isSection ? QStringLiteral("the section \"[%1]\" is %2").arg(excerpt(unread->section), beyond)
                                  : badValue(unread->key, unread->value, beyond);
        return std::nullopt;
    }
    return contents;
}

} // namespace

QByteArray SettingsFile::toBytes(const SettingsFileContents &settings)
{
    return toIni(settings).toBytes();
}

std::optional<SettingsFileContents> SettingsFile::fromBytes(const QByteArray &bytes, QString &error)
{
    return fromIni(IniFile::fromBytes(bytes, maximumEntries), error);
}

QString SettingsFile::levelRecord(const Level &level)
{
    const QString fields[] = {LevelText::blind(level.ante),
                              LevelText::blind(level.smallBlind),
                              LevelText::blind(level.bigBlind),
                              QString(),
                              QString(),
                              LevelText::pause(level.pauseAfter)};
    QString record;
    for (const QString &field : fields)
        record += field + levelFieldSeparator;
    // A leading separator (an empty ante) puts the last field out of the field rule's reach; one more
    // at the end brings it back, for earlier versions of the program too.
    if (record.startsWith(levelFieldSeparator))
        record += levelFieldSeparator;
    return record;
}

std::optional<Level> SettingsFile::levelFromRecord(const QString &record, QString &why)
{
    Level level;
    const std::pair<const char *, Blind *> blinds[] = {
        {"ante", &level.ante}, {"small blind", &level.smallBlind}, {"big blind", &level.bigBlind}};
    for (int field = 1; field <= 3; ++field) {
        const auto &[name, blind] = blinds[field - 1];
        const QString text = separatedField(record, levelFieldSeparator, field);
        if (!LevelText::readBlind(text, *blind)) {
            why = QStringLiteral("whose %1 \"%2\" is %3")
                      .arg(QLatin1String(name), excerpt(text), notInRange(SettingRanges::blind));
            return std::nullopt;
        }
    }
    // Records with an empty ante were written without the separator that keeps their pause flag in
    // reach; one more reaches it and changes nothing where the flag was in reach already.
    const QString pauseRecord = record.startsWith(levelFieldSeparator) ? record + levelFieldSeparator : record;
    const QString pause = separatedField(pauseRecord, levelFieldSeparator, 6);
    // A record without the flag, or with it out of reach, reads as no pause, as it always has.
    if (!pause.isEmpty() && pause != LevelText::pause(true) && pause != LevelText::pause(false)) {
        why = QStringLiteral("whose pause field \"%1\" is neither \"Yes\" nor \"No\"").arg(excerpt(pause));
        return std::nullopt;
    }
    level.pauseAfter = pause == LevelText::pause(true);
    return level;
}

QString SettingsFile::fileNameFor(const QString &tournamentName)
{
    QString baseName = tournamentName;
    for (QChar &character : baseName) {
        if (character == QLatin1Char('/') || character == QLatin1Char('\\')
            || character.category() == QChar::Other_Control)
            character = QLatin1Char('_');
    }
    // A leading dot hides the file from the open dialog.
    for (qsizetype index = 0; index < baseName.size() && baseName[index] == QLatin1Char('.'); ++index)
        baseName[index] = QLatin1Char('_');
    if (baseName.isEmpty())
        baseName = QStringLiteral("_");

    const qsizetype room = maximumFileNameBytes - QFile::encodeName(extension).size();
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, baseName);
    qsizetype bytes = 0;
    qsizetype start = 0;
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary()) {
        bytes += QFile::encodeName(baseName.sliced(start, end - start)).size();
        if (bytes > room) {
            baseName.truncate(start);
            break;
        }
        start = end;
    }
    return baseName + extension;
}

bool SettingsFile::save(const QString &path, const SettingsFileContents &settings, QString &error)
{
    return toIni(settings).save(path, error);
}

std::optional<SettingsFileContents> SettingsFile::load(const QString &path, QString &error)
{
    IniFile ini;
    if (!ini.load(path, error, maximumEntries))
        return std::nullopt;
    return fromIni(ini, error);
}

std::optional<QString> SettingsFile::storedName(const QString &path)
{
    IniFile ini;
    QString error;
    if (!ini.load(path, error, maximumEntries))
        return std::nullopt;
    return ini.readString(tournamentSection, nameKey);
}
