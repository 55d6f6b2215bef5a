/*
 * Checks where ProgramFolder::forProgramIn places a copy's data, settings and plugin folders. A
 * portable copy keeps them beside itself; an installed copy or a source build uses the user's XDG
 * folders, here redirected to a temporary home. init saves HOME and the XDG variables and points
 * them below a fresh temporary root, and cleanup restores them. cleanup also gives write
 * permission back to folders a test made read-only, which has to happen before the root is
 * removed. HeldToPermissions is held only while forProgramIn runs, so that a read-only folder
 * stays read-only even for root. buildFolder fakes a build tree whose marker file names the
 * sources' shipped data folder.
 */
#include "app/ProgramFolder.h"
#include "core/settings/ProgramSettings.h"
#include "storage/DatabaseSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <memory>
#include <optional>

namespace {

// Root writes into any folder whatever its permissions say; without CAP_DAC_OVERRIDE in its effective
// set it is held to them like anyone else. Ordinary users are held to them anyway.
class HeldToPermissions
{
public:
    // For root this clears CAP_DAC_OVERRIDE from the effective set for the object's lifetime. For
    // other users it does nothing.
    HeldToPermissions()
    {
        // Non-root users are already held to folder permissions, so there is nothing to drop.
        if (::geteuid() != 0)
            return;
        // Version 3 of the capability interface uses two data structs, one for each 32-bit half of
        // the capability bits.
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        // If the current capabilities cannot be read, m_dropped stays false and held() reports
        // false for root. The test then skips.
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        // CAP_DAC_OVERRIDE is below 32, so its bit lies in the first struct. Only the effective
        // set is changed, and the permitted set keeps the bit, so it can be restored later.
        reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        m_dropped = ::syscall(SYS_capset, &m_header, reduced) == 0;
    }

    ~HeldToPermissions()
    {
        // The saved sets are written back only when the drop succeeded.
        if (m_dropped)
            ::syscall(SYS_capset, &m_header, m_saved);
    }

