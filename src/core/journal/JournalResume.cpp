#include "core/journal/JournalResume.h"

#include "core/Prompter.h"
#include "core/journal/JournalFile.h"
#include "core/journal/JournalFormat.h"
#include "core/journal/TournamentJournal.h"

#include <QDir>

void resumeFromJournal(const JournalFile &file, Tournament &tournament, Prompter &prompter)
{
    if (!file.exists())
        return;
    QString problem;
    std::optional<JournalContents> contents;
    if (const std::optional<QByteArray> bytes = file.read(problem))
        contents = JournalFormat::fromJson(*bytes, problem);
    if (!contents) {
        const QString aside = file.setAside();
        prompter.showError(QStringLiteral("The saved running tournament could not be read: %1. It is kept as %2.")
                               .arg(problem, QDir::toNativeSeparators(aside.isEmpty() ? file.path() : aside)));
        return;
    }
    if (prompter.confirm(TournamentJournal::resumeQuestion(*contents)))
        TournamentJournal::restore(tournament, *contents);
    else
        file.setAside();
}
