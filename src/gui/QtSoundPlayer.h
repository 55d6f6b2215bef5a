#pragma once

#include "core/SoundPlayer.h"

#include <QPluginLoader>
#include <QStringList>

class SoundEffects;

// Plays through the sound plugin, which is loaded when the first sound is played. A plugin that is
// missing or cannot be loaded is reported once on the error output and, like a machine without an
// audio output, to whoever asked to play; the program plays on in silence.
class QtSoundPlayer : public SoundPlayer
{
public:
    static const QString pluginFileName;

    // The plugin is looked for in these folders (each with a trailing separator), in this order.
    explicit QtSoundPlayer(const QStringList &pluginFolders);
    ~QtSoundPlayer() override;
    bool play(const QString &wavFile) override;

private:
    SoundEffects *effects();

    QStringList m_pluginFolders;
    QPluginLoader m_loader;
    SoundEffects *m_effects = nullptr;
    bool m_loadTried = false;
};
