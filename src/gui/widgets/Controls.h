#pragma once

#include "gui/widgets/FitLabel.h"

#include <QColor>
#include <QFont>
#include <QString>

class ActionButton;
class QAction;
class QPushButton;
class QWidget;

// Builders for the controls of the program's windows, which layouts place: each gets its name and
// caption. A screen reader announces a control by its caption as it is at the time, so none is given a
// fixed accessible name.
namespace Controls {

QPushButton *button(QWidget *parent, const QString &name, const QString &caption);
// A button for an action: its caption and state are the action's.
ActionButton *actionButton(QWidget *parent, const QString &name, QAction *action);
// A label of plain text: texts from files and the database are never read as markup. A text too
// wide for the label is drawn smaller (FitLabel).
FitLabel *label(QWidget *parent, const QString &name, const QString &caption, const QFont &font, const QColor &color,
                Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

} // namespace Controls
