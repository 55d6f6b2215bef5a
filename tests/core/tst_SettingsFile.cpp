/*
 * Tests the tournament settings file format through SettingsFile's static functions, which take
 * bytes or text in and give contents, records or a reason for refusal. It covers the rule that
 * picks out a level record's fields, how levels are written and read back, and records laid out
 * the way earlier versions wrote them. It also covers damaged files that still read with defaults,
 * files refused with their exact reason, the limits that are still accepted, and the file name
 * made from a tournament's name. Byte strings are Windows-1252 text, with the level field
 * separator byte between fields.
 */
#include "core/structure/SeparatedField.h"
#include "core/structure/SettingRanges.h"
#include "core/structure/SettingsFile.h"
#include "core/text/StoredText.h"
#include "core/text/Windows1252.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

// Blind and Level must be registered as metatypes before they can be QTest data columns read with
// QFETCH.
Q_DECLARE_METATYPE(Blind)
Q_DECLARE_METATYPE(Level)

namespace {

// A level's fields as the grid and the file show them, joined by '|'.
QString shown(const Level &level)
{
    // An empty blind shows as empty text, so a level may appear as "0|25|50|No" or as "|25||No";
    // two levels compare equal here when all four shown fields match.
    return QStringList({LevelText::blind(level.ante), LevelText::blind(level.smallBlind),
                        LevelText::blind(level.bigBlind), LevelText::pause(level.pauseAfter)})
        .join(u'|');
}

} // namespace

