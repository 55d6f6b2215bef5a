/*
 * A Qt plugin that provides SoundEffects by playing a WAV file through one QSoundEffect, created
 * on the first play and reused after that.
 */
#pragma once

#include "gui/SoundEffects.h"

#include <QObject>

#include <memory>

class QSoundEffect;

class SoundEffectsPlugin : public QObject, public SoundEffects
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundEffects_iid)
    Q_INTERFACES(SoundEffects)

public:
    SoundEffectsPlugin();
    ~SoundEffectsPlugin() override;
    bool play(const QString &wavFile) override;

private:
    std::unique_ptr<QSoundEffect> m_effect;
};
