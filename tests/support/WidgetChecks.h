#pragma once

#include <QList>
#include <QStringList>

class QWidget;

// Checks of how a window's controls sit and answer the keyboard, each returning one line per fault
// found (empty when there is none) so that a failing test names the controls.
namespace WidgetChecks {

// The controls a user sees under `root`: buttons, boxes, grids, and labels that show something.
// Parts of a control (a grid's scroll bars, a combo box's edit) are not controls of their own.
QList<QWidget *> visibleControls(QWidget *root);

// Controls not wholly inside `root` or cut by a parent, and controls that overlap one another. What a
// scroll area holds counts as inside it.
QStringList placementProblems(QWidget *root);

// Alt+letter keys that more than one of these controls answers to.
QStringList mnemonicClashes(const QList<QWidget *> &controls);

// Presses Tab from `first` until the focus comes back to it (or has gone round a few hundred times),
// and names every enabled control under `scope` that takes Tab focus and was not reached exactly once.
QStringList focusChainProblems(QWidget *first, QWidget *scope);

} // namespace WidgetChecks
