#pragma once

#include <QString>

// Plays a WAV file once, asynchronously. A missing file or no audio device plays nothing and
// reports nothing.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString &wavFile) = 0;
};
