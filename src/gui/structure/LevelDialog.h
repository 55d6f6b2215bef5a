#pragma once

#include "gui/structure/BlindStructure.h"

#include <QDialog>

class IntegerEdit;
class QCheckBox;
class QPushButton;

// What the Add Level and Edit Level dialogs share: a small tool window on top of the others with
// the ante, the blinds, the pause flag, one action button and "&Close".
class LevelDialog : public QDialog
{
    Q_OBJECT

public:
    IntegerEdit *eAnte;
    IntegerEdit *eSB;
    IntegerEdit *eBB;
    QCheckBox *cbPauseAfter;
    QPushButton *btnCancel;

    LevelValues EnteredLevel() const;
    void ShowLevel(const LevelValues &values);

protected:
    LevelDialog(const QString &name, const QString &actionName, const QString &actionCaption, QWidget *parent);

    QPushButton *actionButton() const { return m_actionButton; }
    // Writes the entered level into row `row` of the grid.
    void WriteRow(StringGrid &sgBlind, int row) const;

private:
    QPushButton *m_actionButton;
};
