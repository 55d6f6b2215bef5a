#include "gui/sound/SoundEffectsPlugin.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

SoundEffectsPlugin::SoundEffectsPlugin() = default;

SoundEffectsPlugin::~SoundEffectsPlugin() = default;

// Without an output the effect would load and report itself ready all the same, playing nothing.
bool SoundEffectsPlugin::play(const QString &wavFile)
{
    if (QMediaDevices::defaultAudioOutput().isNull())
        return false;
    if (!m_effect)
        m_effect = std::make_unique<QSoundEffect>();
    const QUrl source = QUrl::fromLocalFile(wavFile);
    if (m_effect->source() != source)
        m_effect->setSource(source);
    m_effect->setLoopCount(1);
    m_effect->play();
    return m_effect->status() != QSoundEffect::Error;
}
