/*
 * Runs the structure generator and the chip check on the whole program, with the clock, the
 * prompter and the data folder taken from the test environment. `openWorkedEvening` puts five chip
 * values beside the clock, sets the stack to 10,000 and opens the dialog. The dialog's preview is
 * read as rows of cell texts. Once used, the structure is compared against the twelve levels that
 * `workedLevels` builds. Time moves only when the test advances it and calls the clock's ticks by
 * hand, so each level and break ends exactly when the test says.
 */
#include "core/Tournament.h"
#include "gui/models/RowsModel.h"
#include "gui/widgets/GridView.h"
#include "gui/widgets/IntegerEdit.h"
#include "support/ProgramTestCase.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The text that both colour-up labels show during the break that follows level 6.
const QString colourUpText = u"Colour up: the 25 chips come off (chip race)"_s;

} // namespace

// "Generate…" and "Check Chips" on the Setup tab, on the whole program: the generator's dialog on the
// evening of 20 players with 10,000 chips each for four hours, the structure it makes put in place of
// the levels and kept in a settings file, the levels checked against the chips beside the clock, and
// the colour-up announced during the break at which chips come off.
class TestGenerateStructure : public ProgramTestCase
{
    Q_OBJECT

private:
    TournamentSettings &settings() { return tournament().settings(); }
    BlindStructure &structure() { return tournament().structure(); }
    TournamentClock &clock() { return tournament().clock(); }
    QDialog *dialog() { return widget<QDialog>(u"frmGenerateStructure"_s); }
    template <typename Widget>
    Widget *inDialog(const QString &name)
    {
        auto *found = dialog()->findChild<Widget *>(name);
        if (!found)
            qFatal("No widget named %s in the dialog", qPrintable(name));
        return found;
    }
    QLabel *summary() { return inDialog<QLabel>(u"lGenSummary"_s); }

    void setChips(const QStringList &values)
    {
        // Slots beyond the given list get the value "0".
        for (int slot = 0; slot < ChipSet::slotCount; ++slot)
            tournament().chips().setValue(slot, values.value(slot, u"0"_s));
    }

    // The chips of the worked evening beside the clock, its stack in the settings, and the dialog open.
    void openWorkedEvening()
    {
        setChips({u"25"_s, u"100"_s, u"500"_s, u"1000"_s, u"5000"_s});
        widget<IntegerEdit>(u"eStartingChips"_s)->setValue(10000);
        widget<QPushButton>(u"btnGenerateStructure"_s)->click();
        QVERIFY(dialog()->isVisible());
    }

    QList<QStringList> previewRows()
    {
        // The cast relies on the preview's model being a RowsModel.
        return static_cast<RowsModel *>(inDialog<GridView>(u"sgPreview"_s)->model())->rows();
    }

    void useStructure() { inDialog<QPushButton>(u"btnUseStructure"_s)->click(); }

    QList<Level> workedLevels()
    {
        const QList<std::pair<qint32, qint32>> blinds{{50, 100},    {75, 150},    {125, 250},   {200, 400},
                                                      {250, 500},   {400, 800},   {600, 1200},  {1000, 2000},
                                                      {1500, 3000}, {2000, 4000}, {3000, 6000}, {5000, 10000}};
        QList<Level> levels;
        for (qsizetype index = 0; index < blinds.size(); ++index)
            levels << Level{std::nullopt, blinds[index].first, blinds[index].second, index == 5};
        return levels;
    }

    void levelUp()
    {
        // Moving the clock to the level's end and then ticking advances exactly one level without
        // any waiting.
        m_env->time.advanceTo(clock().levelEnd());
        clock().levelTick();
    }

