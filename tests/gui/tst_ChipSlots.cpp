/*
 * Runs the whole program through ProgramTestCase and checks the chips beside the clock. The
 * "ichip<n>" label of each slot shows ChipArtwork for the slot's colour, scaled to the size shown.
 * A left click on it advances the colour, and a click on a value label asks for a number through
 * the scripted prompter. Without a database, "btnSaveChip" reports that and opens no dialog.
 * tournament().chips() holds the state that tests set directly or read back after acting on the
 * widgets.
 */
#include "core/Tournament.h"
#include "core/chips/ChipSet.h"
#include "gui/widgets/ChipArtwork.h"
#include "gui/widgets/ClickableLabel.h"
#include "support/ProgramTestCase.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

// The chips beside the clock on the Timer tab: the pictures step through the colours when clicked,
// the values are asked for when clicked, and the value sets need the database.
class TestChipSlots : public ProgramTestCase
{
    Q_OBJECT

    ClickableLabel *picture(int slot) { return widget<ClickableLabel>(QStringLiteral("ichip%1").arg(slot)); }
    QImage shownPicture(int slot) { return picture(slot)->pixmap().toImage(); }
    // The artwork of a colour at the size the chip is shown.
    QImage artwork(int slot, int colour)
    {
        // The artwork is asked for at the displayed pixmap's size so the QImage comparison is
        // exact.
        return ChipArtwork::picture(colour, picture(slot)->pixmap().size()).toImage();
    }
    ChipSet &chips() { return tournament().chips(); }

private slots:
    void defaultsAtStart()
    {
        for (int slot = 0; slot < ChipSet::slotCount; ++slot) {
            // At start, slot n holds colour n.
            QCOMPARE(chips().color(slot), slot);
            QCOMPARE(shownPicture(slot), artwork(slot, slot));
        }
    }

    void tenClicksBringAChipBack()
    {
        // One click takes slot 2 from colour 2 to 3. Nine more clicks give 3 + 9 = 12, which wraps
        // to 2, so the colours cycle through ten values.
        QTest::mouseClick(picture(2), Qt::LeftButton);
        QCOMPARE(chips().color(2), 3);
        QCOMPARE(shownPicture(2), artwork(2, 3));
        for (int click = 1; click < 10; ++click)
            QTest::mouseClick(picture(2), Qt::LeftButton);
        QCOMPARE(chips().color(2), 2);
        QCOMPARE(shownPicture(2), artwork(2, 2));
        // The other slots are not touched.
        QCOMPARE(chips().color(1), 1);
    }

    void colourIndexOutsideTheListShowsNoPicture()
    {
        // Colour 10 shows no picture. From -3, a click gives -2: the colour moves up by one and is
        // not brought into range, so there is still no picture.
        chips().setColor(4, 10);
        QVERIFY(picture(4)->pixmap().isNull());
        chips().setColor(4, -3);
        QTest::mouseClick(picture(4), Qt::LeftButton);
        QCOMPARE(chips().color(4), -2);
        QVERIFY(picture(4)->pixmap().isNull());
    }

    void clickingAValueAsksForANewOne_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("error");
        // " 0025 " is shown as "25" and "-5" is taken. "2.5", 2147483648 (one past the largest
        // 32-bit int) and a cancel each leave the earlier "25" and add an error.
        QTest::newRow("blanks and zeros") << false << QStringLiteral(" 0025 ") << QStringLiteral("25") << QString();
        QTest::newRow("negative") << false << QStringLiteral("-5") << QStringLiteral("-5") << QString();
        QTest::newRow("decimal") << false << QStringLiteral("2.5") << QStringLiteral("25")
                                 << QStringLiteral("Just Numbers Please");
        QTest::newRow("beyond 32 bits") << false << QStringLiteral("2147483648") << QStringLiteral("25")
                                        << QStringLiteral("Just Numbers Please");
        QTest::newRow("cancelled") << true << QString() << QStringLiteral("25")
                                   << QStringLiteral("Just Numbers Please");
    }

    void clickingAValueAsksForANewOne()
    {
        QFETCH(bool, cancel);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, error);
        if (cancel)
            m_env->prompter.answerCancel();
        else
            m_env->prompter.answerText(typed);
        // "lGreen" is the value label of slot 3, which is why chips().value(3) is compared.
        auto *value = widget<ClickableLabel>(QStringLiteral("lGreen"));
        QTest::mouseClick(value, Qt::LeftButton);
        QCOMPARE(value->text(), shown);
        QCOMPARE(chips().value(3), shown);
        const auto &prompts = m_env->prompter.shown;
        QCOMPARE(prompts.first().caption, QStringLiteral("Assign chip value"));
        QCOMPARE(prompts.first().text, QStringLiteral("New Chip Value: "));
        // An accepted value shows only the input prompt. A refused one adds a second prompt of
        // kind Error with the message.
        QCOMPARE(prompts.size(), error.isEmpty() ? 1 : 2);
        if (!error.isEmpty()) {
            QCOMPARE(prompts.last().kind, ScriptedPrompter::Kind::Error);
            QCOMPARE(prompts.last().text, error);
        }
    }

    // A database file the engine cannot open leaves the program without a connection.
    void valueSetsNeedTheDatabase()
    {
        // m_app is released before m_env is replaced, so the old Application is gone before the
        // environment it was built from.
        m_app.reset();
        m_env = std::make_unique<TestEnvironment>(TestEnvironment::NoDatabase);
        // The Data folder and a zero-length database file are created before the program starts,
        // so it finds a file it cannot open.
        QVERIFY(QDir(m_env->folder.path()).mkpath(QStringLiteral("Data")));
        QFile empty(m_env->databaseFile());
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        m_app = std::make_unique<Application>(m_env->services);
        m_app->finishStart();
        QVERIFY(!m_app->databaseConnected());
        // Prompts from start-up are dropped so texts() holds only what the click shows.
        m_env->prompter.clear();

        widget<QPushButton>(QStringLiteral("btnSaveChip"))->click();
        QCOMPARE(m_env->prompter.texts(), QStringList{QStringLiteral("No active Database connection.")});
        QCOMPARE(m_env->prompter.shown.first().kind, ScriptedPrompter::Kind::Information);
        // No "frmChipValue" dialog is created when there is no connection.
        QVERIFY(!mainWindow().findChild<QDialog *>(QStringLiteral("frmChipValue")));
    }
};

QTEST_MAIN(TestChipSlots)
#include "tst_ChipSlots.moc"
