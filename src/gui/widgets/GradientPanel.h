#pragma once

#include <QFrame>

// A panel on a vertical gradient from white to the program's light blue-violet (or the other way
// round), optionally with a lowered bevel.
class GradientPanel : public QFrame
{
    Q_OBJECT

public:
    static const QColor gradientColor;

    explicit GradientPanel(const QString &name, QWidget *parent = nullptr);

    void setReversed(bool reversed);
    void setLowered(bool lowered);
    // A plain colour instead of the gradient.
    void setPlainColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_reversed = false;
    QColor m_plainColor;
};
