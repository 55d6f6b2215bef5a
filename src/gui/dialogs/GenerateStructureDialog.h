#pragma once

#include "core/generator/GeneratedStructure.h"
#include "core/generator/GeneratorInput.h"
#include "gui/dialogs/ToolDialog.h"

#include <QList>
#include <QString>

class GridView;
class IntegerEdit;
class QComboBox;
class QGridLayout;
class QLabel;
class RowsModel;

// A chip case the generator can be asked to work with, under the name the director knows it by.
struct ChipChoice
{
    QString name;
    ChipCase chips;
};

// "[Generate Blind Structure]": the evening's players, stack, time, breaks, chips and antes, and the
// structure made from them, shown as it changes with every value typed or chosen.
class GenerateStructureDialog : public ToolDialog
{
    Q_OBJECT

public:
    explicit GenerateStructureDialog(QWidget *parent);

    // Opens window-modal with these values and returns at once; the chips are offered in the order
    // given, the first chosen. "Use This Structure" says so by structureChosen().
    void generate(const GeneratorInput &values, const QList<ChipChoice> &chips);
    const GeneratedStructure &structure() const { return m_structure; }

signals:
    void structureChosen(const GeneratedStructure &structure);

private:
    void useStructure();
    IntegerEdit *addNumberBox(const QString &name, const QString &caption, int row);
    QComboBox *addChoiceBox(const QString &name, const QString &caption, int row);
    QLabel *addCaption(const QString &name, const QString &caption, QWidget *box);
    GeneratorInput enteredInput() const;
    void regenerate();

    IntegerEdit *m_players;
    IntegerEdit *m_stack;
    IntegerEdit *m_playingTime;
    IntegerEdit *m_levelLength;
    IntegerEdit *m_breakEvery;
    IntegerEdit *m_breakLength;
    QComboBox *m_chipSet;
    QComboBox *m_antes;
    IntegerEdit *m_expectedRebuys;
    RowsModel *m_preview;
    QWidget *m_inputPanel;
    QGridLayout *m_inputs;
    QLabel *m_summary;
    QList<ChipChoice> m_chipChoices;
    GeneratedStructure m_structure;
    // While values are being put into the boxes, the structure is made once at the end.
    bool m_showingValues = false;
};
