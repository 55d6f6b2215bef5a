#include "gui/dialogs/ToolDialog.h"

#include "gui/widgets/GradientPanel.h"

const QSize ToolDialog::largestSize(800, 560);

ToolDialog::ToolDialog(const QString &name, const QString &title, const QSize &preferredSize, QWidget *parent,
                       Qt::WindowFlags extraFlags)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | extraFlags)
{
    setObjectName(name);
    setTitle(title);
    // Sized before showing, so that Qt does not shrink it to a share of the screen; its layout's
    // minimum still wins where the fonts need more.
    resize(preferredSize.boundedTo(largestSize));
}

void ToolDialog::setTitle(const QString &title)
{
    setWindowTitle(QLatin1Char('[') + title + QLatin1Char(']'));
}

GradientPanel *ToolDialog::addStrip(const QString &name)
{
    return new GradientPanel(name, this);
}
