#pragma once

#include "core/Tournament.h"
#include "core/clock/ClockDisplay.h"
#include "core/clock/ClockTexts.h"
#include "support/ManualTimeSource.h"
#include "support/RecordingSoundPlayer.h"

#include <QFile>
#include <QTemporaryDir>

// A tournament on the test's own clock, with sound files that exist, levels of 15 minutes and 5-minute pauses.
struct TournamentFixture
{
    // Blinds "<small>/<big>/<ante>", with a trailing "+" for a pause after the level.
    explicit TournamentFixture(const QStringList &levels)
    {
        for (const QString &name : {levelSound(), warningSound()}) {
            QFile file(name);
            file.open(QIODevice::WriteOnly);
            file.write("RIFF");
        }
        tournament = std::make_unique<Tournament>(time, sound, levelSound());
        tournament->sounds().setWarningSoundFile(warningSound());
        QList<Level> structure;
        for (QString level : levels) {
            const bool pause = level.endsWith(QLatin1Char('+'));
            if (pause)
                level.chop(1);
            const QStringList blinds = level.split(QLatin1Char('/'));
            structure << Level{blind(blinds.value(2)), blind(blinds.value(0)), blind(blinds.value(1)), pause};
        }
        tournament->structure().setLevels(structure);
        tournament->settings().setLevelMinutes(15);
        tournament->settings().setPauseMinutes(5);
    }

    // A blind written as the level grid shows it.
    static Blind blind(const QString &text)
    {
        Blind blind;
        LevelText::readBlind(text, blind);
        return blind;
    }

    QString levelSound() const { return folder.filePath(QStringLiteral("nl.wav")); }
    QString warningSound() const { return folder.filePath(QStringLiteral("warn.wav")); }
    TournamentClock &clock() { return tournament->clock(); }
    ClockDisplay display() { return ClockDisplay::of(clock()); }

    // Time passes and the clock's timer of the phase ticks as it would.
    void pass(double seconds)
    {
        const auto end = time.monotonic() + std::chrono::milliseconds(qRound64(seconds * 1000));
        while (time.monotonic() < end) {
            time.advanceTo(qMin(end, time.monotonic() + std::chrono::milliseconds(300)));
            clock().levelTick();
            clock().pauseTick();
        }
    }

    QTemporaryDir folder;
    ManualTimeSource time;
    RecordingSoundPlayer sound;
    std::unique_ptr<Tournament> tournament;
};
