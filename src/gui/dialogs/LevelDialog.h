#pragma once

#include "gui/dialogs/ToolDialog.h"

class BlindStructure;
class IntegerEdit;
class QCheckBox;
struct LevelValues;

// "[Add Level n]" and "[Edit Level n]": a small tool window on top of the others with the ante, the
// blinds, the pause flag, the action button and "&Close". Both stay open after their action, so that
// several levels can be added, or one level changed several times, in one opening.
class LevelDialog : public ToolDialog
{
    Q_OBJECT

public:
    enum class Purpose { Add, Edit };

    LevelDialog(Purpose purpose, BlindStructure &structure, QWidget *parent);

    // Opens window-modal and returns at once: each "&Add" appends the entered level.
    void addLevels();
    // Opens window-modal and returns at once: each "&Edit" writes the entered level at `index`.
    void editLevel(int index, const LevelValues &values);

private:
    void act();
    LevelValues enteredLevel() const;
    void showLevel(const LevelValues &values);
    void showCaption(int levelNumber);

    const Purpose m_purpose;
    BlindStructure &m_structure;
    IntegerEdit *m_ante;
    IntegerEdit *m_smallBlind;
    IntegerEdit *m_bigBlind;
    QCheckBox *m_pauseAfter;
    int m_editedIndex = -1;
};
