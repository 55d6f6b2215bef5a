#pragma once

#include "core/TimeSource.h"

#include <QObject>
#include <QString>

class TournamentClock;
class TournamentSettings;

// Whether buy-ins and re-entries are still taken while the clock runs: until the level the settings
// name ends. Once they close the room is told "Late entry closed" for a minute.
class LateEntry : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::minutes noticeTime{1};

    LateEntry(const TournamentClock &clock, const TournamentSettings &settings, const TimeSource &time,
              QObject *parent = nullptr);

    bool isOpen() const;
    // "Late entry closed" for a minute after they closed, else empty.
    QString notice() const { return m_notice; }

signals:
    void noticeChanged(const QString &notice);

private:
    void follow();
    void setNotice(const QString &notice);

    const TournamentClock &m_clock;
    const TournamentSettings &m_settings;
    const TimeSource &m_time;
    bool m_open = false;
    TimeSource::Instant m_closedAt;
    QString m_notice;
};
