/*
 * Saves the Setup tab's tournament settings to a file in the data directory, named from the
 * tournament name, and loads such files back. Saving first makes sure a name exists, asking for
 * one when it is empty. WriteTournament then tries the file: MayReplace asks before replacing a
 * file that holds another tournament, and after a failed write FolderTakes probes whether the
 * folder accepts the same bytes. In both cases the caller asks for another name and tries again.
 * Loading reads the chosen file through SettingsFile::load and puts every value, the name and the
 * levels into the controls.
 */
#include "gui/structure/TournamentFile.h"

#include "gui/widgets/IntegerEdit.h"
#include "core/Prompter.h"
#include "gui/SetupTab.h"
#include "gui/ufrmMainr5VedevEdudu.h"
#include "gui/structure/BlindStructure.h"
#include "gui/structure/SettingsFile.h"
#include "gui/structure/TournamentName.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryFile>

const QString TournamentFile::openDialogFilter = QStringLiteral("r5VedevEdudu Tournament Settings *.r5t|*.r5t");
const QString TournamentFile::defaultExtension = QStringLiteral("r5t");

namespace {

const QString saveCaption = QStringLiteral("Save Tournament");

} // namespace

TournamentFile::TournamentFile(TfrmMainr5VedevEdudu &mainWindow)
    : m_mainWindow(mainWindow)
{
    SetupTab *setup = mainWindow.tabSetup;
    connect(setup->btnSaveTournament, &QPushButton::clicked, this, &TournamentFile::btnSaveTournamentClick);
    connect(setup->btnLoadTournament, &QPushButton::clicked, this, &TournamentFile::btnLoadTournamentClick);
}

void TournamentFile::btnSaveTournamentClick()
{
    QString &tournamentName = m_mainWindow.workspace().tournament.tournamentName;
    if (tournamentName.isEmpty()) {
        Prompter &prompter = m_mainWindow.services().prompter;
        const QString prompt = QStringLiteral("Name your new Tournament");
        tournamentName =
            StorableTournamentName(prompter, saveCaption, prompt, prompter.inputBox(saveCaption, prompt, QString()));
        if (tournamentName.isEmpty())
            return;
        ShowTournamentName(m_mainWindow);
    }
    // Repeats until the write is Saved or Failed. An empty answer stops the loop and keeps the
    // last name that was tried.
    while (WriteTournament(tournamentName) == SaveOutcome::NeedsAnotherName) {
        const QString otherName = AskAnotherName(tournamentName);
        if (otherName.isEmpty())
            return;
        tournamentName = otherName;
        ShowTournamentName(m_mainWindow);
    }
}

void TournamentFile::btnLoadTournamentClick()
{
    Prompter &prompter = m_mainWindow.services().prompter;
    const QString fileName =
        prompter.openFileName(openDialogFilter, defaultExtension, m_mainWindow.openDialogFolder(), m_lastFileName);
    if (fileName.isEmpty())
        return;
    m_lastFileName = fileName;
    QString error;
    const std::optional<TournamentSettings> settings = SettingsFile::load(fileName, error);
    if (!settings) {
        prompter.showError(QStringLiteral("The tournament settings file \"%1\" cannot be read: %2.")
                               .arg(QDir::toNativeSeparators(fileName), error));
        return;
    }
    ShowSettings(*settings);
}

QString TournamentFile::SavePath(const QString &tournamentName) const
{
    // The directory and the file name are joined as they stand, with no separator added.
    return m_mainWindow.workspace().dataDirectory + SettingsFile::fileNameFor(tournamentName);
}

TournamentFile::SaveOutcome TournamentFile::WriteTournament(const QString &tournamentName)
{
    Prompter &prompter = m_mainWindow.services().prompter;
    // The name from the argument replaces whatever name the controls would give.
    TournamentSettings settings = SettingsFromControls();
    settings.name = tournamentName;
    const QString path = SavePath(tournamentName);
    // A declined replacement counts as NeedsAnotherName, so the caller asks for another name.
    if (!MayReplace(path, tournamentName))
        return SaveOutcome::NeedsAnotherName;
    QString error;
    if (SettingsFile::save(path, settings, error)) {
        prompter.showInformation(
            QStringLiteral("The tournament was saved to the file \"%1\".").arg(QDir::toNativeSeparators(path)));
        return SaveOutcome::Saved;
    }
    prompter.showError(QStringLiteral("The tournament could not be saved to the file \"%1\": %2.")
                           .arg(QDir::toNativeSeparators(path), error));
    // A failed write only asks for another name when the probe shows that the folder itself takes
    // the same bytes.
    return FolderTakes(settings) ? SaveOutcome::NeedsAnotherName : SaveOutcome::Failed;
}

