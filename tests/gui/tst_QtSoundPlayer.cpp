#include "gui/QtSoundPlayer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

bool audioLibrariesLoaded()
{
    QFile maps(u"/proc/self/maps"_s);
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

QStringList warnings;

void recordWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg && message.contains(u"no sounds"_s))
        warnings << message;
}

} // namespace

// The audio libraries come with the first sound played, from the sound plugin; without the plugin
// the program plays on in silence and says why once. Either way, and without an audio output, the
// caller learns that nothing could be heard.
class TestQtSoundPlayer : public QObject
{
    Q_OBJECT

private slots:
    // A sound server that is not there: the machine has no audio output.
    void initTestCase() { qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native"); }

    // Runs first: nothing before it in this process has played a sound.
    void audioLibrariesComeWithTheFirstSound()
    {
        QVERIFY(!audioLibrariesLoaded());
        QtSoundPlayer player({u"/nonexistent/"_s, QStringLiteral(R5_PLUGIN_FOLDER)});
        // A missing file is nothing to report.
        QVERIFY(player.play(u"/nonexistent/sound.wav"_s));
        QVERIFY(!audioLibrariesLoaded());

        QVERIFY(!player.play(QStringLiteral(R5_SOUND_FILE)));
        QVERIFY(audioLibrariesLoaded());
        QVERIFY(!player.play(QStringLiteral(R5_SOUND_FILE)));
    }

    void unusablePluginIsReportedOnce_data()
    {
        QTest::addColumn<QByteArray>("pluginFile");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no plugin") << QByteArray() << u"r5sound.so is in none of "_s;
        QTest::newRow("not a library") << QByteArray("not a library") << u"r5sound.so"_s;
    }

    void unusablePluginIsReportedOnce()
    {
        QFETCH(QByteArray, pluginFile);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        if (!pluginFile.isNull()) {
            QFile file(folder.filePath(QtSoundPlayer::pluginFileName));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(pluginFile), pluginFile.size());
        }
        QtSoundPlayer player({folder.path() + u"/"_s});
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
        const bool firstPlayed = player.play(QStringLiteral(R5_SOUND_FILE));
        const bool secondPlayed = player.play(QStringLiteral(R5_SOUND_FILE));
        qInstallMessageHandler(previous);

        QVERIFY(!firstPlayed);
        QVERIFY(!secondPlayed);

        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(reason), qPrintable(warnings.first()));
    }
};

QTEST_GUILESS_MAIN(TestQtSoundPlayer)
#include "tst_QtSoundPlayer.moc"