// The settings file format: the field rule of level records, what files read as, what is refused and
// the file name a tournament gets.
class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    // Fields are counted from 1. Field 1 is the text before the first separator, and each later
    // field ends at its own separator or at the end of the text; an index past the last field
    // gives empty text. A leading separator makes field 1 empty and shifts the rest along, and for
    // that text the rows expect field 3 to be out of reach.
    void separatedField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("field");
        const QString s = QString(SettingsFile::levelFieldSeparator);
        QTest::newRow("empty text") << QString() << 1 << QString();
        QTest::newRow("lone separator") << s << 1 << QString();
        QTest::newRow("no separator: field 1 is the whole text") << u"abc"_s << 1 << u"abc"_s;
        QTest::newRow("no separator: no field 2") << u"abc"_s << 2 << QString();
        QTest::newRow("leading separator: field 1 empty") << s + u"a"_s + s + u"b"_s + s << 1 << QString();
        QTest::newRow("leading separator: fields move on") << s + u"a"_s + s + u"b"_s + s << 2 << u"a"_s;
        QTest::newRow("leading separator: last field out of reach") << s + u"a"_s + s + u"b"_s + s << 3 << QString();
        QTest::newRow("two fields without final separator: 1") << u"5"_s + s + u"10"_s << 1 << u"5"_s;
        QTest::newRow("two fields without final separator: 2") << u"5"_s + s + u"10"_s << 2 << u"10"_s;
        QTest::newRow("two fields without final separator: 3") << u"5"_s + s + u"10"_s << 3 << QString();
        const QString six = u"0"_s + s + u"25"_s + s + u"50"_s + s + s + s + u"No"_s + s;
        QTest::newRow("six fields: 1") << six << 1 << u"0"_s;
        QTest::newRow("six fields: 3") << six << 3 << u"50"_s;
        QTest::newRow("six fields: 4 reserved") << six << 4 << QString();
        QTest::newRow("six fields: 6") << six << 6 << u"No"_s;
        QTest::newRow("six fields: no 7") << six << 7 << QString();
    }

    void separatedField()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(QString, field);
        QCOMPARE(::separatedField(text, SettingsFile::levelFieldSeparator, index), field);
    }

    // Level{0, 25, 50, false} is written as six fields, each closed by the separator, with fields
    // 4 and 5 empty and the pause as "No". An empty ante leaves field 1 empty and adds one more
    // separator at the end.
    void levelRecordHasSixFieldsEachEndingInTheSeparator_data()
    {
        QTest::addColumn<Blind>("ante");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ante") << Blind(0)
                              << QByteArray("0\xA5"
                                            "25\xA5"
                                            "50\xA5\xA5\xA5No\xA5");
        QTest::newRow("empty ante: one separator more") << Blind()
                                                        << QByteArray("\xA5"
                                                                      "25\xA5"
                                                                      "50\xA5\xA5\xA5No\xA5\xA5");
    }

    void levelRecordHasSixFieldsEachEndingInTheSeparator()
    {
        QFETCH(Blind, ante);
        QFETCH(QByteArray, bytes);
        // The comparison is made on encoded bytes, so the single byte the separator becomes is
        // checked, not only its character.
        QCOMPARE(Windows1252::encode(SettingsFile::levelRecord(Level{ante, 25, 50, false})), bytes);
    }

    void levelsWithEmptyFieldsSurviveTheirOwnFile_data()
    {
        QTest::addColumn<Level>("level");
        // Bits 0, 1 and 2 of emptyBlinds empty the ante, the small blind and the big blind, and
        // each mask is tried with and without a pause, giving 16 rows named by their shown text.
        // Mask 5, for example, empties the ante and the big blind and, without a pause, shows as
        // "|25||No".
        for (int emptyBlinds = 0; emptyBlinds < 8; ++emptyBlinds) {
            for (const bool pause : {true, false}) {
                const Blind ante = emptyBlinds & 1 ? Blind() : Blind(5);
                const Blind smallBlind = emptyBlinds & 2 ? Blind() : Blind(25);
                const Blind bigBlind = emptyBlinds & 4 ? Blind() : Blind(50);
                const Level level{ante, smallBlind, bigBlind, pause};
                QTest::addRow("%s", qPrintable(shown(level))) << level;
            }
        }
    }

    void levelsWithEmptyFieldsSurviveTheirOwnFile()
    {
        QFETCH(Level, level);
        SettingsFileContents written;
        written.settings.name = u"Friday"_s;
        // The level under test sits between two fixed levels, so a record that spilled into its
        // neighbours would change the count or the order read back.
        written.levels = {Level{0, 10, 20, false}, level, Level{0, 20, 40, true}};
        QString error;
        const std::optional<SettingsFileContents> read = SettingsFile::fromBytes(SettingsFile::toBytes(written), error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(read->levels.size(), 3);
        // A level's number is its place in the structure.
        for (int index = 0; index < 3; ++index)
            QCOMPARE(shown(read->levels[index]), shown(written.levels[index]));
        // Earlier versions read every record by the plain field rule.
        const QString record = SettingsFile::levelRecord(written.levels[1]);
        const QChar s = SettingsFile::levelFieldSeparator;
        QCOMPARE(QStringList({::separatedField(record, s, 1), ::separatedField(record, s, 2),
                              ::separatedField(record, s, 3), ::separatedField(record, s, 6)})
                     .join(u'|'),
                 shown(level));
    }

    // Missing fields read as empty blinds, a missing pause flag reads as No, a sign and leading
    // zeros are dropped so "-0" reads as 0, and a seventh field is ignored. An empty ante without
    // the extra closing separator still has its pause flag found.
    void recordsOfEarlierVersionsRead_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("level");
        const QString s = QString(SettingsFile::levelFieldSeparator);
        QTest::newRow("six fields") << u"0"_s + s + u"25"_s + s + u"50"_s + s + s + s + u"Yes"_s + s
                                    << u"0|25|50|Yes"_s;
        QTest::newRow("empty ante: the pause flag is found")
            << s + u"25"_s + s + u"50"_s + s + s + s + u"Yes"_s + s << u"|25|50|Yes"_s;
        QTest::newRow("empty ante and no pause flag: no pause")
            << s + u"25"_s + s + u"50"_s + s + s + s + s << u"|25|50|No"_s;
        QTest::newRow("leading separator, three fields: the last out of reach")
            << s + u"25"_s + s + u"50"_s + s << u"|25||No"_s;
        QTest::newRow("two fields") << u"5"_s + s + u"10"_s << u"5|10||No"_s;
        QTest::newRow("no separator") << u"5"_s << u"5|||No"_s;
        QTest::newRow("sign and leading zeros: the number")
            << u"007"_s + s + u"+25"_s + s + u"-0"_s + s + s + s + u"No"_s + s << u"7|25|0|No"_s;
        QTest::newRow("seven fields") << u"5"_s + s + u"25"_s + s + u"50"_s + s + s + s + u"Yes"_s + s + u"x"_s + s
                                      << u"5|25|50|Yes"_s;
    }

    void recordsOfEarlierVersionsRead()
    {
        QFETCH(QString, record);
        QFETCH(QString, level);
        QString why;
        const std::optional<Level> read = SettingsFile::levelFromRecord(record, why);
        QVERIFY2(read, qPrintable(why));
        QCOMPARE(shown(*read), level);
    }

    // Every row still reads, and whatever could not be read keeps its default: an empty name, a
    // buy-in of 0, no levels and percentages of 0.
    void malformedFilesReadAsDefaults_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("buyIn");
        QTest::addColumn<int>("levels");
        QTest::addColumn<QString>("firstAnte");

        const QByteArray complete = "[Tournament]\r\nname=Friday\r\nbuyin=10\r\n[Level]\r\nLevel1=5\xA5"
                                    "10\xA5"
                                    "20\xA5\xA5\xA5No\xA5\r\nLevel2=10\xA5"
                                    "20\xA5"
                                    "40\xA5\xA5\xA5Yes\xA5\r\n";
        QTest::newRow("complete") << complete << u"Friday"_s << 10 << 2 << u"5"_s;
        QTest::newRow("truncated in a level record")
            << complete.left(complete.indexOf("Level2") + 10) << u"Friday"_s << 10 << 2 << u"5"_s;
        QTest::newRow("lines without equals")
            << QByteArray("[Tournament]\r\nname Friday\r\nbuyin\r\n[Level]\r\nLevel1\r\n") << QString() << 0 << 0
            << QString();
        QTest::newRow("empty numbers read as missing")
            << QByteArray("[Tournament]\r\nname=Friday\r\nbuyin=\r\nPlayer1=\"\"\r\n") << u"Friday"_s << 0 << 0
            << QString();
        // Levels are read from Level1 upward and stop at the first missing number, so Level3 is
        // never reached; an empty Level1 likewise ends the levels before Level2.
        QTest::newRow("levels with a gap end at the gap")
            << QByteArray("[Tournament]\r\n[Level]\r\nLevel1=1\xA5\r\nLevel3=3\xA5\r\n") << QString() << 0 << 1
            << u"1"_s;
        QTest::newRow("empty first level means no levels")
            << QByteArray("[Tournament]\r\n[Level]\r\nLevel1=\r\nLevel2=3\xA5\r\n") << QString() << 0 << 0 << QString();
        // Keys that the format does not know are skipped in either section, and a Level1 holding
        // only a separator gives one level with an empty ante.
        QTest::newRow("entries of other programs")
            << QByteArray("[Tournament]\r\nname=Friday\r\ncolour=red\r\n[Level]\r\nLevel1=\xA5\r\nnote=x\r\n")
            << u"Friday"_s << 0 << 1 << QString();
    }

    void malformedFilesReadAsDefaults()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, name);
        QFETCH(int, buyIn);
        QFETCH(int, levels);
        QFETCH(QString, firstAnte);
        QString error;
        const std::optional<SettingsFileContents> settings = SettingsFile::fromBytes(file, error);
        QVERIFY2(settings, qPrintable(error));
        QCOMPARE(settings->settings.name, name);
        QCOMPARE(settings->settings.buyIn, buyIn);
        QCOMPARE(settings->levels.size(), levels);
        if (levels > 0)
            QCOMPARE(LevelText::blind(settings->levels.first().ante), firstAnte);
        // No row sets a usable percentage, so every entry must be 0, including Player1 when it
        // holds two quote marks.
        for (qint32 percentage : settings->settings.percentages)
            QCOMPARE(percentage, 0);
    }

    // A file without a [Tournament] section is refused, whatever else it holds. A value out of
    // range is refused with its key, its text and the allowed range. Keys match regardless of case
    // and are named in the reader's own spelling, so BUYIN=-1 is reported as "buyin".
    void nonsenseIsRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");

        const QString notSettings = u"it has no [Tournament] section, so it is not a tournament settings file"_s;
        const QString notMinutes = u"which is not a whole number from 0 to 2147483647"_s;
        const QString notBlind = u"is not a whole number from 0 to 2147483647"_s;
        const QByteArray complete = "[Tournament]\r\nname=Friday\r\nbuyin=10\r\n[Level]\r\n";
        QTest::newRow("truncated in a section name") << complete.left(5) << notSettings;
        QTest::newRow("empty file") << QByteArray() << notSettings;
        QTest::newRow("no sections") << QByteArray("name=Friday\r\nbuyin=10\r\n") << notSettings;
        QTest::newRow("binary noise") << QByteArray::fromHex("00ff5b0a3d5d0d0aa5a5a53d3d00") << notSettings;
        QTest::newRow("only levels") << QByteArray("[Level]\r\nLevel1=1\xA5\r\n") << notSettings;

        QTest::newRow("numbers that are not numbers") << QByteArray("[Tournament]\r\nname=Friday\r\nbuyin=ten\r\n")
                                                      << u"the key \"buyin\" holds \"ten\", "_s + notMinutes;
        QTest::newRow("number and text") << QByteArray("[Tournament]\r\nplayer=10abc\r\n")
                                         << u"the key \"player\" holds \"10abc\", "_s + notMinutes;
        QTest::newRow("negative buy-in") << QByteArray("[Tournament]\r\nBUYIN=-1\r\n")
                                         << u"the key \"buyin\" holds \"-1\", "_s + notMinutes;
        QTest::newRow("negative level minutes")
            << QByteArray("[Tournament]\r\nlevelmin=-5\r\n") << u"the key \"levelmin\" holds \"-5\", "_s + notMinutes;
        QTest::newRow("negative pause minutes")
            << QByteArray("[Tournament]\r\npausemin=-1\r\n") << u"the key \"pausemin\" holds \"-1\", "_s + notMinutes;
        // Prize money takes the whole signed 32-bit range, as its message states, so only
        // 2147483648 and beyond are refused.
        QTest::newRow("price money beyond 32 bits")
            << QByteArray("[Tournament]\r\nprice=2147483648\r\n")
            << u"the key \"price\" holds \"2147483648\", which is not a whole number from -2147483648 to 2147483647"_s;
        const QString notPercentage = u"which is not a whole number from 0 to 100"_s;
        QTest::newRow("percentage over 100") << QByteArray("[Tournament]\r\nPlayer1=60\r\nPlayer2=101\r\n")
                                             << u"the key \"Player2\" holds \"101\", "_s + notPercentage;
        QTest::newRow("negative percentage") << QByteArray("[Tournament]\r\nPlayer20=-1\r\n")
                                             << u"the key \"Player20\" holds \"-1\", "_s + notPercentage;
        // Player1=200 comes first in the file, yet the expected reason names buyin, so the keys
        // are not checked in file order.
        QTest::newRow("the first bad key is named")
            << QByteArray("[Tournament]\r\nPlayer1=200\r\nbuyin=x\r\n[Level]\r\nLevel1=a\xA5\r\n")
            << u"the key \"buyin\" holds \"x\", "_s + notMinutes;

        // A value that is too long is quoted by its first 40 characters and an ellipsis, followed
        // by its full length: 256 here, and 1048576 for the line of 1 << 20 bytes below.
        QTest::newRow("name too long") << "[Tournament]\r\nname=" + QByteArray(256, 'x') + "\r\n"
                                       << u"the key \"name\" holds \""_s + QString(40, u'x')
                                              + u"…\". The tournament name can hold at most 255 characters; this one "
                                                "has 256. Please shorten it"_s;
        QTest::newRow("very long line") << "[Tournament]\r\nname=" + QByteArray(1 << 20, 'x') + "\r\nbuyin=10\r\n"
                                        << u"the key \"name\" holds \""_s + QString(40, u'x')
                                               + u"…\". The tournament name can hold at most 255 characters; this "
                                                 "one has 1048576. Please shorten it"_s;

        // A bad level field is reported with the whole record and the name of the field. The pause
        // must be exactly "Yes" or "No", case included, and a blank before a number makes it no
        // number.
        QTest::newRow("ante that is no number")
            << complete
                   + "Level1=5\xA5"
                     "10\xA5"
                     "20\xA5\xA5\xA5No\xA5\r\n"
                     "Level2=abc\xA5"
                     "20\xA5"
                     "40\xA5\xA5\xA5No\xA5\r\n"
            << u"the key \"Level2\" holds \"abc¥20¥40¥¥¥No¥\", whose ante \"abc\" "_s + notBlind;
        QTest::newRow("negative small blind")
            << complete
                   + "Level1=0\xA5-5\xA5"
                     "10\xA5\r\n"
            << u"the key \"Level1\" holds \"0¥-5¥10¥\", whose small blind \"-5\" "_s + notBlind;
        QTest::newRow("big blind beyond 32 bits")
            << complete
                   + "Level1=0\xA5"
                     "1\xA5"
                     "99999999999\xA5\r\n"
            << u"the key \"Level1\" holds \"0¥1¥99999999999¥\", whose big blind \"99999999999\" "_s + notBlind;
        QTest::newRow("blind with blanks")
            << complete
                   + "Level1=0\xA5 1\xA5"
                     "2\xA5\r\n"
            << u"the key \"Level1\" holds \"0¥ 1¥2¥\", whose small blind \" 1\" "_s + notBlind;
        QTest::newRow("pause flag in other case")
            << complete
                   + "Level1=0\xA5"
                     "1\xA5"
                     "2\xA5\xA5\xA5yes\xA5\r\n"
            << u"the key \"Level1\" holds \"0¥1¥2¥¥¥yes¥\", whose pause field \"yes\" is neither \"Yes\" nor \"No\""_s;
        // Every byte below 0x20 other than CR and LF, then 0x81 and 0xFF, goes into one ante. The
        // reason must quote them as Windows1252::decode gives them, with none dropped.
        QByteArray controlBytes;
        for (int byte = 0; byte < 0x20; ++byte) {
            if (byte != '\r' && byte != '\n')
                controlBytes += static_cast<char>(byte);
        }
        const QString controlText = u"a"_s + Windows1252::decode(controlBytes) + u"\u0081ÿ"_s;
        QTest::newRow("bytes outside the printable range")
            << "[Tournament]\r\nbuyin=10\r\n[Level]\r\nLevel1=a" + controlBytes + "\x81\xFF\xA5\r\n"
            << u"the key \"Level1\" holds \""_s + controlText + u"¥\", whose ante \""_s + controlText + u"\" "_s
                   + notBlind;

        // maximumLevels + 5 records follow the header. The reason names Level1001 and a limit of
        // 1000, so every record up to the limit is taken and the next one is refused.
        QByteArray levels = complete;
        for (int level = 1; level <= SettingRanges::maximumLevels + 5; ++level)
            levels += "Level" + QByteArray::number(level)
                      + "=0\xA5"
                        "1\xA5"
                        "2\xA5\xA5\xA5No\xA5\r\n";
        QTest::newRow("more levels than a tournament has")
            << levels << u"the key \"Level1001\" holds \"0¥1¥2¥¥¥No¥\", but a tournament has at most 1000 levels"_s;
        // The expected keys fit if the section header counts as an entry: [Tournament] plus note1
        // to note2071 makes 2072, so note2072 is the first refused. In the next row, [Tournament],
        // name and [s1] to [s2070] make 2072, so [s2071] is refused.
        QByteArray entries = "[Tournament]\r\n";
        for (int entry = 1; entry <= 3000; ++entry)
            entries += "note" + QByteArray::number(entry) + "=x\r\n";
        QTest::newRow("more entries than a settings file holds")
            << entries
            << u"the key \"note2072\" holds \"x\", one entry more than the 2072 a tournament settings file can hold"_s;
        // Each costs memory as an entry does, a repeated one time.
        QByteArray sections = "[Tournament]\r\nname=Friday\r\n";
        for (int section = 1; section <= 3000; ++section)
            sections += "[s" + QByteArray::number(section) + "]\r\n";
        QTest::newRow("more sections than a settings file holds")
            << sections
            << u"the section \"[s2071]\" is one entry more than the 2072 a tournament settings file can hold"_s;
    }

    void nonsenseIsRefused()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        QString error;
        QVERIFY(!SettingsFile::fromBytes(file, error));
        QCOMPARE(error, reason);
    }

    // Each value at its limit is accepted: a name of exactly tournamentNameLength characters, a
    // buy-in of 2147483647, prize money of -2147483648, a player count written "+7", zero minutes,
    // percentages of 100 and 0, and exactly maximumLevels levels, each with an empty ante and
    // small blind.
    void edgeValuesAreTaken()
    {
        QByteArray file = "[Tournament]\r\nname=" + QByteArray(StoredText::tournamentNameLength, 'x')
                          + "\r\nbuyin=2147483647\r\nprice=-2147483648\r\nplayer=+7\r\nlevelmin=0\r\npausemin=0\r\n"
                            "Player1=100\r\nPlayer2=0\r\n[Level]\r\n";
        for (int level = 1; level <= SettingRanges::maximumLevels; ++level)
            file += "Level" + QByteArray::number(level)
                    + "=\xA5\xA5"
                      "2147483647\xA5\xA5\xA5Yes\xA5\r\n";
        QString error;
        const std::optional<SettingsFileContents> settings = SettingsFile::fromBytes(file, error);
        QVERIFY2(settings, qPrintable(error));
        QCOMPARE(settings->settings.name.size(), StoredText::tournamentNameLength);
        QCOMPARE(settings->settings.buyIn, 2147483647);
        // Written this way because the literal 2147483648 does not fit an int, so negating it
        // would give a wider type.
        QCOMPARE(settings->settings.prizeMoney, -2147483647 - 1);
        QCOMPARE(settings->settings.players, 7);
        QCOMPARE(settings->settings.levelMinutes, 0);
        QCOMPARE(settings->settings.pauseMinutes, 0);
        QCOMPARE(settings->settings.percentages[0], 100);
        QCOMPARE(settings->levels.size(), SettingRanges::maximumLevels);
        const Level &last = settings->levels.last();
        QCOMPARE(last, (Level{std::nullopt, std::nullopt, 2147483647, true}));
    }

    // The name gains ".r5t". Slashes, backslashes and control characters, DEL and C1 included,
    // become '_', as does each dot at the start; accents, blanks and inner dots stay. The rows fit
    // a limit of 244 UTF-8 bytes for the name part: 244 'x', 122 two-byte 'é', 81 three-byte '€',
    // or 81 pairs of 'e' and a two-byte combining accent. The pairs are never split, so a lone 'e'
    // is not added even though it would fit at 244 bytes.
    void fileNameStaysInItsFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain") << u"Friday"_s << u"Friday.r5t"_s;
        QTest::newRow("accents and blanks kept") << u" Café 5€ "_s << u" Café 5€ .r5t"_s;
        QTest::newRow("slash") << u"Friday/Saturday"_s << u"Friday_Saturday.r5t"_s;
        QTest::newRow("parent folder") << u"../../etc/passwd"_s << u"___.._etc_passwd.r5t"_s;
        QTest::newRow("only dots") << u".."_s << u"__.r5t"_s;
        QTest::newRow("backslash") << u"..\\up"_s << u"___up.r5t"_s;
        QTest::newRow("hidden") << u".hidden"_s << u"_hidden.r5t"_s;
        QTest::newRow("dots inside kept") << u"Fri.day."_s << u"Fri.day..r5t"_s;
        QTest::newRow("control characters") << u"a\nb\tc"_s << u"a_b_c.r5t"_s;
        QTest::newRow("delete and C1 controls") << u"a\u007Fb\u0085c"_s << u"a_b_c.r5t"_s;
        QTest::newRow("300 letters") << QString(300, u'x') << QString(244, u'x') + u".r5t"_s;
        QTest::newRow("two bytes a letter") << QString(200, u'é') << QString(122, u'é') + u".r5t"_s;
        QTest::newRow("three bytes a letter") << QString(100, u'€') << QString(81, u'€') + u".r5t"_s;
        QTest::newRow("accent as a second character stays with its letter")
            << u"e\u0301"_s.repeated(100) << u"e\u0301"_s.repeated(81) + u".r5t"_s;
        QTest::newRow("just within the limit") << QString(244, u'x') << QString(244, u'x') + u".r5t"_s;
    }

    void fileNameStaysInItsFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        QCOMPARE(SettingsFile::fileNameFor(name), fileName);
        // Room for the seven characters a save's temporary file adds, within the 255 bytes of a name.
        QVERIFY(QFile::encodeName(fileName).size() + 7 <= 255);
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_SettingsFile.moc"
