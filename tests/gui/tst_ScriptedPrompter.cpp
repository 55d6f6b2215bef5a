#include "support/ScriptedPrompter.h"

#include <QCoreApplication>
#include <QTest>

#include <cstdio>

// Test functions run by the test below, each in a run of its own, whose outcome is what is checked.
class PromptingTests : public QObject
{
    Q_OBJECT

private slots:
    void questionWithoutAnswer()
    {
        ScriptedPrompter prompter;
        // Answered No at once, so that the code under test goes on as after a refusal.
        QVERIFY(!prompter.confirm(QStringLiteral("Delete Level 3?")));
    }

    void inputWithoutAnswer()
    {
        ScriptedPrompter prompter;
        QCOMPARE(prompter.inputBox(QStringLiteral("New Tournament"), QStringLiteral("Name"), QStringLiteral("x")),
                 QStringLiteral("x"));
    }

    void wrongKindOfAnswer()
    {
        ScriptedPrompter prompter;
        prompter.answerText(QStringLiteral("Friday"));
        prompter.confirm(QStringLiteral("Delete Level 3?"));
    }

    void answeredPrompts()
    {
        ScriptedPrompter prompter;
        prompter.answerYes();
        prompter.answerText(QStringLiteral("Friday"));
        prompter.showInformation(QStringLiteral("Saved."));
        QVERIFY(prompter.confirm(QStringLiteral("Delete Level 3?")));
        QCOMPARE(prompter.inputBox(QStringLiteral("New Tournament"), QStringLiteral("Name"), QString()),
                 QStringLiteral("Friday"));
        QVERIFY(prompter.unexpected.isEmpty());
    }
};

// Runs one of the functions above quietly and returns how many test functions failed.
static int failuresOf(const char *function)
{
    PromptingTests tests;
    return QTest::qExec(&tests, {QStringLiteral("tst_ScriptedPrompter"), QStringLiteral("-o"),
                                 QStringLiteral("/dev/null,txt"), QLatin1String(function)});
}

// A prompt the test did not expect fails the test it came up in, there and then.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const struct
    {
        const char *function;
        int failures;
    } cases[] = {
        {"questionWithoutAnswer", 1}, {"inputWithoutAnswer", 1}, {"wrongKindOfAnswer", 1}, {"answeredPrompts", 0}};
    int wrong = 0;
    for (const auto &expected : cases) {
        const int failures = failuresOf(expected.function);
        std::printf("%s %s: %d failed, %d expected\n", failures == expected.failures ? "PASS  " : "FAIL! ",
                    expected.function, failures, expected.failures);
        wrong += failures == expected.failures ? 0 : 1;
    }
    return wrong;
}

#include "tst_ScriptedPrompter.moc"
