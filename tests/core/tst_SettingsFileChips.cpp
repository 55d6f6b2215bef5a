#include "core/structure/SettingsFile.h"

#include <QTest>

// The chips of a buy-in, a re-buy and an add-on in tournament settings files, beside files written
// before they were kept.
class SettingsFileChips : public QObject
{
    Q_OBJECT

private slots:
    void keptAndReadBack()
    {
        SettingsFileContents written;
        written.name = QStringLiteral("Deepstack");
        written.startChips = 20000;
        written.rebuyChips = 15000;
        written.addOnChips = 2147483647;
        const QByteArray bytes = SettingsFile::toBytes(written);
        QVERIFY(bytes.contains("startchips=20000\r\n"));
        QString error;
        const std::optional<SettingsFileContents> read = SettingsFile::fromBytes(bytes, error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(read->startChips, 20000);
        QCOMPARE(read->rebuyChips, 15000);
        QCOMPARE(read->addOnChips, 2147483647);
    }

    void chipsInOlderAndWrongFiles_data()
    {
        QTest::addColumn<QByteArray>("tournament");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("errorStart");

        QTest::newRow("older file") << QByteArray("name=Old\r\nbuyin=10\r\n") << true << "";
        QTest::newRow("empty value") << QByteArray("name=Old\r\nstartchips=\r\n") << true << "";
        QTest::newRow("negative") << QByteArray("name=Old\r\nrebuychips=-5\r\n") << false
                                  << "the key \"rebuychips\" holds \"-5\"";
        QTest::newRow("not a number") << QByteArray("name=Old\r\naddonchips=many\r\n") << false
                                      << "the key \"addonchips\" holds \"many\"";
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
        QCOMPARE(bool(read), accepted);
        if (accepted) {
            QCOMPARE(read->startChips, 0);
            QCOMPARE(read->rebuyChips, 0);
            QCOMPARE(read->addOnChips, 0);
        } else {
            QVERIFY2(error.startsWith(errorStart), qPrintable(error));
        }
    }
};

QTEST_GUILESS_MAIN(SettingsFileChips)
#include "tst_SettingsFileChips.moc"
