/*
 * Plays a window's appear and disappear effects by giving the form a new mask at each tick of a
 * precise timer. The static step functions turn the form's size into a list of rectangles. start()
 * stores that list, applies the first step at once and starts the timer only if the effect is
 * still running. step() masks the form with the next rectangle (rounded while appearing) until the
 * list runs out. Then finish() stops the timer, hides the form after disappearing, clears the mask
 * and emits finished().
 */
#include "gui/widgets/FormAnimation.h"

#include <QWidget>

#include <algorithm>

FormAnimation::FormAnimation(QWidget *form)
    : QObject(form)
    , m_form(form)
    , m_timer(this)
{
    m_timer.setInterval(stepPause);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &FormAnimation::step);
}

QList<QRect> FormAnimation::appearRoundRectSteps(const QSize &formSize)
{
    const QRect whole(QPoint(0, 0), formSize);
    const QPoint middle(formSize.width() / 2, formSize.height() / 2);
    QList<QRect> steps;
    if (whole.isEmpty())
        return steps;
    // Example: a 100×60 form has its middle at (50,30). Reach 2 gives the 4×4 square at (48,28),
    // and the square grows 4 px a step, clipped to the form, until reach 50 covers the whole form:
    // 25 steps in all.
    for (int reach = appearGrowth;; reach += appearGrowth) {
        const QRect area = QRect(middle.x() - reach, middle.y() - reach, 2 * reach, 2 * reach).intersected(whole);
        steps << area;
        if (area == whole)
            return steps;
    }
}

QList<QRect> FormAnimation::disappearTelevisionSteps(const QSize &formSize)
{
    QList<QRect> steps;
    if (formSize.isEmpty())
        return steps;
    const int width = formSize.width();
    int height = formSize.height();
    // Top and bottom close in together. Example: height 10 gives bands of 6 and then 2 pixels,
    // after which the 2-pixel line loses 16 pixels of width per step until nothing is left.
    while (height > televisionLine) {
        height = std::max(televisionLine, height - 2 * televisionClose);
        steps << QRect(0, (formSize.height() - height) / 2, width, height);
    }
    const int lineTop = (formSize.height() - height) / 2;
    for (int lineWidth = width - 2 * televisionShrink; lineWidth > 0; lineWidth -= 2 * televisionShrink)
        steps << QRect((width - lineWidth) / 2, lineTop, lineWidth, height);
    return steps;
}

QRegion FormAnimation::roundRect(const QRect &area)
{
    // The straight parts as a cross, the corners as quarter ellipses.
    const int ellipseWidth = std::min(cornerEllipse, area.width());
    const int ellipseHeight = std::min(cornerEllipse, area.height());
    QRegion shape(area.adjusted(ellipseWidth / 2, 0, -(ellipseWidth / 2), 0));
    shape += QRegion(area.adjusted(0, ellipseHeight / 2, 0, -(ellipseHeight / 2)));
    const QSize corner(ellipseWidth, ellipseHeight);
    shape += QRegion(QRect(area.topLeft(), corner), QRegion::Ellipse);
    shape += QRegion(QRect(QPoint(area.right() - ellipseWidth + 1, area.top()), corner), QRegion::Ellipse);
    shape += QRegion(QRect(QPoint(area.left(), area.bottom() - ellipseHeight + 1), corner), QRegion::Ellipse);
    shape += QRegion(QRect(QPoint(area.right() - ellipseWidth + 1, area.bottom() - ellipseHeight + 1), corner),
                     QRegion::Ellipse);
    return shape;
}

void FormAnimation::appearRoundRect()
{
    start(Effect::Appear, appearRoundRectSteps(m_form->size()));
    // The first step is in place before the window shows, so it never flashes at full size.
    m_form->show();
    m_form->raise();
    m_form->activateWindow();
}

void FormAnimation::disappearTelevision()
{
    start(Effect::Disappear, disappearTelevisionSteps(m_form->size()));
}

void FormAnimation::start(Effect effect, const QList<QRect> &steps)
{
    m_timer.stop();
    m_effect = effect;
    m_steps = steps;
    m_nextStep = 0;
    step();
    // An empty step list ends the effect inside that first step(), so the timer never starts and
    // finished() is emitted at once.
    if (isRunning())
        m_timer.start();
}

void FormAnimation::step()
{
    if (!isRunning())
        return;
    if (m_nextStep >= m_steps.size()) {
        finish();
        return;
    }
    const QRect area = m_steps.at(m_nextStep++);
    m_form->setMask(m_effect == Effect::Appear ? roundRect(area) : QRegion(area));
}

void FormAnimation::finish()
{
    m_timer.stop();
    if (m_effect == Effect::Disappear)
        m_form->hide();
    // Clearing the mask gives an appeared form back its normal, unclipped shape.
    m_form->clearMask();
    m_effect = Effect::None;
    emit finished();
}
