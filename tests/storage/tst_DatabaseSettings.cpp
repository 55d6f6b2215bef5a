/*
 * Tests how DatabaseSettings derives the database password, location and file path. It reads the
 * settings file ProgramSettings places in a temporary program folder, and the R5_DATABASE_PASSWORD
 * environment variable. Each test builds its own ProgramFiles folder, and cleanup unsets the
 * variable so a row cannot leak it into the next. Rows cover ini parsing details, the embedded
 * file used when no server is named, and refusal of server or database values that could alter the
 * connection string.
 */
#include "core/settings/ProgramSettings.h"
#include "storage/DatabaseSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Where the database lies, who connects to it and where the password comes from.
class TestDatabaseSettings : public QObject
{
    Q_OBJECT

private:
    // A program folder of its own: the settings beside the program, the database in its Data folder.
    struct ProgramFiles
    {
        // The folder member is constructed before the body runs, so mkpath can use its path;
        // everything is removed with the ProgramFiles.
        ProgramFiles() { QDir(folder.path()).mkpath(QStringLiteral("Data")); }
        // The trailing slash lets file names be appended directly.
        QString path() const { return folder.path() + QLatin1Char('/'); }
        QString dataFolder() const { return path() + QStringLiteral("Data/"); }
        QString settingsFile() const { return ProgramSettings(path()).filePath(); }

        QTemporaryDir folder;
    };

