#pragma once

#include "core/TimeSource.h"

#include <QObject>

class JournalFile;
class Prompter;
class Tournament;

// Keeps the journal of the tournament up to date: after every action of the director, at every
// new level or pause, and often enough while the clock runs that it is never 10 seconds behind. A tournament is
// journaled from its first buy-in until it ends; the journal stays after the end until the results are written or
// thrown away. When the journal cannot be written play goes on, with one message until a write
// works again.
class Journaling : public QObject
{
    Q_OBJECT

public:
    // The most clock time a crash may take from the journal.
    static constexpr std::chrono::seconds interval{10};

    Journaling(Tournament &tournament, const JournalFile &file, TimeSource &time, Prompter &prompter,
               QObject *parent = nullptr);

    // Whether the last write failed.
    bool isFailing() const { return m_failing; }

public slots:
    // Writes the journal now, if a tournament is on.
    void save();
    // The results are written or not to be kept: the journal goes.
    void discard();

signals:
    void saved();

private:
    void clockRunningChanged(bool running);
    void clockMoved();
    void scheduleSave();
    bool isOn() const;

    Tournament &m_tournament;
    const JournalFile &m_file;
    TimeSource &m_time;
    Prompter &m_prompter;
    bool m_ended = false;
    bool m_failing = false;
    bool m_saveScheduled = false;
    TimeSource::Instant m_lastWrite;
    qint32 m_writtenLevel = 0;
    bool m_writtenInPause = false;
};
