/*
 * Reads a journal left on disk, holds its contents until the director answers, then restores them
 * or sets the file aside. find must come first: it fills m_found, which resume and decline each
 * take and clear, so a second answer does nothing.
 */
#include "core/journal/JournalResume.h"

#include "core/journal/JournalFile.h"
#include "core/journal/JournalFormat.h"
#include "core/journal/TournamentJournal.h"

#include <QDir>

#include <utility>

JournalResume::JournalResume(const JournalFile &file, Tournament &tournament, QObject *parent)
    : QObject(parent)
    , m_file(file)
    , m_tournament(tournament)
{
}

Outcome JournalResume::find()
{
    m_found.reset();
    if (!m_file.exists())
        return Outcome::done();
    QString problem;
    if (const std::optional<QByteArray> bytes = m_file.read(problem))
        m_found = JournalFormat::fromJson(*bytes, problem);
    // Both a failed read and a failed parse fill problem; an empty set-aside path falls back to
    // the original path.
    if (!m_found) {
        const QString aside = m_file.setAside();
        return Outcome::error(QStringLiteral("The saved running tournament could not be read: %1. It is kept as %2.")
                                  .arg(problem, QDir::toNativeSeparators(aside.isEmpty() ? m_file.path() : aside)));
    }
    return Outcome::question(TournamentJournal::resumeQuestion(*m_found));
}

void JournalResume::resume()
{
    if (!m_found)
        return;
    // Taken out before restoring, so a repeated resume does nothing.
    const JournalContents found = *std::exchange(m_found, std::nullopt);
    TournamentJournal::restore(m_tournament, found);
    if (found.liveView)
        emit liveViewWasOn();
}

void JournalResume::decline()
{
    if (std::exchange(m_found, std::nullopt))
        m_file.setAside();
}
