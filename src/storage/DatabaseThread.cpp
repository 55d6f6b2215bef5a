/*
 * Runs every database step on one Qt thread through a shared Worker, which holds the connection,
 * the tables built on it and a receiver object living on that thread. send() and the control calls
 * post functors to that receiver, so they run in the order they were posted. runStep() wraps each
 * step with its gate and records the state text afterwards, and stateText() reads that text under
 * the lock.
 */
#include "storage/DatabaseThread.h"

#include "storage/Database.h"
#include "storage/DatabaseStartup.h"
#include "storage/DatabaseTables.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QThread>

#include <exception>
#include <future>

struct DatabaseThread::Worker
{
    explicit Worker(const DatabaseLocation &location)
        : database(location)
        , tables(database)
    {
    }

    void noteState()
    {
        const QString text = databaseStateText(database);
        const QMutexLocker locker(&stateLock);
        stateText = text;
    }

    Database database;
    // Declared after database, so its statements are built on a connection that already exists.
    DatabaseTables tables;
    // The jobs' receiver, living on the thread.
    QObject context;
    mutable QMutex stateLock;
    QString stateText;
};

DatabaseThread::DatabaseThread(const DatabaseLocation &location)
    : m_location(location)
    , m_worker(std::make_shared<Worker>(location))
    , m_thread(std::make_unique<QThread>())
{
    m_thread->setObjectName(QStringLiteral("database"));
    m_worker->context.moveToThread(m_thread.get());
    m_thread->start();
}

DatabaseThread::~DatabaseThread()
{
    if (stop(std::chrono::seconds(3)))
        return;
    // A step still waits for the server: its thread and what it uses stay until the process ends.
    [[maybe_unused]] QThread *waiting = m_thread.release();
    // This copy is never deleted, so the Worker's count cannot reach zero while the waiting step
    // still uses it.
    [[maybe_unused]] auto *kept = new std::shared_ptr<Worker>(m_worker);
}

QString DatabaseThread::stateText() const
{
    const QMutexLocker locker(&m_worker->stateLock);
    return m_worker->stateText;
}

Database &DatabaseThread::database()
{
    return m_worker->database;
}

void DatabaseThread::post(std::function<void()> job)
{
    QMetaObject::invokeMethod(&m_worker->context, std::move(job), Qt::QueuedConnection);
}

bool DatabaseThread::runStep(Worker &worker, StepGate &gate, const std::function<void(DatabaseTables &)> &step,
                             std::optional<DatabaseError> &failure)
{
    // A gate already given up means the step never runs, and its answer reports it as given up.
    if (!gate.start())
        return false;
    bool givenUp = false;
    worker.database.setStepGate(&gate);
    try {
        step(worker.tables);
    } catch (const DatabaseError &error) {
        failure = error;
    } catch (const StepGate::GivenUp &) {
        givenUp = true;
    } catch (const std::exception &error) {
        // Whatever went wrong, the window waiting for the step hears of it.
        failure = DatabaseError(DatabaseError::engineClass, QString::fromLocal8Bit(error.what()));
    }
    worker.database.setStepGate(nullptr);
    if (!givenUp)
        gate.finish();
    worker.noteState();
    return !givenUp;
}

bool DatabaseThread::closeForGood(std::chrono::milliseconds limit)
{
    auto closed = std::make_shared<std::promise<void>>();
    std::future<void> done = closed->get_future();
    post([worker = m_worker, closed] {
        worker->database.closeForGood();
        worker->noteState();
        closed->set_value();
    });
    // The job holds its own copies of the worker and the promise, so a timeout here leaves nothing
    // dangling when the job runs later.
    return done.wait_for(limit) == std::future_status::ready;
}

bool DatabaseThread::stop(std::chrono::milliseconds limit)
{
    if (m_stopped)
        return true;
    post([worker = m_worker] {
        worker->database.close();
        // Quitting from a queued job ends the event loop only after the jobs posted before it have
        // run.
        QThread::currentThread()->quit();
    });
    if (!m_thread->wait(QDeadlineTimer(limit)))
        return false;
    m_stopped = true;
    return true;
}