bool TournamentFile::MayReplace(const QString &path, const QString &tournamentName) const
{
    // No file at the path means nothing is replaced, so no question is asked.
    if (!QFileInfo(path).isFile())
        return true;
    // When the stored name cannot be read, the file is replaced without asking.
    const std::optional<QString> stored = SettingsFile::storedName(path);
    // Two names can make one file name; the same tournament is saved again without a question.
    if (!stored || *stored == tournamentName)
        return true;
    const QString holder = stored->isEmpty() ? QStringLiteral("a tournament without a name")
                                             : QStringLiteral("the tournament \"%1\"").arg(*stored);
    // The question defaults to No, so confirming by accident keeps the other tournament's file.
    return m_mainWindow.services().prompter.confirmDefaultNo(
        QStringLiteral("The file \"%1\" holds %2. Replace it with the tournament \"%3\"?")
            .arg(QDir::toNativeSeparators(path), holder, tournamentName));
}

bool TournamentFile::FolderTakes(const TournamentSettings &settings) const
{
    // When the same file under a plain name can be written, it was the name that failed.
    QTemporaryFile probe(m_mainWindow.workspace().dataDirectory + QStringLiteral("saving-XXXXXX"));
    const QByteArray bytes = SettingsFile::toBytes(settings);
    // Every step must succeed: open, write all bytes, then flush. The temporary file is removed
    // when probe goes out of scope.
    return probe.open() && probe.write(bytes) == bytes.size() && probe.flush();
}

QString TournamentFile::AskAnotherName(const QString &tournamentName)
{
    Prompter &prompter = m_mainWindow.services().prompter;
    const QString prompt = QStringLiteral("Give your Tournament another name");
    const QString answer = prompter.inputBox(saveCaption, prompt, tournamentName);
    // Cancelling gives back the name that could not be saved.
    if (answer == tournamentName)
        return QString();
    // The new answer also passes through StorableTournamentName, which may return empty; the
    // caller then stops.
    return StorableTournamentName(prompter, saveCaption, prompt, answer);
}

TournamentSettings TournamentFile::SettingsFromControls() const
{
    const SetupTab *setup = m_mainWindow.tabSetup;
    TournamentSettings settings;
    settings.buyIn = setup->eBuyIn->value();
    settings.price = setup->ePrice->value();
    settings.player = setup->ePlayer->value();
    settings.levelMin = setup->eLevelMin->value();
    settings.pauseMin = setup->ePauseMin->value();
    // Places 1…places map to percentages indices 0…places-1.
    for (int place = 1; place <= TournamentSettings::places; ++place)
        settings.percentages[place - 1] = setup->percentEdit(place)->value();
    // Only rows that hold a level number are saved.
    settings.levels = BlindStructure(*setup->sgBlind).levelRows();
    return settings;
}

void TournamentFile::ShowSettings(const TournamentSettings &settings)
{
    SetupTab *setup = m_mainWindow.tabSetup;
    // The name is set before ShowTournamentName so that the loaded name is the one shown.
    m_mainWindow.workspace().tournament.tournamentName = settings.name;
    setup->eBuyIn->setValue(settings.buyIn);
    setup->ePrice->setValue(settings.price);
    setup->ePlayer->setValue(settings.player);
    setup->eLevelMin->setValue(settings.levelMin);
    setup->ePauseMin->setValue(settings.pauseMin);
    ShowTournamentName(m_mainWindow);
    // An empty level list leaves the grid as it is, because replaceLevels then changes nothing.
    BlindStructure(*setup->sgBlind).replaceLevels(settings.levels);
    for (int place = 1; place <= TournamentSettings::places; ++place)
        setup->percentEdit(place)->setValue(settings.percentages[place - 1]);
}
