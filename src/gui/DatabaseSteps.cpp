/*
 * Sends a step to the database thread and waits for it in a nested event loop, so timers and
 * signals elsewhere keep firing while input is held back. The wait ends on the first of two
 * reasons: the answer's future finishing, or the director giving up through the wait note. The
 * StepGate shared with the database thread decides whether giving up is still possible or the step
 * is already committing. perform wraps ask for steps that carry no value and reports their
 * failures.
 */
#include "gui/DatabaseSteps.h"

#include "core/TimeSource.h"
#include "gui/dialogs/DatabaseWaitDialog.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

namespace {

// How often the waiting window looks at the time; the clock is read from the time source.
constexpr std::chrono::milliseconds lookInterval{100};

// Why a wait ends.
enum class Ending { Answered, GivenUp };

// While the window waits, what the director types or clicks goes nowhere, except into the note.
class InputHold : public QObject
{
public:
    // Every event of the application passes through this filter, and the destructor removes it, so
    // input is held for as long as the object lives in await.
    InputHold() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputHold() override { QCoreApplication::instance()->removeEventFilter(this); }

    void allow(QWidget *note) { m_note = note; }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::ContextMenu:
            break;
        default:
            return false;
        }
        auto *widget = qobject_cast<QWidget *>(receiver);
        // Input is blocked unless it is aimed at the note or a widget inside it; before allow is
        // called, every such event is swallowed.
        return !(m_note && widget && (widget == m_note || m_note->isAncestorOf(widget)));
    }

private:
    QWidget *m_note = nullptr;
};

} // namespace

DatabaseSteps::DatabaseSteps(DatabaseThread &thread, TimeSource &time, Prompter &prompter)
    : m_thread(thread)
    , m_time(time)
    , m_prompter(prompter)
{
}

bool DatabaseSteps::perform(QWidget *over, DatabaseErrorReport report, std::function<void(DatabaseTables &)> step)
{
    const DatabaseAnswer<bool> answer =
        ask<bool>(over, [step = std::move(step)](DatabaseTables &tables, bool &) { step(tables); });
    if (answer.failure)
        this->report(report, *answer.failure);
    return answer.isDone();
}

void DatabaseSteps::report(DatabaseErrorReport report, const DatabaseError &error)
{
    // Whether the database is on a server decides the wording of the message.
    reportDatabaseError(m_prompter, report, error, m_thread.location().isServer());
}

bool DatabaseSteps::await(const QFuture<void> &answer, StepGate &gate, QWidget *over)
{
    QEventLoop loop;
    // The first reason to end the wait holds; an end of every event loop leaves none (the program ends).
    std::optional<Ending> ending;
    // Both the finished signal and a successful give-up call this; whichever comes first is kept,
    // and a later call only quits the loop again.
    const auto end = [&](Ending reason) {
        if (!ending)
            ending = reason;
        loop.quit();
    };
    QFutureWatcher<void> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, [&] { end(Ending::Answered); });
    watcher.setFuture(answer);

    InputHold hold;
    // Measured on the time source's monotonic clock, so the limits below are checked against that
    // clock rather than the wall time.
    const TimeSource::Instant sent = m_time.monotonic();
    std::unique_ptr<DatabaseWaitDialog> note;
    QTimer look;
    look.setInterval(lookInterval);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        const auto waited = m_time.monotonic() - sent;
        // The note is made once, on the first look at or after noteAfter, and not at all if the
        // answer already came; with a 100 ms look interval it appears between about 1.0 and 1.1
        // seconds.
        if (!note && waited >= noteAfter && !ending) {
            note =
                std::make_unique<DatabaseWaitDialog>(m_thread.location().isServer(), over ? over->window() : nullptr);
            // Over a window it blocks only that window; with none it blocks the whole application.
            note->setWindowModality(over ? Qt::WindowModal : Qt::ApplicationModal);
            QObject::connect(note.get(), &DatabaseWaitDialog::cancelRequested, &loop, [&] {
                // giveUp fails once the step is committing; the note then says so instead of
                // ending the wait.
                if (gate.giveUp())
                    end(Ending::GivenUp);
                else
                    note->showCommitting();
            });
            hold.allow(note.get());
            note->show();
        }
        if (!note)
            return;
        // Committing takes precedence: past cancelAfter (5000 ms), a step that is storing its
        // write is not offered for cancel.
        if (gate.isCommitting())
            note->showCommitting();
        else if (waited >= cancelAfter)
            note->offerCancel();
    });
    look.start();
    loop.exec();
    look.stop();

    if (ending == Ending::Answered)
        return true;
    // With no reason recorded the loop was quit from outside; a last give-up attempt still ends
    // the step as given up if it has not begun committing.
    if (ending == Ending::GivenUp || gate.giveUp())
        return false;
    // The program ends while the step's write is being stored: a short while for it to finish.
    for (QDeadlineTimer deadline(std::chrono::seconds(3)); !answer.isFinished() && !deadline.hasExpired();)
        QThread::msleep(10);
    // True only if the write finished within the three seconds, checked every 10 ms.
    return answer.isFinished();
}
