/*
 * Links the tournament's live settings and blind structure to settings files in the data folder.
 * Saving builds the file's contents from both, checks whether the target file holds another
 * tournament, and either comes back with a question or writes the file. Loading reads any file and
 * puts its contents into the tournament, but keeps the prize calculation's results and, when the
 * file has no levels, the current structure. The data folder is joined to a file name with no
 * separator between them, so it has to end with one.
 */
#include "core/structure/TournamentFile.h"

#include "core/structure/BlindStructure.h"
#include "core/structure/TournamentSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

TournamentFile::TournamentFile(TournamentSettings &settings, BlindStructure &structure, const QString &dataFolder)
    : m_settings(settings)
    , m_structure(structure)
    , m_dataFolder(dataFolder)
{
}

Outcome TournamentFile::save(const Answers &answers) const
{
    // An empty name is refused here, because fileNameFor() would turn it into "_" and save the
    // file as "_.r5t".
    const QString tournamentName = m_settings.name();
    if (tournamentName.isEmpty())
        return Outcome::notice(QStringLiteral("You have to name your Tournament"));
    const QString path = savePath(tournamentName);
    // A question that is not yet among `answers` comes back to the caller, with No as the default
    // answer; calling save() again with that answer gets past it.
    const QString question = replaceQuestion(path, tournamentName);
    if (!question.isEmpty() && !answers.yesTo(question))
        return Outcome::question(question, Outcome::DefaultAnswer::No);
    QString error;
    if (!SettingsFile::save(path, contents(), error))
        return Outcome::error(QStringLiteral("The tournament could not be saved to the file \"%1\": %2.")
                                  .arg(QDir::toNativeSeparators(path), error));
    return Outcome::doneSaying(
        QStringLiteral("The tournament was saved to the file \"%1\".").arg(QDir::toNativeSeparators(path)));
}

bool TournamentFile::takesOtherNames() const
{
    // The data folder is tested with a name the program makes up itself. If these same bytes can
    // be written and flushed under that name, the failed save was caused by the tournament's name.
    QTemporaryFile probe(m_dataFolder + QStringLiteral("saving-XXXXXX"));
    const QByteArray bytes = SettingsFile::toBytes(contents());
    return probe.open() && probe.write(bytes) == bytes.size() && probe.flush();
}

Outcome TournamentFile::load(const QString &path)
{
    QString error;
    const std::optional<SettingsFileContents> read = SettingsFile::load(path, error);
    if (!read)
        return Outcome::error(QStringLiteral("The tournament settings file \"%1\" cannot be read: %2.")
                                  .arg(QDir::toNativeSeparators(path), error));
    takeIntoTournament(*read);
    return Outcome::done();
}

QString TournamentFile::savePath(const QString &tournamentName) const
{
    return m_dataFolder + SettingsFile::fileNameFor(tournamentName);
}

QString TournamentFile::openDialogFolder() const
{
    return QDir::cleanPath(m_dataFolder);
}

QString TournamentFile::replaceQuestion(const QString &path, const QString &tournamentName) const
{
    // When nothing is there, or the path is a folder, there is nothing to replace and no question.
    if (!QFileInfo(path).isFile())
        return QString();
    // A file that cannot be read is replaced without asking.
    const std::optional<QString> stored = SettingsFile::storedName(path);
    // Two names can make one file name; the same tournament is saved again without a question.
    if (!stored || *stored == tournamentName)
        return QString();
    const QString holder = stored->isEmpty() ? QStringLiteral("a tournament without a name")
                                             : QStringLiteral("the tournament \"%1\"").arg(*stored);
    return QStringLiteral("The file \"%1\" holds %2. Replace it with the tournament \"%3\"?")
        .arg(QDir::toNativeSeparators(path), holder, tournamentName);
}

SettingsFileContents TournamentFile::contents() const
{
    // Built again from the current values on every call, so a save always writes what the
    // tournament holds at that moment.
    return SettingsFileContents{m_settings.values(), m_structure.levels()};
}

void TournamentFile::takeIntoTournament(const SettingsFileContents &contents)
{
    TournamentSettings::Values settings = contents.settings;
    // The prize calculation's results are no part of a settings file: they stay until it runs again.
    settings.prizeTotal = m_settings.prizeTotal();
    settings.placeAmounts = m_settings.values().placeAmounts;
    m_settings.setValues(settings);
    // A file without levels keeps the structure there is.
    if (!contents.levels.isEmpty())
        m_structure.setLevels(contents.levels);
}
