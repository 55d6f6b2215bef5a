/*
 * Tests the chip counts of a buy-in, re-buy and add-on through SettingsFile::toBytes and
 * SettingsFile::fromBytes. fromBytes returns an empty optional on failure and fills the error
 * string, so every test passes that string as its failure message. One test writes settings and
 * reads them back whole. Another loads a stored older file and walks SettingFields::numbers: every
 * number marked Kept::WhenSet must be absent and read as 0, and the file must be written again
 * byte for byte. A data-driven pair feeds short sections to fromBytes and checks either the chips
 * read or the start of the error.
 */
#include "core/structure/SettingFields.h"
#include "core/structure/SettingsFile.h"

#include <QFile>
#include <QTest>

// The settings added after the first version (the chips of a buy-in, a re-buy and an add-on) in
// tournament settings files, beside files written before they were kept.
class SettingsFileChips : public QObject
{
    Q_OBJECT

private slots:
    void keptAndReadBack()
    {
        SettingsFileContents written;
        written.settings.name = QStringLiteral("Deepstack");
        written.settings.startingChips = 20000;
        written.settings.rebuyChips = 15000;
        // 2147483647 is the largest signed 32-bit value; the top of the range has to survive the
        // round trip, while the "beyond 32 bits" row below is refused at one more.
        written.settings.addOnChips = 2147483647;
        const QByteArray bytes = SettingsFile::toBytes(written);
        // The file key is startchips, not the field name, and each line ends in CR LF.
        QVERIFY(bytes.contains("startchips=20000\r\n"));
        QString error;
        const std::optional<SettingsFileContents> read = SettingsFile::fromBytes(bytes, error);
        QVERIFY2(read, qPrintable(error));
        // The whole settings object is compared, so the name and every other field must come back
        // as well, not only the chips.
        QCOMPARE(read->settings, written.settings);
    }

    // Every setting added later is written only when set: a tournament that does not use it is the
    // file it always was, and such a file reads it as 0.
    void olderFileIsTheSameFileAfterLoadingAndSaving()
    {
        // QFINDTESTDATA looks the file up beside the test; if it is not found, the open fails and
        // the test stops here.
        QFile older(QFINDTESTDATA("CafeFriday.r5t"));
        QVERIFY(older.open(QIODevice::ReadOnly));
        const QByteArray bytes = older.readAll();
        QString error;
        const std::optional<SettingsFileContents> read = SettingsFile::fromBytes(bytes, error);
        QVERIFY2(read, qPrintable(error));
        // Walking the table rather than naming keys means any number later marked WhenSet is
        // checked here without changing the test.
        for (const SettingFields::Number &number : SettingFields::numbers) {
            if (number.kept == SettingFields::Kept::WhenSet) {
                // fileKey serves both as the text searched for and as the failure message.
                QVERIFY2(!bytes.contains(number.fileKey), number.fileKey);
                // The pointer to member in the table entry selects which settings field is read.
                QCOMPARE(read->settings.*number.field, 0);
            }
        }
        // Byte equality holds the writer to the older file's key order and line endings, and to
        // leaving out the unset keys.
        QCOMPARE(SettingsFile::toBytes(*read), bytes);
    }

    void chipsInOlderAndWrongFiles_data()
    {
        QTest::addColumn<QByteArray>("tournament");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("errorStart");

        // A file with no chip key at all reads every chip count as 0.
        QTest::newRow("older file") << QByteArray("name=Old\r\nbuyin=10\r\n") << true << "";
        // An empty value is accepted and read as 0, the same as a missing key.
        QTest::newRow("empty value") << QByteArray("name=Old\r\nstartchips=\r\n") << true << "";
        QTest::newRow("negative") << QByteArray("name=Old\r\nrebuychips=-5\r\n") << false
                                  << "the key \"rebuychips\" holds \"-5\"";
        QTest::newRow("not a number") << QByteArray("name=Old\r\naddonchips=many\r\n") << false
                                      << "the key \"addonchips\" holds \"many\"";
        // Only the key is matched for this row, not the value or what follows it.
        QTest::newRow("beyond 32 bits") << QByteArray("name=Old\r\nstartchips=2147483648\r\n") << false
                                        << "the key \"startchips\"";
    }

    void chipsInOlderAndWrongFiles()
    {
        QFETCH(QByteArray, tournament);
        QFETCH(bool, accepted);
        QFETCH(QString, errorStart);
        QString error;
        const std::optional<SettingsFileContents> read =
            SettingsFile::fromBytes(QByteArray("[Tournament]\r\n") + tournament, error);
        // bool(read) must equal accepted; only accepted rows may be dereferenced below.
        QCOMPARE(bool(read), accepted);
        if (accepted) {
            QCOMPARE(read->settings.startingChips, 0);
            QCOMPARE(read->settings.rebuyChips, 0);
            QCOMPARE(read->settings.addOnChips, 0);
        } else {
            QVERIFY2(error.startsWith(errorStart), qPrintable(error));
        }
    }
};

QTEST_GUILESS_MAIN(SettingsFileChips)
#include "tst_SettingsFileChips.moc"
