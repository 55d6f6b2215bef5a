#include "app/ProgramEnding.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

sigset_t endingSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGHUP);
    return set;
}

// A new process inherits the mask: one that the program starts (the browser for a link) gets the
// signals back, so that it ends on them as usual.
void releaseSignalsInChild()
{
    const sigset_t endings = endingSignals();
    pthread_sigmask(SIG_UNBLOCK, &endings, nullptr);
}

} // namespace

void ProgramEnding::holdBackSignals()
{
    const sigset_t endings = endingSignals();
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);
    pthread_atfork(nullptr, nullptr, releaseSignalsInChild);
}

ProgramEnding::ProgramEnding(QObject *parent)
    : QObject(parent)
{
    const sigset_t endings = endingSignals();
    m_descriptor = ::signalfd(-1, &endings, SFD_NONBLOCK | SFD_CLOEXEC);
    if (m_descriptor < 0) {
        qWarning("Cannot receive the signals that end the program: %s", strerror(errno));
        return;
    }
    auto *notifier = new QSocketNotifier(m_descriptor, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &ProgramEnding::readSignal);
}

ProgramEnding::~ProgramEnding()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

void ProgramEnding::setMainWindow(QWidget *window)
{
    m_window = window;
}

void ProgramEnding::readSignal()
{
    signalfd_siginfo received;
    if (::read(m_descriptor, &received, sizeof received) != static_cast<ssize_t>(sizeof received) || m_ending)
        return;
    m_ending = true;
    // Before the main window exists only the first-run notice can be open: no database is attached
    // and nothing else is held, so the process ends at once, before the first-run step makes a
    // database file that it could not finish. Not by std::exit: its static destructors would run
    // while the database's thread may still be loading the engine.
    if (!m_window)
        std::_Exit(EXIT_SUCCESS);
    emit ending(static_cast<int>(received.ssi_signo));
    m_window->close();
    QCoreApplication::exit(0);
}
