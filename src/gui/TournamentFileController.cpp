/*
 * Saves and loads the tournament's settings through the prompter. save first makes sure the
 * tournament has a storable name, then loops: saveUnderTheName tries the file, and while the
 * failure is one that another name might cure, askAnotherName gets one and it is set before the
 * next try. load asks for a file, starting from the last one chosen, and shows what loading it
 * gave.
 */
#include "gui/TournamentFileController.h"

#include "core/structure/TournamentFile.h"
#include "core/structure/TournamentSettings.h"
#include "gui/Asking.h"
#include "gui/Prompter.h"
#include "gui/TournamentNameInput.h"

const QString TournamentFileController::openDialogFilter =
    QStringLiteral("r5VedevEdudu Tournament Settings *.r5t|*.r5t");
const QString TournamentFileController::defaultExtension = QStringLiteral("r5t");

namespace {

const QString saveCaption = QStringLiteral("Save Tournament");

} // namespace

TournamentFileController::TournamentFileController(TournamentFile &file, TournamentSettings &settings,
                                                   Prompter &prompter, QObject *parent)
    : QObject(parent)
    , m_file(file)
    , m_settings(settings)
    , m_prompter(prompter)
{
}

void TournamentFileController::save()
{
    // A nameless tournament is named first; a blank or abandoned answer ends save with nothing
    // written.
    if (m_settings.name().isEmpty()) {
        const QString prompt = QStringLiteral("Name your new Tournament");
        const QString name = TournamentNameInput::storable(m_prompter, saveCaption, prompt,
                                                           m_prompter.inputBox(saveCaption, prompt, QString()));
        if (name.isEmpty())
            return;
        m_settings.setName(name);
    }
    // Ends once the file is saved, once no name would help, or once the director gives no other
    // name.
    while (!saveUnderTheName()) {
        const QString name = askAnotherName(m_settings.name());
        if (name.isEmpty())
            return;
        m_settings.setName(name);
    }
}

void TournamentFileController::load()
{
    const QString fileName =
        m_prompter.openFileName(openDialogFilter, defaultExtension, m_file.openDialogFolder(), m_lastFileName);
    if (fileName.isEmpty())
        return;
    m_lastFileName = fileName;
    Asking::show(m_prompter, m_file.load(fileName));
}

bool TournamentFileController::saveUnderTheName()
{
    Outcome last;
    // settle only says whether it settled, so last keeps the file's final outcome for the test
    // below.
    if (Asking::settle(m_prompter, [this, &last](const Answers &answers) { return last = m_file.save(answers); }))
        return true;
    // No to replacing another tournament's file, or a name the data folder does not take.
    return !last.isQuestion() && (last.kind() != Outcome::Kind::Error || !m_file.takesOtherNames());
}

QString TournamentFileController::askAnotherName(const QString &tournamentName)
{
    const QString prompt = QStringLiteral("Give your Tournament another name");
    const QString answer = m_prompter.inputBox(saveCaption, prompt, tournamentName);
    // Cancelling gives back the name that could not be saved.
    if (answer == tournamentName)
        return QString();
    return TournamentNameInput::storable(m_prompter, saveCaption, prompt, answer);
}