    QString shownColourUp(const char *name)
    {
        const auto *label = widget<QLabel>(QLatin1String(name));
        // A hidden label counts as empty text, so shown and hidden labels compare as strings.
        return label->isHidden() ? QString() : label->text();
    }

private slots:
    void workedEveningIsPreviewedAndUsed()
    {
        openWorkedEvening();
        QCOMPARE(dialog()->windowTitle(), u"[Generate Blind Structure]"_s);
        QCOMPARE(inDialog<QPushButton>(u"btnUseStructure"_s)->text(), u"Use This Structure"_s);
        const QList<std::pair<const char *, qint32>> defaults{
            {"ePlayers", 20},     {"eStack", 10000},    {"ePlayingTime", 240}, {"eLevelLength", 20},
            {"eBreakEvery", 120}, {"eBreakLength", 10}, {"eExpectedRebuys", 0}};
        for (const auto &[name, value] : defaults)
            QCOMPARE(inDialog<IntegerEdit>(QLatin1String(name))->value(), value);
        QCOMPARE(inDialog<QComboBox>(u"cbGenChipSet"_s)->currentText(), u"Chips beside the clock"_s);
        QCOMPARE(inDialog<QComboBox>(u"cbAntes"_s)->currentText(), u"None"_s);
        QAbstractItemModelTester tester(inDialog<GridView>(u"sgPreview"_s)->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);

        const QList<QStringList> rows = previewRows();
        QCOMPARE(rows.first(), (QStringList{u"1"_s, u"50"_s, u"100"_s, QString(), u"0:00"_s, u"100"_s}));
        QCOMPARE(rows[6], (QStringList{u"Colour up"_s, u"25"_s, QString(), QString(), QString(), QString()}));
        // The last level starts at 3:50: 11 levels of 20 minutes make 220, plus the 10-minute
        // break.
        QCOMPARE(rows.last(), (QStringList{u"12"_s, u"5,000"_s, u"10,000"_s, QString(), u"3:50"_s, u"1.0"_s}));
        // 20 players with 10,000 each put 200,000 chips in play, and 200,000 / 10,000 is 20. The
        // blinds grow from 100 to 10,000 in 11 steps, and the eleventh root of 100 is about 1.52.
        QCOMPARE(summary()->text(), u"12 levels of 20 min, 1 break; the final big blind 10,000 is 1/20 of the chips in "
                                    u"play; growth 1.52× a level"_s);
        // Black text means the values raise no warning. A warning turns the summary red.
        QCOMPARE(summary()->palette().color(QPalette::WindowText), QColor(Qt::black));

        // Nothing to replace: no question, one change of the settings.
        QSignalSpy settingsChanged(&settings(), &TournamentSettings::valuesChanged);
        useStructure();
        QVERIFY(!dialog()->isVisible());
        QCOMPARE(structure().levels(), workedLevels());
        QCOMPARE(settingsChanged.size(), 1);
        QCOMPARE(widget<IntegerEdit>(u"eLevelMin"_s)->value(), 20);
        QCOMPARE(widget<IntegerEdit>(u"ePauseMin"_s)->value(), 10);

        // Saved to a settings file and loaded back over other levels, it is the same.
        const TournamentSettings::Values used = settings().values();
        // The save asks for a name. The file then lands in the data folder as Generated.r5t.
        m_env->prompter.answerText(u"Generated"_s);
        widget<QPushButton>(u"btnSaveTournament"_s)->click();
        const QString file = m_env->programFolder.dataFolder() + u"Generated.r5t"_s;
        // The levels and minutes are overwritten so that the load has to bring them back.
        structure().setLevels({{1, 2, 3, false}});
        settings().setLevelMinutes(5);
        m_env->prompter.answerFile(file);
        widget<QPushButton>(u"btnLoadTournament"_s)->click();
        QCOMPARE(structure().levels(), workedLevels());
        QCOMPARE(settings().values().levelMinutes, used.levelMinutes);
        QCOMPARE(settings().values().pauseMinutes, used.pauseMinutes);
        QCOMPARE(settings().values().startingChips, used.startingChips);
        m_env->prompter.clear();
    }

