#pragma once

#include "app/ProgramWindows.h"
#include "support/TestEnvironment.h"

#include <QObject>

#include <memory>

// A test case that gets the whole program, on a fresh program folder with an empty database, for
// each test function, and fails a test that left a prompt unanswered or an answer unused.
class ProgramTestCase : public QObject
{
    Q_OBJECT

protected:
    // What init() and cleanup() do, for test cases that need more around them.
    void startProgram();
    void finishProgram();

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<ProgramWindows> m_windows;

private slots:
    void init() { startProgram(); }
    void cleanup() { finishProgram(); }
};
