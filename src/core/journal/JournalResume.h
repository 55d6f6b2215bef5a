#pragma once

#include "core/Outcome.h"
#include "core/journal/JournalContents.h"

#include <QObject>

#include <optional>

class JournalFile;
class Tournament;

// At start, a journal left by a tournament that did not end: whether to resume it is the director's
// question. Resuming puts it back with the clock held; declining keeps the journal aside under its
// date. A journal that cannot be read is kept aside at once, and what is wrong told.
class JournalResume : public QObject
{
    Q_OBJECT

public:
    JournalResume(const JournalFile &file, Tournament &tournament, QObject *parent = nullptr);

    // Done when there is no journal; an error naming it and what is wrong when it cannot be read (it is
    // kept aside then); otherwise the question whether to resume the tournament it holds.
    Outcome find();
    // Yes to the question.
    void resume();
    // No to the question.
    void decline();

signals:
    // The resumed tournament had the live view on.
    void liveViewWasOn();

private:
    const JournalFile &m_file;
    Tournament &m_tournament;
    std::optional<JournalContents> m_found;
};
