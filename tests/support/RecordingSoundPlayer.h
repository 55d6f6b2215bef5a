#pragma once

#include "core/SoundPlayer.h"

#include <QStringList>

// Records what it was asked to play; `playable` false stands for a machine without an audio output.
class RecordingSoundPlayer : public SoundPlayer
{
public:
    bool play(const QString &wavFile) override
    {
        played << wavFile;
        return playable;
    }
    QStringList played;
    bool playable = true;
};
