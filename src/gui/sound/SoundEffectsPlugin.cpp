#include "gui/sound/SoundEffectsPlugin.h"

#include <QSoundEffect>
#include <QUrl>

SoundEffectsPlugin::SoundEffectsPlugin() = default;

SoundEffectsPlugin::~SoundEffectsPlugin() = default;

void SoundEffectsPlugin::play(const QString &wavFile)
{
    if (!m_effect)
        m_effect = std::make_unique<QSoundEffect>();
    const QUrl source = QUrl::fromLocalFile(wavFile);
    if (m_effect->source() != source)
        m_effect->setSource(source);
    m_effect->setLoopCount(1);
    m_effect->play();
}
