#pragma once

#include <QString>

// Plays a WAV file once, asynchronously. A missing file plays nothing and reports nothing.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    // False when no device can play it (no sound plugin, no audio output); never waits for the sound.
    virtual bool play(const QString &wavFile) = 0;
};
