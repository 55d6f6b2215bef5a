/*
 * Runs the whole program for each test on a fresh environment and then ends it. The test fails
 * when the scripted prompter saw an unexpected question or kept an unused answer. The other
 * helpers reach widgets and press buttons as a director would.
 */
#include "support/ProgramTestCase.h"

#include "gui/MainWindow.h"
#include "support/ModelTesters.h"

#include <QAbstractButton>
#include <QTabWidget>
#include <QTest>

void ProgramTestCase::startProgram()
{
    m_env = std::make_unique<TestEnvironment>();
    m_app = std::make_unique<Application>(m_env->services);
    // What the program's event loop does right after the window is shown.
    m_app->finishStart();
    checkModelsUnder(m_app->mainWindow());
}

void ProgramTestCase::finishProgram()
{
    const ScriptedPrompter &prompter = m_env->prompter;
    // Read before teardown, since resetting m_env destroys the prompter.
    const bool answered = prompter.unexpected.isEmpty() && prompter.allAnswersUsed();
    const QString problems = QStringLiteral("unanswered: %1; unused answers left: %2")
                                 .arg(prompter.unexpected.join(QStringLiteral("; ")))
                                 .arg(prompter.allAnswersUsed() ? QStringLiteral("no") : QStringLiteral("yes"));
    // The program goes before the environment whose services it was built on, and the check comes
    // last, so a failure still leaves nothing running.
    m_app.reset();
    m_env.reset();
    QVERIFY2(answered, qPrintable(problems));
}

QWidget &ProgramTestCase::mainWindow()
{
    return m_app->mainWindow();
}

Tournament &ProgramTestCase::tournament()
{
    return m_app->tournament();
}

void ProgramTestCase::showTabOf(QWidget *shown)
{
    auto *tabs = widget<QTabWidget>(QStringLiteral("pControl"));
    for (int tab = 0; tab < tabs->count(); ++tab) {
        if (tabs->widget(tab)->isAncestorOf(shown))
            tabs->setCurrentIndex(tab);
    }
    mainWindow().show();
    QCoreApplication::sendPostedEvents();
}

void ProgramTestCase::pressEnd()
{
    m_env->prompter.answerYesFirst();
    widget<QAbstractButton>(QStringLiteral("btnEnd"))->click();
}
