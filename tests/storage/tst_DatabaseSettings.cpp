#include "storage/DatabaseSettings.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Where the database file lies and where its password comes from.
class TestDatabaseSettings : public QObject
{
    Q_OBJECT

private:
    static void writeFile(const QString &fileName, const QByteArray &content)
    {
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private slots:
    void cleanup() { qunsetenv("R5_DATABASE_PASSWORD"); }

    void password_data()
    {
        QTest::addColumn<QByteArray>("environment");
        QTest::addColumn<QByteArray>("iniFile");
        QTest::addColumn<QString>("password");
        QTest::newRow("default") << QByteArray() << QByteArray() << "pondwater";
        QTest::newRow("ini file") << QByteArray() << QByteArray("[Database]\r\npassword=secret\r\n") << "secret";
        QTest::newRow("ini names in any case, quoted and padded value")
            << QByteArray() << QByteArray("[general]\r\nx=1\r\n[ DATABASE ]\r\n PassWord =  \"two words\" \r\n")
            << "two words";
        QTest::newRow("ini text in Windows-1252")
            << QByteArray() << QByteArray("[Database]\npassword=caf\xe9\x80\n") << "café€";
        QTest::newRow("key in another section")
            << QByteArray() << QByteArray("[Other]\npassword=secret\n[Database]\n") << "pondwater";
        QTest::newRow("environment over ini file")
            << QByteArray("fromenv") << QByteArray("[Database]\npassword=secret\n") << "fromenv";
        QTest::newRow("empty environment ignored")
            << QByteArray("") << QByteArray("[Database]\npassword=secret\n") << "secret";
    }

    void password()
    {
        QFETCH(QByteArray, environment);
        QFETCH(QByteArray, iniFile);
        QFETCH(QString, password);
        TestEnvironment test(TestEnvironment::NoDatabase);
        if (!environment.isNull())
            qputenv("R5_DATABASE_PASSWORD", environment);
        if (!iniFile.isNull())
            writeFile(test.services.folder.path() + "r5VedevEdudu.ini", iniFile);
        QCOMPARE(DatabaseSettings::password(test.services.folder), password);
    }

    void databaseFileIsInTheDataFolder()
    {
        TestEnvironment test(TestEnvironment::NoDatabase);
        QCOMPARE(DatabaseSettings::filePath(test.services.folder), test.services.folder.path() + "Data/R5BTDB.FDB");
    }

    void existingFileIsFoundWithoutRegardToCase()
    {
        TestEnvironment test(TestEnvironment::NoDatabase);
        QVERIFY(QDir(test.folder.path()).mkdir("data"));
        writeFile(test.services.folder.path() + "data/r5btdb.fdb", "x");
        QCOMPARE(DatabaseSettings::filePath(test.services.folder), test.services.folder.path() + "data/r5btdb.fdb");
    }
};

QTEST_GUILESS_MAIN(TestDatabaseSettings)
#include "tst_DatabaseSettings.moc"
