#pragma once

#include "core/SoundPlayer.h"

#include <QStringList>

class RecordingSoundPlayer : public SoundPlayer
{
public:
    void play(const QString &wavFile) override { played << wavFile; }
    QStringList played;
};
