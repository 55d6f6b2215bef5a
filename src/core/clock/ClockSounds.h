#pragma once

#include <QObject>
#include <QString>

class SoundPlayer;
class TournamentClock;

// What the director hears of the clock: the level sound when a level begins and the warning when its
// last minute does, while sounds are enabled and their files are there. When no device can play them
// that is said once, and again when one can.
class ClockSounds : public QObject
{
    Q_OBJECT

public:
    ClockSounds(const TournamentClock &clock, SoundPlayer &player, const QString &levelSoundFile,
                QObject *parent = nullptr);

    bool isEnabled() const { return m_enabled; }
    QString levelSoundFile() const { return m_levelSoundFile; }
    // None when empty.
    void setWarningSoundFile(const QString &file) { m_warningSoundFile = file; }
    // Whether the last sound found no device to play on.
    bool isUnplayable() const { return m_unplayable; }

public slots:
    void setEnabled(bool enabled);

signals:
    void unplayableChanged(bool unplayable);

private:
    void playLevelSound();
    void playWarning();
    void play(const QString &file);

    SoundPlayer &m_player;
    const QString m_levelSoundFile;
    QString m_warningSoundFile;
    bool m_enabled = true;
    bool m_unplayable = false;
};
