/*
 * Drives Asking::settle with a ScriptedPrompter holding queued answers and a callback that builds
 * an Outcome from the Answers gathered so far. Each test checks how often the callback ran, what
 * the prompter showed and settle's result. cleanup runs after every test: it fails on any prompt
 * nobody scripted or any answer left unused, then clears the shared prompter so no answer carries
 * over.
 */
#include "gui/Asking.h"
#include "support/ScriptedPrompter.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Lets Outcome be a column of QTest data, as refusalsShownByKind_data needs.
Q_DECLARE_METATYPE(Outcome)

// Core's outcomes put to the director: questions asked until the request is done or answered No.
class TestAsking : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        QVERIFY2(m_prompter.unexpected.isEmpty(), qPrintable(m_prompter.unexpected.join(u"; "_s)));
        QVERIFY(m_prompter.allAnswersUsed());
        m_prompter.clear();
    }

    void twoQuestionsAnsweredYesThenDone()
    {
        int calls = 0;
        m_prompter.answerYes();
        m_prompter.answerYes();
        // settle calls the callback again after each Yes. Call 1 has no answers and asks "First?"
        // (default Yes), call 2 asks "Second?" (default No), and call 3 returns doneSaying, which
        // is shown as Information. That gives three calls and three texts.
        const bool done = Asking::settle(m_prompter, [&](const Answers &answers) {
            ++calls;
            if (!answers.yesTo(u"First?"_s))
                return Outcome::question(u"First?"_s);
            if (!answers.yesTo(u"Second?"_s))
                return Outcome::question(u"Second?"_s, Outcome::DefaultAnswer::No);
            return Outcome::doneSaying(u"Saved."_s);
        });
        QVERIFY(done);
        QCOMPARE(calls, 3);
        QCOMPARE(m_prompter.texts(), QStringList({u"First?"_s, u"Second?"_s, u"Saved."_s}));
        QCOMPARE(m_prompter.shown.at(0).defaultText, u"Yes"_s);
        QCOMPARE(m_prompter.shown.at(1).defaultText, u"No"_s);
        QCOMPARE(m_prompter.shown.at(2).kind, ScriptedPrompter::Kind::Information);
    }

    void noStopsTheRequest()
    {
        int calls = 0;
        m_prompter.answerNo();
        // A No ends settle with false after one call, and the question is not asked again.
        QVERIFY(!Asking::settle(m_prompter, [&](const Answers &) {
            ++calls;
            return Outcome::question(u"Sure?"_s);
        }));
        QCOMPARE(calls, 1);
    }

    void refusalsShownByKind_data()
    {
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<int>("kind");
        QTest::newRow("notice") << Outcome::notice(u"Select a Player first."_s)
                                << int(ScriptedPrompter::Kind::Information);
        QTest::newRow("error") << Outcome::error(u"Not a number."_s) << int(ScriptedPrompter::Kind::Error);
    }

    void refusalsShownByKind()
    {
        QFETCH(Outcome, outcome);
        QFETCH(int, kind);
        // A notice or an error ends settle with false after showing its text once, as Information
        // or Error.
        QVERIFY(!Asking::settle(m_prompter, [&](const Answers &) { return outcome; }));
        QCOMPARE(m_prompter.shown.size(), 1);
        QCOMPARE(int(m_prompter.shown.at(0).kind), kind);
        QCOMPARE(m_prompter.lastText(), outcome.text());
    }

    void aQuestionAskedAgainAfterYesEnds()
    {
        m_prompter.answerYes();
        // The callback asks the same question after it was already answered Yes. settle returns
        // false instead of looping, and the question is shown only once.
        QVERIFY(!Asking::settle(m_prompter, [](const Answers &) { return Outcome::question(u"Again?"_s); }));
        QCOMPARE(m_prompter.shown.size(), 1);
    }

private:
    ScriptedPrompter m_prompter;
};

QTEST_GUILESS_MAIN(TestAsking)
#include "tst_Asking.moc"
