/*
 * Checks on which screen the program opens its tournament screen, and that the choice is written
 * back to the settings file. Each data row may first write a screen name into that file. The
 * program then opens the screen, and the test checks that it is full screen on the expected
 * monitor and covers that monitor's rectangle. Finally it reloads the file to see the screen now
 * remembered, with an unrelated value left as it was.
 */
#include "core/settings/IniFile.h"
#include "gui/TournamentScreen.h"
#include "support/OffscreenScreens.h"
#include "support/ProgramTestCase.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

// With more screens than the director's, the room's screen opens full screen on another one: the one
// it was last on while that is still attached, or else the first other one.
class ScreenPlacementTest : public ProgramTestCase
{
    Q_OBJECT

private slots:
    void opensOnTheRoomsScreen_data()
    {
        // kept is the screen name written to the settings file first, where empty means none is
        // written; expected is the name of the screen the window must end up on.
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing kept yet") << ""
                                          << "RoomA";
        QTest::newRow("kept screen") << "RoomB"
                                     << "RoomB";
        // A kept name that matches no attached screen falls back to RoomA, which comes after
        // Director in the list main sets up.
        QTest::newRow("kept screen gone") << "Attic"
                                          << "RoomA";
        // A kept name that is the director's own screen is honoured, not swapped for another one.
        QTest::newRow("kept: the director's own") << "Director"
                                                  << "Director";
    }

    void opensOnTheRoomsScreen()
    {
        QFETCH(QString, kept);
        QFETCH(QString, expected);
        // The rows rest on exactly the three screens that main creates.
        QCOMPARE(QGuiApplication::screens().size(), 3);
        const QString settingsFile = m_env->services.settings.filePath();
        // An empty kept leaves the settings file untouched, so that row starts without a
        // remembered screen.
        if (!kept.isEmpty()) {
            IniFile ini;
            // A value in another section is written too, so the reload below can show that storing
            // the screen keeps the rest of the file.
            ini.writeString(QStringLiteral("Database"), QStringLiteral("password"), QStringLiteral("kept as it was"));
            ini.writeString(QStringLiteral("TournamentScreen"), QStringLiteral("screen"), kept);
            QString error;
            QVERIFY2(ini.save(settingsFile, error), qPrintable(error));
        }
        TournamentScreen &screen = m_app->openTournamentScreen();
        QVERIFY(screen.isFullScreen());
        QCOMPARE(screen.screen()->name(), expected);
        // For RoomA this means a 1920×1080 window at x 1024.
        QCOMPARE(screen.geometry(), screen.screen()->geometry());
        screen.close();

        // After closing, the file must name the screen actually used, so in the fallback row Attic
        // is replaced by RoomA.
        IniFile written;
        QString error;
        QVERIFY2(written.load(settingsFile, error), qPrintable(error));
        QCOMPARE(written.readString(QStringLiteral("TournamentScreen"), QStringLiteral("screen")), expected);
        if (!kept.isEmpty())
            QCOMPARE(written.readString(QStringLiteral("Database"), QStringLiteral("password")),
                     QStringLiteral("kept as it was"));
    }
};

// Three screens side by side on the offscreen platform: the director's first.
int main(int argc, char **argv)
{
    return runOnScreens<ScreenPlacementTest>(argc, argv, R"({"screens": [
        {"name": "Director", "x": 0, "y": 0, "width": 1024, "height": 768},
        {"name": "RoomA", "x": 1024, "y": 0, "width": 1920, "height": 1080},
        {"name": "RoomB", "x": 2944, "y": 0, "width": 1280, "height": 720}]})");
}

#include "tst_ScreenPlacement.moc"