    // The content is written as raw bytes, so rows control line endings and encoding exactly.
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
        // With no variable and no file, the built-in default applies.
        QTest::newRow("default") << QByteArray() << QByteArray() << "pondwater";
        QTest::newRow("ini file") << QByteArray() << QByteArray("[Database]\r\npassword=secret\r\n") << "secret";
        QTest::newRow("ini names in any case, quoted and padded value")
            << QByteArray() << QByteArray("[general]\r\nx=1\r\n[ DATABASE ]\r\n PassWord =  \"two words\" \r\n")
            << "two words";
        // Bytes that are not valid UTF-8 must still come out as the row's expected text.
        QTest::newRow("ini text in Windows-1252")
            << QByteArray() << QByteArray("[Database]\npassword=caf\xe9\x80\n") << "café€";
        QTest::newRow("key in another section")
            << QByteArray() << QByteArray("[Other]\npassword=secret\n[Database]\n") << "pondwater";
        QTest::newRow("environment over ini file")
            << QByteArray("fromenv") << QByteArray("[Database]\npassword=secret\n") << "fromenv";
        // QByteArray("") is not null, so the variable is set but empty, and the file's value must
        // still win.
        QTest::newRow("empty environment ignored")
            << QByteArray("") << QByteArray("[Database]\npassword=secret\n") << "secret";
    }

    void password()
    {
        QFETCH(QByteArray, environment);
        QFETCH(QByteArray, iniFile);
        QFETCH(QString, password);
        ProgramFiles test;
        // A null array leaves the variable unset; an empty one still sets it.
        if (!environment.isNull())
            qputenv("R5_DATABASE_PASSWORD", environment);
        if (!iniFile.isNull())
            writeFile(test.settingsFile(), iniFile);
        QCOMPARE(DatabaseSettings::password(ProgramSettings(test.path())), password);
    }

    void location_data()
    {
        QTest::addColumn<QByteArray>("iniFile");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QByteArray>("connectionString");
        QTest::newRow("no ini file: the embedded file") << QByteArray() << ""
                                                        << "<data>R5BTDB.FDB"
                                                        << "SYSDBA" << QByteArray("<data>R5BTDB.FDB");
        // database and user are ignored unless server is also given.
        QTest::newRow("database and user without server change nothing")
            << QByteArray("[Database]\nDatabase=club\nuser=clubuser\n") << ""
            << "<data>R5BTDB.FDB"
            << "SYSDBA" << QByteArray("<data>R5BTDB.FDB");
        QTest::newRow("server with port, path and user")
            << QByteArray("[Database]\r\nserver = bar.local/3051\r\ndatabase=\"/srv/firebird/club.fdb\"\r\n"
                          "user=clubuser\r\npassword=secret\r\n")
            << "bar.local/3051"
            << "/srv/firebird/club.fdb"
            << "clubuser" << QByteArray("bar.local/3051:/srv/firebird/club.fdb");
        QTest::newRow("server and alias, user left out")
            << QByteArray("[DATABASE]\nSERVER=192.168.1.20\nDATABASE=club\n") << "192.168.1.20"
            << "club"
            << "SYSDBA" << QByteArray("192.168.1.20:club");
    }

    void location()
    {
        QFETCH(QByteArray, iniFile);
        QFETCH(QString, server);
        QFETCH(QString, database);
        QFETCH(QString, user);
        QFETCH(QByteArray, connectionString);
        ProgramFiles test;
        if (!iniFile.isNull())
            writeFile(test.settingsFile(), iniFile);
        // Every row takes its password from the environment, so each expects the same value
        // whatever its file says.
        qputenv("R5_DATABASE_PASSWORD", "fromenv");
        const QString dataFolder = test.dataFolder();
        database.replace("<data>", dataFolder);
        // The connection string is bytes, so the data folder is encoded with QFile::encodeName
        // before it is substituted.
        connectionString.replace("<data>", QFile::encodeName(dataFolder));

        const DatabaseLocation location = DatabaseSettings::location(test.dataFolder(), ProgramSettings(test.path()));
        QCOMPARE(location.server, server);
        QCOMPARE(location.isServer(), !server.isEmpty());
        QCOMPARE(location.database, database);
        QCOMPARE(location.user, user);
        QCOMPARE(location.password, QStringLiteral("fromenv"));
        QCOMPARE(location.problem(), QString());
        // A server location gives server:database; the embedded one gives just the file path.
        QCOMPARE(location.connectionString(), connectionString);
    }

    void serverSettingThatCouldChangeTheConnectionIsRefused_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("problem");
        const QString notAHost = QStringLiteral("The [Database] setting server=%1 is not a host name or address, "
                                                "optionally followed by /port");
        QTest::newRow("port after a colon") << "bar:3050"
                                            << "club" << notAHost.arg("bar:3050");
        QTest::newRow("port out of range") << "bar/70000"
                                           << "club" << notAHost.arg("bar/70000");
        QTest::newRow("a second host") << "bar/3050/x"
                                       << "club" << notAHost.arg("bar/3050/x");
        QTest::newRow("blank inside") << "bar local"
                                      << "club" << notAHost.arg("bar local");
        QTest::newRow("protocol prefix") << "inet://bar"
                                         << "club" << notAHost.arg("inet://bar");
        QTest::newRow("no database") << "bar"
                                     << "  "
                                     << "The [Database] settings name the server bar but no database on it (database=)";
        QTest::newRow("control character in the database")
            << "bar"
            << "club\nx"
            << "The [Database] setting database= holds control characters";
    }

    void serverSettingThatCouldChangeTheConnectionIsRefused()
    {
        QFETCH(QString, server);
        QFETCH(QString, database);
        QFETCH(QString, problem);
        // The location carries a password so the check below can show the problem text never
        // repeats it.
        const DatabaseLocation location{server, database, QStringLiteral("clubuser"), QStringLiteral("secret")};
        QCOMPARE(location.problem(), problem);
        QVERIFY(!problem.contains(QStringLiteral("secret")));
    }

    void databaseFileIsInTheDataFolder()
    {
        ProgramFiles test;
        QCOMPARE(DatabaseSettings::filePath(test.dataFolder()), test.path() + "Data/R5BTDB.FDB");
    }

    // A file that exists under a lower-case name is returned as named on disk, not with the
    // default capitalisation.
    void existingFileIsFoundWithoutRegardToCase()
    {
        QTemporaryDir folder;
        const QString dataFolder = folder.path() + QStringLiteral("/data/");
        QVERIFY(QDir(folder.path()).mkdir("data"));
        writeFile(dataFolder + "r5btdb.fdb", "x");
        QCOMPARE(DatabaseSettings::filePath(dataFolder), dataFolder + "r5btdb.fdb");
    }
};

QTEST_GUILESS_MAIN(TestDatabaseSettings)
#include "tst_DatabaseSettings.moc"
