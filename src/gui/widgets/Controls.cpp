/*
 * Factory functions that create a widget under the given parent, set its object name and return
 * it. The label builder also fixes plain text, the font, the text colour and the alignment.
 */
#include "gui/widgets/Controls.h"

#include "gui/widgets/ActionButton.h"

#include <QPushButton>

QPushButton *Controls::button(QWidget *parent, const QString &name, const QString &caption)
{
    auto *result = new QPushButton(caption, parent);
    result->setObjectName(name);
    return result;
}

ActionButton *Controls::actionButton(QWidget *parent, const QString &name, QAction *action)
{
    auto *result = new ActionButton(action, parent);
    result->setObjectName(name);
    return result;
}

FitLabel *Controls::label(QWidget *parent, const QString &name, const QString &caption, const QFont &font,
                          const QColor &color, Qt::Alignment alignment)
{
    auto *result = new FitLabel(parent);
    result->setObjectName(name);
    result->setTextFormat(Qt::PlainText);
    result->setText(caption);
    result->setFont(font);
    // The colour goes into the label's own copy of its palette under WindowText, the role a QLabel
    // draws its text in.
    QPalette colours = result->palette();
    colours.setColor(QPalette::WindowText, color);
    result->setPalette(colours);
    result->setAlignment(alignment);
    return result;
}
