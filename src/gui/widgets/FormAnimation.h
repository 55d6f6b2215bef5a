#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QRegion>
#include <QTimer>

class QWidget;

// The opening and closing effects of a window, played as a sequence of window masks, one step
// per timer tick. The steps are plain geometry, so they can be computed and checked without a timer.
class FormAnimation : public QObject
{
    Q_OBJECT

public:
    static constexpr int stepPause = 10; // milliseconds after each step
    static constexpr int cornerEllipse = 12; // size of the ellipses rounding the appearing area
    static constexpr int appearGrowth = 2; // pixels each edge of the appearing area moves per step
    static constexpr int televisionClose = 2; // pixels top and bottom move per step when disappearing
    static constexpr int televisionShrink = 8; // pixels each end of the remaining line moves per step
    static constexpr int televisionLine = 2; // height of the line left when top and bottom have met

    explicit FormAnimation(QWidget *form);

    // The visible area after each step of an effect, in the form's coordinates.
    static QList<QRect> appearRoundRectSteps(const QSize &formSize);
    static QList<QRect> disappearTelevisionSteps(const QSize &formSize);
    // The rounded rectangle shown by a step of the appearing effect.
    static QRegion roundRect(const QRect &area);

    // Shows the form growing from its middle; called again, starts over. At the end the form has its normal shape.
    void appearRoundRect();
    // Shrinks the form like a television switched off; at the end the form is hidden.
    void disappearTelevision();

    bool isAppearing() const { return m_effect == Effect::Appear; }
    bool isDisappearing() const { return m_effect == Effect::Disappear; }
    bool isRunning() const { return m_effect != Effect::None; }

    // Plays the next step, or ends the effect after its last one. The timer calls it.
    void step();

signals:
    void finished();

private:
    enum class Effect { None, Appear, Disappear };

    void start(Effect effect, const QList<QRect> &steps);
    void finish();

    QWidget *m_form;
    QTimer m_timer;
    Effect m_effect = Effect::None;
    QList<QRect> m_steps;
    qsizetype m_nextStep = 0;
};
