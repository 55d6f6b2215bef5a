#include "core/structure/TournamentFile.h"

#include "core/Prompter.h"
#include "core/structure/BlindStructure.h"
#include "core/structure/TournamentName.h"
#include "core/structure/TournamentSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

const QString TournamentFile::openDialogFilter = QStringLiteral("r5VedevEdudu Tournament Settings *.r5t|*.r5t");
const QString TournamentFile::defaultExtension = QStringLiteral("r5t");

namespace {

const QString saveCaption = QStringLiteral("Save Tournament");

} // namespace

TournamentFile::TournamentFile(TournamentSettings &settings, BlindStructure &structure, Prompter &prompter,
                               const QString &dataFolder)
    : m_settings(settings)
    , m_structure(structure)
    , m_prompter(prompter)
    , m_dataFolder(dataFolder)
{
}

void TournamentFile::save()
{
    QString tournamentName = m_settings.name();
    if (tournamentName.isEmpty()) {
        const QString prompt = QStringLiteral("Name your new Tournament");
        tournamentName = TournamentName::storable(m_prompter, saveCaption, prompt,
                                                  m_prompter.inputBox(saveCaption, prompt, QString()));
        if (tournamentName.isEmpty())
            return;
        m_settings.setName(tournamentName);
    }
    while (write(tournamentName) == SaveOutcome::NeedsAnotherName) {
        tournamentName = askAnotherName(tournamentName);
        if (tournamentName.isEmpty())
            return;
        m_settings.setName(tournamentName);
    }
}

void TournamentFile::load()
{
    const QString fileName =
        m_prompter.openFileName(openDialogFilter, defaultExtension, openDialogFolder(), m_lastFileName);
    if (fileName.isEmpty())
        return;
    m_lastFileName = fileName;
    QString error;
    const std::optional<SettingsFileContents> contents = SettingsFile::load(fileName, error);
    if (!contents) {
        m_prompter.showError(QStringLiteral("The tournament settings file \"%1\" cannot be read: %2.")
                                 .arg(QDir::toNativeSeparators(fileName), error));
        return;
    }
    show(*contents);
}

QString TournamentFile::savePath(const QString &tournamentName) const
{
    return m_dataFolder + SettingsFile::fileNameFor(tournamentName);
}

QString TournamentFile::openDialogFolder() const
{
    return QDir::cleanPath(m_dataFolder);
}

TournamentFile::SaveOutcome TournamentFile::write(const QString &tournamentName)
{
    SettingsFileContents settings = contents();
    settings.settings.name = tournamentName;
    const QString path = savePath(tournamentName);
    if (!mayReplace(path, tournamentName))
        return SaveOutcome::NeedsAnotherName;
    QString error;
    if (SettingsFile::save(path, settings, error)) {
        m_prompter.showInformation(
            QStringLiteral("The tournament was saved to the file \"%1\".").arg(QDir::toNativeSeparators(path)));
        return SaveOutcome::Saved;
    }
    m_prompter.showError(QStringLiteral("The tournament could not be saved to the file \"%1\": %2.")
                             .arg(QDir::toNativeSeparators(path), error));
    return folderTakes(settings) ? SaveOutcome::NeedsAnotherName : SaveOutcome::Failed;
}

bool TournamentFile::mayReplace(const QString &path, const QString &tournamentName) const
{
    if (!QFileInfo(path).isFile())
        return true;
    const std::optional<QString> stored = SettingsFile::storedName(path);
    // Two names can make one file name; the same tournament is saved again without a question.
    if (!stored || *stored == tournamentName)
        return true;
    const QString holder = stored->isEmpty() ? QStringLiteral("a tournament without a name")
                                             : QStringLiteral("the tournament \"%1\"").arg(*stored);
    return m_prompter.confirmDefaultNo(
        QStringLiteral("The file \"%1\" holds %2. Replace it with the tournament \"%3\"?")
            .arg(QDir::toNativeSeparators(path), holder, tournamentName));
}

bool TournamentFile::folderTakes(const SettingsFileContents &contents) const
{
    // When the same file under a plain name can be written, it was the name that failed.
    QTemporaryFile probe(m_dataFolder + QStringLiteral("saving-XXXXXX"));
    const QByteArray bytes = SettingsFile::toBytes(contents);
    return probe.open() && probe.write(bytes) == bytes.size() && probe.flush();
}

QString TournamentFile::askAnotherName(const QString &tournamentName)
{
    const QString prompt = QStringLiteral("Give your Tournament another name");
    const QString answer = m_prompter.inputBox(saveCaption, prompt, tournamentName);
    // Cancelling gives back the name that could not be saved.
    if (answer == tournamentName)
        return QString();
    return TournamentName::storable(m_prompter, saveCaption, prompt, answer);
}

SettingsFileContents TournamentFile::contents() const
{
    return SettingsFileContents{m_settings.values(), m_structure.levels()};
}

void TournamentFile::show(const SettingsFileContents &contents)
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
