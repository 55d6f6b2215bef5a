#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Ends the program when the system asks it to (SIGTERM, SIGINT, SIGHUP) as closing its main window
// does: the window's close handler runs, then every event loop ends, also that of a message box
// open at that moment, whose answer is then "cancelled".
class ProgramEnding : public QObject
{
    Q_OBJECT

public:
    // Holds the three signals back from the calling thread and from every thread made after it, so
    // that they reach the program only here. Call it first in main(), before any thread exists: the
    // database engine's threads inherit the mask, and the client library's own handlers, which shut
    // the engine down and leave the program running, never run.
    static void holdBackSignals();

    explicit ProgramEnding(QObject *parent = nullptr);
    ~ProgramEnding() override;

    // The window to close; a signal that comes before there is one ends the process at once.
    void setMainWindow(QWidget *window);

signals:
    // A signal came; the window is closed and the event loops end right after.
    void ending(int signalNumber);

private:
    void readSignal();

    int m_descriptor = -1;
    QPointer<QWidget> m_window;
    bool m_ending = false;
};
