#include "core/settings/ProgramSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

const ProgramSetting<QString> password{u"Database"_s, u"password"_s, u"pondwater"_s};
const ProgramSetting<quint16> port{u"LiveView"_s, u"Port"_s, 8080};
const ProgramSetting<qint32> offset{u"Window"_s, u"x"_s, 100};
const ProgramSetting<QString> screen{u"TournamentScreen"_s, u"screen"_s};

QByteArray contentOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ino_t inodeOf(const QString &fileName)
{
    struct stat status;
    return ::stat(QFile::encodeName(fileName).constData(), &status) == 0 ? status.st_ino : 0;
}

bool write(const QString &fileName, const QByteArray &content)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

// The program's settings file read and written through typed keys, as the director may also edit it.
class TestProgramSettings : public QObject
{
    Q_OBJECT

    QString folder() const { return m_folder->path() + u'/'; }

private slots:
    void init() { m_folder = std::make_unique<QTemporaryDir>(); }

    void typedValues_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("password");
        QTest::addColumn<quint16>("port");
        QTest::addColumn<qint32>("offset");
        QTest::newRow("no file: the defaults") << QByteArray() << u"pondwater"_s << quint16(8080) << 100;
        QTest::newRow("written values") << QByteArray("[Database]\r\npassword=secret\r\n[LiveView]\r\nPort=9000\r\n"
                                                      "[Window]\r\nx=-1920\r\n")
                                        << u"secret"_s << quint16(9000) << -1920;
        QTest::newRow("names in any case, padded and quoted")
            << QByteArray("[ database ]\nPASSWORD = \" two words \" \n[liveview]\nport= 0 \n") << u" two words "_s
            << quint16(0) << 100;
        QTest::newRow("an empty value is a value")
            << QByteArray("[Database]\npassword=\n") << QString() << quint16(8080) << 100;
        QTest::newRow("beyond the type's range")
            << QByteArray("[LiveView]\nPort=70000\n[Window]\nx=2147483648\n") << u"pondwater"_s << quint16(8080) << 100;
        QTest::newRow("not a number") << QByteArray("[LiveView]\nPort=80a\n[Window]\nx=0x10\n") << u"pondwater"_s
                                      << quint16(8080) << 100;
        QTest::newRow("negative port") << QByteArray("[LiveView]\nPort=-1\n") << u"pondwater"_s << quint16(8080) << 100;
    }

    void typedValues()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, password);
        QFETCH(quint16, port);
        QFETCH(qint32, offset);
        const ProgramSettings settings(folder());
        if (!file.isNull())
            QVERIFY(write(settings.filePath(), file));
        QCOMPARE(settings.value(::password), password);
        QCOMPARE(settings.value(::port), port);
        QCOMPARE(settings.value(::offset), offset);
    }

    // A change goes into the file at once, in its Windows layout, and leaves what else it holds.
    void changesAreWrittenIntoTheFileAsItIs()
    {
        ProgramSettings settings(folder());
        QVERIFY(write(settings.filePath(), "; the club's station\r\n[Database]\r\nserver=192.168.1.20\r\n"));
        QVERIFY(settings.setValue(screen, u"HDMI-1"_s));
        QCOMPARE(contentOf(settings.filePath()),
                 QByteArray("; the club's station\r\n[Database]\r\nserver=192.168.1.20\r\n"
                            "[TournamentScreen]\r\nscreen=HDMI-1\r\n"));

        // The director edits the file while the program runs; the program's next change keeps the edit.
        QVERIFY(write(settings.filePath(),
                      "[Database]\r\nserver=192.168.1.21\r\n[TournamentScreen]\r\nscreen=HDMI-1\r\n"
                      "[LiveView]\r\nPort=8181\r\n"));
        QCOMPARE(settings.value(port), quint16(8181));
        QVERIFY(settings.setValue(offset, -5));
        QCOMPARE(contentOf(settings.filePath()),
                 QByteArray("[Database]\r\nserver=192.168.1.21\r\n[TournamentScreen]\r\nscreen=HDMI-1\r\n"
                            "[LiveView]\r\nPort=8181\r\n[Window]\r\nx=-5\r\n"));
        QCOMPARE(ProgramSettings(folder()).value(offset), -5);

        // The same value again leaves the file untouched (a written file is a new one).
        const ino_t written = inodeOf(settings.filePath());
        QVERIFY(settings.setValue(offset, -5));
        QCOMPARE(inodeOf(settings.filePath()), written);

        // Removed by hand: the defaults again.
        QVERIFY(QFile::remove(settings.filePath()));
        QCOMPARE(settings.value(port), quint16(8080));
    }

    // A value that would break the file's lines is kept on one line, and read back as written.
    void awkwardTextsRoundTrip()
    {
        ProgramSettings settings(folder());
        const QString name = u"  \"Café\" = screen \n[Database]\npassword=stolen"_s;
        QVERIFY(settings.setValue(screen, name));
        const ProgramSettings again(folder());
        QCOMPARE(again.value(screen), u"  \"Café\" = screen  [Database] password=stolen"_s);
        QCOMPARE(again.value(password), u"pondwater"_s);
    }

    // A file that is there but cannot be read stands for the defaults and is never replaced.
    void unreadableFileIsLeftAsItIs()
    {
        ProgramSettings settings(folder());
        QVERIFY(QDir().mkpath(settings.filePath()));
        QCOMPARE(settings.value(port), quint16(8080));
        QVERIFY(!settings.setValue(port, quint16(9000)));
        QVERIFY(QFileInfo(settings.filePath()).isDir());
    }

    // A change that cannot be written is not kept in memory either: what is read is what the file holds.
    void failedWriteKeepsNothing()
    {
        ProgramSettings settings(folder() + u"missing folder/"_s);
        QVERIFY(!settings.setValue(port, quint16(9000)));
        QCOMPARE(settings.value(port), quint16(8080));
    }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
};

QTEST_GUILESS_MAIN(TestProgramSettings)
#include "tst_ProgramSettings.moc"
