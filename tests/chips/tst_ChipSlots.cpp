/*
 * Checks the Timer tab's chip pictures and values as ChipSlots drives them. Each test starts a
 * fresh program in init and ends it in cleanup, so clicks and queued answers from one test do not
 * reach the next. timer points at the Timer tab of that program. Pictures are compared by turning
 * the shown pixmap and ChipArtwork's picture for the expected colour into images.
 */
#include "gui/widgets/ClickableLabel.h"
#include "app/ProgramWindows.h"
#include "gui/TimerTab.h"
#include "gui/ufrmMainr5VedevEdudu.h"
#include "gui/chips/ChipArtwork.h"
#include "gui/chips/ChipSlots.h"
#include "gui/chips/ufrmChipValue.h"
#include "support/ProgramTestCase.h"

#include <QPushButton>
#include <QTest>

class TestChipSlots : public ProgramTestCase
{
    Q_OBJECT

    QImage shownPicture(int slot) const
    {
        return m_windows->frmMainr5VedevEdudu->tabTimer->chipPicture(slot)->pixmap().toImage();
    }

private slots:
    void init()
    {
        startProgram();
        timer = m_windows->frmMainr5VedevEdudu->tabTimer;
    }

    void cleanup() { finishProgram(); }

    void defaultsAtStart()
    {
        // At start every slot's tag, which is its colour index, equals its slot number, and the
        // picture shown is the artwork for that index.
        for (int slot = 0; slot < TimerTab::chipSlots; ++slot) {
            QCOMPARE(timer->chipPicture(slot)->tag(), slot);
            QCOMPARE(shownPicture(slot), ChipArtwork::picture(slot).toImage());
        }
    }

    void tenClicksBringAChipBack()
    {
        // Slot 2 starts at colour 2. One click gives 3, and nine more run through 4 to 9, wrap to
        // 0, then reach 1 and 2, ten clicks in all.
        QTest::mouseClick(timer->ichip2, Qt::LeftButton);
        QCOMPARE(timer->ichip2->tag(), 3);
        QCOMPARE(shownPicture(2), ChipArtwork::picture(3).toImage());
        for (int click = 1; click < 10; ++click)
            QTest::mouseClick(timer->ichip2, Qt::LeftButton);
        QCOMPARE(timer->ichip2->tag(), 2);
        QCOMPARE(shownPicture(2), ChipArtwork::picture(2).toImage());
        // The other slots are not touched.
        QCOMPARE(timer->ichip1->tag(), 1);
    }

    void colourIndexOutsideTheListShowsNoPicture()
    {
        // Tags outside the artwork's range show no picture: ApplyChipColor with 10 clears it, and
        // NextChipColor from -3 counts on to -2 without wrapping into range.
        timer->ichip4->setTag(10);
        m_windows->chipSlots->ApplyChipColor(4);
        QVERIFY(timer->ichip4->pixmap().isNull());
        timer->ichip4->setTag(-3);
        m_windows->chipSlots->NextChipColor(4);
        QCOMPARE(timer->ichip4->tag(), -2);
        QVERIFY(timer->ichip4->pixmap().isNull());
    }

    void clickingAValueAsksForANewOne_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("error");
        // lGreen starts with 25, and that stays shown whenever the answer is refused or cancelled.
        // A cancel gets the same error as a value that cannot be read.
        QTest::newRow("blanks and zeros") << false << QStringLiteral(" 0025 ") << QStringLiteral("25") << QString();
        QTest::newRow("negative") << false << QStringLiteral("-5") << QStringLiteral("-5") << QString();
        QTest::newRow("decimal") << false << QStringLiteral("2.5") << QStringLiteral("25")
                                 << QStringLiteral("Just Numbers Please");
        QTest::newRow("beyond 32 bits") << false << QStringLiteral("2147483648") << QStringLiteral("25")
                                        << QStringLiteral("Just Numbers Please");
        QTest::newRow("cancelled") << true << QString() << QStringLiteral("25") << QStringLiteral("Just Numbers Please");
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
        QTest::mouseClick(timer->lGreen, Qt::LeftButton);
        QCOMPARE(timer->lGreen->text(), shown);
        const auto &prompts = m_env->prompter.shown;
        QCOMPARE(prompts.first().caption, QStringLiteral("Assign chip value"));
        QCOMPARE(prompts.first().text, QStringLiteral("New Chip Value: "));
        QCOMPARE(prompts.size(), error.isEmpty() ? 1 : 2);
        if (!error.isEmpty()) {
            QCOMPARE(prompts.last().kind, ScriptedPrompter::Kind::Error);
            QCOMPARE(prompts.last().text, error);
        }
    }

    void valueSetsNeedTheDatabase()
    {
        // Marking the workspace disconnected is enough for the Save button to stop with an
        // information message instead of opening frmChipValue.
        m_windows->frmMainr5VedevEdudu->workspace().databaseConnected = false;
        timer->btnSaveChip->click();
        QCOMPARE(m_env->prompter.texts(), QStringList{QStringLiteral("No active Database connection.")});
        QCOMPARE(m_env->prompter.shown.first().kind, ScriptedPrompter::Kind::Information);
        QVERIFY(!m_windows->frmChipValue->isVisible());
    }

private:
    TimerTab *timer = nullptr;
};

QTEST_MAIN(TestChipSlots)
#include "tst_ChipSlots.moc"
