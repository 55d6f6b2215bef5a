/*
 * Converts tournament settings to and from an ini file: the general values and the twenty payout
 * percentages under Tournament, and one Level<n> record per blind level under Level. Each level
 * record joins its fields with levelFieldSeparator and is read back by field position with
 * SeparatedField. save and load go through IniFile on disk, and toBytes and fromBytes make the
 * same round trip in memory.
 */
#include "structure/SettingsFile.h"

#include "app/IniFile.h"
#include "structure/SeparatedField.h"

namespace {

const QString tournamentSection = QStringLiteral("Tournament");
const QString levelSection = QStringLiteral("Level");

QString levelKey(int number)
{
    return QStringLiteral("Level%1").arg(number);
}

QString percentageKey(int place)
{
    return QStringLiteral("Player%1").arg(place);
}

IniFile toIni(const TournamentSettings &settings)
{
    IniFile ini;
    ini.writeString(tournamentSection, QStringLiteral("name"), settings.name);
    ini.writeInteger(tournamentSection, QStringLiteral("buyin"), settings.buyIn);
    ini.writeInteger(tournamentSection, QStringLiteral("price"), settings.price);
    ini.writeInteger(tournamentSection, QStringLiteral("player"), settings.player);
    ini.writeInteger(tournamentSection, QStringLiteral("levelmin"), settings.levelMin);
    ini.writeInteger(tournamentSection, QStringLiteral("pausemin"), settings.pauseMin);
    // Keys come from each level's row, while fromIni reads from Level1 upward and stops at the
    // first empty record, so levels after a gap in the row numbers are not read back.
    for (const LevelTexts &level : settings.levels)
        ini.writeString(levelSection, levelKey(level.row), SettingsFile::levelRecord(level));
    for (int place = 1; place <= TournamentSettings::places; ++place)
        ini.writeInteger(tournamentSection, percentageKey(place), settings.percentages[place - 1]);
    return ini;
}

TournamentSettings fromIni(const IniFile &ini)
{
    TournamentSettings settings;
    settings.name = ini.readString(tournamentSection, QStringLiteral("name"));
    settings.buyIn = ini.readInteger(tournamentSection, QStringLiteral("buyin"), 0);
    settings.price = ini.readInteger(tournamentSection, QStringLiteral("price"), 0);
    settings.player = ini.readInteger(tournamentSection, QStringLiteral("player"), 0);
    settings.levelMin = ini.readInteger(tournamentSection, QStringLiteral("levelmin"), 0);
    settings.pauseMin = ini.readInteger(tournamentSection, QStringLiteral("pausemin"), 0);
    // Ends at the first empty record; levelRecord always ends in a separator, so no stored level
    // reads as empty.
    for (int number = 1;; ++number) {
        const QString record = ini.readString(levelSection, levelKey(number));
        if (record.isEmpty())
            break;
        settings.levels << SettingsFile::levelFromRecord(number, record);
    }
    for (int place = 1; place <= TournamentSettings::places; ++place)
        settings.percentages[place - 1] = ini.readInteger(tournamentSection, percentageKey(place), 0);
    return settings;
}

} // namespace

QByteArray SettingsFile::toBytes(const TournamentSettings &settings)
{
    return toIni(settings).toBytes();
}

TournamentSettings SettingsFile::fromBytes(const QByteArray &bytes)
{
    return fromIni(IniFile::fromBytes(bytes));
}

QString SettingsFile::levelRecord(const LevelTexts &level)
{
    // Fields four and five are written empty; the reader takes ante and blinds from fields one to
    // three and the pause flag from field six. With | as the separator, ante 10, blinds 25 and 50
    // and pause 1 give 10|25|50|||1|.
    const QString fields[] = {level.ante, level.smallBlind, level.bigBlind, QString(), QString(), level.pauseAfter};
    QString record;
    for (const QString &field : fields)
        record += field + levelFieldSeparator;
    // A leading separator (an empty ante) puts the last field out of the field rule's reach; one more
    // at the end brings it back, for earlier versions of the program too.
    if (record.startsWith(levelFieldSeparator))
        record += levelFieldSeparator;
    return record;
}

LevelTexts SettingsFile::levelFromRecord(int row, const QString &record)
{
    // Records with an empty ante were written without the separator that keeps their pause flag in
    // reach; one more reaches it and changes nothing where the flag was in reach already.
    const QString pauseRecord = record.startsWith(levelFieldSeparator) ? record + levelFieldSeparator : record;
    // The ante and blinds are read from the record as stored; only the pause flag reads the padded
    // copy.
    return LevelTexts{row, SeparatedField(record, levelFieldSeparator, 1),
                      SeparatedField(record, levelFieldSeparator, 2), SeparatedField(record, levelFieldSeparator, 3),
                      SeparatedField(pauseRecord, levelFieldSeparator, 6)};
}

QString SettingsFile::fileNameFor(const QString &tournamentName)
{
    // Slashes, backslashes and control characters become underscores, so the result stays a single
    // file name within the folder it is joined to: "Friday/Night" gives "Friday_Night.r5t".
    QString baseName = tournamentName;
    for (QChar &character : baseName) {
        if (character == QLatin1Char('/') || character == QLatin1Char('\\') || character.unicode() < 0x20)
            character = QLatin1Char('_');
    }
    return baseName + QStringLiteral(".r5t");
}

bool SettingsFile::save(const QString &path, const TournamentSettings &settings, QString &error)
{
    return toIni(settings).save(path, error);
}

std::optional<TournamentSettings> SettingsFile::load(const QString &path, QString &error)
{
    IniFile ini;
    // On failure error holds the reason and no settings are returned.
    if (!ini.load(path, error))
        return std::nullopt;
    return fromIni(ini);
}
