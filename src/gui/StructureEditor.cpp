/*
 * Carries out the Setup tab's tournament and level requests on the shared settings and blind
 * structure, asking the director through the Prompter. The add and edit dialogs are each made on
 * first use, over the given window, and reused for every later request.
 */
#include "gui/StructureEditor.h"

#include "core/structure/BlindStructure.h"
#include "core/structure/TournamentSettings.h"
#include "gui/Prompter.h"
#include "gui/TournamentNameInput.h"
#include "gui/dialogs/LevelDialog.h"

StructureEditor::StructureEditor(TournamentSettings &settings, BlindStructure &structure, Prompter &prompter,
                                 QWidget *dialogParent)
    : m_settings(settings)
    , m_structure(structure)
    , m_prompter(prompter)
    , m_dialogParent(dialogParent)
{
}

void StructureEditor::newTournament()
{
    // A tournament that already has a name is left as it is, and no prompt is shown.
    if (!m_settings.name().isEmpty())
        return;
    const QString caption = QStringLiteral("New Tournament");
    const QString prompt = QStringLiteral("Name your new Tournament");
    const QString name =
        TournamentNameInput::storable(m_prompter, caption, prompt, m_prompter.inputBox(caption, prompt, QString()));
    // An empty name from storable() ends here, before any setting is touched.
    if (name.isEmpty())
        return;
    m_settings.setName(name);
    m_settings.setBuyIn(0);
    m_settings.setPlayers(0);
    m_settings.setLevelMinutes(0);
    m_settings.setPauseMinutes(0);
}

void StructureEditor::addLevel()
{
    if (!m_addDialog)
        m_addDialog = new LevelDialog(LevelDialog::Purpose::Add, m_structure, m_dialogParent);
    m_addDialog->addLevels();
}

void StructureEditor::editLevel(int chosen)
{
    if (chosen < 0) {
        m_prompter.showInformation(QStringLiteral("Select a Level first."));
        return;
    }
    QString error;
    // editableValues fills error when the level cannot be edited, and that text is shown instead
    // of the dialog.
    const std::optional<LevelValues> values = m_structure.editableValues(chosen, error);
    if (!values) {
        m_prompter.showError(error);
        return;
    }
    if (!m_editDialog)
        m_editDialog = new LevelDialog(LevelDialog::Purpose::Edit, m_structure, m_dialogParent);
    m_editDialog->editLevel(chosen, *values);
}

void StructureEditor::deleteLevel()
{
    // The prompt numbers the last level: with 12 levels it asks "Delete Level 12?", and with none
    // it still says 1.
    if (m_prompter.confirmDefaultNo(QStringLiteral("Delete Level %1?").arg(qMax(1, m_structure.count()))))
        m_structure.removeLastLevel();
}
