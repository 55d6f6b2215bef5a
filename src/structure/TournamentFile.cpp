/*
 * Connects the Setup tab's save and load buttons to settings files. Saving copies the controls
 * into TournamentSettings, takes the workspace's tournament name, asking for one when it is empty,
 * and writes the file named after it in the data directory. Loading asks for a file, reads it with
 * SettingsFile and puts its values back into the controls and the workspace name. Failures are
 * shown through the prompter; a file that cannot be read leaves the controls unchanged.
 */
#include "structure/TournamentFile.h"

#include "app/IntegerEdit.h"
#include "app/Prompter.h"
#include "app/SetupTab.h"
#include "app/ufrmMainr5VedevEdudu.h"
#include "structure/BlindStructure.h"
#include "structure/SettingsFile.h"
#include "structure/TournamentName.h"

#include <QDir>
#include <QPushButton>

const QString TournamentFile::openDialogFilter = QStringLiteral("r5VedevEdudu Tournament Settings *.r5t|*.r5t");
const QString TournamentFile::defaultExtension = QStringLiteral("r5t");

TournamentFile::TournamentFile(TfrmMainr5VedevEdudu &mainWindow)
    : m_mainWindow(mainWindow)
{
    SetupTab *setup = mainWindow.tabSetup;
    connect(setup->btnSaveTournament, &QPushButton::clicked, this, &TournamentFile::btnSaveTournamentClick);
    connect(setup->btnLoadTournament, &QPushButton::clicked, this, &TournamentFile::btnLoadTournamentClick);
}

void TournamentFile::btnSaveTournamentClick()
{
    // A reference: the name typed below is stored straight into the workspace, so later saves
    // reuse it without asking.
    QString &tournamentName = m_mainWindow.workspace().tournament.tournamentName;
    if (!tournamentName.isEmpty()) {
        WriteTournament(tournamentName);
        return;
    }
    tournamentName = m_mainWindow.services().prompter.inputBox(
        QStringLiteral("Save Tournament"), QStringLiteral("Name your new Tournament"), QString());
    // The empty answer has already been stored, which leaves the name empty, so the next click
    // asks again.
    if (tournamentName.isEmpty()) {
        m_mainWindow.services().prompter.showInformation(QStringLiteral("You have to name your Tournament"));
        return;
    }
    ShowTournamentName(m_mainWindow);
    WriteTournament(tournamentName);
}

void TournamentFile::btnLoadTournamentClick()
{
    Prompter &prompter = m_mainWindow.services().prompter;
    const QString fileName =
        prompter.openFileName(openDialogFilter, defaultExtension, m_mainWindow.openDialogFolder(), m_lastFileName);
    if (fileName.isEmpty())
        return;
    // Remembered even when the file then fails to load, so the dialog offers it again.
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
    // Plain concatenation: with a data directory of "C:/data/" and the name "Friday", the path is
    // "C:/data/Friday.r5t".
    return m_mainWindow.workspace().dataDirectory + SettingsFile::fileNameFor(tournamentName);
}

void TournamentFile::WriteTournament(const QString &tournamentName)
{
    TournamentSettings settings = SettingsFromControls();
    // SettingsFromControls leaves the name empty; the name comes from the workspace instead.
    settings.name = tournamentName;
    const QString path = SavePath(tournamentName);
    QString error;
    if (!SettingsFile::save(path, settings, error)) {
        m_mainWindow.services().prompter.showError(
            QStringLiteral("The tournament could not be saved to the file \"%1\": %2.")
                .arg(QDir::toNativeSeparators(path), error));
    }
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
    for (int place = 1; place <= TournamentSettings::places; ++place)
        settings.percentages[place - 1] = setup->percentEdit(place)->value();
    settings.levels = BlindStructure(*setup->sgBlind).levelRows();
    return settings;
}

void TournamentFile::ShowSettings(const TournamentSettings &settings)
{
    SetupTab *setup = m_mainWindow.tabSetup;
    // Stored before ShowTournamentName, which reads the name from the workspace.
    m_mainWindow.workspace().tournament.tournamentName = settings.name;
    setup->eBuyIn->setValue(settings.buyIn);
    setup->ePrice->setValue(settings.price);
    setup->ePlayer->setValue(settings.player);
    setup->eLevelMin->setValue(settings.levelMin);
    setup->ePauseMin->setValue(settings.pauseMin);
    ShowTournamentName(m_mainWindow);
    BlindStructure(*setup->sgBlind).replaceLevels(settings.levels);
    for (int place = 1; place <= TournamentSettings::places; ++place)
        setup->percentEdit(place)->setValue(settings.percentages[place - 1]);
}
