#include "gui/QtSoundPlayer.h"

#include "gui/SoundEffects.h"

#include <QFileInfo>
#include <QtDebug>

const QString QtSoundPlayer::pluginFileName = QStringLiteral("r5sound.so");

QtSoundPlayer::QtSoundPlayer(const QStringList &pluginFolders)
    : m_pluginFolders(pluginFolders)
{
    // The audio libraries keep threads of their own: they stay loaded to the end of the program.
    m_loader.setLoadHints(QLibrary::PreventUnloadHint);
}

QtSoundPlayer::~QtSoundPlayer()
{
    // Ends the plugin's sound while the program's objects are still there.
    if (m_loader.isLoaded())
        m_loader.unload();
}

bool QtSoundPlayer::play(const QString &wavFile)
{
    if (!QFileInfo(wavFile).isFile())
        return true;
    SoundEffects *sound = effects();
    return sound && sound->play(wavFile);
}

SoundEffects *QtSoundPlayer::effects()
{
    if (m_loadTried)
        return m_effects;
    m_loadTried = true;
    for (const QString &folder : std::as_const(m_pluginFolders)) {
        const QString path = folder + pluginFileName;
        if (!QFileInfo::exists(path))
            continue;
        m_loader.setFileName(path);
        m_effects = qobject_cast<SoundEffects *>(m_loader.instance());
        if (!m_effects)
            qWarning().noquote() << "r5VedevEdudu: no sounds:" << m_loader.errorString();
        return m_effects;
    }
    qWarning().noquote() << "r5VedevEdudu: no sounds:" << pluginFileName << "is in none of"
                         << m_pluginFolders.join(QStringLiteral(", "));
    return nullptr;
}
