#pragma once

#include <QObject>
#include <QString>

// What the sound plugin offers: the program's sounds played through Qt Multimedia. The plugin is
// loaded when a sound is first played, so that the audio libraries are not loaded at start.
class SoundEffects
{
public:
    virtual ~SoundEffects() = default;
    // Plays an existing WAV file once, asynchronously; false when there is no audio output to play it on.
    virtual bool play(const QString &wavFile) = 0;
};

#define SoundEffects_iid "org.example.r5vedevedudu.SoundEffects/1.1"
Q_DECLARE_INTERFACE(SoundEffects, SoundEffects_iid)