    void replacingLevels_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("replaced");
        // The question names both counts: the 2 levels in place and the 12 generated ones.
        const QString question = u"Replace the 2 levels of the blind structure with the 12 generated ones?"_s;
        QTest::newRow("asked, yes") << false << u"yes"_s << question << true;
        QTest::newRow("asked, no") << false << u"no"_s << question << false;
        QTest::newRow("refused while the clock runs")
            << true << QString() << u"The clock is running: end the tournament before replacing its blind structure."_s
            << false;
    }

    void replacingLevels()
    {
        QFETCH(bool, running);
        QFETCH(QString, answer);
        QFETCH(QString, message);
        QFETCH(bool, replaced);
        const QList<Level> before{{std::nullopt, 10, 20, false}, {std::nullopt, 20, 40, false}};
        structure().setLevels(before);
        settings().setLevelMinutes(15);
        // Starting the clock first makes the replacement refused with a message instead of a
        // question.
        if (running)
            widget<QPushButton>(u"btnStart"_s)->click();
        openWorkedEvening();
        if (answer == u"yes"_s)
            m_env->prompter.answerYes();
        else if (answer == u"no"_s)
            m_env->prompter.answerNo();
        useStructure();
        QCOMPARE(m_env->prompter.texts(), QStringList{message});
        // Losing the levels by a slip would be worse than asking again.
        QCOMPARE(m_env->prompter.shown.first().kind,
                 running ? ScriptedPrompter::Kind::Information : ScriptedPrompter::Kind::Confirmation);
        QCOMPARE(structure().levels(), replaced ? workedLevels() : before);
        QCOMPARE(settings().levelMinutes(), replaced ? 20 : 15);
        // When nothing is replaced, the dialog stays open with its values.
        QCOMPARE(dialog()->isVisible(), !replaced);
        // Ends the tournament that was started above.
        if (running)
            pressEnd();
    }

    void summaryFollowsTheValues_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<qint32>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("an hour") << u"ePlayingTime"_s << 60
                                 << u"3 levels of 20 min, no break; the final big blind 10,000 is 1/20 of the chips in "
                                    u"play; growth 10.00× a level\nToo few levels for these chips: play 110 minutes "
                                    u"longer or play levels of 5 min"_s;
        QTest::newRow("one player") << u"ePlayers"_s << 1 << u"Players: a tournament needs at least 2"_s;
    }

    void summaryFollowsTheValues()
    {
        QFETCH(QString, box);
        QFETCH(qint32, value);
        QFETCH(QString, shown);
        openWorkedEvening();
        inDialog<IntegerEdit>(box)->setValue(value);
        QCOMPARE(summary()->text(), shown);
        QCOMPARE(summary()->palette().color(QPalette::WindowText), QColor(192, 0, 0));
        // Putting back the worked value of 20 players or 240 minutes turns the summary black
        // again.
        inDialog<IntegerEdit>(box)->setValue(box == u"ePlayers"_s ? 20 : 240);
        QCOMPARE(summary()->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    void checkChipsOnTheFixture_data()
    {
        QTest::addColumn<QStringList>("chips");
        QTest::addColumn<QList<qint32>>("counts");
        QTest::addColumn<qint32>("startingChips");
        QTest::addColumn<QString>("message");
        QTest::newRow("chips as the program starts")
            << QStringList{u"1"_s, u"5"_s, u"10"_s, u"25"_s, u"100"_s, u"500"_s} << QList<qint32>() << 0
            << u"The chips can make every level."_s;
        QTest::newRow("tournament case of 25s and up")
            << QStringList{u"25"_s, u"100"_s, u"500"_s, u"1000"_s, u"5000"_s} << QList<qint32>{300, 100, 50, 40, 10}
            << 5000 << u"Level 2: the chips cannot make the ante 5\nLevel 3: the chips cannot make the ante 10"_s;
        QTest::newRow("too few chips for the entrants")
            << QStringList{u"1"_s, u"5"_s, u"10"_s, u"25"_s, u"100"_s, u"500"_s}
            << QList<qint32>{20, 20, 20, 20, 20, 20} << 1000 << u"The case holds chips for 2 players: 9 are entered"_s;
    }

    void checkChipsOnTheFixture()
    {
        QFETCH(QStringList, chips);
        QFETCH(QList<qint32>, counts);
        QFETCH(qint32, startingChips);
        QFETCH(QString, message);
        // The loaded file brings three levels and is found beside the test sources.
        m_env->prompter.answerFile(QFINDTESTDATA("../core/CafeFriday.r5t"));
        widget<QPushButton>(u"btnLoadTournament"_s)->click();
        QCOMPARE(structure().count(), 3);
        setChips(chips);
        for (int slot = 0; slot < ChipSet::slotCount; ++slot)
            tournament().chips().setCount(slot, counts.value(slot));
        settings().setStartingChips(startingChips);
        m_env->prompter.clear();
        // The check always answers with one information message, whether or not it finds a fault.
        widget<QPushButton>(u"btnCheckStructure"_s)->click();
        QCOMPARE(m_env->prompter.texts(), QStringList{message});
        QCOMPARE(m_env->prompter.shown.first().kind, ScriptedPrompter::Kind::Information);
    }

    void colourUpDuringTheBreak()
    {
        openWorkedEvening();
        useStructure();
        widget<QPushButton>(u"btnTournamentScreen"_s)->click();
        widget<QPushButton>(u"btnStart"_s)->click();
        QStringList shown;
        for (int level = 1; level <= 6; ++level) {
            // Records both labels at each of the first six levels. Every entry of "|" means
            // neither label was shown before the break.
            shown << shownColourUp("lColourUp") + u'|' + shownColourUp("lScreenColourUp");
            levelUp();
        }
        QCOMPARE(clock().phase(), TournamentClock::Phase::ScheduledPause);
        QCOMPARE(shownColourUp("lColourUp"), colourUpText);
        QCOMPARE(shownColourUp("lScreenColourUp"), colourUpText);
        QCOMPARE(shown, QStringList(6, u"|"_s));

        // One minute into the break, the colour-up is still announced.
        m_env->time.advanceSeconds(60);
        clock().pauseTick();
        QCOMPARE(shownColourUp("lColourUp"), colourUpText);
        m_env->time.advanceTo(clock().scheduledPauseEnd());
        clock().pauseTick();
        // When the break ends, level 7 starts and both labels are cleared.
        QCOMPARE(clock().currentLevel(), 7);
        QCOMPARE(shownColourUp("lColourUp"), QString());
        QCOMPARE(shownColourUp("lScreenColourUp"), QString());
        pressEnd();
    }
};

QTEST_MAIN(TestGenerateStructure)
#include "tst_GenerateStructure.moc"