    bool held() const { return ::geteuid() != 0 || m_dropped; }

private:
    // This header and m_saved are kept between the constructor and the destructor so the
    // destructor can restore the original sets.
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
    bool m_dropped = false;
};

void writeFile(const QString &fileName, const QByteArray &content)
{
    // Missing parent folders are created, so callers can write deep paths such as
    // sx/extra/second.wav directly.
    QDir().mkpath(QFileInfo(fileName).path());
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray contentOf(const QString &fileName)
{
    QFile file(fileName);
    // A missing or unreadable file reads as empty. The tests rely on this to expect empty content
    // where nothing was copied.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The order matters: cleanup pairs m_saved[i] with variables[i].
const QByteArray variables[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};

} // namespace

// Where a copy of the program keeps its data and settings: beside itself when it is a portable copy in
// a folder it can write, else in the user's own folders (a temporary home here).
class TestProgramFolder : public QObject
{
    Q_OBJECT

    QString root() const { return m_root->path() + QLatin1Char('/'); }
    // The expected user folders end in the same name that initTestCase sets as the application
    // name.
    QString userData() const { return root() + QStringLiteral("home/.local/share/r5VedevEdudu/"); }
    QString userSettings() const { return root() + QStringLiteral("home/.config/r5VedevEdudu/"); }
    QString userDataParent() const { return root() + QStringLiteral("home/.local/share"); }

    // A program folder below the temporary root; with its shipped data beside it when installed.
    QString programFolder(const QString &relativePath, bool installed)
    {
        // The trailing slash matches the form in which ProgramFolder reports its paths, so
        // QCOMPARE can compare the strings directly.
        const QString folder = root() + relativePath + QLatin1Char('/');
        QDir().mkpath(folder);
        // Shipped data in ../share/r5VedevEdudu beside the program folder is what makes a copy
        // count as installed.
        if (installed)
            writeFile(folder + QStringLiteral("../share/r5VedevEdudu/sx/nl.wav"), "shipped sound");
        return folder;
    }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("r5VedevEdudu")); }

    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_root->isValid());
        for (const QByteArray &name : variables)
            m_saved << (qEnvironmentVariableIsSet(name.constData()) ? std::optional(qgetenv(name.constData()))
                                                                    : std::nullopt);
        qputenv("HOME", QFile::encodeName(root() + QStringLiteral("home")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(root() + QStringLiteral("home/.local/share")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root() + QStringLiteral("home/.config")));
    }

    void cleanup()
    {
        // Each variable gets its old value back, or is removed again if it was unset before.
        for (int i = 0; i < m_saved.size(); ++i) {
            if (m_saved.at(i))
                qputenv(variables[i].constData(), *m_saved.at(i));
            else
                qunsetenv(variables[i].constData());
        }
        m_saved.clear();
        // Write permission must be restored before m_root is reset, or the temporary folder could
        // not be removed.
        for (const QString &folder : m_readOnly)
            QFile::setPermissions(folder, QFile::permissions(folder) | QFile::WriteOwner);
        m_readOnly.clear();
        m_root.reset();
    }

    void placement_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("portable");
        // Only a writable folder without shipped data beside it is portable. Both installed rows
        // use the user folders, even when the user may write the program folder.
        QTest::newRow("writable folder: portable") << "club" << false << false << true;
        QTest::newRow("read-only folder") << "disc" << false << true << false;
        QTest::newRow("installed, read-only") << "usr/bin" << true << true << false;
        QTest::newRow("installed in a folder the user may write") << "opt/bin" << true << false << false;
    }

    void placement()
    {
        QFETCH(QString, folder);
        QFETCH(bool, installed);
        QFETCH(bool, readOnly);
        QFETCH(bool, portable);
        const QString program = programFolder(folder, installed);
        if (readOnly) {
            // Owner read and execute only, so the folder cannot be written.
            QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
            m_readOnly << program;
        }

        std::unique_ptr<ProgramFolder> placed;
        {
            // The capability is dropped only inside this block. The destructor restores it before
            // the assertions below.
            HeldToPermissions permissions;
            if (readOnly && !permissions.held())
                QSKIP("Running as root without the right to set aside CAP_DAC_OVERRIDE: no folder is read-only");
            // The result is held in a pointer so that it outlives the block that limits
            // permissions.
            placed = std::make_unique<ProgramFolder>(ProgramFolder::forProgramIn(program));
        }

        // A portable copy keeps data in Data/ and settings in its own folder. Other copies use the
        // user's share and config folders.
        const QString data = portable ? program + QStringLiteral("Data/") : userData();
        const QString settings = portable ? program : userSettings();
        QCOMPARE(placed->path(), program);
        QCOMPARE(placed->dataFolder(), data);
        QVERIFY(QFileInfo(data).isDir());
        QCOMPARE(placed->settingsFolder(), settings);
        // Beside the program first, then where an installed copy keeps them.
        QCOMPARE(placed->pluginFolders(),
                 QStringList({program, QDir::cleanPath(program + QStringLiteral("../lib/r5VedevEdudu")) + u'/'}));
        // Only one of the two data locations is created.
        QCOMPARE(QFileInfo::exists(program + QStringLiteral("Data")), portable);
        QCOMPARE(QFileInfo::exists(userData()), !portable);
        // Only installed rows have a shipped sound to copy. Otherwise the missing file reads as
        // empty.
        QCOMPARE(contentOf(data + QStringLiteral("sx/nl.wav")), installed ? QByteArray("shipped sound") : QByteArray());

        // The database file name is fixed inside the chosen data folder.
        QCOMPARE(DatabaseSettings::filePath(placed->dataFolder()), data + QStringLiteral("R5BTDB.FDB"));
        const ProgramSettings programSettings(placed->settingsFolder());
        // Settings written to the reported settings folder must be the ones the database settings
        // read back.
        writeFile(programSettings.filePath(), "[Database]\npassword=from settings\n");
        QCOMPARE(DatabaseSettings::password(programSettings), QStringLiteral("from settings"));
    }

    // Each start adds the shipped files the user's data folder lacks and replaces none.
    void shippedFilesOnlyFillGaps()
    {
        const QString program = programFolder(QStringLiteral("usr/bin"), true);
        // A shipped file in a nested folder the user lacks must still arrive, while the existing
        // nl.wav and database are left untouched.
        writeFile(program + QStringLiteral("../share/r5VedevEdudu/sx/extra/second.wav"), "second shipped sound");
        writeFile(userData() + QStringLiteral("sx/nl.wav"), "director's own sound");
        writeFile(userData() + QStringLiteral("R5BTDB.FDB"), "director's database");

        const ProgramFolder placed = ProgramFolder::forProgramIn(program);

        QCOMPARE(placed.dataFolder(), userData());
        QCOMPARE(contentOf(userData() + QStringLiteral("sx/nl.wav")), QByteArray("director's own sound"));
        QCOMPARE(contentOf(userData() + QStringLiteral("R5BTDB.FDB")), QByteArray("director's database"));
        QCOMPARE(contentOf(userData() + QStringLiteral("sx/extra/second.wav")), QByteArray("second shipped sound"));
    }

    // The program as built from the sources: its build folder goes with a clean build, so its data
    // lives in the user's folders from the first start on.
    void buildKeepsItsDataInTheUserFolders()
    {
        const QString build = buildFolder();
        const ProgramFolder placed = ProgramFolder::forProgramIn(build);
        QCOMPARE(placed.dataFolder(), userData());
        QCOMPARE(placed.settingsFolder(), userSettings());
        // The shipped sound arrives from the sources' data folder, which the marker names.
        QCOMPARE(contentOf(userData() + QStringLiteral("sx/nl.wav")), QByteArray("shipped sound"));
        QVERIFY(!QFileInfo::exists(build + QStringLiteral("Data")));
        // Plugins are looked for beside the build first.
        QCOMPARE(placed.pluginFolders().constFirst(), build);
    }

    void firstStartOfABuildTakesTheOldData_data()
    {
        QTest::addColumn<QString>("oldFolder");
        // All three spellings of the old folder name are accepted.
        QTest::newRow("data") << "data";
        QTest::newRow("Data") << "Data";
        QTest::newRow("DATA") << "DATA";
    }

    // What an older build kept beside itself is copied once, and stays where it was.
    void firstStartOfABuildTakesTheOldData()
    {
        QFETCH(QString, oldFolder);
        const QString build = buildFolder();
        const QString old = build + oldFolder + u'/';
        writeFile(old + QStringLiteral("R5BTDB.FDB"), "director's database");
        writeFile(old + QStringLiteral("Friday.r5t"), "friday");
        writeFile(old + QStringLiteral("sx/nl.wav"), "director's own sound");
        // The old settings file lies beside the build itself, not in the data folder.
        writeFile(build + ProgramSettings::fileName(), "[Database]\nserver=club\n");

        QCOMPARE(ProgramFolder::forProgramIn(build).dataFolder(), userData());
        QCOMPARE(contentOf(userData() + QStringLiteral("R5BTDB.FDB")), QByteArray("director's database"));
        QCOMPARE(contentOf(userData() + QStringLiteral("Friday.r5t")), QByteArray("friday"));
        QCOMPARE(contentOf(userData() + QStringLiteral("sx/nl.wav")), QByteArray("director's own sound"));
        // A shipped file missing from the old data is added after the copy.
        QCOMPARE(contentOf(userData() + QStringLiteral("sx/warn.wav")), QByteArray("shipped warning"));
        QCOMPARE(contentOf(userSettings() + ProgramSettings::fileName()), QByteArray("[Database]\nserver=club\n"));
        // The old data and settings are copied, not moved, so they stay where they were.
        QCOMPARE(contentOf(old + QStringLiteral("R5BTDB.FDB")), QByteArray("director's database"));
        QCOMPARE(contentOf(build + ProgramSettings::fileName()), QByteArray("[Database]\nserver=club\n"));
        // Nothing of the copy's own making is left beside the user's folder.
        QCOMPARE(QDir(userDataParent()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("r5VedevEdudu")});

        // Later starts leave the user's folder to the user: a deleted file stays deleted.
        QVERIFY(QFile::remove(userData() + QStringLiteral("Friday.r5t")));
        // The old database is changed so that a second copy would show. The unchanged user
        // database proves no copy took place.
        writeFile(old + QStringLiteral("R5BTDB.FDB"), "stale database");
        QCOMPARE(ProgramFolder::forProgramIn(build).dataFolder(), userData());
        QVERIFY(!QFileInfo::exists(userData() + QStringLiteral("Friday.r5t")));
        QCOMPARE(contentOf(userData() + QStringLiteral("R5BTDB.FDB")), QByteArray("director's database"));
    }

    // A user who has run the program before (installed, say) keeps their own data and settings.
    void buildNeverReplacesTheUsersData()
    {
        const QString build = buildFolder();
        writeFile(build + QStringLiteral("data/R5BTDB.FDB"), "build's database");
        writeFile(build + ProgramSettings::fileName(), "build's settings");
        writeFile(userData() + QStringLiteral("R5BTDB.FDB"), "user's database");
        writeFile(userSettings() + ProgramSettings::fileName(), "user's settings");

        QCOMPARE(ProgramFolder::forProgramIn(build).dataFolder(), userData());
        QCOMPARE(contentOf(userData() + QStringLiteral("R5BTDB.FDB")), QByteArray("user's database"));
        QCOMPARE(contentOf(userSettings() + ProgramSettings::fileName()), QByteArray("user's settings"));
        QCOMPARE(contentOf(userData() + QStringLiteral("sx/nl.wav")), QByteArray("shipped sound"));
    }

    // When the old data cannot be copied, this start keeps to it where it is, and the next one tries again.
    void failedCopyKeepsToTheOldFolder()
    {
        const QString build = buildFolder();
        writeFile(build + QStringLiteral("data/R5BTDB.FDB"), "director's database");
        const QString shared = userDataParent();
        // The user's share folder is made read-only, so the user data folder cannot be created and
        // the copy fails.
        QDir().mkpath(shared);
        QVERIFY(QFile::setPermissions(shared, QFile::ReadOwner | QFile::ExeOwner));
        m_readOnly << shared;
        std::optional<ProgramFolder> placed;
        {
            HeldToPermissions permissions;
            if (!permissions.held())
                QSKIP("Running as root without the right to set aside CAP_DAC_OVERRIDE: no folder is read-only");
            // Exactly this warning is expected; any other message would fail the test.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be copied")));
            placed = ProgramFolder::forProgramIn(build);
        }
        // Having failed, this start uses the build's own data folder and keeps its settings beside
        // the build.
        QCOMPARE(placed->dataFolder(), build + QStringLiteral("data/"));
        QCOMPARE(placed->settingsFolder(), build);
        QVERIFY(!QFileInfo::exists(userData()));

        QVERIFY(QFile::setPermissions(shared, QFile::permissions(shared) | QFile::WriteOwner));
        // With write permission back, the next start copies the old data and moves to the user
        // folder.
        QCOMPARE(ProgramFolder::forProgramIn(build).dataFolder(), userData());
        QCOMPARE(contentOf(userData() + QStringLiteral("R5BTDB.FDB")), QByteArray("director's database"));
    }

private:
    // A build folder as CMake leaves it: the marker beside the program names the sources' shipped files.
    QString buildFolder()
    {
        const QString sources = root() + QStringLiteral("sources/");
        writeFile(sources + QStringLiteral("data/sx/nl.wav"), "shipped sound");
        writeFile(sources + QStringLiteral("data/sx/warn.wav"), "shipped warning");
        const QString build = sources + QStringLiteral("build/");
        // The marker's single line is the encoded path of the sources' data folder, followed by a
        // newline.
        writeFile(build + ProgramFolder::buildMarker(), QFile::encodeName(sources + QStringLiteral("data")) + '\n');
        return build;
    }

    std::unique_ptr<QTemporaryDir> m_root;
    // Holds the saved environment values, one per entry of variables, in the same order.
    QList<std::optional<QByteArray>> m_saved;
    QStringList m_readOnly;
};

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_ProgramFolder.moc"
