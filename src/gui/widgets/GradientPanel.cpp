#include "gui/widgets/GradientPanel.h"

#include <QLinearGradient>
#include <QPainter>

const QColor GradientPanel::gradientColor(194, 194, 255);

GradientPanel::GradientPanel(const QString &name, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(name);
    // The panel fills all of its area, so what lies beneath (the tab page, the window) is not drawn
    // there first: the first frame draws each panel once.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientPanel::setReversed(bool reversed)
{
    m_reversed = reversed;
    update();
}

void GradientPanel::setLowered(bool lowered)
{
    setFrameStyle(lowered ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    setLineWidth(lowered ? 2 : 0);
}

void GradientPanel::setPlainColor(const QColor &color)
{
    m_plainColor = color;
    update();
}

void GradientPanel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (m_plainColor.isValid()) {
        painter.fillRect(rect(), m_plainColor);
    } else {
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(m_reversed ? 1 : 0, Qt::white);
        gradient.setColorAt(m_reversed ? 0 : 1, gradientColor);
        painter.fillRect(rect(), gradient);
    }
    painter.end();
    QFrame::paintEvent(event);
}
