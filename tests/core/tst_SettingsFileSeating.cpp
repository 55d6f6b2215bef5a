/*
 * Tests how SettingsFile keeps SeatingSettings. Each row sets the seats per table, the optional
 * final-table seats and the balance value, writes the settings with toBytes, checks either the
 * exact key lines or their absence, and reads the bytes back into equal settings. A stored older
 * file must read as a default-constructed SeatingSettings and be written again unchanged.
 * Out-of-range or non-numeric values make fromBytes return no contents, with an error that starts
 * by naming the key and the value it holds.
 */
#include "core/structure/SettingsFile.h"

#include <QFile>
#include <QTest>

// How the room is seated in tournament settings files: written only when set, read back as written,
// absent in older files (the defaults), refused when out of range.
class SettingsFileSeating : public QObject
{
    Q_OBJECT

private slots:
    void keptAndReadBack_data()
    {
        QTest::addColumn<int>("seats");
        QTest::addColumn<int>("finalSeats");
        QTest::addColumn<int>("balanceAt");
        QTest::addColumn<QByteArray>("written");

        // 0 final seats: not set, the final table has as many as any.
        QTest::newRow("defaults") << 10 << 0 << 2 << QByteArray();
        // 9 differs from the default 10, so only the seats line is written; finalseats and
        // balanceat stay out.
        QTest::newRow("nine handed") << 9 << 0 << 2 << QByteArray("seats=9\r\n");
        QTest::newRow("final table set") << 10 << 10 << 2 << QByteArray("finalseats=10\r\n");
        // All three differ from the defaults, and the row matches them as one run, so the writer
        // must keep the order seats, finalseats, balanceat.
        QTest::newRow("all set") << 8 << 9 << 3 << QByteArray("seats=8\r\nfinalseats=9\r\nbalanceat=3\r\n");
    }

    void keptAndReadBack()
    {
        QFETCH(int, seats);
        QFETCH(int, finalSeats);
        QFETCH(int, balanceAt);
        QFETCH(QByteArray, written);
        SettingsFileContents contents;
        contents.settings.name = QStringLiteral("Friday");
        contents.settings.seating.seatsPerTable = seats;
        // For 0 the field is left as a fresh SeatingSettings has it, so the "defaults" and "nine
        // handed" rows keep the unset final table.
        if (finalSeats > 0)
            contents.settings.seating.finalTableSeats = finalSeats;
        contents.settings.seating.balanceAt = balanceAt;
        const QByteArray bytes = SettingsFile::toBytes(contents);
        if (written.isEmpty()) {
            // The "seats=" check also fails on a finalseats line, since the longer key contains
            // it.
            for (const char *key : {"seats=", "finalseats=", "balanceat="})
                QVERIFY2(!bytes.contains(key), key);
        } else {
            // The written bytes are shown on failure to make a missing line easy to find.
            QVERIFY2(bytes.contains(written), bytes.constData());
        }
        QString error;
        const std::optional<SettingsFileContents> read = SettingsFile::fromBytes(bytes, error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(read->settings, contents.settings);
    }

    void olderFileReadsTheDefaultsAndStaysTheSame()
    {
        QFile older(QFINDTESTDATA("CafeFriday.r5t"));
        QVERIFY(older.open(QIODevice::ReadOnly));
        const QByteArray bytes = older.readAll();
        QString error;
        const std::optional<SettingsFileContents> read = SettingsFile::fromBytes(bytes, error);
        QVERIFY2(read, qPrintable(error));
        // Comparing with a default-constructed SeatingSettings covers every seating field at once.
        QCOMPARE(read->settings.seating, SeatingSettings());
        QCOMPARE(SettingsFile::toBytes(*read), bytes);
    }

    void wrongValuesRefuseTheFile_data()
    {
        QTest::addColumn<QByteArray>("tournament");
        QTest::addColumn<QString>("errorStart");

        // 1 and 13 are refused, while 8, 9 and 10 are kept in the rows above.
        QTest::newRow("one seat") << QByteArray("seats=1\r\n") << "the key \"seats\" holds \"1\"";
        QTest::newRow("thirteen seats") << QByteArray("seats=13\r\n") << "the key \"seats\" holds \"13\"";
        QTest::newRow("final table of letters")
            << QByteArray("finalseats=ten\r\n") << "the key \"finalseats\" holds \"ten\"";
        // A file may not hold finalseats=0, although 0 in the rows above means not set: an unset
        // final table is written as no line at all.
        QTest::newRow("final table of 0") << QByteArray("finalseats=0\r\n") << "the key \"finalseats\" holds \"0\"";
        // 1 and 5 are refused here, while 2 and 3 are kept above.
        QTest::newRow("balance at 1") << QByteArray("balanceat=1\r\n") << "the key \"balanceat\" holds \"1\"";
        QTest::newRow("balance at 5") << QByteArray("balanceat=5\r\n") << "the key \"balanceat\" holds \"5\"";
    }

    void wrongValuesRefuseTheFile()
    {
        QFETCH(QByteArray, tournament);
        QFETCH(QString, errorStart);
        QString error;
        const std::optional<SettingsFileContents> read =
            SettingsFile::fromBytes(QByteArray("[Tournament]\r\nname=Old\r\n") + tournament, error);
        QVERIFY(!read);
        QVERIFY2(error.startsWith(errorStart), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(SettingsFileSeating)
#include "tst_SettingsFileSeating.moc"
