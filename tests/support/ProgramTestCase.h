#pragma once

#include "app/Application.h"
#include "support/TestEnvironment.h"

#include <QObject>
#include <QWidget>

#include <memory>

class Tournament;

// A test case that gets the whole program, on a fresh program folder with an empty database, for
// each test function, and fails a test that left a prompt unanswered or an answer unused.
class ProgramTestCase : public QObject
{
    Q_OBJECT

protected:
    // What init() and cleanup() do, for test cases that need more around them.
    void startProgram();
    void finishProgram();

    // The main window, and the widget of that object name in it or in one of its dialogs (a dialog
    // exists once it has been opened); the test fails when there is none.
    QWidget &mainWindow();
    template <typename Widget>
    Widget *widget(const QString &name)
    {
        auto *found = mainWindow().findChild<Widget *>(name);
        if (!found)
            qFatal("No widget named %s", qPrintable(name));
        return found;
    }
    Tournament &tournament();
    // End Tournament, with Yes to its question "End the tournament now?" before what the test queued
    // for the end itself.
    void pressEnd();
    // Shows the main window on the tab that holds the widget, laid out.
    void showTabOf(QWidget *shown);

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<Application> m_app;

private slots:
    void init() { startProgram(); }
    void cleanup() { finishProgram(); }
};
