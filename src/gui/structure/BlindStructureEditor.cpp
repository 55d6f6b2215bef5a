/*
 * Handles the Setup tab's New Tournament, Add Level, Edit Level and Delete Level buttons. New
 * Tournament acts only while no tournament name is set, asks for one, and resets some of the Setup
 * fields. Add passes the level grid to the Add Level dialog. Edit first checks the selected row
 * and reads its values through BlindStructure, and only then opens the Edit Level dialog with
 * them. Delete asks for a confirmation and removes the last level, whatever row is selected.
 */
#include "gui/structure/BlindStructureEditor.h"

#include "gui/widgets/IntegerEdit.h"
#include "core/Prompter.h"
#include "gui/SetupTab.h"
#include "gui/widgets/StringGrid.h"
#include "gui/ufrmMainr5VedevEdudu.h"
#include "gui/structure/BlindStructure.h"
#include "gui/structure/TournamentName.h"
#include "gui/structure/ufrmAddLevel.h"
#include "gui/structure/ufrmEditLevel.h"

#include <QPushButton>

BlindStructureEditor::BlindStructureEditor(TfrmMainr5VedevEdudu &mainWindow, TfrmAddLevel &frmAddLevel,
                                           TfrmEditLevel &frmEditLevel)
    : m_mainWindow(mainWindow)
    , m_frmAddLevel(frmAddLevel)
    , m_frmEditLevel(frmEditLevel)
{
    SetupTab *setup = mainWindow.tabSetup;
    connect(setup->btnNewTournament, &QPushButton::clicked, this, &BlindStructureEditor::btnNewTournamentClick);
    connect(setup->btnAddLevel, &QPushButton::clicked, this, &BlindStructureEditor::btnAddLevelClick);
    connect(setup->btnEditLevel, &QPushButton::clicked, this, &BlindStructureEditor::btnEditLevelClick);
    connect(setup->btnDeleteLevel, &QPushButton::clicked, this, &BlindStructureEditor::btnDeleteLevelClick);
}

void BlindStructureEditor::btnNewTournamentClick()
{
    QString &tournamentName = m_mainWindow.workspace().tournament.tournamentName;
    // With a name already set, the button does nothing and shows no message.
    if (!tournamentName.isEmpty())
        return;
    Prompter &prompter = m_mainWindow.services().prompter;
    const QString caption = QStringLiteral("New Tournament");
    const QString prompt = QStringLiteral("Name your new Tournament");
    // An empty result from StorableTournamentName leaves the name empty and the controls
    // untouched.
    tournamentName = StorableTournamentName(prompter, caption, prompt, prompter.inputBox(caption, prompt, QString()));
    if (tournamentName.isEmpty())
        return;
    SetupTab *setup = m_mainWindow.tabSetup;
    // Only buy-in, players, level minutes and pause minutes are reset; the price, the percentages
    // and the level grid keep their values.
    setup->eBuyIn->setValue(0);
    setup->ePlayer->setValue(0);
    setup->eLevelMin->setValue(0);
    setup->ePauseMin->setValue(0);
    ShowTournamentName(m_mainWindow);
}

void BlindStructureEditor::btnAddLevelClick()
{
    m_frmAddLevel.OpenFor(*m_mainWindow.tabSetup->sgBlind);
}

void BlindStructureEditor::btnEditLevelClick()
{
    StringGrid &sgBlind = *m_mainWindow.tabSetup->sgBlind;
    Prompter &prompter = m_mainWindow.services().prompter;
    const int row = sgBlind.selectedRow();
    if (row <= 0) {
        prompter.showInformation(QStringLiteral("Select a Level first."));
        return;
    }
    QString error;
    // A temporary BlindStructure over the grid; when any number is not whole, the reason comes
    // back in error.
    const std::optional<LevelValues> values = BlindStructure(sgBlind).levelValues(row, error);
    if (!values) {
        prompter.showError(error);
        return;
    }
    m_frmEditLevel.OpenFor(sgBlind, row, *values);
}

void BlindStructureEditor::btnDeleteLevelClick()
{
    BlindStructure structure(*m_mainWindow.tabSetup->sgBlind);
    // The last row stands for the last level; for example, 4 rows give "Delete Level 3?".
    const int lastRow = structure.rowCount() - 1;
    if (m_mainWindow.services().prompter.confirm(QStringLiteral("Delete Level %1?").arg(lastRow)))
        structure.deleteLastLevel();
}
