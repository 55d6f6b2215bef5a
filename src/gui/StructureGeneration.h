#pragma once

#include <QObject>

class BlindStructure;
class ChipSet;
class DatabaseSteps;
class GenerateStructureDialog;
class Prompter;
class QWidget;
class TournamentClock;
class TournamentSettings;
struct GeneratedStructure;

// The Setup tab's "Generate…" and "Check Chips": the generator's dialog with the tournament's values,
// the chips beside the clock and the stored chip value sets; the structure it makes put in place of
// the levels; and the levels checked against the chips.
class StructureGeneration : public QObject
{
    Q_OBJECT

public:
    StructureGeneration(TournamentSettings &settings, BlindStructure &structure, const ChipSet &chips,
                        const TournamentClock &clock, DatabaseSteps &database, Prompter &prompter,
                        QWidget *dialogParent);

    // The stored sets are offered after the chips beside the clock when the database is open.
    void openGenerator(bool withStoredSets);
    void checkChips();

private:
    void useStructure(const GeneratedStructure &generated);

    TournamentSettings &m_settings;
    BlindStructure &m_structure;
    const ChipSet &m_chips;
    const TournamentClock &m_clock;
    DatabaseSteps &m_database;
    Prompter &m_prompter;
    QWidget *m_dialogParent;
    GenerateStructureDialog *m_dialog = nullptr;
};
