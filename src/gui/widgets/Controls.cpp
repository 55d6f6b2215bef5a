#include "gui/widgets/Controls.h"

#include "gui/widgets/ActionButton.h"

#include <QPushButton>

QPushButton *Controls::button(QWidget *parent, const QString &name, const QString &caption)
{
    auto *result = new QPushButton(caption, parent);
    result->setObjectName(name);
    return result;
}

QPushButton *Controls::button(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry)
{
    QPushButton *result = button(parent, name, caption);
    result->setGeometry(geometry);
    return result;
}

ActionButton *Controls::actionButton(QWidget *parent, const QString &name, QAction *action)
{
    auto *result = new ActionButton(action, parent);
    result->setObjectName(name);
    return result;
}

ActionButton *Controls::actionButton(QWidget *parent, const QString &name, QAction *action, const QRect &geometry)
{
    ActionButton *result = actionButton(parent, name, action);
    result->setGeometry(geometry);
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
    QPalette colours = result->palette();
    colours.setColor(QPalette::WindowText, color);
    result->setPalette(colours);
    result->setAlignment(alignment);
    return result;
}

FitLabel *Controls::label(QWidget *parent, const QString &name, const QString &caption, const QFont &font,
                          const QColor &color, const QRect &geometry, Qt::Alignment alignment)
{
    FitLabel *result = label(parent, name, caption, font, color, alignment);
    result->setGeometry(geometry);
    return result;
}
