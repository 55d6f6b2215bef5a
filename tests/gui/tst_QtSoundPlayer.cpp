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
// the program plays on in silence and says why once.
class TestQtSoundPlayer : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: nothing before it in this process has played a sound.
    void audioLibrariesComeWithTheFirstSound()
    {
        QVERIFY(!audioLibrariesLoaded());
        QtSoundPlayer player({u"/nonexistent/"_s, QStringLiteral(R5_PLUGIN_FOLDER)});
        player.play(u"/nonexistent/sound.wav"_s);
        QVERIFY(!audioLibrariesLoaded());

        player.play(QStringLiteral(R5_SOUND_FILE));
        QVERIFY(audioLibrariesLoaded());
        player.play(QStringLiteral(R5_SOUND_FILE));
    }

    void missingPluginIsReportedOnce()
    {
        QTemporaryDir empty;
        QtSoundPlayer player({empty.path() + u"/"_s});
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
        player.play(QStringLiteral(R5_SOUND_FILE));
        player.play(QStringLiteral(R5_SOUND_FILE));
        qInstallMessageHandler(previous);

        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(u"r5sound.so is in none of "_s + empty.path()),
                 qPrintable(warnings.first()));
    }

    void pluginThatCannotBeLoadedIsReportedOnce()
    {
        QTemporaryDir folder;
        QFile notALibrary(folder.filePath(u"r5sound.so"_s));
        QVERIFY(notALibrary.open(QIODevice::WriteOnly));
        notALibrary.write("not a library");
        notALibrary.close();
        QtSoundPlayer player({folder.path() + u"/"_s});
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
        player.play(QStringLiteral(R5_SOUND_FILE));
        player.play(QStringLiteral(R5_SOUND_FILE));
        qInstallMessageHandler(previous);

        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(u"r5sound.so"_s), qPrintable(warnings.first()));
    }
};

QTEST_GUILESS_MAIN(TestQtSoundPlayer)
#include "tst_QtSoundPlayer.moc"
