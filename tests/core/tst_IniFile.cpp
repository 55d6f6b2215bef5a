/*
 * Tests the Windows-1252 conversion and the INI reader and writer behind the settings files,
 * mostly through data-driven rows. IniFile::fromBytes parses a byte file, optionally capped at a
 * number of entries, and readString or readInteger look names up case-insensitively in the first
 * section of that name. writeString edits the parsed file in place, and toBytes writes it back
 * with CRLF line ends. The layout tests show that comments, blank lines, repeated sections and
 * malformed lines written by hand survive a read-write round trip.
 */
#include "core/settings/IniFile.h"
#include "core/text/Windows1252.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The INI rules settings files are read and written by, and their code page.
class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    // Every row must hold in both directions: the bytes decode to the text, and the text encodes
    // back to the same bytes.
    void windows1252_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII") << QByteArray("Friday 10") << u"Friday 10"_s;
        QTest::newRow("accents") << QByteArray("Caf\xE9 Zo\xEB") << u"Café Zoë"_s;
        QTest::newRow("yen separator") << QByteArray("\xA5") << u"¥"_s;
        QTest::newRow("euro and quotes") << QByteArray("\x80\x93\x94") << u"€“”"_s;
        // Bytes with no character in the code page decode to the code points of equal value and
        // encode back unchanged, so no byte is lost on a round trip.
        QTest::newRow("undefined bytes survive")
            << QByteArray("\x81\x8D\x8F\x90\x9D") << u"\u0081\u008D\u008F\u0090\u009D"_s;
    }

    void windows1252()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(Windows1252::decode(bytes), text);
        QCOMPARE(Windows1252::encode(text), bytes);
    }

    // Each character the code page cannot hold becomes one '?', even the emoji, which is two
    // UTF-16 units.
    void windows1252ReplacesWhatItCannotHold() { QCOMPARE(Windows1252::encode(u"a東b😀c"_s), QByteArray("a?b?c")); }

    void iniReading_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // The reading rules: names match in any case, blanks around names and values are trimmed,
        // and one enclosing pair of matching quotes is removed while blanks inside it are kept.
        QTest::newRow("plain") << QByteArray("[Tournament]\r\nname=Friday\r\n") << u"Tournament"_s << u"name"_s
                               << u"Friday"_s;
        QTest::newRow("names in other case")
            << QByteArray("[TOURNAMENT]\r\nNaMe=Friday\r\n") << u"tournament"_s << u"name"_s << u"Friday"_s;
        QTest::newRow("blanks around key and value") << QByteArray("  [ Tournament ]\r\n\t name \t=  Friday  \r\n")
                                                     << u"Tournament"_s << u"name"_s << u"Friday"_s;
        QTest::newRow("enclosing double quotes")
            << QByteArray("[T]\r\nname=\" Friday \"\r\n") << u"T"_s << u"name"_s << u" Friday "_s;
        QTest::newRow("enclosing single quotes")
            << QByteArray("[T]\r\nname='Friday'\r\n") << u"T"_s << u"name"_s << u"Friday"_s;
        // Only the outermost pair is removed: ""x"" reads as "x".
        QTest::newRow("only one pair of quotes")
            << QByteArray("[T]\r\nname=\"\"x\"\"\r\n") << u"T"_s << u"name"_s << u"\"x\""_s;
        // Quotes that do not enclose the whole value stay as written.
        QTest::newRow("quotes not enclosing")
            << QByteArray("[T]\r\nname=\"Fri\"day\r\n") << u"T"_s << u"name"_s << u"\"Fri\"day"_s;
        // A key repeated in any case is ignored after its first appearance.
        QTest::newRow("first of two keys")
            << QByteArray("[T]\r\nname=first\r\nNAME=second\r\n") << u"T"_s << u"name"_s << u"first"_s;
        // "[t]" names the same section as "[T]", and only the first section of a name is searched,
        // so b is not found and an empty string comes back.
        QTest::newRow("repeated section is not searched")
            << QByteArray("[T]\r\na=1\r\n[U]\r\n[t]\r\nb=2\r\n") << u"T"_s << u"b"_s << QString();
        QTest::newRow("LF only") << QByteArray("[T]\nname=Friday\n") << u"T"_s << u"name"_s << u"Friday"_s;
        QTest::newRow("no line end at the end")
            << QByteArray("[T]\r\nname=Friday") << u"T"_s << u"name"_s << u"Friday"_s;
        // Entries before the first section header, and lines without '=', can never be read.
        QTest::newRow("entry before any section")
            << QByteArray("name=Friday\r\n[T]\r\n") << u"T"_s << u"name"_s << QString();
        QTest::newRow("line without equals") << QByteArray("[T]\r\nname\r\n") << u"T"_s << u"name"_s << QString();
        // The value starts after the first '='; later ones belong to the value.
        QTest::newRow("equals in the value") << QByteArray("[T]\r\nname=a=b\r\n") << u"T"_s << u"name"_s << u"a=b"_s;
    }

    void iniReading()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QCOMPARE(IniFile::fromBytes(file).readString(section, key), value);
    }

    void iniIntegers_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("number");
        // readInteger takes only a whole decimal that fits in 32 bits, after quote removal;
        // anything else gives the default passed in, here 0.
        QTest::newRow("decimal") << QByteArray("25") << 25;
        QTest::newRow("negative") << QByteArray("-5") << -5;
        QTest::newRow("quoted") << QByteArray("\"7\"") << 7;
        QTest::newRow("not a number") << QByteArray("ten") << 0;
        QTest::newRow("number and text") << QByteArray("10abc") << 0;
        // 2147483648 is one more than the largest 32-bit int, so it falls back to the default.
        QTest::newRow("beyond 32 bits") << QByteArray("2147483648") << 0;
        QTest::newRow("empty") << QByteArray() << 0;
    }

    void iniIntegers()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, number);
        QCOMPARE(IniFile::fromBytes("[T]\r\nbuyin=" + value + "\r\n").readInteger(u"T"_s, u"buyin"_s, 0), number);
    }

    void iniReadingStopsAfterTheLargestNumberOfEntries_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QStringList>("read");
        QTest::addColumn<QString>("unread");
        // Sections count as entries do.
        QTest::newRow("room for all") << 7 << QStringList({u"1"_s, u"2"_s, u"3"_s, u"4"_s}) << QString();
        // A cap of 6 stops before d=4, which is reported as the first unread entry.
        QTest::newRow("stops in the second section")
            << 6 << QStringList({u"1"_s, u"2"_s, u"3"_s, QString()}) << u"B|d|4"_s;
        QTest::newRow("stops at a section") << 4 << QStringList({u"1"_s, u"2"_s, QString(), QString()}) << u"[B]"_s;
        // With a cap of 2 only [A] and a=1 are read, and the repeated key is reported with its own
        // spelling.
        QTest::newRow("a repeated key counts")
            << 2 << QStringList({u"1"_s, QString(), QString(), QString()}) << u"A|A|repeated"_s;
    }

    void iniReadingStopsAfterTheLargestNumberOfEntries()
    {
        QFETCH(int, maximum);
        QFETCH(QStringList, read);
        QFETCH(QString, unread);
        const IniFile ini =
            IniFile::fromBytes("[A]\r\na=1\r\nA=repeated\r\n; no entry\r\nb=2\r\n[B]\r\nc=3\r\nd=4\r\n", maximum);
        QCOMPARE(QStringList({ini.readString(u"A"_s, u"a"_s), ini.readString(u"A"_s, u"b"_s),
                              ini.readString(u"B"_s, u"c"_s), ini.readString(u"B"_s, u"d"_s)}),
                 read);
        const std::optional<IniFile::UnreadEntry> &entry = ini.firstUnreadEntry();
        // The unread entry is shown as "[section]" or "section|key|value", and as empty when the
        // whole file was read.
        const QString stoppedAt = !entry ? QString()
                                  : entry->isSection
                                      ? u"["_s + entry->section + u"]"_s
                                      : QStringList({entry->section, entry->key, entry->value}).join(u'|');
        QCOMPARE(stoppedAt, unread);
    }

    void iniWritingKeepsSectionsTogether()
    {
        IniFile ini;
        ini.writeString(u"A"_s, u"one"_s, u"1"_s);
        ini.writeString(u"B"_s, u"two"_s, u"2"_s);
        // Section names match in any case, so "a" writes into "[A]".
        ini.writeString(u"a"_s, u"three"_s, u"3"_s);
        // A key matched in another case keeps the spelling it was first written with and only
        // takes the new value.
        ini.writeString(u"A"_s, u"ONE"_s, u"changed"_s);
        // CR and LF in a value each become a space, so the value stays on its own line and cannot
        // start a section.
        ini.writeString(u"A"_s, u"broken"_s, u"x\r\n[B]\r\ntwo=injected"_s);
        // New sections are appended in the order they were first written, and each section's keys
        // stay together.
        QCOMPARE(ini.toBytes(), QByteArray("[A]\r\none=changed\r\nthree=3\r\nbroken=x  [B]  two=injected\r\n"
                                           "[B]\r\ntwo=2\r\n"));
    }

    // A file the director wrote by hand keeps, written back, what holds no value where it was; a new
    // key goes after its section's last line, before the blank lines that part it from the next.
    void iniWritingKeepsTheFilesLayout()
    {
        const QByteArray file = "; club station\r\n\r\n[Database]\r\n; the server in the back room\r\n"
                                "server=192.168.1.20\r\nSERVER=ignored\r\n\r\n[LiveView]\r\nPort=8080\r\n"
                                "[database]\r\nuser=in a repeated section\r\nno equals sign\r\n";
        IniFile ini = IniFile::fromBytes(file);
        // Unchanged, the file writes back byte for byte, comments, blank lines, ignored key and
        // line without '=' included.
        QCOMPARE(ini.toBytes(), file);
        // Lines ending in LF alone are written back with CRLF.
        QCOMPARE(IniFile::fromBytes("[A]\na=1\n\n; LF only\n").toBytes(),
                 QByteArray("[A]\r\na=1\r\n\r\n; LF only\r\n"));

        // "database" matches the first "[Database]" section, not the repeated one further down,
        // and the new key lands after "SERVER=ignored" and before the blank line.
        ini.writeString(u"database"_s, u"user"_s, u"clubstation"_s);
        // An existing key keeps its spelling "Port" and only its value changes.
        ini.writeString(u"LiveView"_s, u"port"_s, u"9000"_s);
        ini.writeString(u"TournamentScreen"_s, u"screen"_s, u"HDMI-1"_s);
        QCOMPARE(ini.toBytes(), QByteArray("; club station\r\n\r\n[Database]\r\n; the server in the back room\r\n"
                                           "server=192.168.1.20\r\nSERVER=ignored\r\nuser=clubstation\r\n\r\n"
                                           "[LiveView]\r\nPort=9000\r\n[database]\r\nuser=in a repeated section\r\n"
                                           "no equals sign\r\n[TournamentScreen]\r\nscreen=HDMI-1\r\n"));
        // A value written this way reads back from the written bytes.
        QCOMPARE(IniFile::fromBytes(ini.toBytes()).readString(u"Database"_s, u"user"_s), u"clubstation"_s);
    }

    void iniValuesReadBackAsWritten_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("plain") << u"Friday"_s << QByteArray("name=Friday");
        // Values that reading would change, by trimming blanks or removing an enclosing pair of
        // quotes, are written inside double quotes.
        QTest::newRow("blanks around") << u" Friday "_s << QByteArray("name=\" Friday \"");
        QTest::newRow("tab in front") << u"\tFriday"_s << QByteArray("name=\"\tFriday\"");
        QTest::newRow("quoted") << u"\"Big\""_s << QByteArray("name=\"\"Big\"\"");
        QTest::newRow("single quotes") << u"'Big'"_s << QByteArray("name=\"'Big'\"");
        // A quote that does not enclose the value is left bare, since reading keeps it as written.
        QTest::newRow("quote inside") << u"The \"Big\" one"_s << QByteArray("name=The \"Big\" one");
    }

    void iniValuesReadBackAsWritten()
    {
        QFETCH(QString, value);
        QFETCH(QByteArray, line);
        IniFile ini;
        ini.writeString(u"Tournament"_s, u"name"_s, value);
        // Both the exact line and the value read back are checked, so the quoting has to be just
        // enough.
        QCOMPARE(ini.toBytes(), "[Tournament]\r\n" + line + "\r\n");
        QCOMPARE(IniFile::fromBytes(ini.toBytes()).readString(u"Tournament"_s, u"name"_s), value);
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_IniFile.moc"
