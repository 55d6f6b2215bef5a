#include "gui/dialogs/ToolDialog.h"

#include "gui/widgets/GradientPanel.h"

ToolDialog::ToolDialog(const QString &name, const QString &title, const QSize &clientSize, QWidget *parent,
                       Qt::WindowFlags extraFlags)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | extraFlags)
{
    setObjectName(name);
    setTitle(title);
    setFixedSize(clientSize);
}

void ToolDialog::setTitle(const QString &title)
{
    setWindowTitle(QLatin1Char('[') + title + QLatin1Char(']'));
}

GradientPanel *ToolDialog::addStrip(const QString &name, const QRect &geometry)
{
    auto *strip = new GradientPanel(name, this);
    strip->setGeometry(geometry);
    return strip;
}
