#pragma once

#include "core/Outcome.h"
#include "core/TimeSource.h"

#include <QObject>
#include <QString>

class JournalFile;
class Tournament;

// Keeps the journal of the tournament up to date: after every action of the director, at every
// new level or pause, and often enough while the clock runs that it is never 10 seconds behind. A tournament is
// journaled from its first buy-in until it ends; the journal stays after the end until the results are written or
// thrown away. When the journal cannot be written play goes on; that it fails is told once, until a write works
// again.
class Journaling : public QObject
{
    Q_OBJECT

public:
    // The most clock time a crash may take from the journal.
    static constexpr std::chrono::seconds interval{10};

    Journaling(Tournament &tournament, const JournalFile &file, TimeSource &time, QObject *parent = nullptr);

    // Whether the last write failed.
    bool isFailing() const { return m_failing; }
    // What the director is told while the journal cannot be written.
    Outcome failure() const;

public slots:
    // Writes the journal now, if a tournament is on.
    void save();
    // The results are written or not to be kept: the journal goes.
    void discard();
    // The live view for the players' phones was turned on or off.
    void setLiveViewOn(bool on);

signals:
    void saved();
    // Writing the journal began to fail, or works again.
    void failingChanged(bool failing);

private:
    void clockRunningChanged(bool running);
    void clockMoved();
    void scheduleSave();
    bool isOn() const;
    void setFailing(bool failing);

    Tournament &m_tournament;
    const JournalFile &m_file;
    TimeSource &m_time;
    bool m_ended = false;
    bool m_failing = false;
    QString m_writeError;
    bool m_saveScheduled = false;
    bool m_liveViewOn = false;
    TimeSource::Instant m_lastWrite;
    qint32 m_writtenLevel = 0;
    bool m_writtenInPause = false;
};
