/*
 * Feeds the structure generator's dialog with the tournament's players, its starting stack and a
 * list of chip cases. The structure the dialog chooses then replaces the levels once every
 * question the replacement asks is answered. The first chip case is always the chips beside the
 * clock, and stored chip value sets follow when they are asked for and read. The dialog is made
 * once and its structureChosen signal is connected once, so each later open reuses the same dialog
 * and connection.
 */
#include "gui/StructureGeneration.h"

#include "core/chips/ChipSet.h"
#include "core/generator/StructureReplacement.h"
#include "core/generator/TournamentChips.h"
#include "core/structure/TournamentSettings.h"
#include "gui/Asking.h"
#include "gui/DatabaseSteps.h"
#include "gui/Prompter.h"
#include "gui/dialogs/GenerateStructureDialog.h"
#include "storage/DatabaseTables.h"

namespace {

using StoredSets = QList<std::pair<QString, ChipValueSet>>;

ChipCase caseOf(const ChipValueSet &set)
{
    // A fresh ChipSet is filled from the stored set, so the same chipCase rule applies to stored
    // sets as to the chips beside the clock.
    ChipSet chips;
    set.putOnto(chips);
    return TournamentChips::chipCase(chips);
}

} // namespace

StructureGeneration::StructureGeneration(TournamentSettings &settings, BlindStructure &structure, const ChipSet &chips,
                                         const TournamentClock &clock, DatabaseSteps &database, Prompter &prompter,
                                         QWidget *dialogParent)
    : m_settings(settings)
    , m_structure(structure)
    , m_chips(chips)
    , m_clock(clock)
    , m_database(database)
    , m_prompter(prompter)
    , m_dialogParent(dialogParent)
{
}

void StructureGeneration::openGenerator(bool withStoredSets)
{
    // The chips beside the clock are those of the set loaded last, with its counts.
    QList<ChipChoice> choices{{QStringLiteral("Chips beside the clock"), TournamentChips::chipCase(m_chips)}};
    if (withStoredSets) {
        const DatabaseAnswer<StoredSets> stored =
            m_database.ask<StoredSets>(m_dialogParent, [](DatabaseTables &tables, StoredSets &sets) {
                QStringList names;
                tables.chipValueSets.readNames(names);
                for (const QString &name : std::as_const(names))
                    sets.append({name, tables.chipValueSets.load(name)});
            });
        // Without the stored sets the generator still works with the chips beside the clock.
        if (stored.isDone()) {
            // Stored sets keep the order readNames gave and are offered by name.
            for (const auto &[name, set] : stored.value)
                choices << ChipChoice{name, caseOf(set)};
        }
    }
    GeneratorInput values;
    // Players and starting stack are passed only when positive; at zero, GeneratorInput keeps its
    // own values for them.
    if (m_settings.players() > 0)
        values.players = m_settings.players();
    if (m_settings.startingChips() > 0)
        values.startingStack = m_settings.startingChips();
    if (!m_dialog) {
        m_dialog = new GenerateStructureDialog(m_dialogParent);
        connect(m_dialog, &GenerateStructureDialog::structureChosen, this, &StructureGeneration::useStructure);
    }
    m_dialog->generate(values, choices);
}

void StructureGeneration::checkChips()
{
    m_prompter.showInformation(TournamentChips::checkReport(m_structure, m_chips, m_settings));
}

void StructureGeneration::useStructure(const GeneratedStructure &generated)
{
    // The dialog closes only when settle reports the replacement done; otherwise it stays open
    // with its structure.
    if (Asking::settle(m_prompter, [&](const Answers &answers) {
            return StructureReplacement::replace(generated, m_structure, m_settings, m_clock, answers);
        }))
        m_dialog->accept();
}
