#include "gui/QtSoundPlayer.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(const QString &wavFile)
{
    if (!QFileInfo(wavFile).isFile())
        return;
    // Created on first use so that a machine without sound never touches the audio stack.
    if (!m_effect)
        m_effect = std::make_unique<QSoundEffect>();
    const QUrl source = QUrl::fromLocalFile(wavFile);
    if (m_effect->source() != source)
        m_effect->setSource(source);
    m_effect->setLoopCount(1);
    m_effect->play();
}
